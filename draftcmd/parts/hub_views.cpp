// Hub front and side views.
#include "draftcmd/parts/hub_views.h"

#include "ads/commands/command_processor.h"
#include "draftcmd/parts/hub_keyway.h"
#include "draftcmd/parts/part_profiles.h"
#include "draftcmd/parts/part_styles.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/current_props_kit.h"
#include "lispkit/entity_queries_kit.h"

namespace {

// Steps 1 to 5 of both views: the upper outline as a polyline (chamfer, hub, fillet into
// the rim face), mirrored about the axis, and the chamfer edge and end face.
void HubFront(const ads_point base, const HubViewParams& p) {
    const double T = PartSpacingUnit();
    const double u = p.hubDia / 2.0, c2 = p.hubChamfer, r = p.hubFillet;
    const double rimFace = p.hubLength - p.faceWidth;
    CmdLayerColor(p.layer, p.layerColor);
    UseDraftingKey(L"粗实线层", L"continuous", p.noHidden);
    ProfilePath upper{{{0, u - c2}}, {{c2, u}}};
    if (r > 0.01) {
        upper.push_back({{rimFace - r, u}});
        upper.push_back({{rimFace, u + r}, true, {rimFace - r, u + r}});
    } else {
        upper.push_back({{rimFace, u}});
    }
    ads_name mark;
    MarkLastEntity(mark);
    DrawPathPolyline(base, upper, L"");
    MirrorEntitiesAfterAt(mark, base, {-T, 0}, {p.hubLength + T, 0});
    DrawLineAt(base, {c2, u}, {c2, -u});
    if (c2 > 0.01) DrawLineAt(base, {0, u - c2}, {0, -u + c2});
}

// The hub circle and, with a hub chamfer, the circle where the chamfer edge lies (u - c2).
void HubCircles(const ads_point centre, const HubViewParams& p) {
    const double u = p.hubDia / 2.0;
    CmdCircle(centre, u);
    if (p.hubChamfer > 0.001) CmdCircle(centre, u - p.hubChamfer);
}

}  // namespace

HubViewParams HubViewOf(double boreDia, double hubDia, double hubLength, double faceWidth, double hubFillet,
                        double boreChamfer, double hubChamfer, double keywayDepth, double keywayWidth) {
    HubViewParams p;
    p.boreDia = boreDia;
    p.hubDia = hubDia;
    p.hubLength = hubLength;
    p.faceWidth = faceWidth;
    p.hubFillet = hubFillet;
    p.boreChamfer = boreChamfer;
    p.hubChamfer = hubChamfer;
    p.keywayDepth = keywayDepth;
    p.keywayWidth = keywayWidth;
    return p;
}

void DrawHubView(const ads_point base, const ads_point sideCentre, const HubViewParams& p) {
    HubFront(base, p);
    if (p.withSideView != 1) return;
    UseDraftingKey(L"粗实线层", L"continuous", p.noHidden);
    CmdCircle(sideCentre, p.hubDia / 2.0);
    CmdCircle(sideCentre, p.boreDia / 2.0);
    if (p.boreChamfer > 0.001) CmdCircle(sideCentre, p.boreDia / 2.0 + p.boreChamfer);
    if (p.hubChamfer > 0.001) CmdCircle(sideCentre, p.hubDia / 2.0 - p.hubChamfer);
}

void DrawKeyedHubView(const ads_point base, const ads_point sideCentre, const HubViewParams& p) {
    HubFront(base, p);
    if (p.withSideView != 1) return;
    UseDraftingKey(L"粗实线层", L"continuous", p.noHidden);
    HubCircles(sideCentre, p);
    DrawHubKeyway(sideCentre, p.boreDia, p.keywayDepth, p.keywayWidth, p.boreChamfer, p.layer, p.layerColor,
                  p.noHidden, 0, p.withDims);
}
