// The table fills talk to the record editor through acedInvoke and a record file under
// the install root; the current view is kept under "zrv_tempt_view" while the editor runs.
#include "draftcmd/tools/title_fill.h"

#include <cstdlib>
#include <optional>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "dcl/tile_functions.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/parts/block_base_points.h"
#include "draftcmd/tools/border_data_blocks.h"
#include "draftcmd/tools/border_records.h"
#include "draftcmd/tools/border_settings.h"
#include "draftcmd/tools/cell_texts.h"
#include "draftcmd/tools/field_data.h"
#include "draftcmd/tools/frame_scale.h"
#include "draftcmd/tools/table_fill_steps.h"
#include "draftcmd/tools/table_record_lines.h"
#include "lispkit/anonymous_block_kit.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/install_folder_kit.h"
#include "lispkit/line_files_kit.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "lispkit/xdata_kit.h"
#include "win/case_fold.h"

namespace {

constexpr const wchar_t* kPreparedFileSymbol = L"Zrv_Btl_Edit_Data";
constexpr const wchar_t* kNotATitleBlock = L"选择的对象不是标题栏！";
constexpr double kHalfTurn = 3.14159265358979323846;

// The mark column's drawing-code line taken from the border's title data.
std::optional<std::wstring> MarkColumnLine(const ads_name border) {
    const std::vector<std::wstring> title = BorderFieldData(border, kTitleBlockTable.dataApp);
    const std::vector<std::wstring> fields = MarkColumnCodeFields(BorderProfileValue(kProfileMarkFieldsKey));
    const std::optional<std::wstring> code = MarkColumnDrawingCode(title, fields);
    if (!code) return std::nullopt;
    return L"图号     " + *code;
}

bool PreparedFile() {
    const std::optional<short> value = lispkit::SymbolShort(kPreparedFileSymbol);
    return value && *value == 0;
}

std::vector<std::wstring> Names(const std::vector<CellField>& layout) {
    std::vector<std::wstring> names;
    for (const CellField& field : layout) names.push_back(field.name);
    return names;
}

std::vector<std::wstring> TextLines(resbuf* chain) {
    std::vector<std::wstring> lines;
    for (const resbuf* item = chain; item; item = item->rbnext)
        if ((item->restype == 1000 || item->restype == RTSTR) && item->resval.rstring)
            lines.push_back(item->resval.rstring);
    if (chain) acutRelRb(chain);
    return lines;
}

CarrierPrompts BorderPrompts(const std::wstring& tableApp) {
    const BorderTableKind* kind = FindBorderTableKind(tableApp);
    return {kind ? kind->noTableMessage : kTitleBlockTable.noTableMessage,
            L"\n在这个图中有%ld个图框，请选取需要填写标题栏的图框：", L"您选择的图形不是图框，请重新选择",
            L"您没有选择图框，需要退出吗？"};
}

bool FillTable(const std::wstring& tableApp, const std::wstring& dataApp, ads_name border, bool orientation,
               bool edit) {
    const std::wstring editor = BorderTableEditorName();
    ACHAR root[kKitPathSize] = L"";
    if (!GetInstallRootKit(root)) return false;
    const std::wstring path = RecordFilePath(root, tableApp);
    if ((border[0] == 0 && border[1] == 0) && !ChooseTableCarrier(tableApp, BorderPrompts(tableApp), border))
        return false;

    const std::vector<CellField> layout = BorderLayout(border, tableApp);
    const std::vector<std::wstring> fieldData = BorderFieldData(border, dataApp);
    LoadFrameScale(border);
    const bool markColumn = winEqualNoCase(tableApp, kMarkColumnTable.tableApp);
    const FrameRecord frame = ReadFrameRecordOf(border);
    const bool turned = orientation && frame.turned();

    TableRecordSources sources;
    sources.layoutFields = Names(layout);
    sources.fieldData = fieldData;
    if (fieldData.empty()) sources.defaults = TextLines(ReadXDataLines(kBorderDefaultsFile));
    sources.scale = WorkingDrawingScale();
    sources.sheetCount = ComputeSheetCount(border);
    sources.sheetText = SheetText(frame);
    if (markColumn) sources.markLine = MarkColumnLine(border);
    // A caller that prepared the file for a table with data keeps its file.
    if (fieldData.empty() || !PreparedFile()) WriteRecordFile(path, TableRecordLines(sources));

    if (edit && RunRecordEditor(editor, path, winEqualNoCase(tableApp, kTitleBlockTable.tableApp) ? 1 : 0,
                                EditorChoice::BySetting) != EditorAnswer::Confirmed)
        return false;
    const std::optional<std::vector<std::wstring>> record = ReadRecordFile(path);
    // An empty file (an editor that wrote nothing) changes nothing.
    if (!record || record->empty()) return false;
    const std::vector<std::wstring> lines = FieldLinesFromRecordLines(*record);
    WriteBorderCellTexts(lines, layout, turned);
    SetXDataKit(FieldDataGroup(lines), border, dataApp.c_str());
    return true;
}

void FillXDataTitleBlock() {
    BeginLispCommand();
    ads_name border = {0, 0};
    if (const resbuf* args = acedGetArgs(); args && args->restype == RTENAME) ads_name_set(args->resval.rlname, border);
    MakeFrameLayerCurrent();
    ads_name mark;
    MarkLastEntity(mark);
    const bool done = EditBorderTableData(kTitleBlockTable.tableApp, kTitleBlockTable.dataApp, border, false,
                                          !PreparedFile());
    ads_name texts;
    if (!NewEntitiesAfter(mark, texts)) {
        EndLispCommand();
        return;
    }
    if (BorderTablesInBlock())
        PlaceTableTextsInBorder(texts, border, kTitleBlockDataApp);
    else
        acedSSFree(texts);
    // The mark column is filled again from the new title data.
    acdbRegApp(kMarkColumnTable.dataApp);
    SetXDataKit(nullptr, border, kMarkColumnTable.dataApp);
    if (RefillMarkColumnAfterTitle() && done) FillMarkColumn(border, false);
    EndLispCommand();
}

std::optional<std::wstring> GroupText(const ads_name entity, int code) {
    resbuf* list = acdbEntGet(entity);
    const resbuf* item = FindResbufByCode(list, code);
    std::optional<std::wstring> text;
    if (item && item->resval.rstring) text = item->resval.rstring;
    acutRelRb(list);
    return text;
}

// The insert's own attributes, in order.
template <typename Visit>
void ForEachAttribute(const ads_name insert, Visit visit) {
    ads_name current, next;
    ads_name_set(insert, current);
    while (acdbEntNext(current, next) == RTNORM) {
        if (!winEqualNoCase(EntityType(next), L"ATTRIB")) return;
        if (!visit(next)) return;
        ads_name_set(next, current);
    }
}

int EditAttributeTitleBlock() {
    ads_name insert;
    ads_point at;
    if (acedEntSel(L"\n选择需要修改的属性块:", insert, at) != RTNORM) return 0;
    ACHAR root[kKitPathSize] = L"";
    if (!GetInstallRootKit(root)) return RTNORM;
    if (EntityType(insert) != L"INSERT") {
        acedAlert(kNotATitleBlock);
        return 0;
    }
    std::vector<std::wstring> lines{kAttributeRecordHeader};
    ForEachAttribute(insert, [&](const ads_name attribute) {
        lines.push_back(GroupText(attribute, 2).value_or(L""));
        lines.push_back(GroupText(attribute, 1).value_or(L""));
        return true;
    });
    const std::wstring path = RecordFilePath(root, kTitleBlockTable.tableApp);
    WriteRecordFile(path, lines);
    // The attribute block always goes to the gear-table module's editor; the attributes
    // are written back also after a cancel (the file then holds what was offered).
    if (RunRecordEditor(L"qdn_kvdata3", path, 1, EditorChoice::Fixed) != EditorAnswer::Failed) WriteAttributesFromRecordFile(insert);
    return RTNORM;
}

}  // namespace

