// Sprocket rim profile in the front view and as an enlarged tooth detail.
#include "draftcmd/parts/sprocket_rim.h"

#include <cmath>

#include "ads/commands/command_processor.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/parts/centre_axes.h"
#include "draftcmd/parts/part_profiles.h"
#include "draftcmd/parts/part_styles.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/selection_sets_kit.h"

namespace {

// The profile's points of the upper half, relative to the base point.
struct ToothProfile {
    bool flange;
    // k is the distance from the left end to the tooth, 0 without a flange; width is the span
    // whose middle is the mirror line.
    double k, width;
    PlanePoint q1, q2, qc, q3, q4, k0, k1, k2, k3, kc, k4, k5, k6, pitchLeft, pitchRight;
};

ToothProfile Profile(double d, double da, double df, double dg, double bf1, double ba, double h, double rx, double ra,
                     bool flange, double T) {
    ToothProfile p;
    p.flange = flange;
    p.k = flange ? (h - bf1) / 2 : 0.0;
    p.width = flange ? h : bf1;
    const double k = p.k;
    // Height of the side arc, whose circle touches the vertical face at k2 and passes through k3,
    // ba further in: rx 13 and ba 1 give sqrt(169 - 144) = 5. The root is real only for ba between
    // 0 and 2 * rx.
    const double e = std::sqrt(rx * rx - (rx - ba) * (rx - ba));
    // The q points describe the flange line and its fillet and have meaning only with a flange;
    // the drawing functions test for one before using them.
    p.q1 = {0, dg / 2};
    p.q2 = {k - ra, dg / 2};
    p.qc = {k - ra, dg / 2 + ra};
    p.q3 = {k, dg / 2 + ra};
    p.q4 = {h, dg / 2};
    p.k0 = {k, 0};
    p.k1 = {k, df / 2};
    p.k2 = {k, da / 2 - e};
    p.k3 = {k + ba, da / 2};
    p.kc = {k + rx, da / 2 - e};
    p.k4 = {k + bf1 - ba, da / 2};
    p.k5 = {k + bf1, df / 2};
    p.k6 = {k + ba, 0};
    p.pitchLeft = {k - T / 2, d / 2};
    p.pitchRight = {k + bf1 + T / 2, d / 2};
    return p;
}

// The arcs drawn with this run counter-clockwise from start to end, as from q2 straight below its
// centre to q3 on its right.
void Arc(const ads_point base, const PlanePoint& start, const PlanePoint& centre, const PlanePoint& end) {
    DrawPathSegments(base, {{start}, {end, true, centre}});
}

// The left side of the tooth: the flange line and fillet, then the face up to the side
// arc, which is returned.
EntityName ToothSide(const ads_point base, const ToothProfile& t) {
    if (t.flange) {
        DrawLineAt(base, t.q1, t.q2);
        Arc(base, t.q2, t.qc, t.q3);
        // With a flange the face begins where the fillet ends, not at the root.
        DrawLineAt(base, t.q3, t.k2);
    } else {
        DrawLineAt(base, t.k1, t.k2);
    }
    Arc(base, t.k3, t.kc, t.k2);
    ads_name arc;
    // The side arc is drawn last so that acdbEntLast finds it; the radius dimension needs its name
    // later, when other entities have followed.
    acdbEntLast(arc);
    return {arc[0], arc[1]};
}

// The rim under the tooth hatched: the boundary from a new mark, mirrored about the
// middle (and about the axis when asked), hatched and erased.
void HatchUnderTooth(const ads_point base, const ToothProfile& t, const PlanePoint& vTop, const PlanePoint& vBottom,
                     bool bothHalves) {
    ads_name mark;
    // A mark of its own keeps the visible tooth lines out of the boundary that is hatched and
    // erased.
    MarkLastEntity(mark);
    DrawLineAt(base, t.q1, t.q2);
    Arc(base, t.q2, t.qc, t.q3);
    DrawLineAt(base, t.q3, t.k1);
    MirrorEntitiesAfterAt(mark, base, vTop, vBottom);
    // These two lines already run from side to side, so they come after the mirror about the
    // middle.
    DrawLineAt(base, t.k1, t.k5);
    DrawLineAt(base, t.q1, t.q4);
    if (bothHalves) MirrorEntitiesAfterAt(mark, base, {0, 0}, {t.width, 0});
    const std::vector<EntityName> boundary = EntitiesAfter(mark);
    UseDraftingKey(L"细实线层", L"continuous", 1);
    HatchSectionBoundaries(boundary);
}

}  // namespace

