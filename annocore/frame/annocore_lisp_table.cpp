// The 71 rows of the annotation module's LISP table, their per-drawing definition and the
// dispatcher.
#include "annocore/frame/annocore_lisp_table.h"

#include <cstring>
#include <vector>

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "annocore/commands/asm_mark_placement.h"
#include "annocore/commands/balloon_hanging.h"
#include "annocore/commands/chamfer_placement.h"
#include "annocore/commands/datum_placement.h"
#include "annocore/commands/detail_label_placement.h"
#include "annocore/commands/index_mark_placement.h"
#include "annocore/commands/balloon_placement.h"
#include "annocore/commands/centre_hole_placement.h"
#include "annocore/commands/coordinate_label_placement.h"
#include "annocore/commands/dblclick_setting_dialog.h"
#include "annocore/commands/edit_dispatch.h"
#include "annocore/commands/elevation_mark_placement.h"
#include "annocore/commands/hung_balloon_placement.h"
#include "annocore/commands/leader_placement.h"
#include "annocore/commands/leader_restore.h"
#include "annocore/commands/old_annotation_conversion.h"
#include "annocore/commands/roughness_placement.h"
#include "annocore/commands/table_row_creation.h"
#include "annocore/commands/thread_placement.h"
#include "annocore/commands/taper_placement.h"
#include "annocore/commands/th_conversion.h"
#include "annocore/commands/tolerance_placement.h"
#include "annocore/commands/weld_placement.h"
#include "annocore/commands/view_arrow_placement.h"
#include "annocore/commands/table_row_xrecords.h"
#include "annocore/frame/annotation_rescale.h"
#include "annocore/frame/command_start_dialog.h"
#include "annocore/frame/command_start_reactor.h"
#include "annocore/frame/dblclick_setting.h"
#include "annocore/frame/drawing_conversion.h"
#include "annocore/frame/startup_commands.h"
#include "annocore/publish/electrical_attributes.h"
#include "annocore/publish/electrical_summary.h"
#include "annocore/publish/batch_publish.h"
#include "annocore/publish/excel_export.h"
#include "annocore/publish/frame_scaling.h"
#include "annocore/publish/plm_exchange.h"
#include "annocore/publish/publish_dialogs.h"
#include "annocore/publish/publish_to_xml.h"
#include "draftlib/resbuf_chain.h"
#include "draftlib/sysvar_access.h"
#include "lispkit/command_environment_kit.h"

namespace {

using Entry = LispFunctionEntry;

// Kind-2 rows whose handler hands LISP its own value.
constexpr const char* kOwnResultRows[] = {
    "zrv_CreateCuCaoDu", "zrv_CreateCuCaoDuV2", "zrv_CreateXingWeiGongCha", "zrv_CreateJiZhun",
    "zrv_CreateZhuiDu",  "zrv_CreateYinXian",   "zrv_CreateDoRev",          "zrv_CreateFangDa",
    "zrv_CreateXiangShiTu", "zrv_CreateHanJie", "zrv_CreateDaoJiao",        "zrv_GetDblClickSet",
    "DragXHBZ_RB",       "zrv_GetMaxAsmMarkNumber",
};
// The kind-2 row that gives LISP no value.
constexpr const char* kVoidResultRow = "zrv_dblClick";

// The buffer has room for one wide character per byte and the terminator, which is enough because
// a converted ANSI string never has more characters than bytes. The returned string is a copy, so
// it outlives the buffer.
std::wstring WideName(const char* name) {
    std::vector<wchar_t> wide(std::strlen(name) + 1);
    AnsiToWide(name, wide.data());
    return std::wstring(wide.data());
}

// LISP gets a list of one short: a status of RTNORM, 5100, arrives as (5100). The closing 0 ends
// the arguments of acutBuildList. acedRetList does not take the chain over, so it is released
// here.
void HandStatusList(int status) {
    resbuf* list = acutBuildList(RTSHORT, static_cast<short>(status), 0);
    acedRetList(list);
    acutRelRb(list);
}

}  // namespace

