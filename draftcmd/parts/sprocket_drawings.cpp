// Sprocket drawings: the body of each type and the rim step placed and dimensioned.
#include "draftcmd/parts/sprocket_drawings.h"

#include <cmath>

#include "ads/commands/command_processor.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/parts/hub_body_sections.h"
#include "draftcmd/parts/hub_keyway.h"
#include "draftcmd/parts/hub_views.h"
#include "draftcmd/parts/part_profiles.h"
#include "draftcmd/parts/part_styles.h"
#include "draftcmd/parts/rim_hub_profiles.h"
#include "draftcmd/parts/sprocket_rim.h"
#include "draftcmd/parts/web_bodies.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/current_props_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/selection_sets_kit.h"

namespace {

// Draws complete sprockets as a body plus a toothed rim, both placed from one base point on the
// axis. The body types work out a centre for the side view, draw the body or delegate it, and end
// by calling RimStep with the offset at which the rim begins. RimStep turns the sprocket values
// into absolute dimension points and hands them to DrawSprocketRim. Body and rim share the side
// view centre, so their circles are concentric. Layer, colour and linetype are current settings,
// not arguments of the line calls, so they must be set before the entities that need them.
enum class Member { Tooth, Type3, Type45, Type6 };

// The diameter down to which the body's face runs at the rim: the root without a flange
// step (variant 1), else the flange.
double BodyRimDiameter(const SprocketParams& s) { return s.variant == 1 ? s.df : s.dg; }

// The rim: its profile from R0 with the dimension points of the member.
void RimStep(Member member, const ads_point P, const PlanePoint& r0Offset, const ads_point side, const ACHAR* layer,
             int layerColor, const SprocketParams& s) {
    const double t = PartSpacingUnit(), w = s.width;
    const bool flange = s.dg > 0.001;
    // The tooth sits in the middle of the rim when a flange step makes the rim wider: a width of
    // 20 with bf1 10 leaves 5 on each side. Without a flange the tooth starts at R0 itself.
    const double e = flange ? (w - s.bf1) / 2 : 0.0;
    const PlanePoint s1{r0Offset.x + e, s.df / 2}, t1{r0Offset.x + e + s.ba, s.da / 2};
    // Distances of the diameter dimension lines to the left of P, with and without flange.
    double first = 0;
    // The first line lies beyond those of the body: type 6 puts its own at 3, 6, 9 and 12 units,
    // so the rim starts at 15; types 4 and 5 in section use 4 and 7, so it starts at 10.
    switch (member) {
        case Member::Tooth: first = 3 * t; break;
        case Member::Type3: first = w / 2 + 3 * t; break;
        case Member::Type45: first = 10 * t; break;
        case Member::Type6: first = 15 * t; break;
    }
    double lines[4];
    for (int i = 0; i < 4; ++i) lines[i] = first + 3 * t * i;
    // Without a flange the root, pitch and tip lines take the first three places, but the
    // tooth form keeps its own.
    const int shift = flange || member == Member::Tooth ? 1 : 0;
    const double r0x = r0Offset.x;
    PlanePoint widthFirst{r0x, s.dg / 2}, widthSecond{r0x + w, s.dg / 2}, widthLine{r0x, s.da / 2 + 9 * t};
    if (member == Member::Type45 || member == Member::Type6) {
        widthFirst = {r0x, -s.dg / 2};
        widthSecond = {r0x + w, -s.dg / 2};
        widthLine = {t1.x, t1.y - (s.da + (member == Member::Type45 ? 3 : 6) * t)};
    }
    // The order is a contract with DrawSprocketRim, which reads the triples by index: flange,
    // root, pitch circle, tip, tooth width, total width. Each holds two measured points and the
    // place of the dimension line.
    const DimensionTriple triples[6] = {
        {{r0x, s.dg / 2}, {r0x, -s.dg / 2}, {-lines[0], 0}},
        {s1, {s1.x, s1.y - s.df}, {-lines[0 + shift], 0}},
        {{r0x + e, s.d / 2}, {r0x + e, -s.d / 2}, {-lines[1 + shift], 0}},
        {t1, {t1.x, t1.y - s.da}, {-lines[2 + shift], 0}},
        {s1, {s1.x + s.bf1, s1.y}, {r0x, s.da / 2 + 6 * t}},
        {widthFirst, widthSecond, widthLine},
    };
    SprocketRimParams p;
    p.d = s.d;
    p.da = s.da;
    p.df = s.df;
    p.dg = s.dg;
    for (int i = 0; i < 6; ++i) SetDimensionTriple(P, triples[i], p.dims[i]);
    OffsetPoint(P, t1, p.radiusPick);
    SetDimensionTriple(P, {s1, t1, {t1.x, t1.y + 3 * t}}, p.chamferDims[0]);
    // t1 already lies ba inside the left face, so the right tip corner needs ba taken off twice:
    // with s1.x 5, ba 1 and bf1 10, t1.x is 6 and the corner 14, one short of the face at 15.
    SetDimensionTriple(P, {{s1.x + s.bf1, s1.y}, {t1.x + s.bf1 - 2 * s.ba, t1.y}, {t1.x, t1.y + 3 * t}},
                       p.chamferDims[1]);
    p.bf1 = s.bf1;
    p.ba = s.ba;
    p.h = w;
    p.rx = s.rx;
    p.ra = s.ra;
    p.noHidden = s.noHidden;
    p.withCenterLines = s.withCenterLines;
    p.withDims = s.withDims;
    p.withSideView = s.withSideView;
    p.fullSection = s.view;
    CmdLayerColor(layer, layerColor);
    UseDraftingKey(L"粗实线层", L"continuous", s.noHidden);
    ads_point r0;
    OffsetPoint(P, r0Offset, r0);
    DrawSprocketRim(r0, side, p);
}

// The centre linetype stays current on return, and DrawSprocket6 draws its vertical centre line
// with it.
void Axis(const ads_point P, double L, double t) {
    UseDraftingKey(L"点划线层", L"center", 1);
    DrawLineAt(P, {-t, 0}, {L + t, 0});
}

void HubbedSprocket(bool keyed, const ads_point P, const ACHAR* layer, int layerColor, const SprocketParams& s,
                    const SprocketHubParams& hub) {
    const double t = PartSpacingUnit(), L = hub.L, B = s.width, g = BodyRimDiameter(s);
    ads_point side;
    // Half the tip circle plus the length puts the left edge of the side view 15 units beyond the
    // hub's right end, whatever the diameter.
    OffsetPoint(P, {s.da / 2 + L + 15 * t, 0}, side);
    CmdLayerColor(layer, layerColor);
    HubViewParams view = HubViewOf(hub.D, hub.D1, L, B, hub.r1, hub.d1, hub.d2, hub.t1, hub.b);
    SetPartDrawOptions(view, layer, layerColor, s);
    if (s.view == 1) {
        HubSectionParams p;
        // Copies the common hub fields into the section's parameters, so the draw options must
        // already be set in view by this point.
        static_cast<HubViewParams&>(p) = view;
        for (int i = 0; i < 3; ++i) p.sideCentre[i] = side[i];
        // Bore, hub diameter, screw hole, overall length and screw position. The overall length
        // goes 6 units below the rim because RimStep puts the rim width at 3; variant 1 has no
        // flange step and no such width line, so 3 units are enough.
        const DimensionTriple triples[5] = {
            {{hub.d1, -hub.D / 2}, {hub.d1, hub.D / 2}, {-4 * t, 0}},
            {{hub.d2, -hub.D1 / 2}, {hub.d2, hub.D1 / 2}, {-7 * t, 0}},
            {{hub.L1 - hub.D2 / 2, -hub.D1 / 2}, {hub.L1 + hub.D2 / 2, -hub.D1 / 2}, {hub.L1, -(hub.D1 / 2 + 2.6 * t)}},
            {{0, -(hub.D1 / 2 - hub.d2)}, {L, -g / 2}, {L - B, -(s.da / 2 + (s.variant == 1 ? 3 : 6) * t)}},
            {{0, -(hub.D1 / 2 - hub.d2)}, {hub.L1, -(hub.D1 / 2 + 0.6 * t)}, {hub.L1, -(hub.D1 / 2 + 5.6 * t)}},
        };
        for (int i = 0; i < 5; ++i) SetDimensionTriple(P, triples[i], p.dims[i]);
        p.screwDia = hub.D2;
        p.rimDia = g;
        p.screwPos = hub.L1;
        ads_point copy = {P[0], P[1], P[2]};
        if (keyed) DrawKeyedHubSprocketSection(copy, p);
        else DrawScrewedHubSprocketSection(copy, p);
    } else if (keyed) {
        DrawKeyedHubView(P, side, view);
    } else {
        DrawHubView(P, side, view);
    }
    if (s.withCenterLines == 1) Axis(P, L, t);
    // The rim ends flush with the hub's right end: L 40 and B 10 put it from 30 to 40.
    RimStep(Member::Type45, P, {L - B, 0}, side, layer, layerColor, s);
}

}  // namespace