void DrawSprocketRim(const ads_point base, const ads_point sideCentre, const SprocketRimParams& p) {
    const double T = PartSpacingUnit();
    const double dg = p.h < 0.0001 ? 0.0 : p.dg;
    const ToothProfile t = Profile(p.d, p.da, p.df, dg, p.bf1, p.ba, p.h, p.rx, p.ra, dg > 0.01, T);
    const PlanePoint vTop{t.width / 2, p.da / 2}, vBottom{t.width / 2, -p.da / 2};
    const bool section = p.fullSection == 1;
    UseDraftingKey(L"粗实线层", L"continuous", p.noHidden);
    ads_name mark;
    MarkLastEntity(mark);
    const EntityName sideArc = ToothSide(base, t);
    if (!section) {
        // Seen from outside, the faces and the tip edge run down to the axis, and the later mirror
        // carries them to the other half; a section leaves them out.
        DrawLineAt(base, {0, 0}, t.flange ? t.q1 : t.k1);
        if (t.flange) DrawLineAt(base, t.k0, t.q3);
        DrawLineAt(base, t.k6, t.k3);
    }
    MirrorEntitiesAfterAt(mark, base, vTop, vBottom);
    // Full-width lines wait until the mirror about the middle is done; the mirror about the axis
    // further down then doubles everything since the mark.
    DrawLineAt(base, t.k3, t.k4);
    if (section) DrawLineAt(base, t.k1, t.k5);
    UseDraftingKey(L"点划线层", L"center", 1);
    DrawLineAt(base, t.pitchLeft, t.pitchRight);
    MirrorEntitiesAfterAt(mark, base, {0, 0}, {t.width, 0});
    if (section && t.flange) HatchUnderTooth(base, t, vTop, vBottom, true);

    if (p.withDims == 1) {
        SetGroupLinetype(L"continuous");
        ads_name arc = {sideArc[0], sideArc[1]};
        CmdDimRadiusAt(L"R", p.rx, nullptr, arc, p.radiusPick, p.radiusPick);
        UseDimensionStyle();
        CmdDimNumber(p.da, L"VER", p.dims[3][0], p.dims[3][1], p.dims[3][2], 1);
        CmdDimNumber(p.df, L"VER", p.dims[1][0], p.dims[1][1], p.dims[1][2], 1);
        CmdDimNumber(p.d, L"VER", p.dims[2][0], p.dims[2][1], p.dims[2][2], 1);
        CmdDimNumber(p.bf1, L"hor", p.dims[4][0], p.dims[4][1], p.dims[4][2], 0);
        for (int i = 0; i < 2; ++i)
            CmdDimNumber(p.ba, L"hor", p.chamferDims[i][0], p.chamferDims[i][1], p.chamferDims[i][2], 0);
        if (dg > 0.001) {
            CmdDimNumber(p.h, L"hor", p.dims[5][0], p.dims[5][1], p.dims[5][2], 0);
            CmdDimNumber(dg, L"VER", p.dims[0][0], p.dims[0][1], p.dims[0][2], 1);
        }
    }
    if (p.withSideView != 1) return;
    UseDraftingKey(L"粗实线层", L"continuous", p.noHidden);
    if (dg > 0.001) CmdCircle(sideCentre, dg / 2);
    CmdCircle(sideCentre, p.da / 2);
    SetBaseLayerColor(L"细实线层");
    CmdCircle(sideCentre, p.df / 2);
    SetGroupLinetype(L"center");
    CmdCircle(sideCentre, p.d / 2);
    if (p.withCenterLines != 1) return;
    SetGroupLinetype(L"center");
    const double reach = 3 * T + p.da / 2;
    DrawCentreCross(sideCentre, reach, reach, reach, reach);
}

