// In block mode a table's values come from its stored field data, in plain mode from its
// cell texts; the new texts go into the border's block or stay plain as the fills do.
#include "draftcmd/tools/border_change.h"

#include <cmath>

#include "ads/commands/command_processor.h"

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/tools/border_data_blocks.h"
#include "draftcmd/tools/border_records.h"
#include "draftcmd/tools/border_settings.h"
#include "draftcmd/tools/cell_texts.h"
#include "draftcmd/tools/field_data.h"
#include "draftcmd/tools/frame_scale.h"
#include "draftcmd/tools/table_fill_steps.h"
#include "draftcmd/tools/title_fill.h"
#include "draftlib/number_text.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/ucs_scale_kit.h"
#include "lispkit/xdata_kit.h"

namespace {

// Carries the contents of a border's tables over to another border, and writes a weight into a
// border's title table. Both jobs pass the contents along as a list of lines, a header followed by
// one line per field, which is read, edited and then written both as cell texts and as extended
// data on the target border. In block mode the lines come from the stored data, and the new texts
// are collected by a mark and handed to the border's block; in plain mode they come from the cell
// texts. A mark must therefore be taken before the writing whose texts it is to find.
constexpr const wchar_t* kNotABorder = L"您选择的图形不是图框，请重新选择";
constexpr double kHalfTurn = 3.14159265358979323846;

// Accepts null, so callers can test the next argument of a chain that may have ended.
bool IsName(const resbuf* item) { return item && item->restype == RTENAME; }
bool IsText(const resbuf* item) { return item && item->restype == RTSTR; }

// Erases the texts the last plain-mode title refresh left in ZRV_LAST_TK_TEXT_SS.
void EraseLastRefreshTexts() {
    resbuf* value = lispkit::SymbolValue(kLastTitleTextsSymbol);
    // The symbol may hold something other than a selection set, or nothing; only a set is walked,
    // while any value obtained is released.
    if (value && value->restype == RTPICKS) {
        Adesk::Int32 length = 0;
        acedSSLength(value->resval.rlname, &length);
        for (Adesk::Int32 i = 0; i < length; ++i) {
            ads_name entity;
            if (acedSSName(value->resval.rlname, i, entity) == RTNORM) acdbEntDel(entity);
        }
    }
    if (value) acutRelRb(value);
}

void TurnNewTexts(const ads_name mark, double rotation) {
    ads_name texts;
    // Without new entities there is no set to walk or free.
    if (!NewEntitiesAfter(mark, texts)) return;
    Adesk::Int32 length = 0;
    acedSSLength(texts, &length);
    for (Adesk::Int32 i = 0; i < length; ++i) {
        ads_name text;
        if (acedSSName(texts, i, text) == RTNORM) SetTextRotation(text, rotation);
    }
    acedSSFree(texts);
}

std::vector<std::wstring> ReadTitleLines(const ads_name border, const std::vector<CellField>& layout, bool blockMode,
                                         bool erase) {
    // Here layout and erase play no part, and the result can be empty. Plain mode returns at least
    // the header line.
    if (blockMode) return BorderFieldData(border, kTitleBlockTable.dataApp);
    std::vector<std::wstring> lines{kFieldDataHeader};
    ReadBorderCellTexts(lines, layout, erase);
    return lines;
}

// Block mode: the table's lines go across and the new texts into the border's block.
void TransferInBlock(const ads_name oldBorder, const ads_name newBorder, const BorderTableKind& kind,
                     const wchar_t* marker, const std::vector<std::wstring>& lines, bool turnTexts) {
    ads_name mark;
    // Marks the end of the drawing, so that the texts written next can be told from the existing
    // ones.
    MarkLastEntity(mark);
    TransferTitleData(oldBorder, newBorder, kind.tableApp, kind.dataApp, false, lines);
    // The texts are turned while they are still separate entities, before they are handed to the
    // border's block.
    if (turnTexts) TurnNewTexts(mark, kHalfTurn);
    ads_name texts;
    if (NewEntitiesAfter(mark, texts)) PlaceTableTextsInBorder(texts, newBorder, marker);
}

}  // namespace

int TransferTitleData(const ads_name oldBorder, const ads_name newBorder, const wchar_t* tableApp,
                      const wchar_t* dataApp, bool orientation, const std::vector<std::wstring>& lines) {
    const bool turned = orientation && ReadFrameRecordOf(newBorder).turned();
    // One line or none means no field: empty stored data and a lone header both end here, and the
    // new border keeps what it has. The result is 1 in either case.
    if (BorderLayout(oldBorder, tableApp).empty() || lines.size() <= 1) return 1;
    WriteBorderCellTexts(lines, BorderLayout(newBorder, tableApp), turned);
    // The lines written as texts are also stored on the new border under dataApp, which is where
    // block mode reads its values.
    SetXDataKit(FieldDataGroup(lines), newBorder, dataApp);
    return 1;
}

