// Spur gear drawings: the body view routines and the rim views placed and dimensioned.
#include "draftcmd/parts/spur_gear_drawings.h"

#include "draftcmd/parts/centre_axes.h"
#include "draftcmd/parts/gear_rim_views.h"
#include "draftcmd/parts/hub_body_sections.h"
#include "draftcmd/parts/hub_views.h"
#include "draftcmd/parts/part_profiles.h"
#include "draftcmd/parts/part_styles.h"
#include "draftcmd/parts/web_bodies.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/current_props_kit.h"

namespace {

// Draws four gear bodies and the bare toothed rim by turning the tooth and hub values into points
// relative to one base point and passing them to shared body and rim routines. Types 4, 5 and 7 go
// through one common function and differ in the hub routine chosen and in whether a keyway is
// used, while type 6 fills its own web record. In those types the body comes before the rim, and
// both get the same side view centre, so their circles are concentric. Layer, colour and linetype
// are drawing state, so each setting call must stay ahead of the lines it governs.
enum class HubBody { Keyed, Screwed, Disc };

// The rim is placed at base plus rimAt, but the dimension triples are measured from base itself. A
// caller that shifts the rim must therefore put the same shift into its triples. Form 1 gives the
// section, and every other form number falls to the outside view.
void DrawRim(const ads_point base, const PlanePoint& rimAt, const ads_point side, const SpurGearParams& g,
             const DimensionTriple (&triples)[3]) {
    GearRimViewParams rim;
    rim.rim = g.Rim();
    for (int i = 0; i < 3; ++i) SetDimensionTriple(base, triples[i], rim.dims[i]);
    rim.noHidden = g.noHidden;
    rim.withCenterLines = g.withCenterLines;
    rim.withDims = g.withDims;
    rim.withSideView = g.withSideView;
    ads_point at;
    OffsetPoint(base, rimAt, at);
    if (g.mainViewForm == 1) DrawGearRimSection(at, side, rim);
    else DrawGearRimOutside(at, side, rim);
}

// Types 4, 5 and 7: the hub body (section or view), the rim at the hub's right end, the axis.
void DrawHubbedGear(HubBody body, const ads_point base, const ACHAR* layer, int layerColor, const SpurGearParams& g,
                    const SpurGearHubParams& hub, double L) {
    const GearRimValues rimValues = g.Rim();
    const double d = 2 * rimValues.PitchRadius(), da = 2 * rimValues.TipRadius(), df = 2 * rimValues.RootRadius();
    const double th = PartSpacingUnit(), b = g.faceWidth, ch = g.tipChamfer;
    // Keyed and Disc both count as having a keyway; this flag steers the section values as well as
    // the choice of outside view.
    const bool keyway = body != HubBody::Screwed;
    ads_point side;
    // The tip circle's left edge lands 15 units past the hub's end: with L 50, da 96 and a unit of
    // 2.5 the centre is at 50 + 48 + 37.5 = 135.5.
    OffsetPoint(base, {L + da / 2 + 15 * th, 0}, side);
    CmdLayerColor(layer, layerColor);
    HubViewParams view = HubViewOf(hub.boreDia, hub.hubDia, L, b, hub.hubFillet, hub.boreChamfer, hub.hubChamfer,
                                   hub.keywayDepth, hub.keywayWidth);
    SetPartDrawOptions(view, layer, layerColor, g);
    if (g.mainViewForm == 1) {
        HubSectionParams p;
        // Only the view part of the section record is assigned here; the section's own fields are
        // filled below, and the keyway is cleared afterwards because this copy brings it in.
        static_cast<HubViewParams&>(p) = view;
        if (!keyway) p.keywayDepth = p.keywayWidth = 0;
        for (int i = 0; i < 3; ++i) p.sideCentre[i] = side[i];
        const double D = hub.boreDia, D1 = hub.hubDia, M = hub.screwDia, l = hub.screwPos;
        // Each triple holds the two measured points and then the place of the dimension line. For
        // length 50, face width 30, da 96 and chamfer 1, the hub length runs from x 0 to 50 with
        // its line through (21, 63).
        const DimensionTriple triples[5] = {
            {{hub.boreChamfer, -D / 2}, {hub.boreChamfer, D / 2}, {-4 * th, 0}},
            {{hub.hubChamfer, -D1 / 2}, {hub.hubChamfer, D1 / 2}, {-7 * th, 0}},
            {{l - M / 2, -D1 / 2}, {l + M / 2, -D1 / 2}, {l, -D1 / 2 - 2.6 * th}},
            {{0, D1 / 2 - hub.hubChamfer}, {L, df / 2}, {L - b + ch, da / 2 + 6 * th}},
            {{0, -D1 / 2 + hub.hubChamfer}, {l, -D1 / 2 - 0.6 * th}, {l, -D1 / 2 - 5.6 * th}},
        };
        for (int i = 0; i < 5; ++i) SetDimensionTriple(base, triples[i], p.dims[i]);
        p.screwDia = M;
        p.rimDia = df;
        p.screwPos = l;
        // The section routines get a working copy, so nothing they do to it can move the rim and
        // the axis, which are still to be drawn from base.
        ads_point copy = {base[0], base[1], base[2]};
        if (body == HubBody::Keyed) DrawKeyedHubGearSection(copy, p);
        else if (body == HubBody::Screwed) DrawScrewedHubGearSection(copy, p);
        else DrawDiscGearSection(copy, p);
    } else if (keyway) {
        DrawKeyedHubView(base, side, view);
    } else {
        DrawHubView(base, side, view);
    }
    // The pitch dimension stands 4 units past the hub and the tip dimension 7, so they do not
    // overlap. The face width line lies 3 units above the tip, under the hub length line at 6.
    const DimensionTriple rimTriples[3] = {
        {{L - ch, da / 2}, {L - ch, -da / 2}, {L + 7 * th, 0}},
        {{L, d / 2}, {L, -d / 2}, {L + 4 * th, 0}},
        {{L - b, df / 2}, {L, df / 2}, {L - b + ch, da / 2 + 3 * th}},
    };
    DrawRim(base, {L - b, 0}, side, g, rimTriples);
    if (g.withCenterLines == 1) {
        UseDraftingKey(L"点划线层", L"center", 1);
        DrawLineAt(base, {-th, 0}, {L + th, 0});
    }
}

}  // namespace