void DrawSprocketToothDetail(const ads_point base, double d, double da, double df, double dg, double bf1, double ba,
                             double h, double rx, double ra, int noHidden) {
    double scale = 0;
    // 7 refuses empty, zero and negative input, so it takes a cancelled or failed prompt to end
    // the function here, before anything is drawn.
    acedInitGet(7, nullptr);
    if (acedGetReal(L"\n输入放大比例:", &scale) != RTNORM) return;
    const double T = PartSpacingUnit();
    ads_point at;
    OffsetPoint(base, {-(dg > 0.001 ? h / 2 : bf1 / 2), 0}, at);
    ads_name start;
    // This mark gathers the whole detail, hatch included, for the move and the scale; the second
    // mark only serves the mirror.
    MarkLastEntity(start);
    const ToothProfile t = Profile(d, da, df, dg, bf1, ba, h, rx, ra, dg > 0.01, T);
    const PlanePoint vTop{t.width / 2, da / 2}, vBottom{t.width / 2, -da / 2};
    UseDraftingKey(L"粗实线层", L"continuous", noHidden);
    ads_name mark;
    MarkLastEntity(mark);
    const EntityName sideArc = ToothSide(at, t);
    MirrorEntitiesAfterAt(mark, at, vTop, vBottom);
    ads_name tip, root;
    DrawLineAt(at, t.k3, t.k4);
    acdbEntLast(tip);
    DrawLineAt(at, t.k1, t.k5);
    acdbEntLast(root);
    UseDraftingKey(L"点划线层", L"center", 1);
    DrawLineAt(at, t.pitchLeft, t.pitchRight);
    if (t.flange) HatchUnderTooth(at, t, vTop, vBottom, false);

    ads_name detail;
    SelectEntitiesAfter(start, detail);
    ads_point from;
    // The middle of the flange line, or of the root line without a flange, moves onto at, which
    // then stays fixed as the centre of the scale.
    OffsetPoint(at, t.flange ? PlanePoint{t.q1.x + h / 2, t.q1.y} : PlanePoint{t.k1.x + bf1 / 2, t.k1.y}, from);
    acedCommandS(RTSTR, L"._MOVE", RTPICKS, detail, RTSTR, L"", RTSTR, L"non", RT3DPOINT, from, RTSTR, L"non",
                 RT3DPOINT, at, RTNONE);
    acedCommandS(RTSTR, L"._SCALE", RTPICKS, detail, RTSTR, L"", RTSTR, L"non", RT3DPOINT, at, RTREAL, scale, RTNONE);
    acedSSFree(detail);

    // The tip and root lines where the move and the scale left them.
    ads_point k3, k4, k1, k5;
    auto ends = [](const ads_name line, ads_point first, ads_point second) {
        resbuf* data = acdbEntGet(line);
        for (const resbuf* rb = data; rb; rb = rb->rbnext) {
            // Groups 10 and 11 hold the start and end points of a line.
            if (rb->restype == 10) acdbPointSet(rb->resval.rpoint, first);
            if (rb->restype == 11) acdbPointSet(rb->resval.rpoint, second);
        }
        acutRelRb(data);
    };
    ends(tip, k3, k4);
    ends(root, k1, k5);
    UseDimensionStyle();
    ads_point line;
    OffsetPoint(k3, {0, 6 * T}, line);
    // The points come from the enlarged drawing, but the number passed is the true size: a bf1 of
    // 10 at scale 3 spans 30 units and is still given as 10. Drawing the dimensions after the
    // scale also keeps them from being enlarged with the detail.
    CmdDimNumber(bf1, L"hor", k1, k5, line, 0);
    OffsetPoint(k3, {0, 3 * T}, line);
    CmdDimNumber(ba, L"hor", k1, k3, line, 0);
    CmdDimNumber(ba, L"hor", k4, k5, line, 0);
    ads_name arc = {sideArc[0], sideArc[1]};
    CmdDimRadius(L"R", rx, nullptr, arc, k3);
}
