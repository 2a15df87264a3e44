// The six rows of the gear-table module's LISP table, their per-drawing definition and
// the dispatcher with the UNDO group around the command rows.
#include "cogsheet/frame/cogsheet_lisp_table.h"

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "cogsheet/frame/attribute_table_row.h"
#include "cogsheet/involute/gear_table_command.h"
#include "cogsheet/tables/chain_table_dialog.h"
#include "cogsheet/tables/record_editor_dialog.h"
#include "cogsheet/tables/title_editor_dialog.h"
#include "cogsheet/tables/worm_table_dialog.h"
#include "draftlib/sysvar_access.h"

const LispFunctionEntry kCogsheetLispFunctionTable[kCogsheetLispFunctionCount + 1] = {
    {nullptr, nullptr, 0},              // 0: no function
    {"C:ZRVCLCSB", ZrvClcsb, 0},        // 1: involute gear table
    {"C:ZRV_WLWG", ZrvWlwg, 0},         // 2: worm-gear table
    {"QDN_KVDATA3", QdnKvdata3, 2},     // 3: title-block record editor
    {"QDN_KVDATA1", QdnKvdata1, 2},     // 4: record-text editor
    {"C:ZRVLLCSB", ZrvLlcsb, 0},        // 5: roller-chain sprocket table
    {"InsertAttTable", InsertAttTable, 0},  // 6: attribute table from a drawing file
};

int DefineCogsheetLispFunctions() {
    for (int code = 1; code <= kCogsheetLispFunctionCount; ++code)
        if (acedDefun(WideFunctionName(kCogsheetLispFunctionTable[code].name).c_str(), code) != RTNORM) return RTERROR;
    return RTNORM;
}

int UndefineCogsheetLispFunctions() {
    for (int code = 1; code <= kCogsheetLispFunctionCount; ++code)
        acedUndef(WideFunctionName(kCogsheetLispFunctionTable[code].name).c_str(), code);
    return RTNORM;
}

int DispatchCogsheetLispFunction() {
    const int code = acedGetFunCode();
    if (code < 1 || code > kCogsheetLispFunctionCount) return RTERROR;
    const LispFunctionEntry& row = kCogsheetLispFunctionTable[code];
    if (row.kind == 0) {
        SetSysVarInt(L"CMDECHO", 0);
        acedCommandS(RTSTR, L"UNDO", RTSTR, L"G", RTNONE);
    }
    row.handler();
    if (row.kind != 2) acedRetVoid();
    if (row.kind == 0) acedCommandS(RTSTR, L"UNDO", RTSTR, L"E", RTNONE);
    return RTNORM;
}
