// The 70 functions of the parts-list module's LISP table, their per-drawing definition
// and the dispatcher with its command environment.
#include "partlist/frame/partlist_lisp_table.h"

#include <cstring>
#include <vector>

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "draftlib/resbuf_chain.h"
#include "draftlib/sysvar_access.h"
#include "partlist/balloons/balloon_alignment.h"
#include "partlist/balloons/balloon_class_change.h"
#include "partlist/balloons/balloon_deletion.h"
#include "partlist/balloons/balloon_detail_edit.h"
#include "partlist/balloons/balloon_merge.h"
#include "partlist/balloons/balloon_number_commands.h"
#include "partlist/balloons/balloon_number_placement.h"
#include "partlist/balloons/balloon_placement_commands.h"
#include "partlist/balloons/balloon_renumber_command.h"
#include "partlist/balloons/balloon_scaling.h"
#include "partlist/balloons/older_conversion.h"
#include "partlist/balloons/rows_from_balloons.h"
#include "partlist/balloons/simple_balloon_commands.h"
#include "partlist/balloons/standard_part_data.h"
#include "partlist/balloons/table_captions.h"
#include "partlist/dialogs/class_define_dialog.h"
#include "partlist/dialogs/table_row_style_dialog.h"
#include "partlist/extraction/extraction_commands.h"
#include "partlist/extraction/table_recognition.h"
#include "partlist/input/rb_parts_list_command.h"
#include "partlist/input/row_input_commands.h"
#include "partlist/layout/layout_commands.h"
#include "partlist/lists/parts_list_checks.h"
#include "partlist/lists/parts_list_command.h"
#include "partlist/lists/table_definition_command.h"
#include "partlist/lists/table_reassignment_command.h"
#include "partlist/material/material_commands.h"
#include "partlist/model/electrical_rows.h"
#include "partlist/model/standard_rows.h"
#include "partlist/summaries/drawing_catalogue_command.h"
#include "partlist/summaries/drawing_conversion.h"
#include "partlist/summaries/drawing_summary_dialog.h"
#include "partlist/summaries/proxy_conversion.h"
#include "partlist/summaries/summary_table_commands.h"
#include "partlist/tables/table_border_dialog.h"

namespace {

std::wstring WideName(const char* name) {
    std::vector<wchar_t> wide(std::strlen(name) + 1);
    AnsiToWide(name, wide.data());
    return std::wstring(wide.data());
}

// What a command row saves before its handler and puts back after it.
struct CommandEnvironment {
    int osmode = 0, orthomode = 0, autosnap = 0;
    CString clayer;

    void Save() {
        GetSysVarInt(L"OSMODE", osmode);
        GetSysVarInt(L"ORTHOMODE", orthomode);
        GetSysVarInt(L"AUTOSNAP", autosnap);
        GetSysVarString(L"CLAYER", clayer);
    }
    void Restore() const {
        SetSysVarInt(L"OSMODE", osmode);
        SetSysVarInt(L"ORTHOMODE", orthomode);
        SetSysVarInt(L"AUTOSNAP", autosnap);
        SetSysVarString(L"CLAYER", clayer);
    }
};

}  // namespace

