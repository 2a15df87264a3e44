// The typed-table fills share the title fill's editor call, view keeping and carrier
// choice; their cell texts are always centred and carry the marker D followed by "_data".
#include "draftcmd/tools/typed_tables.h"

#include <filesystem>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/find_file.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/parts/block_base_points.h"
#include "draftcmd/tools/border_settings.h"
#include "draftcmd/tools/cell_texts.h"
#include "draftcmd/tools/field_data.h"
#include "draftcmd/tools/frame_scale.h"
#include "draftcmd/tools/table_fill_steps.h"
#include "draftcmd/tools/title_fill.h"
#include "draftlib/drag_placement.h"
#include "lispkit/anonymous_block_kit.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/current_props_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/install_folder_kit.h"
#include "lispkit/line_files_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "lispkit/ucs_scale_kit.h"
#include "lispkit/xdata_kit.h"
#include "win/case_fold.h"
#include "win/text_files.h"

namespace {

// Fills the cells of a table insert through the record editor, and builds such an insert from two
// drawings. A fill reads the cell layout from the insert's xdata, writes the offered values to the
// record file, lets the editor change that file, and reads it back into cell texts and xdata. The
// file is thus the only channel between the editor and the drawing. Placing a table ends in the
// same fill, so the layout must be attached to the new insert before that.
constexpr const wchar_t* kTextLayerKey = L"文字层";

// A null item counts as no text, so the argument checks can test a link of the chain without
// looking for its end first.
bool IsText(const resbuf* item) { return item && item->restype == RTSTR && item->resval.rstring; }

// The record lines offered to the editor: the texts now in the cells of a filled table
// (so that texts changed by hand are offered), else the type's defaults.
std::vector<std::wstring> OfferedLines(const std::wstring& root, const std::wstring& type,
                                       const std::wstring& dataApp, const std::vector<CellField>& layout,
                                       bool filled) {
    std::vector<std::wstring> lines{kFieldDataHeader};
    if (filled) {
        ReadTypedCellTexts(dataApp, lines, layout, false);
        return lines;
    }
    // The result of the read is not looked at: without a defaults file the list stays empty and
    // the fields are offered with empty values.
    std::vector<std::wstring> defaults;
    winReadTextLines(TypedTableDefaultsPath(root, type), defaults);
    // The layout decides which lines exist and in what order, not the defaults file. With cells 压力
    // and 温度 and a file holding just 温度 20℃, 压力 is still offered, with no value.
    for (const CellField& field : layout)
        lines.push_back(field.name + L"     " + FindDefaultValue(defaults, field.name).value_or(L""));
    return lines;
}

// Returns false before the drawing's cells or data are touched when no table is chosen, the editor
// is not confirmed or the record is missing or empty. The record file has by then been rewritten
// with the offered lines in the latter two cases.
bool FillTable(const std::wstring& type, const std::wstring& dataApp, ads_name table, bool edit) {
    const std::wstring editor = TypedTableEditorName();
    ACHAR root[kKitPathSize] = L"";
    if (!GetInstallRootKit(root)) {
        acutPrintf(L"\n没有找到支持路径。");
        return false;
    }
    const std::wstring path = RecordFilePath(root, type);
    // Two zeros are the null name, which ZrvXgBg passes when it got no entity.
    if (table[0] == 0 && table[1] == 0) {
        const CarrierPrompts prompts{L"\n没有找到该类型(" + type + L")的表格。",
                                     L"\n在这个图中有%ld个表格，请选取需要填写标题栏的表格:",
                                     L"您选择的表格不是该类型的表格，请重新选择。", L"您没有选择该类型的表格，需要退出吗？"};
        if (!ChooseTableCarrier(type, prompts, table)) return false;
    }
    const std::vector<CellField> layout = BorderLayout(table, type);
    // Stored data, not the presence of texts, marks a table as filled. This has to be read before
    // SetXDataKit below, which makes it true for the next fill.
    const bool filled = !BorderFieldData(table, dataApp).empty();
    SetWorkingDrawingScale(GetDrawingScaleAsk());
    // The record file holds a name and its value on separate lines: the field line for 温度 with 20℃
    // becomes 温度 and then 20℃, while the header stays one line.
    WriteRecordFile(path, RecordLinesFromFieldLines(OfferedLines(root, type, dataApp, layout, filled)));
    // With edit false the editor is not started at all, and the offered lines are read back as the
    // record.
    if (edit && RunRecordEditor(editor, path, winEqualNoCase(type, L"qdn_title_table") ? 1 : 0,
                                EditorChoice::BySetting) != EditorAnswer::Confirmed)
        return false;
    const std::optional<std::vector<std::wstring>> record = ReadRecordFile(path);
    if (!record || record->empty()) return false;
    // Turns name and value pairs back into single lines, such as 压力 1.6MPa; an empty value leaves
    // the name with a trailing space.
    const std::vector<std::wstring> lines = FieldLinesFromRecordLines(*record);
    WriteTypedCellTexts(dataApp, lines, layout, false);
    SetXDataKit(FieldDataGroup(lines), table, dataApp.c_str());
    return true;
}

void MakeTextLayerCurrent() {
    ACHAR layer[256] = L"";
    GetBaseLayerName(kTextLayerKey, layer);
    SetCurrentLayer(layer);
}

// An empty result means that the file was not found on the search path; callers test for that.
std::wstring FullPath(const std::wstring& name) {
    ACHAR found[kKitPathSize] = L"";
    if (acedFindFile(name.c_str(), found) != RTNORM) return L"";
    return found;
}

// The first entity after the mark that carries the type: its layout group (from its "{"
// on) and its insertion point.
bool FindDefinition(const ads_name set, const std::wstring& type, resbuf*& layout, ads_point at) {
    Adesk::Int32 length = 0;
    acedSSLength(set, &length);
    for (Adesk::Int32 i = 0; i < length; ++i) {
        ads_name entity;
        if (acedSSName(set, i, entity) != RTNORM) continue;
        resbuf* xdata = GetXDataOf(entity, type.c_str());
        if (!xdata) continue;
        resbuf* list = acdbEntGet(entity);
        const resbuf* point = FindResbufByCode(list, 10);
        at[0] = point ? point->resval.rpoint[0] : 0.0;
        at[1] = point ? point->resval.rpoint[1] : 0.0;
        at[2] = point ? point->resval.rpoint[2] : 0.0;
        acutRelRb(list);
        resbuf* brace = xdata;
        // Skips what precedes the opening brace, such as the application name, so that the group
        // can be attached again under a name given separately.
        while (brace && !(brace->restype == 1002 && brace->resval.rstring && std::wstring(brace->resval.rstring) == L"{"))
            brace = brace->rbnext;
        // Copied because the chain it belongs to is released next; the caller receives the copy.
        layout = brace ? acutCopyRbList(brace) : nullptr;
        acutRelRb(xdata);
        // The search ends at the first entity with xdata of this type. If that has no brace the
        // answer is false, and later entities are not tried.
        return layout != nullptr;
    }
    return false;
}

}  // namespace

