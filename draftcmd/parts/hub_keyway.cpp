// The hub keyway in end view: bore arc open at the keyway, the keyway walls and bottom,
// the chamfer's outer edge, centre lines and the width and depth dimensions.
#include "draftcmd/parts/hub_keyway.h"

#include <cmath>

#include "ads/commands/command_processor.h"
#include "ads/print.h"
#include "draftcmd/parts/centre_axes.h"
#include "draftcmd/parts/part_styles.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/current_props_kit.h"

HubKeywayPoints HubKeyway(double D, double t, double b, double c) {
    const double r = D / 2.0, h = b / 2.0;
    HubKeywayPoints p;
    p.k = {0, r + t};
    p.kl = {-h, r + t};
    p.kr = {h, r + t};
    const double wall = std::sqrt(r * r - h * h);
    p.wl = {-h, wall};
    p.wr = {h, wall};
    const double chamfer = c > 0 ? std::sqrt((r + c) * (r + c) - h * h) : wall;
    p.cl = {-h, chamfer};
    p.cr = {h, chamfer};
    return p;
}

bool HubKeywayDrawable(double D, double b) { return D > 0 && b > 0 && b < D; }

void DrawHubKeyway(const ads_point centre, double D, double t, double b, double c, const ACHAR* layer,
                   int layerColor, int visible, int centerLines, int dimensions) {
    if (!HubKeywayDrawable(D, b)) {
        acutPrintf(L"\n数据不能小于等于零.");
        return;
    }
    const double r = D / 2.0;
    const double m = PartSpacingUnit();
    const HubKeywayPoints p = HubKeyway(D, t, b, c);
    ads_point k, kl, kr, wl, wr, cl, cr;
    OffsetPoint(centre, p.k, k);
    OffsetPoint(centre, p.kl, kl);
    OffsetPoint(centre, p.kr, kr);
    OffsetPoint(centre, p.wl, wl);
    OffsetPoint(centre, p.wr, wr);
    OffsetPoint(centre, p.cl, cl);
    OffsetPoint(centre, p.cr, cr);
    CmdLayerColor(layer, layerColor);
    UseDraftingKey(L"粗实线层", L"continuous", visible);
    acedCommandS(RTSTR, L"._LINE", RTSTR, L"non", RT3DPOINT, wl, RTSTR, L"non", RT3DPOINT, kl, RTSTR, L"non", RT3DPOINT,
                 kr, RTSTR, L"non", RT3DPOINT, wr, RTSTR, L"", RTSTR, L"._arc", RTSTR, L"non", RT3DPOINT, wl, RTSTR,
                 L"C", RTSTR, L"non", RT3DPOINT, centre, RTSTR, L"non", RT3DPOINT, wr, RTNONE);
    if (c > 0)
        acedCommandS(RTSTR, L"._arc", RTSTR, L"non", RT3DPOINT, cl, RTSTR, L"C", RTSTR, L"non", RT3DPOINT, centre,
                     RTSTR, L"non", RT3DPOINT, cr, RTNONE);
    if (centerLines == 1) {
        if (visible == 1) {
            SetGroupLinetype(L"center");
        } else {
            SetBaseLayerColor(L"虚线层");
            SetGroupLinetype(L"dashed");
        }
        DrawCentreAxis(centre, 180, r + m, 0.6 * D + m);
        DrawCentreAxis(centre, 270, r + t + m, r + m);
    }
    if (dimensions != 1) return;
    UseDimensionStyle();
    ads_point widthLine, bottom, depthLine;
    PolarDegrees(k, 90, 2.5 * m, widthLine);
    CmdDimNumber(b, L"hor", kl, kr, widthLine, 0);
    PolarDegrees(centre, 270, r, bottom);
    PolarDegrees(centre, 180, 2.5 * m + r, depthLine);
    CmdDimNumber(D + t, L"ver", bottom, k, depthLine, 0);
}
