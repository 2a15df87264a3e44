// Web wheel bodies: section or outside view, dimensions, side view with the hole ring.
#include "draftcmd/parts/web_bodies.h"

#include "ads/commands/command_processor.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/parts/centre_axes.h"
#include "draftcmd/parts/hub_keyway.h"
#include "draftcmd/parts/part_profiles.h"
#include "draftcmd/parts/part_styles.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/current_props_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/selection_sets_kit.h"

namespace {

// The named points of the upper half, relative to the base point.
struct WebPoints {
    // The suffix l marks the same point below the axis, kept for lines that cross it.
    PlanePoint a1, a1l, a2, a2l, a3, a3l, a4, a4l, h1, h2, h2l;
    // For each fillet, c is the arc's centre, a its start and b its end; f1 joins hub and web, f2
    // joins web and rim.
    PlanePoint f1c, f1a, f1b, f2c, f2a, f2b;
    PlanePoint r1, r2, r3, r4, r5, r6;
    PlanePoint w1, w2, w3, w4, w5, w6;
    PlanePoint verticalTop, verticalBottom, axisLeft, axisRight;
};

// Web and rim are centred on the hub length, so the left half is enough and mirroring about x =
// L/2 gives the right. With L 50, C 12 and b 40 the web face is at x = 19, the rim face at 5 and
// the mirror line at 25.
WebPoints Points(const WebBodyParams& p, double T) {
    const double L = p.hubLength, c1 = p.boreChamfer, c2 = p.hubChamfer, c3 = p.rimChamfer, r = p.fillet;
    const double xw = (L - p.webThickness) / 2.0, xr = (L - p.faceWidth) / 2.0, xm = L / 2.0;
    const double bore = p.boreDia / 2.0, hub = p.hubDia / 2.0, rimIn = p.rimInnerDia / 2.0, root = p.rootDia / 2.0;
    const double holeTop = (p.holeCircleDia + p.holeDia) / 2.0, holeBottom = (p.holeCircleDia - p.holeDia) / 2.0;
    WebPoints w;
    w.a1 = {0, bore + c1};
    w.a1l = {0, -(bore + c1)};
    w.a2 = {c1, bore};
    w.a2l = {c1, -bore};
    w.a3 = {L, bore + c1};
    w.a3l = {L, -(bore + c1)};
    w.a4 = {L - c1, bore};
    w.a4l = {L - c1, -bore};
    w.h1 = {0, hub - c2};
    w.h2 = {c2, hub};
    w.h2l = {c2, -hub};
    // Both fillets run counterclockwise from a to b. With hub radius 32, web face 19 and r 3, the
    // first goes from (16, 32) round (16, 35) to (19, 35).
    w.f1c = {xw - r, hub + r};
    w.f1a = {xw - r, hub};
    w.f1b = {xw, hub + r};
    w.f2c = {xw - r, rimIn - r};
    w.f2a = {xw, rimIn - r};
    w.f2b = {xw - r, rimIn};
    w.r1 = {xr + c3, rimIn};
    w.r2 = {xr, rimIn + c3};
    w.r3 = {xr, root};
    w.r4 = {xr + p.faceWidth, root};
    // r5 and r6 carry the rim's face and chamfer edge down to the hub surface; the outside view
    // also ends its hub line at r5.
    w.r5 = {xr, hub};
    w.r6 = {xr + c3, hub};
    // Hole edges across the web: D0 110 and d0 20 put them at heights 65 and 45.
    w.w1 = {xw, holeTop};
    w.w2 = {xw + p.webThickness, holeTop};
    w.w3 = {xw, holeBottom};
    w.w4 = {xw + p.webThickness, holeBottom};
    w.w5 = {xw - T, p.holeCircleDia / 2.0};
    w.w6 = {xw + p.webThickness + T, p.holeCircleDia / 2.0};
    w.verticalTop = {xm, root + T};
    w.verticalBottom = {xm, -root - T};
    w.axisLeft = {-T, 0};
    w.axisRight = {L + T, 0};
    return w;
}

void Arc(const ads_point base, const PlanePoint& start, const PlanePoint& centre, const PlanePoint& end) {
    DrawPathSegments(base, {{start}, {end, true, centre}});
}

void FullSection(const ads_point base, const WebPoints& w, bool rootLine) {
    // These four lines already cross the axis and cover both ends, so they are drawn before the
    // mark; after it the mirrors would lay copies over them.
    DrawLineAt(base, w.a1, w.a1l);
    DrawLineAt(base, w.a2, w.a2l);
    DrawLineAt(base, w.a4, w.a4l);
    DrawLineAt(base, w.a3, w.a3l);
    ads_name outline;
    // Both mirrors below take everything drawn after this mark: first left to right, then upper
    // half to lower. Lines that span the full width must therefore come between the two, or the
    // first mirror would double them.
    MarkLastEntity(outline);
    DrawLineAt(base, w.a2, w.a1);
    DrawLineAt(base, w.a1, w.h1);
    DrawLineAt(base, w.h2, w.h1);
    DrawLineAt(base, w.h2, w.f1a);
    Arc(base, w.f1a, w.f1c, w.f1b);
    DrawLineAt(base, w.f1b, w.f2a);
    Arc(base, w.f2a, w.f2c, w.f2b);
    DrawLineAt(base, w.f2b, w.r1);
    DrawLineAt(base, w.r1, w.r2);
    DrawLineAt(base, w.r2, w.r3);
    DrawLineAt(base, w.r2, w.r5);
    DrawLineAt(base, w.r1, w.r6);
    MirrorEntitiesAfterAt(outline, base, w.verticalTop, w.verticalBottom);
    if (rootLine) DrawLineAt(base, w.r3, w.r4);
    DrawLineAt(base, w.w1, w.w2);
    DrawLineAt(base, w.w3, w.w4);
    DrawLineAt(base, w.a1, w.a3);
    DrawLineAt(base, w.a2, w.a4);
    UseDraftingKey(L"点划线层", L"center", 1);
    DrawLineAt(base, w.w5, w.w6);
    MirrorEntitiesAfterAt(outline, base, w.axisLeft, w.axisRight);

    // The hatch boundary, erased once hatched: the hub-web-rim region above the holes and
    // the web below them, both halves.
    UseDraftingKey(L"细实线层", L"continuous", 1);
    // The visible outline cannot serve as boundary, since its web face runs past the hole without
    // a break. Here the face stops at w3 and resumes at w1, giving one closed loop below the hole
    // and one above it, four after the axis mirror.
    ads_name boundary;
    MarkLastEntity(boundary);
    DrawLineAt(base, w.a1, w.h1);
    DrawLineAt(base, w.h2, w.h1);
    DrawLineAt(base, w.h2, w.f1a);
    Arc(base, w.f1a, w.f1c, w.f1b);
    DrawLineAt(base, w.f1b, w.w3);
    DrawLineAt(base, w.w1, w.f2a);
    Arc(base, w.f2a, w.f2c, w.f2b);
    DrawLineAt(base, w.f2b, w.r1);
    DrawLineAt(base, w.r1, w.r2);
    DrawLineAt(base, w.r2, w.r3);
    MirrorEntitiesAfterAt(boundary, base, w.verticalTop, w.verticalBottom);
    // Drawn whatever rootLine says: without it the loop above the hole stays open at the rim, for
    // the sprocket too.
    DrawLineAt(base, w.r3, w.r4);
    DrawLineAt(base, w.w1, w.w2);
    DrawLineAt(base, w.w3, w.w4);
    DrawLineAt(base, w.a1, w.a3);
    MirrorEntitiesAfterAt(boundary, base, w.axisLeft, w.axisRight);
    // Everything after the mark counts as boundary, so nothing else may be drawn since it was set.
    HatchSectionBoundaries(EntitiesAfter(boundary));
}

void OutsideView(const ads_point base, const WebPoints& w) {
    ads_name mark;
    MarkLastEntity(mark);
    DrawLineAt(base, w.a1, w.h1);
    DrawLineAt(base, w.h2, w.h1);
    DrawLineAt(base, w.h2, w.r5);
    MirrorEntitiesAfterAt(mark, base, w.verticalTop, w.verticalBottom);
    MirrorEntitiesAfterAt(mark, base, w.axisLeft, w.axisRight);
    // The mark is moved on because the end-face lines cross the axis and need the left-right
    // mirror only; with the old mark the twelve lines above would be copied onto themselves.
    MarkLastEntity(mark);
    DrawLineAt(base, w.a1, w.a1l);
    DrawLineAt(base, w.h2, w.h2l);
    MirrorEntitiesAfterAt(mark, base, w.verticalTop, w.verticalBottom);
}

void Dimensions(const WebBodyParams& p) {
    UseDimensionStyle();
    const ads_point(*d)[3] = p.dims;
    // The texts come from the parameters, not from the distance between the points. A last
    // argument of 1 puts the diameter sign in front (%%c40), 0 leaves the plain number (50).
    CmdDimNumber(p.boreDia, L"VER", d[0][0], d[0][1], d[0][2], 1);
    CmdDimNumber(p.hubDia, L"VER", d[1][0], d[1][1], d[1][2], 1);
    CmdDimNumber(p.rimInnerDia, L"VER", d[3][0], d[3][1], d[3][2], 1);
    CmdDimNumber(p.holeCircleDia, L"VER", d[2][0], d[2][1], d[2][2], 1);
    CmdDimText(L"M", p.holeDia, nullptr, L"ver", d[4][0], d[4][1], d[4][2]);
    CmdDimNumber(p.webThickness, L"hor", d[6][0], d[6][1], d[6][2], 0);
    CmdDimNumber(p.hubLength, L"hor", d[5][0], d[5][1], d[5][2], 0);
}

// Hub, hub chamfer edge (D1/2 - c2), rim inside and its chamfer, the ring of holes with
// their centre lines, and the keyway turned to point along +X.
void SideView(const ads_point centre, const WebBodyParams& p, double T) {
    UseDraftingKey(L"粗实线层", L"continuous", p.noHidden);
    CmdCircle(centre, p.hubDia / 2.0);
    // A chamfer of practically zero gets no circle, as it would fall on the hub circle itself.
    if (p.hubChamfer > 0.001) CmdCircle(centre, p.hubDia / 2.0 - p.hubChamfer);
    CmdCircle(centre, p.rimInnerDia / 2.0);
    if (p.rimChamfer > 0.001) CmdCircle(centre, p.rimInnerDia / 2.0 + p.rimChamfer);
    ads_point hole;
    OffsetPoint(centre, {0, p.holeCircleDia / 2.0}, hole);
    CmdCircle(hole, p.holeDia / 2.0);
    ads_name holeCircle, holeCentreLine;
    // Taken at once, because acdbEntLast would return the hole circle line or the centre line
    // after the next drawing calls.
    acdbEntLast(holeCircle);
    UseDraftingKey(L"点划线层", L"center", 1);
    CmdCircle(centre, p.holeCircleDia / 2.0);
    DrawCentreAxis(hole, 270, p.holeDia / 2.0 + T, p.holeDia / 2.0 + T);
    acdbEntLast(holeCentreLine);
    // The count includes the hole already drawn, so 6 leaves six in all. "non" keeps a running
    // object snap from moving the centre, and Y turns the copies so that their centre lines stay
    // radial.
    acedCommandS(RTSTR, L"._ARRAY", RTENAME, holeCircle, RTENAME, holeCentreLine, RTSTR, L"", RTSTR, L"P", RTSTR,
                 L"non", RT3DPOINT, centre, RTSHORT, p.holeCount, RTREAL, 360.0, RTSTR, L"Y", RTNONE);
    ads_name mark;
    // Set after the array, so that the rotation below takes only what DrawHubKeyway adds, its
    // dimensions included.
    MarkLastEntity(mark);
    DrawHubKeyway(centre, p.boreDia, p.keywayDepth, p.keywayWidth, p.boreChamfer, p.layer, p.layerColor, p.noHidden,
                  0, p.withDims);
    ads_name keyway;
    if (SelectEntitiesAfter(mark, keyway) != 1) return;
    // The keyway is drawn pointing up and turned clockwise: with bore 40 and depth 3.3 its bottom
    // line moves from 23.3 above the centre to 23.3 right of it.
    acedCommandS(RTSTR, L"._ROTATE", RTPICKS, keyway, RTSTR, L"", RTSTR, L"non", RT3DPOINT, centre, RTREAL, -90.0,
                 RTNONE);
    acedSSFree(keyway);
}

void WebBody(const ads_point base, const ads_point sideCentre, const WebBodyParams& p, bool rootLine) {
    const double T = PartSpacingUnit();
    const WebPoints w = Points(p, T);
    CmdLayerColor(p.layer, p.layerColor);
    UseDraftingKey(L"粗实线层", L"continuous", p.noHidden);
    // Any value other than 1 selects the outside view, where rootLine has no effect.
    if (p.fullSection == 1) FullSection(base, w, rootLine);
    else OutsideView(base, w);
    if (p.withDims == 1) Dimensions(p);
    // The steps before leave another layer or style current, so the side view sets its own
    // drafting key first.
    if (p.withSideView == 1) SideView(sideCentre, p, T);
}

}  // namespace

void DrawWebWheelBody(const ads_point base, const ads_point sideCentre, const WebBodyParams& p) {
    WebBody(base, sideCentre, p, true);
}

void DrawWebSprocketBody(const ads_point base, const ads_point sideCentre, const WebBodyParams& p) {
    WebBody(base, sideCentre, p, false);
}