// The result is kept in a variable so that the view is restored after a failed or cancelled fill
// too.
bool FillTypedTable(const std::wstring& type, const std::wstring& dataApp, ads_name table, bool edit) {
    KeepViewForEditor();
    const bool filled = FillTable(type, dataApp, table, edit);
    RestoreViewAfterEditor();
    return filled;
}

int ZrvXgBg() {
    BeginLispCommand();
    const resbuf* args = acedGetArgs();
    const resbuf* data = args ? args->rbnext : nullptr;
    if (!IsText(args)) {
        acutPrintf(L"\n1.没有输入表格的类型。");
    } else if (!IsText(data)) {
        acutPrintf(L"\n2.没有输入表格的类型。");
    } else {
        MakeTextLayerCurrent();
        ads_name table = {0, 0};
        // A third argument of another kind is passed over; the table then stays null and is chosen
        // from the drawing.
        if (data->rbnext && data->rbnext->restype == RTENAME) ads_name_set(data->rbnext->resval.rlname, table);
        FillTypedTable(args->resval.rstring, data->resval.rstring, table, true);
    }
    EndLispCommand();
    return RTNORM;
}

namespace {

// Both drawings are inserted as loose entities, gathered into one anonymous block, and scaled at
// the origin; only then is the insert dragged, moved and filled.
void PlaceTypedTable(const resbuf* args) {
    if (!IsText(args)) {
        acutPrintf(L"\n没有输入表格的类型。");
        return;
    }
    const resbuf* definitionItem = args->rbnext;
    if (!IsText(definitionItem) || !IsText(definitionItem->rbnext)) {
        acutPrintf(L"\n没有输入表格的图形文件。");
        return;
    }
    const std::wstring type = args->resval.rstring;
    const std::wstring definition = FullPath(definitionItem->resval.rstring);
    // The second file is looked up only if the first was found, and the message below names the
    // first one missing.
    const std::wstring drawing = definition.empty() ? L"" : FullPath(definitionItem->rbnext->resval.rstring);
    if (definition.empty() || drawing.empty()) {
        acutPrintf(L"\n%ls", (definition.empty() ? definitionItem : definitionItem->rbnext)->resval.rstring);
        acutPrintf(L"\n没有找到表格的图形文件。");
        return;
    }
    const std::wstring dataApp = type + L"_data";
    ads_name mark;
    MarkLastEntity(mark);
    const ads_point origin = {0, 0, 0};
    // The asterisk makes INSERT bring in the drawing's separate entities, so the one carrying the
    // layout can be found among them.
    acedCommandS(RTSTR, L"._insert", RTSTR, (L"*" + definition).c_str(), RT3DPOINT, origin, RTREAL, 1.0, RTREAL, 0.0,
                 RTNONE);
    ads_name set;
    SelectEntitiesAfter(mark, set);
    resbuf* layout = nullptr;
    ads_point at = {0, 0, 0};
    const bool found = FindDefinition(set, type, layout, at);
    acedSSFree(set);
    if (!found) {
        acutPrintf(L"\n没有找到表格的填写数据。");
        return;
    }
    acedCommandS(RTSTR, L"._insert", RTSTR, (L"*" + drawing).c_str(), RT3DPOINT, at, RTREAL, 1.0, RTREAL, 0.0, RTNONE);
    // The mark still dates from before the first insert, so this set holds the pieces of both
    // drawings, and both go into the block.
    SelectEntitiesAfter(mark, set);
    MakeAnonymousBlock(set);
    ads_name table;
    acdbEntLast(table);
    SetInsertBasePoint(table, AcGePoint3d::kOrigin);
    EraseSelSet(set);
    // FillTable reads the layout from the insert under this type name; without it the new table
    // would have no cells to fill.
    SetXDataKit(layout, table, type.c_str());
    // The base point lies at the origin, so scaling about the origin leaves it there, and the
    // later move from the origin puts it exactly on the picked point.
    acedCommandS(RTSTR, L"scale", RTENAME, table, RTSTR, L"", RT3DPOINT, origin, RTREAL, GetDrawingScaleAsk(), RTNONE);
    acedCommandS(RTSTR, L"osnap", RTSTR, L"end", RTNONE);
    ads_point picked = {0, 0, 0};
    if (DragAlongCurve(table, L"\n点取表格位置, 回车退出:", picked) != RTNORM) {
        // Leaving the drag without a point removes the new insert; its loose pieces were erased
        // above.
        acdbEntDel(table);
        return;
    }
    acedCommandS(RTSTR, L"_MOVE", RTENAME, table, RTSTR, L"", RT3DPOINT, origin, RT3DPOINT, picked, RTNONE);
    SetBaseLayer(kTextLayerKey);
    acedCommandS(RTSTR, L"._COLOR", RTSTR, L"BYLAYER", RTNONE);
    acedCommandS(RTSTR, L"._linetype", RTSTR, L"s", RTSTR, L"BYLAYER", RTSTR, L"", RTNONE);
    // Filled after the move, because the cell positions follow the insert: a text centred at 20 in
    // its table lands at 120 once the table stands at 100.
    FillTypedTable(type, dataApp, table, true);
}

}  // namespace

// The value is nil: what the commands run inside left behind is not handed to LISP.
int ZrvTxBg() {
    PlaceTypedTable(acedGetArgs());
    acedRetNil();
    return RTNORM;
}