// A row's index is its function code, so row 0 is only a placeholder that lets codes start at 1.
// The last field steers the dispatcher: 0 runs the handler between BeginLispCommand and
// EndLispCommand and returns nothing to LISP, 2 returns the status as a list unless the row is an
// exception named above, and 3 leaves the return value to the handler. Adding a row also means
// raising kLispFunctionCount, as the array size follows it. A handler may stand under two names,
// as codes 6 and 7 show.
const LispFunctionEntry kLispFunctionTable[kLispFunctionCount + 1] = {
    {"", nullptr, 0},
    {"C:FDTK", FDTK, 0},                                 // 1
    {"C:TXZH", TXZH, 0},                                  // 2
    {"ZrvWriteDataCall", ZrvWriteDataCall, 3},           // 3
    {"C:ZrvGetData", ZrvGetData, 0},                     // 4
    {"PlmGetData", ZrvGetData, 0},                       // 5
    {"C:PublishAll", PublishAll, 3},                     // 6
    {"C:ZrvPLFB", PublishAll, 3},                        // 7
    {"ZrvSelectFolder", ZrvSelectFolder, 0},             // 8
    {"C:XGJD", XGJD, 0},                                 // 9
    {"C:SBSX", SBSX, 0},                                 // 10
    {"C:XSSJ", XSSJ, 0},                                 // 11
    {"C:DYGSX", DYGSX, 0},                               // 12
    {"C:YJGDH", YJGDH, 0},                               // 13
    {"C:YJSJ", YJSJ, 0},                                 // 14
    {"C:DQHZB", DQHZB, 2},                               // 15
    {"Zrv_Set_Mech_Classics", Zrv_Set_Mech_Classics, 2},     // 16
    {"C:TestRead", TestRead, 2},                         // 17
    {"C:ZRV_ONREACTOR", ZrvReactorOn, 0},                // 18
    {"C:ZRV_OFFREACTOR", ZrvReactorOff, 0},              // 19
    {"DragCCD", DragCCD, 2},                             // 20
    {"DragCCDV2", DragCCDV2, 2},                         // 21
    {"DragXWGC", DragXWGC, 2},                           // 22
    {"DragHJBZ", DragHJBZ, 2},                           // 23
    {"DragJZBZ", DragJZBZ, 2},                           // 24
    {"DragDJBZ", DragDJBZ, 2},                           // 25
    {"DragFDBZ", DragFDBZ, 2},                           // 26
    {"DragXSTBZ", DragXSTBZ, 2},                         // 27
    {"DragZDBZ", DragZDBZ, 2},                           // 28
    {"DragYXBZ", DragYXBZ, 2},                           // 29
    {"DragYXBZNoTxt", DragYXBZNoTxt, 2},                 // 30
    {"DragZXKBZ", DragZXKBZ, 2},                         // 31
    {"DragLwBZ", DragLwBZ, 2},                           // 32
    {"DragLwBZ_PREV", DragLwBZ_PREV, 3},                 // 33
    {"DragSyBZ", DragSyBZ, 2},                           // 34
    {"DragBGBZ", DragBGBZ, 2},                           // 35
    {"DragZBBZ", DragZBBZ, 2},                           // 36
    {"DragXHBZ", DragXHBZ, 2},                           // 37
    {"DragXHBZ_RB", DragXHBZ_RB, 2},                     // 38
    {"CreateTableRowEnt", CreateTableRowEnt, 2},         // 39
    {"DrageAsmMark", DrageAsmMark, 2},                   // 40
    {"CoverKV2006_LSP", ConvertOldAnnotations, 0},       // 41
    {"zrv_DimEntity_xgbi_lsp", RescaleAnnotations, 2},   // 42
    {"zrv_dblClick", zrv_dblClick, 2},                   // 43
    {"zrv_CreateCuCaoDu", zrv_CreateCuCaoDu, 2},         // 44
    {"zrv_CreateCuCaoDuV2", zrv_CreateCuCaoDuV2, 2},     // 45
    {"zrv_CreateXingWeiGongCha", zrv_CreateXingWeiGongCha, 2},    // 46
    {"zrv_CreateJiZhun", zrv_CreateJiZhun, 2},           // 47
    {"zrv_CreateZhuiDu", zrv_CreateZhuiDu, 2},           // 48
    {"zrv_CreateYinXian", zrv_CreateYinXian, 2},         // 49
    {"zrv_CreateDoRev", zrv_CreateDoRev, 2},             // 50
    {"zrv_CreateFangDa", zrv_CreateFangDa, 2},           // 51
    {"zrv_CreateXiangShiTu", zrv_CreateXiangShiTu, 2},   // 52
    {"zrv_CreateHanJie", zrv_CreateHanJie, 2},           // 53
    {"zrv_CreateDaoJiao", zrv_CreateDaoJiao, 2},         // 54
    {"C:ZRVDblClickSet", ZRVDblClickSet, 0},             // 55
    {"zrv_GetDblClickSet", zrv_GetDblClickSet, 2},       // 56
    {"zrv_CloseDoRev_RB", zrv_CloseDoRev_RB, 2},         // 57
    {"zrv_GetMaxAsmMarkNumber", zrv_GetMaxAsmMarkNumber, 2}, // 58
    {"C:ZrvGCPH_DBL", ZrvGCPH_DBL, 0},                   // 59
    {"C:zrvCjBj", zrvCjBj, 0},                           // 60
    {"C:ZrvCommandStart", ZrvCommandStart, 0},           // 61
    {"C:TH2ZRV", ConvertTHAnnotations, 0},               // 62
    {"C:CoverKV2006", ConvertOldAnnotations, 0},         // 63
    {"C:addXRecord", addXRecord, 0},                     // 64
    {"C:ReadFromXML", ReadFromXML, 0},                   // 65
    {"C:PublishToXML", PublishToXML, 0},                 // 66
    {"C:WriteToExcel", WriteToExcel, 0},                 // 67
    {"C:ZRVYongHuFanKui", ZRVYongHuFanKui, 0},           // 68
    {"C:ZRVHuiFuYinXian", ZRVHuiFuYinXian, 0},           // 69
    {"C:CustomStart", CustomStart, 0},                   // 70
    {"C:testplotset", testplotset, 0},                   // 71
};

