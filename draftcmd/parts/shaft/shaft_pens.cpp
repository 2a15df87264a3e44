#include "draftcmd/parts/shaft/shaft_pens.h"

#include "ads/commands/command_processor.h"
#include "lispkit/lisp_symbols_kit.h"
#include "draftcmd/parts/shaft/shaft_drawing_state.h"

namespace {

std::wstring TextVar(const wchar_t* name) { return lispkit::SysVarText(name).value_or(L""); }

void SetTextVar(const wchar_t* name, const std::wstring& text) {
    if (!text.empty()) lispkit::SetSysVarText(name, text);
}

}  // namespace

SavedPens::SavedPens(bool layerOnly) : layer_(TextVar(L"CLAYER")), layerOnly_(layerOnly) {
    if (!layerOnly) {
        color_ = TextVar(L"CECOLOR");
        linetype_ = TextVar(L"CELTYPE");
    }
}

SavedPens::~SavedPens() {
    restoreLayer();
    if (layerOnly_) return;
    SetTextVar(L"CECOLOR", color_);
    SetTextVar(L"CELTYPE", linetype_);
}

void SavedPens::restoreLayer() const { SetTextVar(L"CLAYER", layer_); }

void UseByLayerPens() {
    acedCommandS(RTSTR, L"._COLOR", RTSTR, L"BYLAYER", RTNONE);
    acedCommandS(RTSTR, L"._linetype", RTSTR, L"s", RTSTR, L"BYLAYER", RTSTR, L"", RTNONE);
}

ShaftSplineState& CurrentShaftSplineState() {
    static ShaftSplineState state;
    return state;
}

void ClearShaftSplineState() {
    ShaftSplineState& state = CurrentShaftSplineState();
    const int counter = state.segmentCounter;
    state = ShaftSplineState();
    state.segmentCounter = counter;
}