const LispFunctionEntry kPartlistLispTable[kPartlistLispRowCount + 2] = {
    {"", nullptr, 0},
    {"C:TZML", TZML, 0},                                    // 1
    {"ZrvGetMxbDefCaptionAndPara", ZrvGetMxbDefCaptionAndPara, 2}, // 2
    {"C:TZZH1", TZZH1, 0},                                 // 3
    {"C:TZZH", TZZH, 0},                                    // 4
    {"C:ZrvXHYX", ZrvXHYX, 0},                               // 5
    {"C:ZrvHZYX", ZrvXHYX, 0},                               // 6 (row 5's handler)
    {"zrvGetItem_lsp", zrvGetItem_lsp, 2},                   // 7
    {"C:ZrvVHDYMXB", ZrvVHDYMXB, 0},                         // 8
    {"C:ZrvDYXHFL", ZrvDYXHFL, 0},                           // 9
    {"C:ZrvVHXH", ZrvVHXH, 0},                               // 10
    {"C:ZrvVHXH1", ZrvVHXH1, 0},                             // 11
    {"C:ZrvVHHZXH", ZrvVHHZXH, 0},                           // 12
    {"C:ZrvVHCRXH", ZrvVHCRXH, 0},                           // 13
    {"C:ZrvVHCRXH1", ZrvVHCRXH1, 0},                         // 14
    {"C:ZrvVHXGXHYS", ZrvVHXGXHYS, 0},                       // 15
    {"C:ZrvVHXHYX", ZrvVHXHYX, 0},                           // 16
    {"C:ZrvVHXHHB", ZrvVHXHHB, 0},                           // 17
    {"C:ZrvVHSPHB", ZrvVHSPHB, 0},                           // 18
    {"C:ZrvVHCZHB", ZrvVHCZHB, 0},                           // 19
    {"C:ZrvVHCFXH", ZrvVHCFXH, 0},                           // 20
    {"C:ZrvVHSPDQ", ZrvVHSPDQ, 0},                           // 21
    {"C:ZrvVHCZDQ", ZrvVHCZDQ, 0},                           // 22
    {"C:ZrvVHSPJB", ZrvVHSPJB, 0},                           // 23
    {"C:ZrvVHCZJB", ZrvVHCZJB, 0},                           // 24
    {"C:ZrvVHXHGX", ZrvVHXHGX, 0},                           // 25
    {"C:ZrvVhYHSJ", ZrvVhYHSJ, 0},                           // 26
    {"C:ZrvVHXGXHBL", ZrvVHXGXHBL, 0},                       // 27
    {"C:ZrvVHMXB", ZrvVHMXB, 0},                             // 28
    {"C:ZrvVHGGXH", ZrvVHGGXH, 0},                           // 29
    {"C:ZrvVHHHXH", ZrvVHHHXH, 0},                           // 30
    {"C:ZrvVHSCXH", ZrvVHSCXH, 0},                           // 31
    {"C:ZrvVHSCXH1", ZrvVHSCXH1, 0},                         // 32
    {"C:ZrvVHXGXHFL", ZrvVHXGXHFL, 0},                       // 33
    {"C:ZrvVhZDBJG", ZrvVhZDBJG, 0},                         // 34
    {"C:ZrvVHZH2006", ZrvVHZH2006, 0},                       // 35
    {"C:ZrvVHJCXHMXB", ZrvVHJCXHMXB, 0},                     // 36
    {"C:ZrvVHMXBBK", ZrvVHMXBBK, 0},                         // 37
    {"C:ZrvCJMXB", ZrvCJMXB, 0},                             // 38
    {"C:ZrvVHMXBFDBJ", ZrvVHMXBFDBJ, 0},                     // 39
    {"C:ZrvVHMXBXSYC", ZrvVHMXBXSYC, 0},                     // 40
    {"C:ZrvVHXGMXBYS", ZrvVHXGMXBYS, 0},                     // 41
    {"C:ZrvVHHZZL", ZrvVHHZZL, 0},                           // 42
    {"C:ZRVVHHZB", ZRVVHHZB, 0},                            // 43
    {"C:ZRVVHSCHZB", ZRVVHSCHZB, 0},                        // 44
    {"ZrvVHXGXHBL_Lsp", ZrvVHXGXHBL_Lsp, 2},                 // 45
    {"ZRV_DimEntity_DoRev_Edit", ZRV_DimEntity_DoRev_Edit, 2}, // 46
    {"ZRV_DimEntity_TableRow_Edit", ZRV_DimEntity_TableRow_Edit, 2},// 47
    {"ZRV_GetBorderFromTableRow", ZRV_GetBorderFromTableRow, 2}, // 48
    {"ZRV_DimEntity_mxbbi_lsp", ZRV_DimEntity_mxbbi_lsp, 2}, // 49
    {"ZRV_AutoTableRowLayout", ZRV_AutoTableRowLayout, 2},    // 50
    {"ZRV_AutoCreateStandardTableRow", ZRV_AutoCreateStandardTableRow, 2},// 51
    {"ZRV_InvokeXHTableInput", ZRV_InvokeXHTableInput, 2},   // 52
    {"ZRV_CreateDoRevTableRow", ZRV_CreateDoRevTableRow, 2}, // 53
    {"ZRV_UnionDoRev", ZRV_UnionDoRev, 2},                   // 54
    {"ZRV_CreateTableRowForElec", ZRV_CreateTableRowForElec, 2}, // 55
    {"C:ZrvVHMXB_ELEC", ZrvVHMXB_ELEC, 0},                   // 56
    {"C:ZrvRBXH", ZrvRBXH, 0},                               // 57
    {"C:ZrvRBHZXH", ZrvRBHZXH, 0},                           // 58
    {"C:ZrvRBCRXH", ZrvRBCRXH, 0},                           // 59
    {"C:ZrvRBXGXHYS", ZrvRBXGXHYS, 0},                       // 60
    {"C:ZrvRBCloseDoRev", ZrvRBCloseDoRev, 0},               // 61
    {"C:ZrvRBYHSJ", ZrvRBYHSJ, 0},                           // 62
    {"C:ZrvRBXHMX", ZrvRBXHMX, 0},                           // 63
    {"C:TestMat", TestMatCommand, 0},                        // 64
    {"C:TestGetDimEnt", TestGetDimEnt, 0},                   // 65
    {"C:TestSelDwg", TestSelDwg, 0},                         // 66
    {"C:TestGetTableData", TestGetTableData, 0},             // 67
    {"C:TestPickGB", TestPickGB, 0},                         // 68
    {nullptr, nullptr, 0},                                   // 69: no function
    {"C:MKZRVDIM", MKZRVDIM, 2},                             // 70
    {"C:ZrvVHMXHZ", ShowTableStatisDialog, 0},               // 71: the multi-drawing summary
    {nullptr, nullptr, 0},                                   // closes the table
};

bool IsPartlistLispRow(int code) {
    return code >= 1 && code <= kPartlistLispRowCount && kPartlistLispTable[code].handler != nullptr;
}

int DefineLispFunctionsPart() {
    for (int code = 1; code <= kPartlistLispRowCount; ++code) {
        if (!IsPartlistLispRow(code)) continue;
        acedDefun(WideName(kPartlistLispTable[code].name).c_str(), code);
    }
    return RTNORM;
}

int UndefineLispFunctionsPart() {
    for (int code = 1; code <= kPartlistLispRowCount; ++code) {
        if (!IsPartlistLispRow(code)) continue;
        acedUndef(WideName(kPartlistLispTable[code].name).c_str(), code);
    }
    return RTNORM;
}

int DispatchLispRow(const LispFunctionEntry* table, int rowCount) {
    const int code = acedGetFunCode();
    if (code < 1 || code > rowCount || table[code].handler == nullptr) return RTNORM;
    const LispFunctionEntry& row = table[code];
    CommandEnvironment saved;
    if (row.kind == 0) {
        SetSysVarInt(L"CMDECHO", 0);
        saved.Save();
    }
    row.handler();
    if (row.kind != 2) acedRetVoid();
    if (row.kind == 0) saved.Restore();
    return RTNORM;
}

int DispatchLispFunctionPart() { return DispatchLispRow(kPartlistLispTable, kPartlistLispRowCount); }