void DrawSprocketToothRim(const ads_point base, const ACHAR* layer, int layerColor, const SprocketParams& s) {
    const double t = PartSpacingUnit();
    ads_point side;
    OffsetPoint(base, {s.da / 2 + s.width + 4 * t, 0}, side);
    RimStep(Member::Tooth, base, {0, 0}, side, layer, layerColor, s);
}

void DrawSprocket4(const ads_point base, const ACHAR* layer, int layerColor, const SprocketParams& s,
                   const SprocketHubParams& hub) {
    HubbedSprocket(true, base, layer, layerColor, s, hub);
}

void DrawSprocket5(const ads_point base, const ACHAR* layer, int layerColor, const SprocketParams& s,
                   const SprocketHubParams& hub) {
    HubbedSprocket(false, base, layer, layerColor, s, hub);
}

void DrawSprocket3(const ads_point P, const ACHAR* layer, int layerColor, const SprocketParams& s,
                   const SprocketHubParams& hub) {
    const double t = PartSpacingUnit(), L = hub.L, h = s.width, g = BodyRimDiameter(s);
    const double D = hub.D, d1 = hub.d1;
    // The bore chamfer is d1 both along the axis and across it: D 30 and d1 2 put a1 at (2, 15)
    // and a2 at (0, 17). The names ending in l are the same points below the axis.
    const PlanePoint a1{d1, D / 2}, a1l{d1, -D / 2}, a2{0, D / 2 + d1}, a2l{0, -(D / 2 + d1)};
    const PlanePoint a3{L - d1, D / 2}, a3l{L - d1, -D / 2}, a4{L, D / 2 + d1}, a4l{L, -(D / 2 + d1)};
    const PlanePoint c1{(L - h) / 2, g / 2}, c2{(L - h) / 2 + h, g / 2};
    const PlanePoint m1{L / 2, s.da / 2 + t}, m2{L / 2, -(s.da / 2 + t)}, e1{-t, 0}, e2{L + t, 0};
    CmdLayerColor(layer, layerColor);
    UseDraftingKey(L"粗实线层", L"continuous", s.noHidden);
    ads_name mark;
    if (s.view == 1) {
        // These lines already run across the full height, so they are drawn before the mark; after
        // it, the mirrors would duplicate them.
        DrawLineAt(P, a1, a1l);
        DrawLineAt(P, a2, a2l);
        DrawLineAt(P, a3l, a3);
        DrawLineAt(P, a4, a4l);
        MarkLastEntity(mark);
        // One quarter is drawn and mirrored about the middle. The bore lines join only then
        // because they already span the whole length, and the second mirror, about the axis,
        // completes the lower half.
        DrawHubQuarterProfile(P, D, hub.D1, g, d1, hub.d2, (L - h) / 2, hub.r1, s.noHidden);
        MirrorEntitiesAfterAt(mark, P, m1, m2);
        DrawLineAt(P, a1, a2);
        DrawLineAt(P, a1, a3);
        DrawLineAt(P, a3, a4);
        MirrorEntitiesAfterAt(mark, P, e1, e2);
        // Two lines close the hub section at the rim while it is hatched.
        ads_name closing;
        MarkLastEntity(closing);
        DrawLineAt(P, c1, c2);
        MirrorEntitiesAfterAt(closing, P, e1, e2);
        // Both lists are taken before hatching: the hatch also comes after the marks and must not
        // be erased with the closing lines.
        const std::vector<EntityName> closingLines = EntitiesAfter(closing);
        const std::vector<EntityName> section = EntitiesAfter(mark);
        UseDraftingKey(L"细实线层", L"continuous", 1);
        HatchSectionBoundaries(section, false);
        for (const EntityName& line : closingLines) {
            ads_name n = {line[0], line[1]};
            acdbEntDel(n);
        }
    } else {
        MarkLastEntity(mark);
        DrawHubQuarterProfile(P, D, hub.D1, g, d1, hub.d2, (L - h) / 2, hub.r1, s.noHidden);
        MirrorEntitiesAfterAt(mark, P, m1, m2);
        MirrorEntitiesAfterAt(mark, P, e1, e2);
        // The end faces cross the axis, so they follow the mirrors.
        DrawLineAt(P, a2, a2l);
        DrawLineAt(P, a4, a4l);
    }
    if (s.withCenterLines == 1) {
        UseDraftingKey(L"点划线层", L"center", 1);
        DrawLineAt(P, m1, m2);
        DrawLineAt(P, e1, e2);
    }
    if (s.withDims == 1) {
        UseDimensionStyle();
        ads_point p[3];
        SetDimensionTriple(P, {a3, a3l, {L + 4 * t, 0}}, p);
        CmdDimNumber(D, L"VER", p[0], p[1], p[2], 1);
        SetDimensionTriple(P, {{L - hub.d2, hub.D1 / 2}, {L - hub.d2, -hub.D1 / 2}, {L + 7 * t, 0}}, p);
        CmdDimNumber(hub.D1, L"VER", p[0], p[1], p[2], 1);
        SetDimensionTriple(P, {a2l, a4l, {0, -(s.da / 2 + 4 * t)}}, p);
        CmdDimNumber(L, L"hor", p[0], p[1], p[2], 0);
    }
    ads_point side;
    OffsetPoint(P, {s.da / 2 + L + 14 * t, 0}, side);
    if (s.withSideView == 1) {
        UseDraftingKey(L"粗实线层", L"continuous", s.noHidden);
        CmdCircle(side, hub.D1 / 2);
        // The mark comes after the hub circle, so only the keyway entities are selected and turned
        // a quarter circle about the side centre.
        MarkLastEntity(mark);
        DrawHubKeyway(side, D, hub.t1, hub.b, d1, layer, layerColor, s.noHidden, 0, s.withDims);
        ads_name keyway;
        if (SelectEntitiesAfter(mark, keyway) == 1) {
            // The prefixes call the built-in command by its global name, and "non" keeps running
            // object snaps from shifting the centre.
            acedCommandS(RTSTR, L"._ROTATE", RTPICKS, keyway, RTSTR, L"", RTSTR, L"non", RT3DPOINT, side, RTREAL,
                         -90.0, RTNONE);
            acedSSFree(keyway);
        }
    }
    RimStep(Member::Type3, P, {(L - h) / 2, 0}, side, layer, layerColor, s);
}