bool EditBorderTableData(const std::wstring& tableApp, const std::wstring& dataApp, ads_name border,
                         bool orientation, bool edit) {
    KeepViewForEditor();
    const bool filled = FillTable(tableApp, dataApp, border, orientation, edit);
    RestoreViewAfterEditor();
    return filled;
}

void PlaceTableTextsInBorder(const ads_name texts, const ads_name border, const wchar_t* app) {
    MakeAnonymousBlock(texts);
    ads_name insert;
    acdbEntLast(insert);
    resbuf* list = acdbEntGet(border);
    const resbuf* at = FindResbufByCode(list, 10);
    const AcGePoint3d base = at ? AcGePoint3d(at->resval.rpoint[0], at->resval.rpoint[1], at->resval.rpoint[2])
                                : AcGePoint3d::kOrigin;
    acutRelRb(list);
    SetInsertBasePoint(insert, base);
    EraseSelSet(texts);
    AttachBorderDataBlock(border, insert, app);
    acedCommandS(RTSTR, L"regen", RTNONE);
}

int FillMarkColumn(ads_name border, bool edit) {
    MakeFrameLayerCurrent();
    ads_name mark;
    MarkLastEntity(mark);
    EditBorderTableData(kMarkColumnTable.tableApp, kMarkColumnTable.dataApp, border, true, edit);
    ads_name texts;
    if (!NewEntitiesAfter(mark, texts)) return RTNORM;
    if (RotateMarkColumnTexts()) {
        const double rotation = ReadFrameRecordOf(border).turnValue() != 0 ? kHalfTurn / 2.0 : kHalfTurn;
        Adesk::Int32 length = 0;
        acedSSLength(texts, &length);
        for (Adesk::Int32 i = 0; i < length; ++i) {
            ads_name text;
            if (acedSSName(texts, i, text) == RTNORM) SetTextRotation(text, rotation);
        }
    }
    if (BorderTablesInBlock())
        PlaceTableTextsInBorder(texts, border, kMarkColumnDataApp);
    else
        acedSSFree(texts);
    return RTNORM;
}