void DrawSpurGear4(const ads_point base, const ACHAR* layer, int layerColor, const SpurGearParams& gear,
                   const SpurGearHubParams& hub) {
    DrawHubbedGear(HubBody::Keyed, base, layer, layerColor, gear, hub, hub.hubLength);
}

void DrawSpurGear5(const ads_point base, const ACHAR* layer, int layerColor, const SpurGearParams& gear,
                   const SpurGearHubParams& hub) {
    DrawHubbedGear(HubBody::Screwed, base, layer, layerColor, gear, hub, hub.hubLength);
}

// The caller's hub length is overwritten, whatever it held. With length equal to face width the
// rim offset L - b becomes 0, so rim and disc start together at base.
void DrawSpurGear7(const ads_point base, const ACHAR* layer, int layerColor, const SpurGearParams& gear,
                   SpurGearHubParams& hub) {
    hub.hubLength = gear.faceWidth;
    DrawHubbedGear(HubBody::Disc, base, layer, layerColor, gear, hub, hub.hubLength);
}

// Web and rim are both centred on the hub's length. With length 50, web 10 and face width 30, the
// web spans x 20 to 30 and the rim 10 to 40; any change to one offset must be repeated in the
// dimension triples.
void DrawSpurGear6(const ads_point base, const ACHAR* layer, int layerColor, const SpurGearParams& g,
                   const SpurGearHubParams& hub) {
    const GearRimValues rimValues = g.Rim();
    const double d = 2 * rimValues.PitchRadius(), da = 2 * rimValues.TipRadius(), df = 2 * rimValues.RootRadius();
    const double th = PartSpacingUnit(), b = g.faceWidth, ch = g.tipChamfer, L = hub.hubLength;
    const double w = hub.webThickness, D0 = hub.holeCircleDia, d0 = hub.holeDia;
    ads_point side;
    OffsetPoint(base, {L + da / 2 + 15 * th, 0}, side);
    CmdLayerColor(layer, layerColor);
    WebBodyParams p;
    // The four diameters on the left step outwards by 3 units each, from bore to rim. The order of
    // the entries is the order in which the body routine finds them in p.dims, so they cannot be
    // rearranged here alone.
    const DimensionTriple triples[7] = {
        {{hub.boreChamfer, hub.boreDia / 2}, {hub.boreChamfer, -hub.boreDia / 2}, {-3 * th, 0}},
        {{hub.hubChamfer, hub.hubDia / 2}, {hub.hubChamfer, -hub.hubDia / 2}, {-6 * th, 0}},
        {{(L - w) / 2, D0 / 2}, {(L - w) / 2, -D0 / 2}, {-9 * th, 0}},
        {{(L - b) / 2 + hub.rimChamfer, hub.rimInnerDia / 2},
         {(L - b) / 2 + hub.rimChamfer, -hub.rimInnerDia / 2},
         {-12 * th, 0}},
        {{(L + w) / 2, (D0 + d0) / 2}, {(L + w) / 2, (D0 - d0) / 2}, {(L + w) / 2 + 3 * th, (D0 + d0) / 2}},
        {{0, -hub.hubDia / 2 + hub.hubChamfer}, {L, -hub.hubDia / 2 + hub.hubChamfer}, {0, -da / 2 - 6 * th}},
        {{(L - w) / 2, (-D0 + d0) / 2}, {(L + w) / 2, (-D0 + d0) / 2}, {0, -da / 2 - 3 * th}},
    };
    for (int i = 0; i < 7; ++i) SetDimensionTriple(base, triples[i], p.dims[i]);
    p.boreDia = hub.boreDia;
    p.hubDia = hub.hubDia;
    p.holeCircleDia = D0;
    p.rimInnerDia = hub.rimInnerDia;
    p.rootDia = df;
    p.holeDia = d0;
    p.hubLength = L;
    p.faceWidth = b;
    p.webThickness = w;
    p.fillet = hub.webFillet;
    p.boreChamfer = hub.boreChamfer;
    p.hubChamfer = hub.hubChamfer;
    p.rimChamfer = hub.rimChamfer;
    p.holeCount = hub.holeCount;
    p.keywayDepth = hub.keywayDepth;
    p.keywayWidth = hub.keywayWidth;
    SetPartDrawOptions(p, layer, layerColor, g);
    // The form number is handed on as it is, not reduced to yes or no, while DrawRim compares the
    // same number with 1; a new form has to suit both.
    p.fullSection = g.mainViewForm;
    DrawWebWheelBody(base, side, p);
    if (g.withCenterLines == 1) {
        UseDraftingKey(L"点划线层", L"center", 1);
        DrawLineAt(base, {-th, 0}, {L + th, 0});
        // The line of the middle plane passes the tip circle by one unit at both ends, here at x =
        // L / 2.
        DrawLineAt(base, {L / 2, da / 2 + th}, {L / 2, -da / 2 - th});
    }
    const DimensionTriple rimTriples[3] = {
        {{(L + b) / 2 - ch, da / 2}, {(L + b) / 2 - ch, -da / 2}, {L + 7 * th, 0}},
        {{(L + b) / 2, d / 2}, {(L + b) / 2, -d / 2}, {L + 4 * th, 0}},
        {{(L - b) / 2, da / 2 - ch}, {(L + b) / 2, da / 2 - ch}, {0, da / 2 + 3 * th}},
    };
    DrawRim(base, {(L - b) / 2, 0}, side, g, rimTriples);
}

