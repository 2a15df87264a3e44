// Rim and hub profile pieces of the gear and sprocket drawings, through host commands.
#include "draftcmd/parts/rim_hub_profiles.h"

#include "ads/commands/command_processor.h"
#include "ads/selection/selection_sets.h"
#include "draftcmd/parts/centre_axes.h"
#include "draftcmd/parts/part_points.h"
#include "draftcmd/parts/part_profiles.h"
#include "draftcmd/parts/part_styles.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/selection_sets_kit.h"

namespace {

// A circle of the radius, or its right half counter-clockwise from the bottom.
void CircleOrRightHalf(const ads_point centre, double radius, int full) {
    // Only 1 gives the full circle. The arc runs counter-clockwise from its first point, so bottom
    // to top passes the right side; swapping the ends would draw the left half.
    if (full == 1) {
        CmdCircle(centre, radius);
        return;
    }
    ads_point bottom, top;
    OffsetPoint(centre, {0, -radius}, bottom);
    OffsetPoint(centre, {0, radius}, top);
    CmdArc(bottom, centre, top);
}

}  // namespace

void DrawGearRimMirrored(const ads_point base, const GearRimValues& rim, int noHidden, bool withRootLine) {
    const double h = PartSpacingUnit();
    const double rp = rim.PitchRadius(), ra = rim.TipRadius(), rf = rim.RootRadius();
    const double b = rim.faceWidth, ch = rim.tipChamfer;
    UseDraftingKey(L"粗实线层", L"continuous", noHidden);
    ads_name mark;
    // The mark must precede the first line drawn, because the mirroring at the end takes what was
    // drawn after it.
    MarkLastEntity(mark);
    // For module 3, 30 teeth, width 20 and chamfer 1 the points are (0, 41.25), (0, 47), (1, 48),
    // (19, 48), (20, 47), (20, 41.25): five segments, open towards the axis.
    DrawPathAsLineChain(base, {{{0, rf}}, {{0, ra - ch}}, {{ch, ra}}, {{b - ch, ra}}, {{b, ra - ch}}, {{b, rf}}});
    if (withRootLine) DrawLineAt(base, {0, rf}, {b, rf});
    // The pitch line is passed as visible even when the rim is hidden, so it stays a centre line.
    UseDraftingKey(L"点划线层", L"center", 1);
    DrawLineAt(base, {-h, rp}, {b + h, rp});
    // The two points lie on the axis and only give the mirror line's direction; their overhang of
    // 2h does not limit what is mirrored.
    MirrorEntitiesAfterAt(mark, base, {-2 * h, 0}, {b + 2 * h, 0});
}

void DrawGearSideCircles(const ads_point centre, const GearRimValues& rim, int noHidden, int withCenterLines,
                         int fullCircles) {
    const double h = PartSpacingUnit();
    const double ra = rim.TipRadius();
    UseDraftingKey(L"粗实线层", L"continuous", noHidden);
    CircleOrRightHalf(centre, ra, fullCircles);
    // Only the colour changes here; the linetype comes from the call above, so the root circle of
    // a hidden gear stays dashed.
    SetBaseLayerColor(L"细实线层");
    CircleOrRightHalf(centre, rim.RootRadius(), fullCircles);
    UseDraftingKey(L"点划线层", L"center", 1);
    CircleOrRightHalf(centre, rim.PitchRadius(), fullCircles);
    if (withCenterLines != 1) return;
    UseDraftingKey(L"点划线层", L"center", 1);
    const double reach = ra + 2 * h;
    // Half circles need the horizontal axis only a little past the centre on the left: with a tip
    // radius of 48 and h = 2.5 the reach is 5 there and 53 on the other sides.
    DrawCentreCross(centre, fullCircles == 1 ? reach : 2 * h, reach, reach, reach);
    if (fullCircles == 1) return;
    SetBaseLayerColor(L"细实线层");
    // Two short strokes across each end of the vertical axis, 0.2h apart and inside its reach of
    // ra + 2h: for ra = 48 and h = 2.5 at y = 52.5 and 52, and likewise below.
    for (double y : {ra + 1.8 * h, ra + 1.6 * h, -(ra + 1.8 * h), -(ra + 1.6 * h)}) {
        // The centre linetype is still current from the axes, and the colour call above does not
        // change it.
        SetGroupLinetype(L"continuous");
        DrawLineAt(centre, {-h, y}, {h, y});
    }
}

void DrawHubQuarterProfile(const ads_point base, double boreDia, double hubDia, double rimDia, double boreChamfer,
                           double hubChamfer, double rimFaceOffset, double hubFillet, int noHidden) {
    const double d2 = boreDia / 2.0, D2 = hubDia / 2.0, a = rimFaceOffset, r = hubFillet;
    // Diameters 30, 50 and 80, chamfers 1 and 1.5, a = 12 and r = 3 give (0, 16), (0, 23.5), (1.5,
    // 25), (9, 25), an arc about (9, 28) to (12, 28), then (12, 40). The hub line runs forward
    // only while hubChamfer is at most a - r.
    UseDraftingKey(L"粗实线层", L"continuous", noHidden);
    // A fillet of no radius draws no arc (CmdArc), leaving a plain corner.
    DrawPathSegments(base, {{{0, d2 + boreChamfer}},
                            {{0, D2 - hubChamfer}},
                            {{hubChamfer, D2}},
                            {{a - r, D2}},
                            {{a, D2 + r}, true, {a - r, D2 + r}},
                            {{a, rimDia / 2.0}}});
}