int ConfirmDialog(const std::wstring& message) {
    int dcl = -1;
    ads_load_dialog(L"pconfirm.dcl", &dcl);
    if (dcl < 0) {
        acutPrintf(L"Error loading.");
        return -1;
    }
    ads_hdlg dialog = nullptr;
    if (ads_new_dialog(L"qdn_confirm", dcl, NULLCB, &dialog) != RTNORM || !dialog) {
        acutPrintf(L"\n没有载入对话框: %ls.", L"qdn_confirm");
        ads_unload_dialog(dcl);
        return -1;
    }
    ads_set_tile(dialog, L"prompt_text", message.c_str());
    int status = -1;
    ads_start_dialog(dialog, &status);
    ads_unload_dialog(dcl);
    return status;
}

int WriteAttributesFromRecordFile(const ads_name insert) {
    if (EntityType(insert) != L"INSERT") {
        acedAlert(kNotATitleBlock);
        return 0;
    }
    ACHAR root[kKitPathSize] = L"";
    if (!GetInstallRootKit(root)) return RTNORM;
    const std::vector<std::wstring> lines =
        ReadRecordFile(RecordFilePath(root, kTitleBlockTable.tableApp)).value_or(std::vector<std::wstring>{});
    for (size_t i = 1; i + 1 < lines.size(); i += 2) {
        const std::wstring& name = lines[i];
        const std::wstring& value = lines[i + 1];
        ForEachAttribute(insert, [&](const ads_name attribute) {
            if (GroupText(attribute, 2).value_or(L"") != name) return true;
            resbuf* list = acdbEntGet(attribute);
            if (resbuf* content = FindResbufByCode(list, 1)) {
                std::free(content->resval.rstring);
                content->resval.rstring = acutNewString(value.c_str());
                acdbEntMod(list);
            }
            acutRelRb(list);
            return false;
        });
    }
    acdbEntUpd(insert);
    return RTNORM;
}

int ZRVbtl() {
    if (TitleBlockIsAttributeBlock()) {
        EditAttributeTitleBlock();
        acedRetVoid();
    } else {
        FillXDataTitleBlock();
    }
    return RTNORM;
}
