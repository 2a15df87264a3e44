// The bore of a hub in end view with its flat-key keyway, centre lines and the two keyway
// dimensions, drawn through host commands; shared by the hub side views of the gear and
// sprocket drawings.
#pragma once

#include "ads/resbuf.h"
#include "draftcmd/parts/part_points.h"

// The keyway's points about a bore centre at the origin (bore diameter D, depth t from the
// bore surface, width b, bore chamfer c): the middle k and ends kl/kr of the keyway
// bottom, where its walls meet the bore (wl/wr) and the chamfer's outer edge (cl/cr).
struct HubKeywayPoints {
    PlanePoint k, kl, kr, wl, wr, cl, cr;
};
HubKeywayPoints HubKeyway(double D, double t, double b, double c);
// A keyway can be drawn in the bore: D > 0, 0 < b < D.
bool HubKeywayDrawable(double D, double b);

// Draws nothing but "\n数据不能小于等于零." when the keyway cannot be drawn. Leaves the
// current layer, colour and linetype as its last step set them.
void DrawHubKeyway(const ads_point centre, double D, double t, double b, double c, const ACHAR* layer,
                   int layerColor, int visible, int centerLines, int dimensions);
