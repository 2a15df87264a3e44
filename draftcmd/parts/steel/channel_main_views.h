// The main views of channel and I-steel drawn from the current ChannelSection: the
// channel seen across its height (flanges as hidden or visible lines along the length),
// and the I-steel seen across its flanges (the web always hidden). Each edge is named by
// its psidetype; side1 carries the section data. The lines are drawn loose; the caller
// makes them into the part reference.
#pragma once

#include "ads/resbuf.h"

// Placement 2 shifts the base point up by h/2, 3 by h; hiddenWeb 1 draws the flange
// lines hidden.
void DrawChannelMainView(const ads_point basePoint, int hiddenWeb, int placement);
// Placement 2 shifts the base point up by b/2, 3 by b.
void DrawIsteelMainView(const ads_point basePoint, int placement);
