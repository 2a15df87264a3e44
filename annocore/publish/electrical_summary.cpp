// The electrical parts summary commands.
#include "annocore/publish/electrical_summary.h"

#include <algorithm>

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "annocore/frame/drawing_frames.h"
#include "annocore/frame/selection_ids.h"
#include "annocore/frame/support_folders.h"
#include "db/db.h"
#include "db/entities/block_reference.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/profile_settings.h"
#include "draftlib/string_split.h"
#include "draftlib/text_file_lines.h"
#include "lisp/lisp_engine.h"
#include "lispkit/resbuf_chain_kit.h"
#include "spreadsheet/sheet_writer.h"
#include "win/file_api.h"

namespace {

// YJGDH stores a cabinet's code on a device under this name and DQHZB finds it again by the same
// name, so changing it cuts off the assignments already saved in drawings.
constexpr const wchar_t* kSymbolApp = L"_ZRV_REG_SYMBOL";

CString DataFolder() { return GetSupportFolder() + L"\\supportMgd"; }

// Item n of the application's extended data on the entity (the application item 0) as a
// string; empty when missing.
CString ItemOf(resbuf* data, int n) {
    resbuf* item = NthResbuf(n, data);
    // A number at position n reads as empty, as item 3 of the data YJGDH writes does (a 1070). The
    // string is copied, so the chain can be released afterwards.
    return item && item->restype == 1000 && item->resval.rstring ? CString(item->resval.rstring) : CString();
}

AcDbObjectIdArray InsertsWith(const wchar_t* app) {
    // Mode X searches the whole drawing without asking the user; the -3 part keeps just the
    // inserts that carry data of this application.
    resbuf* filter = acutBuildList(RTDXF0, L"Insert", -3, 1001, app, 0);
    AcDbObjectIdArray ids;
    SelectIds(L"X", filter, ids);
    acutRelRb(filter);
    return ids;
}

// The extended data of the application on a block reference; null when it is none.
resbuf* ReferenceData(AcDbObjectId id, const wchar_t* app, AcGePoint3d* position = nullptr) {
    AcDbBlockReference* reference = nullptr;
    // The typed open fails on an entity of another class, and position then stays as it was. A
    // returned chain belongs to the caller, who releases it with acutRelRb.
    if (acdbOpenObject(reference, id, AcDb::kForRead) != Acad::eOk) return nullptr;
    resbuf* data = reference->xData(app);
    if (position) *position = reference->position();
    reference->close();
    return data;
}

bool IsReference(AcDbObjectId id) {
    AcDbBlockReference* reference = nullptr;
    if (acdbOpenObject(reference, id, AcDb::kForRead) != Acad::eOk) return false;
    reference->close();
    return true;
}

SheetRows RowsOf(const CStringArray& lines) {
    SheetRows rows;
    for (int i = 0; i < lines.GetSize(); ++i) {
        CStringArray fields;
        SplitString(lines[i], L'|', fields);
        // A line that splits into no fields still gives a row of one cell, so rows and lines keep
        // the same count.
        if (fields.IsEmpty()) fields.Add(lines[i]);
        SheetRow row;
        for (int f = 0; f < fields.GetSize(); ++f) row.push_back(fields[f].GetString());
        rows.push_back(row);
    }
    return rows;
}

// Takes over the chain: it is released here, so callers pass a freshly built one and must not use
// it again.
void PutSymbol(const wchar_t* name, resbuf* value) {
    acedPutSym(name, value);
    acutRelRb(value);
}

}  // namespace

void SortCabinetsByX(std::vector<CabinetMark>& cabinets) {
    std::stable_sort(cabinets.begin(), cabinets.end(),
                     [](const CabinetMark& a, const CabinetMark& b) { return a.position.x < b.position.x; });
}

CString DeviceLine(const CStringArray& columns, const CString& frameNumber, const CString& name, const CString& code,
                   const CString& model, const CString& remark) {
    CString line;
    for (int c = 0; c < columns.GetSize(); ++c) {
        if (c > 0) line += L"|";
        const CString& column = columns[c];
        // A column with an unknown name adds nothing after its separator, so later fields keep
        // their places: 名称|材料|数量 gives "接触器||1".
        if (column == L"名称") line += name;
        else if (column == L"代号") line += frameNumber + code;
        else if (column == L"规格") line += model;
        else if (column == L"备注") line += remark;
        else if (column == L"数量") line += L"1";
    }
    return line;
}

