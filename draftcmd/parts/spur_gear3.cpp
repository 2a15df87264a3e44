// Spur gear type 3: the hub profile quarter mirrored into the chosen form of the front
// view, the rim, centre lines, dimensions and side view.
#include "draftcmd/parts/spur_gear3.h"

#include "draftcmd/parts/centre_axes.h"
#include "draftcmd/parts/part_profiles.h"
#include "draftcmd/parts/part_styles.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/current_props_kit.h"
#include "lispkit/entity_queries_kit.h"

// Draws one gear in stages that share the base point and the current layer: the front view in the
// chosen form, then centre lines and dimensions, then the side view. Points are kept as offsets
// from the base, and the lower half comes from mirroring the upper one about the axis. A mark on
// the last entity separates what is to be mirrored or hatched from what was drawn earlier, so the
// order of the drawing calls decides the result.
void DrawSpurGear3(const ads_point base, const ACHAR* layer, int layerColor, const SpurGearParams& g,
                   const SpurGearHubParams& hub) {
    const GearRimValues rim = g.Rim();
    const double d = 2 * rim.PitchRadius(), da = 2 * rim.TipRadius(), df = 2 * rim.RootRadius();
    const double T = PartSpacingUnit(), b = g.faceWidth, gc = g.tipChamfer;
    const double D = hub.boreDia, D1 = hub.hubDia, L = hub.hubLength, c1 = hub.boreChamfer, c2 = hub.hubChamfer;
    // The rim is centred on the hub: with L 40 and b 20 its faces lie at xr 10 and xs 30.
    const double xr = (L - b) / 2, xs = (L + b) / 2;
    const PlanePoint a1{0, D / 2 + c1}, a1l{0, -(D / 2 + c1)}, a2{c1, D / 2}, a2l{c1, -D / 2}, a0{c1, 0};
    const PlanePoint a3{L, D / 2 + c1}, a3l{L, -(D / 2 + c1)}, a4{L - c1, D / 2}, a4l{L - c1, -D / 2}, a5{L - c1, 0};
    const PlanePoint h{c2, D1 / 2}, hl{c2, -D1 / 2};
    const PlanePoint r1{xr, df / 2}, r2{xs, df / 2}, r1l{xr, -df / 2}, r2l{xs, -df / 2};
    const PlanePoint e1{xr + gc, da / 2}, e1l{xr + gc, -da / 2}, e2{xs - gc, da / 2}, e2l{xs - gc, -da / 2};
    const PlanePoint n1{xr, 0}, n2{xr + gc, 0}, n3{xs - gc, 0}, n4{xs, 0};
    const PlanePoint p1{xr, d / 2}, p1l{xr, -d / 2};
    const PlanePoint vTop{L / 2, da / 2 + T}, vBottom{L / 2, -da / 2 - T}, axisLeft{-T, 0}, axisRight{L + T, 0};

    // The hub profile of the upper half, the rim face up to the root, mirrored about the
    // middle plane.
    auto upperHubProfile = [&](ads_name mark) {
        // The caller gets the mark back and later takes the entities after it, so lines that must
        // stay out of the hatch or the mirroring have to be drawn before this call.
        MarkLastEntity(mark);
        DrawHubQuarterProfile(base, D, D1, df, c1, c2, (L - b) / 2, hub.hubFillet, g.noHidden);
        MirrorEntitiesAfterAt(mark, base, vTop, vBottom);
    };
    // The bore and root lines closing the upper section.
    auto upperSectionLines = [&] {
        DrawLineAt(base, a2, a1);
        DrawLineAt(base, a2, a4);
        DrawLineAt(base, a4, a3);
        DrawLineAt(base, r1, r2);
    };
    auto hatchAfter = [&](const ads_name mark) {
        // The region is collected before the hatch is drawn, so it holds outlines only. The thin
        // line layer stays current afterwards.
        const std::vector<EntityName> region = EntitiesAfter(mark);
        SetBaseLayerColor(L"细实线层");
        HatchSectionBoundaries(region, false);
    };

    CmdLayerColor(layer, layerColor);
    UseDraftingKey(L"粗实线层", L"continuous", g.noHidden);
    ads_name mark;
    if (g.mainViewForm == 1) {
        // Full section: these upright edges lie behind the cut and already span both halves, so
        // they come before the mark and are neither hatched nor mirrored.
        DrawLineAt(base, a2, a2l);
        DrawLineAt(base, a1, a1l);
        DrawLineAt(base, a4l, a4);
        DrawLineAt(base, a3, a3l);
        upperHubProfile(mark);
        upperSectionLines();
        // Mirroring comes before the hatch so that the region holds the boundaries of both halves.
        MirrorEntitiesAfterAt(mark, base, axisLeft, axisRight);
        hatchAfter(mark);
    } else if (g.mainViewForm == 2) {
        // Half section: the bore edges run only from the top to the axis, the rim and tip edges
        // only from the bottom to the axis.
        DrawLineAt(base, a1, a1l);
        DrawLineAt(base, a2, a0);
        DrawLineAt(base, r1l, n1);
        DrawLineAt(base, e1l, n2);
        DrawLineAt(base, e2l, n3);
        DrawLineAt(base, n4, r2l);
        DrawLineAt(base, a5, a4);
        DrawLineAt(base, a3, a3l);
        upperHubProfile(mark);
        // The outline is taken before the section lines and the hatch join it, so the mirroring
        // below gives the lower half the outside profile alone.
        const std::vector<EntityName> profile = EntitiesAfter(mark);
        upperSectionLines();
        hatchAfter(mark);
        MirrorEntities(profile, base, axisLeft, axisRight);
    } else {
        upperHubProfile(mark);
        MirrorEntitiesAfterAt(mark, base, axisLeft, axisRight);
        // Drawn after the mirroring, because these edges span both halves and would otherwise be
        // doubled on themselves.
        DrawLineAt(base, r1, r1l);
        DrawLineAt(base, e1, e1l);
        DrawLineAt(base, e2, e2l);
        DrawLineAt(base, r2, r2l);
        DrawLineAt(base, a1, a1l);
        DrawLineAt(base, a3, a3l);
    }
    ads_point rimBase;
    OffsetPoint(base, {xr, 0}, rimBase);
    DrawGearRimMirrored(rimBase, rim, g.noHidden);
    if (g.withCenterLines == 1) {
        UseDraftingKey(L"点划线层", L"center", 1);
        DrawLineAt(base, vTop, vBottom);
        DrawLineAt(base, axisLeft, axisRight);
    }
    if (g.withDims == 1) {
        UseDimensionStyle();
        // The first two points are measured and the third places the dimension line. The left-hand
        // ones stand 4, 7 and 10 units out, ordered by diameter, so that they do not overlap.
        struct Dimension {
            double value;
            const ACHAR* kind;
            PlanePoint first, second, line;
            int diameter;
        } const dimensions[] = {
            {D, L"VER", a4, a4l, {L + 4 * T, 0}, 1},      {D1, L"VER", h, hl, {-4 * T, 0}, 1},
            {d, L"VER", p1, p1l, {-7 * T, 0}, 1},         {da, L"VER", e1, e1l, {-10 * T, 0}, 1},
            {b, L"hor", r1, r2, {0, da / 2 + 2 * T}, 0}, {L, L"hor", a1l, a3l, {0, -da / 2 - 4 * T}, 0},
        };
        for (const Dimension& dim : dimensions) {
            ads_point p[3];
            OffsetPoint(base, dim.first, p[0]);
            OffsetPoint(base, dim.second, p[1]);
            OffsetPoint(base, dim.line, p[2]);
            CmdDimNumber(dim.value, dim.kind, p[0], p[1], p[2], dim.diameter);
        }
    }
    if (g.withSideView != 1) return;
    ads_point o;
    // With L 40, da 100 and T 5 the centre lies 165 from the base and the tip circle begins at
    // 115, clear of the bore dimension at 60.
    OffsetPoint(base, {L + da / 2 + 15 * T, 0}, o);
    UseDraftingKey(L"粗实线层", L"continuous", g.noHidden);
    CmdCircle(o, da / 2);
    CmdCircle(o, D1 / 2);
    SetBaseLayerColor(L"细实线层");
    CmdCircle(o, df / 2);
    // Switched after the root circle and before the pitch circle, so that only the latter gets the
    // centre linetype.
    SetGroupLinetype(L"center");
    CmdCircle(o, d / 2);
    if (g.withCenterLines != 1) return;
    UseDraftingKey(L"点划线层", L"center", 1);
    const double reach = 3 * T + da / 2;
    DrawCentreCross(o, reach, reach, reach, reach);
}
