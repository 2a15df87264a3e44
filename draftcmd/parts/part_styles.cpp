// Line styles and spacing of the part drawings.
#include "draftcmd/parts/part_styles.h"

#include "lispkit/base_layers_kit.h"
#include "lispkit/current_props_kit.h"
#include "lispkit/number_vars_kit.h"
#include "lispkit/ucs_scale_kit.h"

double PartSpacingUnit() { return GetRealVar(L"DIMTXT") * GetDrawingScaleAsk(); }

// Colour and linetype follow the same test, so hidden lines change both together.
void UseDraftingKey(const ACHAR* key, const ACHAR* linetype, int visible) {
    SetBaseLayerColor(visible == 1 ? key : L"虚线层");
    SetGroupLinetype(visible == 1 ? linetype : L"dashed");
}

void UseDimensionStyle() {
    SetGroupLinetype(L"continuous");
    ACHAR layer[256] = L"";
    if (GetBaseLayerName(L"尺寸层", layer)) SetCurrentLayer(layer);
    // 256 is colour by layer; it replaces the colour a drafting key made current earlier, which
    // the dimensions would otherwise take.
    SetCurrentColor(256);
}