CString FrameNumberAt(const AcGePoint3d& point, const AcGePoint3dArray& lower, const AcGePoint3dArray& upper,
                      const CStringArray& numbers) {
    CString number;
    for (int k = 0; k < lower.length() && k < upper.length(); ++k) {
        // The loop runs on after a hit, so where frames overlap the later one wins, even when it
        // has no number and sets the result back to empty.
        if (point.x > lower[k].x && point.x < upper[k].x && point.y > lower[k].y && point.y < upper[k].y)
            number = k < numbers.GetSize() ? numbers[k] : CString();
    }
    return number;
}

int YJGDH() {
    // Extended data can be attached only under a registered application name, so this comes before
    // the first acdbEntMod.
    acdbRegApp(kSymbolApp);
    acutPrintf(L"选择电气元件:");
    ads_name set;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) != RTNORM) return RTNORM;
    ACHAR code[512] = {0};
    // With 0 as the first argument a blank ends the input, so a code cannot contain one. The
    // selection set has to be freed on this way out too.
    if (acedGetString(0, L"\n 输入电气柜代号：", code, 512) != RTNORM) {
        acedSSFree(set);
        return RTNORM;
    }
    Adesk::Int32 count = 0;
    acedSSLength(set, &count);
    for (Adesk::Int32 i = 0; i < count; ++i) {
        ads_name entity;
        if (acedSSName(set, i, entity) != RTNORM) continue;
        resbuf* list = acdbEntGet(entity);
        resbuf* type = list;
        while (type && type->restype != 0) type = type->rbnext;
        if (!type || !type->resval.rstring || CString(type->resval.rstring).CompareNoCase(L"INSERT") != 0) {
            acutRelRb(list);
            continue;
        }
        // The order is a fixed layout that DQHZB reads by position: counting the application name
        // as item 0, the typed code is item 13.
        resbuf* xdata = acutBuildList(-3, 1001, kSymbolApp, 1000, L"", 1000, L"", 1070, static_cast<short>(0), 1000,
                                      L"0", 1000, L"", 1000, L"<NodeHandle", 1000, L"0", 1000, L"NodeHandle>", 1000,
                                      L"", 1000, L"", 1000, L"", 1000, L"", 1000, code, 0);
        resbuf* tail = xdata;
        while (tail->rbnext) tail = tail->rbnext;
        // k is the item's position: seven empty strings fill items 14 to 20, then the 1040 is item
        // 21 and the last string item 22.
        for (int k = 14; k <= 20; ++k) {
            tail->rbnext = acutBuildList(1000, L"", 0);
            tail = tail->rbnext;
        }
        tail->rbnext = acutBuildList(1040, 1.0, 1000, L"", 0);
        resbuf* last = list;
        while (last->rbnext) last = last->rbnext;
        // From here the extended data is part of the entity list, and the one release of list
        // frees both; releasing xdata as well would free it twice.
        last->rbnext = xdata;
        acdbEntMod(list);
        acutRelRb(list);
    }
    acedSSFree(set);
    return RTNORM;
}