// Rows are matched by their exact name, not by code, so rows can move in the table without
// touching the list of exceptions. A row that is renamed must be renamed there too, or the
// dispatcher will follow its handler's own value with a status list. The kind is not looked at
// here; the caller tests it.
bool LispRowHandsOwnResult(int code) {
    if (code < 1 || code > kLispFunctionCount) return false;
    for (const char* name : kOwnResultRows)
        if (std::strcmp(kLispFunctionTable[code].name, name) == 0) return true;
    return false;
}

// Runs for each drawing as it loads, since acedDefun defines a name only in the current document.
// The code given with the name is the one acedGetFunCode later returns, which ties the call to its
// row. The first name that fails ends the loop, and the names before it stay defined.
int DefineLispFunctions() {
    for (int code = 1; code <= kLispFunctionCount; ++code) {
        if (acedDefun(WideName(kLispFunctionTable[code].name).c_str(), code) != RTNORM) return RTERROR;
    }
    return RTNORM;
}

int UndefineLispFunctions() {
    // Results are ignored so that one name that cannot be removed does not keep the rest defined.
    // Name and code must be the same pair that was given to acedDefun.
    for (int code = 1; code <= kLispFunctionCount; ++code) acedUndef(WideName(kLispFunctionTable[code].name).c_str(), code);
    return RTNORM;
}

int DispatchLispFunction() {
    // acedGetFunCode answers with a negative error code when it has no function to report, and the
    // range test below turns that away together with row 0.
    int code = acedGetFunCode();
    // Echo is switched off before any handler runs, so that commands a handler issues do not print
    // their prompts.
    SetSysVarInt(L"CMDECHO", 0);
    if (code < 1 || code > kLispFunctionCount) return RTERROR;
    const LispFunctionEntry& row = kLispFunctionTable[code];
    // This call and the EndLispCommand below depend on the same test and form a pair. A return
    // added between them would leave a command begun but not ended.
    if (row.kind == 0) BeginLispCommand();
    int status = row.handler();
    // The void row is itself of kind 2, so it has to be caught here, before the next branch would
    // give it a status list.
    if (row.kind == 0 || std::strcmp(row.name, kVoidResultRow) == 0) {
        acedRetVoid();
    } else if (row.kind == 2 && !LispRowHandsOwnResult(code)) {
        // For example, code 20 (DragCCD) gets its status as a list, while code 44
        // (zrv_CreateCuCaoDu) is among the exceptions and keeps what its handler returned. Kind-3
        // rows such as code 3 match neither branch, so nothing is handed over for them here.
        HandStatusList(status);
    }
    if (row.kind == 0) EndLispCommand();
    // The status goes back to the C++ caller for every kind, including rows where LISP was given
    // no value.
    return status;
}

// Takes no arguments and returns an int, so it has the shape of a table handler. It reports RTNORM
// after printing the notice, so a caller cannot tell from the status that nothing was done.
int NoSupport64BitStub() {
    acutPrintf(L"\nNo Support 64Bit");
    acedRetVoid();
    return RTNORM;
}