int TransferBorderColumn(const ads_name oldBorder, const ads_name newBorder, const wchar_t* tableApp,
                         const wchar_t* dataApp, bool erase, bool orientation) {
    // Only the new border's orientation counts, as the texts are written into its layout.
    const bool newTurned = orientation && ReadFrameRecordOf(newBorder).turned();
    const std::vector<CellField> layout = BorderLayout(oldBorder, tableApp);
    if (layout.empty()) return 1;
    std::vector<std::wstring> lines{kFieldDataHeader};
    ReadBorderCellTexts(lines, layout, erase);
    // The list starts with the header, so a size of 1 means that no cell gave a value and the new
    // border is left alone.
    if (lines.size() <= 1) return 1;
    WriteBorderCellTexts(lines, BorderLayout(newBorder, tableApp), newTurned);
    SetXDataKit(FieldDataGroup(lines), newBorder, dataApp);
    return 1;
}

namespace {

void ChangeBorder() {
    EraseLastRefreshTexts();
    // Set before the title is edited, because the scale field below is filled from
    // WorkingDrawingScale().
    SetWorkingDrawingScale(GetDrawingScaleAsk());
    const resbuf* args = acedGetArgs();
    if (!IsName(args) || !IsName(args->rbnext)) return;
    ads_name oldBorder, newBorder;
    ads_name_set(args->resval.rlname, oldBorder);
    ads_name_set(args->rbnext->resval.rlname, newBorder);
    const resbuf* eraseItem = args->rbnext->rbnext;
    // Erasing is the default: only the integer 0 turns it off, so a missing third argument or nil
    // still erases.
    const bool erase = !(eraseItem && eraseItem->restype == RTSHORT && eraseItem->resval.rint == 0);

    LoadFrameScale(newBorder);
    MakeFrameLayerCurrent();
    const bool blockMode = BorderTablesInBlock();
    const bool turnMark = RotateMarkColumnTexts();
    // The sheet size is taken from the new border, since it replaces the one carried over from the
    // old title.
    const std::wstring sheet = SheetText(ReadFrameRecordOf(newBorder));
    const std::vector<CellField> titleLayout = BorderLayout(oldBorder, kTitleBlockTable.tableApp);
    // The old border's title layout serves as the test for a border: without one nothing is
    // transferred.
    if (titleLayout.empty()) {
        acutPrintf(L"%ls", kNotABorder);
        return;
    }
    std::vector<std::wstring> title = ReadTitleLines(oldBorder, titleLayout, blockMode, erase);
    std::vector<std::wstring> left, topRight, markColumn;
    // Plain mode leaves these three lists empty, because TransferBorderColumn reads the cells
    // itself.
    if (blockMode) {
        left = BorderFieldData(oldBorder, kBorderLeftTable.dataApp);
        topRight = BorderFieldData(oldBorder, kBorderTopRightTable.dataApp);
        markColumn = BorderFieldData(oldBorder, kMarkColumnTable.dataApp);
    }
    // The texts in this set were erased at the start. acdbEntDel restores an entity that is
    // already erased, so the set must not be walked again on the next run.
    lispkit::ClearSymbol(kLastTitleTextsSymbol);
    // Two fields belong to the drawing and the new border, not to the old title: scale and sheet
    // size are replaced, and the other lines pass unchanged.
    for (std::wstring& line : title) {
        const std::wstring name = SplitFieldLine(line).name;
        if (name == L"比例") line = ScaleFieldLine(name, WorkingDrawingScale());
        if (name == L"图幅") line = name + L"     " + sheet;
    }
    LoadFrameScale(newBorder);

    if (!blockMode) {
        TransferTitleData(oldBorder, newBorder, kTitleBlockTable.tableApp, kTitleBlockTable.dataApp, false, title);
        for (const BorderTableKind* kind : {&kBorderLeftTable, &kBorderTopRightTable})
            TransferBorderColumn(oldBorder, newBorder, kind->tableApp, kind->dataApp, erase, true);
        ads_name mark;
        // Taken after the other tables are written, so that only the texts of the mark column are
        // turned.
        MarkLastEntity(mark);
        TransferBorderColumn(oldBorder, newBorder, kMarkColumnTable.tableApp, kMarkColumnTable.dataApp, erase, true);
        if (turnMark) TurnNewTexts(mark, kHalfTurn);
        return;
    }
    TransferInBlock(oldBorder, newBorder, kTitleBlockTable, kTitleBlockDataApp, title, false);
    TransferInBlock(oldBorder, newBorder, kBorderLeftTable, kBorderLeftDataApp, left, false);
    TransferInBlock(oldBorder, newBorder, kBorderTopRightTable, kBorderTopRightDataApp, topRight, false);
    // The mark column is the only table whose texts may be turned; the others pass false.
    TransferInBlock(oldBorder, newBorder, kMarkColumnTable, kMarkColumnDataApp, markColumn, turnMark);
    // A regeneration is needed for existing references to show a changed block definition.
    acedCommandS(RTSTR, L"regen", RTNONE);
}

}  // namespace

