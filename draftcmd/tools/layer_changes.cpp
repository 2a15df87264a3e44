// Layer moves onto the base layers.
#include "draftcmd/tools/layer_changes.h"

#include <cwchar>

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/selection/selection_sets.h"
#include "base/tchar_runtime.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/tools/selection_members.h"
#include "draftlib/entity_list_edits.h"
#include "draftlib/resbuf_chain.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/line_files_kit.h"
#include "lispkit/lisp_symbols_kit.h"

namespace {

constexpr const ACHAR* kCentreLineSymbol = L"qdn_center_line_list";

bool OnMarkerLayer(resbuf* list) {
    const resbuf* layer = FindResbuf(list, 8);
    if (!layer || !layer->resval.rstring) return false;
    return !_wcsicmp(layer->resval.rstring, L"qdn_base") || !_wcsicmp(layer->resval.rstring, L"qdn_base1");
}

bool DrawnAsCentreLine(const resbuf* list, const std::vector<std::wstring>& centreLines) {
    ACHAR linetype[256] = L"";
    if (!GetEntityLinetype(list, linetype)) return false;
    for (const std::wstring& name : centreLines)
        if (!_wcsicmp(name.c_str(), linetype)) return true;
    return false;
}

// Layer, and the explicit colour and linetype handed to the layer.
void MoveList(resbuf* list, const ACHAR* layer) {
    if (resbuf* item = FindResbuf(list, 8)) SetItemText(item, layer);
    if (resbuf* colour = FindResbuf(list, 62)) colour->resval.rint = 256;
    if (resbuf* linetype = FindResbuf(list, 6)) SetItemText(linetype, L"bylayer");
    acdbEntMod(list);
}

bool IsBlockReference(resbuf* list) {
    const resbuf* type = FindResbuf(list, 0);
    return type && type->resval.rstring && !_wcsicmp(type->resval.rstring, L"INSERT");
}

}  // namespace

std::vector<std::wstring> GetCentreLineTypes() {
    std::vector<std::wstring> names;
    resbuf* kept = lispkit::SymbolValue(kCentreLineSymbol);
    if (kept && kept->restype == RTLB) {
        for (const resbuf* rb = kept->rbnext; rb && rb->restype != RTLE; rb = rb->rbnext)
            if (rb->restype == RTSTR && rb->resval.rstring) names.emplace_back(rb->resval.rstring);
        acutRelRb(kept);
        return names;
    }
    if (kept) acutRelRb(kept);
    resbuf* lines = ReadLinesSupport(L"kvcenlin.dat");
    if (!lines) return names;
    for (const resbuf* rb = lines; rb; rb = rb->rbnext)
        if (rb->restype == RTSTR && rb->resval.rstring) names.emplace_back(rb->resval.rstring);
    resbuf* list = acutNewRb(RTLB);
    resbuf* tail = list;
    tail->rbnext = lines;
    while (tail->rbnext) tail = tail->rbnext;
    tail->rbnext = acutNewRb(RTLE);
    lispkit::PutSymbolChain(kCentreLineSymbol, list);
    acutRelRb(list);
    return names;
}

int ChangeEntityLayer(const ads_name entity, const ACHAR* layer, int keepCentreLines,
                      const std::vector<std::wstring>& centreLines) {
    resbuf* list = acdbEntGet(entity);
    if (!list) return 1;
    if (IsBlockReference(list)) {
        MoveList(list, layer);
        acutRelRb(list);
        ads_name member;
        for (int n = 0; get_blk_subent(entity, member, n); ++n)
            ChangeEntityLayer(member, layer, keepCentreLines, centreLines);
        acdbEntUpd(entity);
        return 1;
    }
    const bool stays = OnMarkerLayer(list) || (keepCentreLines == 0 && DrawnAsCentreLine(list, centreLines));
    if (!stays) MoveList(list, layer);
    acutRelRb(list);
    return 1;
}

int ChangeSelectionLayer(const ads_name selectionSet, const ACHAR* key, int keepCentreLines) {
    ACHAR layer[256] = L"";
    if (!GetBaseLayerName(key, layer)) {
        acutPrintf(L"\n您还没有定义所需的层.");
        return RTNORM;
    }
    const std::vector<std::wstring> centreLines = GetCentreLineTypes();
    ForEachMember(selectionSet, [&](const ads_name member) {
        ChangeEntityLayer(member, layer, keepCentreLines, centreLines);
    });
    return RTNORM;
}

int change_layer() {
    resbuf* args = acedGetArgs();
    const resbuf* key = args ? args->rbnext : nullptr;
    int32_t length = 0;
    if (args && args->restype == RTPICKS && key && key->restype == RTSTR &&
        acedSSLength(args->resval.rlname, &length) == RTNORM && length > 0) {
        const resbuf* flag = key->rbnext;
        BeginLispCommand();
        ChangeSelectionLayer(args->resval.rlname, key->resval.rstring,
                             flag && flag->restype == RTSHORT ? flag->resval.rint : 0);
        EndLispCommand();
    } else {
        acedRetVoid();
    }
    return RTNORM;
}

int qdn_change_blk_ltscale() {
    const resbuf* args = acedGetArgs();
    const resbuf* scale = args ? args->rbnext : nullptr;
    if (args && args->restype == RTENAME && scale && scale->restype == RTREAL) {
        ads_name member;
        for (int n = 0; get_blk_subent(args->resval.rlname, member, n); ++n) {
            resbuf* list = acdbEntGet(member);
            if (!list) continue;
            ReplaceOrAppend(list, MakeRealItem(48, scale->resval.rreal));
            acdbEntMod(list);
            acutRelRb(list);
        }
        acdbEntUpd(args->resval.rlname);
    }
    acedRetNil();
    return RTNORM;
}