void DrawSprocket6(const ads_point P, const ACHAR* layer, int layerColor, const SprocketParams& s,
                   const SprocketHubParams& hub) {
    const double t = PartSpacingUnit(), L = hub.L, B = s.width, C = hub.C;
    ads_point side;
    OffsetPoint(P, {s.da / 2 + L + 15 * t, 0}, side);
    CmdLayerColor(layer, layerColor);
    WebBodyParams p;
    // On the left the bore, hub, hole circle and inner rim diameters step outwards by 3 units.
    // Below, the web thickness lies at 3 and the overall length at 9, which leaves 6 for the rim
    // width from RimStep. With D0 80 and d0 20 the hole is measured from 50 to 30.
    const DimensionTriple triples[7] = {
        {{hub.d1, hub.D / 2}, {hub.d1, -hub.D / 2}, {-3 * t, 0}},
        {{hub.d2, hub.D1 / 2}, {hub.d2, -hub.D1 / 2}, {-6 * t, 0}},
        {{(L - C) / 2, hub.D0 / 2}, {(L - C) / 2, -hub.D0 / 2}, {-9 * t, 0}},
        {{(L - B) / 2 + hub.d3, hub.D2 / 2}, {(L - B) / 2 + hub.d3, -hub.D2 / 2}, {-12 * t, 0}},
        {{(L + C) / 2, (hub.D0 + hub.d0) / 2},
         {(L + C) / 2, (hub.D0 - hub.d0) / 2},
         {(L + C) / 2 + 3 * t, (hub.D0 + hub.d0) / 2}},
        {{0, -(hub.D1 / 2 - hub.d2)}, {L, -(hub.D1 / 2 - hub.d2)}, {0, -(s.da / 2 + 9 * t)}},
        {{(L - C) / 2, -(hub.D0 - hub.d0) / 2}, {(L + C) / 2, -(hub.D0 - hub.d0) / 2}, {0, -(s.da / 2 + 3 * t)}},
    };
    for (int i = 0; i < 7; ++i) SetDimensionTriple(P, triples[i], p.dims[i]);
    p.boreDia = hub.D;
    p.hubDia = hub.D1;
    p.holeCircleDia = hub.D0;
    p.rimInnerDia = hub.D2;
    p.rootDia = BodyRimDiameter(s);
    p.holeDia = hub.d0;
    p.hubLength = L;
    p.faceWidth = B;
    p.webThickness = C;
    p.fillet = hub.r1;
    p.boreChamfer = hub.d1;
    p.hubChamfer = hub.d2;
    p.rimChamfer = hub.d3;
    p.holeCount = hub.N;
    p.keywayDepth = hub.t1;
    p.keywayWidth = hub.b;
    SetPartDrawOptions(p, layer, layerColor, s);
    p.fullSection = s.view;
    DrawWebSprocketBody(P, side, p);
    if (s.withCenterLines == 1) {
        Axis(P, L, t);
        DrawLineAt(P, {L / 2, s.da / 2 + t}, {L / 2, -(s.da / 2 + t)});
    }
    // The rim is centred on the length: L 40 and B 10 put it from 15 to 25.
    RimStep(Member::Type6, P, {(L - B) / 2, 0}, side, layer, layerColor, s);
}