void DrawSpurGearToothRim(const ads_point base, const ACHAR* layer, int layerColor, const SpurGearParams& g) {
    const GearRimValues rim = g.Rim();
    const double d = 2 * rim.PitchRadius(), da = 2 * rim.TipRadius(), df = 2 * rim.RootRadius();
    const double th = PartSpacingUnit(), b = g.faceWidth, ch = g.tipChamfer;
    CmdLayerColor(layer, layerColor);
    // The rim chain with the root line in section form, the pitch line, mirrored.
    DrawGearRimMirrored(base, rim, g.noHidden, g.toothForm == 0);
    // No style is set for this axis, so it takes what the mirrored rim call leaves current and has
    // to stay directly after it.
    if (g.withCenterLines == 1) DrawLineAt(base, {-2 * th, 0}, {b + 2 * th, 0});
    // The outside form adds the two end faces up to the root diameter and the two chamfer edges up
    // to the tip diameter. Form 2 gets neither these nor the root line.
    if (g.toothForm == 1) {
        UseDraftingKey(L"粗实线层", L"continuous", g.noHidden);
        DrawLineAt(base, {0, df / 2}, {0, -df / 2});
        DrawLineAt(base, {b, df / 2}, {b, -df / 2});
        DrawLineAt(base, {ch, da / 2}, {ch, -da / 2});
        DrawLineAt(base, {b - ch, da / 2}, {b - ch, -da / 2});
    }
    if (g.withDims == 1) {
        SetBaseLayerColor(L"细实线层");
        UseDimensionStyle();
        const DimensionTriple triples[3] = {
            {{-th, d / 2}, {-th, -d / 2}, {-5 * th, 0}},
            {{ch, da / 2}, {ch, -da / 2}, {-8 * th, 0}},
            {{0, da / 2 - ch}, {b, da / 2 - ch}, {ch, da / 2 + 3 * th}},
        };
        ads_point p[3][3];
        for (int i = 0; i < 3; ++i) SetDimensionTriple(base, triples[i], p[i]);
        // The number and its points are passed separately, so the row order of the triples must
        // match d, da and b in these three calls.
        CmdDimNumber(d, L"VER", p[0][0], p[0][1], p[0][2], 1);
        CmdDimNumber(da, L"VER", p[1][0], p[1][1], p[1][2], 1);
        CmdDimNumber(b, L"hor", p[2][0], p[2][1], p[2][2], 0);
    }
    if (g.withSideView != 1) return;
    const bool full = g.sideViewForm == 1;
    ads_point c;
    // A half view has nothing to the left of its centre, so it needs no da / 2 of room: for b 30,
    // da 96 and unit 2.5 the centre is at 115.5 when full and 67.5 when half.
    OffsetPoint(base, {full ? b + da / 2 + 15 * th : b + 15 * th, 0}, c);
    UseDraftingKey(L"粗实线层", L"continuous", g.noHidden);
    auto circle = [&](double radius) {
        if (full) {
            CmdCircle(c, radius);
        } else {
            // The half form is a single arc from the lowest to the highest point about c, with no
            // straight line closing it.
            DrawPathSegments(c, {{{0, -radius}}, {{0, radius}, true, {0, 0}}});
        }
    };
    circle(da / 2);
    SetBaseLayerColor(L"细实线层");
    circle(df / 2);
    SetGroupLinetype(L"center");
    circle(d / 2);
    if (g.withCenterLines != 1) return;
    const double reach = da / 2 + 3 * th;
    SetGroupLinetype(L"center");
    // The left arm of the cross shrinks to 3 units in the half view, where no circle has to be
    // crossed on that side.
    DrawCentreCross(c, full ? reach : 3 * th, reach, reach, reach);
    if (full) return;
    SetGroupLinetype(L"continuous");
    // Two short strokes across each end of the vertical centre line mark it as the symmetry line
    // of a half view. They need the continuous linetype set just before.
    for (double y : {reach - 0.2 * th, reach - 0.4 * th, -(reach - 0.2 * th), -(reach - 0.4 * th)})
        DrawLineAt(c, {-th, y}, {th, y});
}