// Builds the lines in memory once and uses them three times: for the log, for the LISP symbol the
// dialog reads, and for the spreadsheet.
int DQHZB() {
    CStringArray handles, numbers;
    AcGePoint3dArray lower, upper;
    CollectFramesWithNumbers(handles, lower, upper, numbers);
    const CString log = DataFolder() + L"\\_MxbLog.txt";
    CStringArray lines;
    // Writing the still empty list clears the previous log and ends the command early, before the
    // settings change, if the file cannot be written.
    if (!WriteTextFileLines(log, lines)) return RTNORM;
    const CString settings = DataFolder() + L"\\_Main.ini";
    WriteProfileString(settings, L"Dlg", L"DataFile", log);
    CString dataType;
    ReadProfileString(settings, L"Dlg", L"DataType", dataType);
    CStringArray columns;
    SplitString(dataType, L'|', columns);

    std::vector<CabinetMark> cabinets;
    const AcDbObjectIdArray marks = InsertsWith(L"Zrv_Elec_Cabinet_Attrib");
    for (int i = 0; i < marks.length(); ++i) {
        CabinetMark mark;
        // ReferenceData also returns null for a reference without data, so this separate test is
        // what keeps other entities from becoming blank cabinets.
        if (!IsReference(marks[i])) continue;
        resbuf* data = ReferenceData(marks[i], L"Zrv_Elec_Cabinet_Attrib", &mark.position);
        // Items 1 to 5 are joined even when empty: G1, 柜, XL, 1 and an empty fifth give
        // "G1|柜|XL|1|".
        for (int k = 1; k <= 5; ++k) mark.line += (k > 1 ? L"|" : L"") + ItemOf(data, k);
        mark.code = ItemOf(data, 1);
        acutRelRb(data);
        cabinets.push_back(mark);
    }
    const AcDbObjectIdArray devices = InsertsWith(kSymbolApp);
    // Without any device symbol in the drawing the cabinets are not listed either, and lines stays
    // empty.
    if (!devices.isEmpty()) {
        SortCabinetsByX(cabinets);
        for (const CabinetMark& cabinet : cabinets) {
            lines.Add(cabinet.line);
            for (int d = 0; d < devices.length(); ++d) {
                AcGePoint3d at;
                resbuf* symbol = ReferenceData(devices[d], kSymbolApp, &at);
                // Codes match without regard to case, so "g1" belongs to G1. A device whose code
                // fits no cabinet is left out; one whose code fits two cabinets is listed under
                // both.
                const bool assigned = symbol && ItemOf(symbol, 13).CompareNoCase(cabinet.code) == 0;
                acutRelRb(symbol);
                if (!assigned) continue;
                resbuf* device = ReferenceData(devices[d], L"_ZRV_REG_DRVENT");
                // An assigned symbol without device data gets no line.
                if (!device) continue;
                lines.Add(DeviceLine(columns, FrameNumberAt(at, lower, upper, numbers), ItemOf(device, 16),
                                     ItemOf(device, 10), ItemOf(device, 9), ItemOf(device, 15)));
                acutRelRb(device);
            }
        }
    }
    std::wstring lacking;
    // A failed write is only reported; the symbol and the spreadsheet are filled from lines, not
    // from the file.
    if (!WriteTextFileLines(log, lines, &lacking)) acutPrintf(L"\n无法写入文件%s。", log.GetString());
    else if (!lacking.empty()) acutPrintf(L"\n%s", LackingCharactersNote(log, lacking).GetString());

    resbuf* list = acutBuildList(RTLB, 0);
    resbuf* tail = list;
    for (int i = 0; i < lines.GetSize(); ++i) {
        tail->rbnext = acutBuildList(1000, lines[i].GetString(), 0);
        tail = tail->rbnext;
    }
    tail->rbnext = acutBuildList(RTLE, 0);
    // No lines means nil rather than an empty pair of list marks, so the symbol counts as unset.
    if (lines.IsEmpty()) {
        acutRelRb(list);
        list = acutBuildList(RTNIL, 0);
    }
    PutSymbol(L"Zrv_ElecCountAll_Data", list);
    resbuf* call = acutBuildList(RTSTR, L"Zrv_GetBorderFromTableRow", RTSTR, L"", 0);
    resbuf* answer = nullptr;
    const int status = acedInvoke(call, &answer);
    acutRelRb(call);
    // A failed call, a missing answer and nil all count as not confirmed; this must be worked out
    // before answer is released.
    const bool confirmed = status == RTNORM && answer && answer->restype != RTNIL;
    acutRelRb(answer);
    // The dialog of the parts-list module shows the count list only while the symbol is
    // set; left set, it would show it instead of the drawing's rows every time after.
    PutSymbol(L"Zrv_ElecCountAll_Data", acutBuildList(RTNIL, 0));
    if (!confirmed || !PathFileExistsW(log.GetString())) return RTNORM;
    const CString book = DataFolder() + L"\\_MxbLog.xlsx";
    if (WriteTextSheet(book.GetString(), L"电气汇总", RowsOf(lines)) != SheetWriteStatus::kWritten) {
        CString message;
        message.Format(L"无法写入文件%s。", book.GetString());
        acedAlert(message.GetString());
    }
    return RTNORM;
}