// The value is nil: what the commands run inside left behind is not handed to LISP.
int arx_xgtk() {
    ChangeBorder();
    acedRetNil();
    return RTNORM;
}

namespace {

void WriteWeightIntoTitle() {
    const resbuf* args = acedGetArgs();
    // Each argument is checked and the first wrong one named.
    if (!IsName(args)) {
        acutPrintf(L"\n1.没有输入图框。");
        return;
    }
    if (!IsText(args->rbnext)) {
        acutPrintf(L"\n2.第二个参数不是字符串。");
        return;
    }
    if (!IsText(args->rbnext->rbnext)) {
        acutPrintf(L"\n3.没有输入重量。");
        return;
    }
    ads_name border;
    ads_name_set(args->resval.rlname, border);
    // The weight is the third argument; the second is only checked to be a string.
    const std::wstring weight = TrimNumberText(args->rbnext->rbnext->resval.rstring).GetString();

    // A drawing that takes no new entity is left alone.
    ads_name before, after;
    // The circle is a probe: if the last entity is the same before and after drawing it, nothing
    // was added and the command stops. Otherwise the circle is deleted again before any mark is
    // taken.
    acdbEntLast(before);
    const ads_point origin = {0, 0, 0};
    CmdCircle(origin, 1000.0);
    acdbEntLast(after);
    if (before[0] == after[0] && before[1] == after[1]) {
        acutPrintf(L"\n没有更新标题栏数据.");
        return;
    }
    acutPrintf(L"\n更新标题栏数据。");
    acdbEntDel(after);

    MakeFrameLayerCurrent();
    const bool blockMode = BorderTablesInBlock();
    const std::wstring field = WeightFieldName();
    const std::vector<CellField> layout = BorderLayout(border, kTitleBlockTable.tableApp);
    if (layout.empty()) {
        acutPrintf(L"%ls", kNotABorder);
        return;
    }
    std::vector<std::wstring> lines = ReadTitleLines(border, layout, blockMode, true);
    // The weight is judged by its number, so "0" and "0.00005" both count as no weight.
    const bool noWeight = std::fabs(LeadingNumber(weight)) < 1e-4;
    // Possible only in block mode, when the border has no stored data. The list made here has two
    // lines, enough to pass the size check in TransferTitleData.
    if (lines.empty()) {
        if (noWeight) return;
        lines = {kFieldDataHeader, field + L"  " + weight};
    }
    // No weight skips only the replacement. The transfer below still runs, as plain mode has read
    // the cell texts with erase set and they have to be written again.
    if (!noWeight) {
        for (std::wstring& line : lines)
            if (SplitFieldLine(line).name == field) {
                // The first line with the field's name is replaced and the search ends; if no line
                // has that name, none is added.
                line = field + L"  " + weight;
                break;
            }
    }
    if (!blockMode) {
        TransferTitleData(border, border, kTitleBlockTable.tableApp, kTitleBlockTable.dataApp, false, lines);
        return;
    }
    ads_name mark;
    MarkLastEntity(mark);
    // Old and new border are the same here, so the table is rewritten in place from the edited
    // lines.
    TransferTitleData(border, border, kTitleBlockTable.tableApp, kTitleBlockTable.dataApp, false, lines);
    ads_name texts;
    if (NewEntitiesAfter(mark, texts)) PlaceTableTextsInBorder(texts, border, kTitleBlockDataApp);
    acedCommandS(RTSTR, L"regen", RTNONE);
}

}  // namespace

// The value is nil whatever the title fill last evaluated.
int SetTKTextByTitle_Lsp() {
    WriteWeightIntoTitle();
    acedRetNil();
    return RTNORM;
}
