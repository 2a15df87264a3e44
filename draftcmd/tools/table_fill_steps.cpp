#include "draftcmd/tools/table_fill_steps.h"

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/tools/field_data.h"
#include "draftcmd/tools/title_fill.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/current_props_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "lispkit/xdata_kit.h"

namespace {

constexpr const wchar_t* kTempView = L"zrv_tempt_view";

bool ViewSaved() {
    resbuf* record = acdbTblSearch(L"VIEW", kTempView, 0);
    if (!record) return false;
    acutRelRb(record);
    return true;
}

}  // namespace

void KeepViewForEditor() {
    if (ViewSaved())
        acedCommandS(RTSTR, L"-view", RTSTR, L"s", RTSTR, kTempView, RTSTR, L"Y", RTNONE);
    else
        acedCommandS(RTSTR, L"-view", RTSTR, L"s", RTSTR, kTempView, RTNONE);
}

void RestoreViewAfterEditor() {
    if (ViewSaved())
        acedCommandS(RTSTR, L"-view", RTSTR, L"r", RTSTR, kTempView, RTSTR, L"-view", RTSTR, L"d", RTSTR, kTempView,
                     RTNONE);
}

EditorAnswer RunRecordEditor(const std::wstring& editor, const std::wstring& path, int flag, EditorChoice choice) {
    resbuf* call = acutBuildList(RTSTR, editor.c_str(), RTSTR, L"数据处理", RTSTR, path.c_str(), RTSHORT, flag, 0);
    resbuf* result = nullptr;
    const int status = acedInvoke(call, &result);
    acutRelRb(call);
    const bool answered = result && result->restype != RTNIL && result->restype != RTNONE;
    if (result) acutRelRb(result);
    if (status != RTNORM) {
        if (choice == EditorChoice::BySetting)
            acutPrintf(L"\n记录编辑器%ls没有执行（没有定义或出错）：kavel.cfg的if_data_edit_new选择记录编辑器，"
                       L"0为齿轮表模块的qdn_kvdata3，1为qdn_kvdata3_new",
                       editor.c_str());
        else
            acutPrintf(L"\nqdn_kvdata3没有执行");
        return EditorAnswer::Failed;
    }
    return answered ? EditorAnswer::Confirmed : EditorAnswer::Cancelled;
}

bool ChooseTableCarrier(const std::wstring& app, const CarrierPrompts& prompts, ads_name carrier) {
    resbuf* filter = acutBuildList(-3, 1001, app.c_str(), 0);
    ads_name set;
    const bool found = acedSSGet(L"X", nullptr, nullptr, filter, set) == RTNORM;
    acutRelRb(filter);
    Adesk::Int32 count = 0;
    if (found) acedSSLength(set, &count);
    if (count == 1) acedSSName(set, 0, carrier);
    if (found) acedSSFree(set);
    if (count <= 0) {
        acutPrintf(L"%ls", prompts.none.c_str());
        return false;
    }
    if (count == 1) return true;
    for (;;) {
        acutPrintf(prompts.count.c_str(), static_cast<long>(count));
        ads_name picked;
        ads_point at;
        const int status = acedEntSel(nullptr, picked, at);
        if (status == RTNORM) {
            if (HasXDataOf(picked, app)) {
                ads_name_set(picked, carrier);
                return true;
            }
            acedAlert(prompts.wrongPick.c_str());
            continue;
        }
        // Escape ends the command as a cancel does everywhere; only a pick that found
        // nothing asks whether to leave. (A cancel that asked would ask for ever where
        // every answer is a cancel: the question's cancel goes back to picking.)
        if (status == RTCAN) return false;
        if (ConfirmDialog(prompts.confirmQuit) == 1) return false;
    }
}

std::vector<CellField> BorderLayout(const ads_name carrier, const std::wstring& tableApp) {
    resbuf* xdata = GetXDataOf(carrier, tableApp.c_str());
    std::vector<CellField> layout = xdata ? ReadCellLayout(xdata) : std::vector<CellField>{};
    if (xdata) acutRelRb(xdata);
    return layout;
}

std::vector<std::wstring> BorderFieldData(const ads_name carrier, const std::wstring& dataApp) {
    resbuf* xdata = GetXDataOf(carrier, dataApp.c_str());
    std::vector<std::wstring> lines = xdata ? ReadFieldData(xdata) : std::vector<std::wstring>{};
    if (xdata) acutRelRb(xdata);
    return lines;
}

bool HasXDataOf(const ads_name entity, const std::wstring& app) {
    resbuf* xdata = GetXDataOf(entity, app.c_str());
    if (!xdata) return false;
    acutRelRb(xdata);
    return true;
}

std::wstring EntityType(const ads_name entity) {
    resbuf* list = acdbEntGet(entity);
    const resbuf* type = FindResbufByCode(list, 0);
    std::wstring text = type && type->resval.rstring ? type->resval.rstring : L"";
    acutRelRb(list);
    return text;
}

void MakeFrameLayerCurrent() {
    ACHAR layer[256] = L"";
    GetBaseLayerName(L"图框层", layer);
    SetCurrentLayer(layer);
}

bool NewEntitiesAfter(const ads_name mark, ads_name set) {
    SelectEntitiesAfter(mark, set);
    Adesk::Int32 length = 0;
    if (acedSSLength(set, &length) == RTNORM && length > 0) return true;
    acedSSFree(set);
    return false;
}

void SetTextRotation(const ads_name entity, double rotation) {
    if (EntityType(entity) != L"TEXT") return;
    resbuf* list = acdbEntGet(entity);
    if (resbuf* angle = FindResbufByCode(list, 50))
        angle->resval.rreal = rotation;
    else
        AppendResbufs(list, acutBuildList(50, rotation, 0));
    acdbEntMod(list);
    acutRelRb(list);
}
