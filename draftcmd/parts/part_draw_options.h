// What every view of a wheel part is drawn with: the layer and its colour, and the part
// dialog's switches for hidden lines, dimensions and the side view.
#pragma once

#include "ads/resbuf.h"

struct PartDrawOptions {
    const ACHAR* layer = L"0";
    int layerColor = 0;
    int noHidden = 1, withDims = 1, withSideView = 1;
};

// Sets the options from the layer and a part's dialog values (any record with the three
// switches).
template <class PartSwitches>
void SetPartDrawOptions(PartDrawOptions& options, const ACHAR* layer, int layerColor, const PartSwitches& s) {
    options.layer = layer;
    options.layerColor = layerColor;
    options.noHidden = s.noHidden;
    options.withDims = s.withDims;
    options.withSideView = s.withSideView;
}
