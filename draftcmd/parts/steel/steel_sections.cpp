/*
 * Draws angle, channel and I-steel cross sections from the current section records, as outline
 * lines whose corners are rounded by the host's FILLET. Each drawing routine sets a mark, draws in
 * a fixed upright position, adds the hatch if asked and then mirrors or turns what came after the
 * mark. A plain section is hatched inside its own outline. For one with holes, temporary closed
 * loops around the solid parts serve as the hatch boundary and are erased afterwards. Entities are
 * found by their order of creation, so the marks and the steps between them must keep their
 * sequence.
 */
#include "draftcmd/parts/steel/steel_sections.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/parts/part_styles.h"
#include "draftcmd/parts/steel/steel_part_record.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/number_vars_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "lispkit/ucs_scale_kit.h"

namespace {

struct Pt {
    double x, y;
};

// Lines of a section by their end offsets from p; the entity of each kept for fillets.
class SectionLines {
public:
    explicit SectionLines(const ads_point p) { ads_point_set(p, p_); }
    int add(Pt a, Pt b) {
        const ads_point from = {p_[0] + a.x, p_[1] + a.y, p_[2]}, to = {p_[0] + b.x, p_[1] + b.y, p_[2]};
        CmdLine(from, to);
        lines_.emplace_back();
        // The name is taken directly after the line is drawn, while it is still the last entity;
        // the returned index is what fillet() expects.
        acdbEntLast(lines_.back().name);
        return static_cast<int>(lines_.size()) - 1;
    }
    // The host's FILLET of the two lines by entity; a radius that does not fit leaves them.
    void fillet(int first, int second, double radius) const {
        if (radius <= 0) return;
        // FILLET trims the two lines in place, so their names remain valid and one line can be
        // rounded at both ends by two calls.
        acedCommandS(RTSTR, L"._FILLET", RTSTR, L"R", RTREAL, radius, RTENAME, lines_[first].name, RTENAME,
                     lines_[second].name, RTNONE);
    }

    // A closed loop through the corners, each filleted with its radius (0: a sharp corner).
    void loop(const std::vector<Pt>& corners, const std::vector<double>& radii) {
        const int first = static_cast<int>(lines_.size());
        const int n = static_cast<int>(corners.size());
        for (int i = 0; i < n; ++i) add(corners[i], corners[(i + 1) % n]);
        // Corner i lies between the edge before it and edge i: in a loop of four, corner 0 joins
        // edges 3 and 0. The edges must all exist first, and radii needs one entry for each
        // corner.
        for (int i = 0; i < n; ++i) fillet(first + (i + n - 1) % n, first + i, radii[i]);
    }

private:
    // An ads_name is a plain array, which a vector cannot hold as an element, hence the wrapper.
    struct Name {
        ads_name name;
    };
    ads_point p_;
    std::vector<Name> lines_;
};

void UseOutline(int visible) { UseDraftingKey(L"粗实线层", L"continuous", visible); }

void HatchAfter(const ads_name mark) {
    ads_name drawn;
    SelectEntitiesAfter(mark, drawn);
    HatchSteelSection(drawn);
    acedSSFree(drawn);
}

void Shifted(const ads_point basePoint, int placement, double size, ads_point p) {
    ads_point_set(basePoint, p);
    // The channel and I-steel outlines run downwards from p. With a height of 100, placement 2
    // lifts p by 50 so that the base point is at mid-height, and placement 3 lifts it by 100 so
    // that it is at the bottom.
    if (placement == 2) p[1] += size / 2;
    else if (placement == 3) p[1] += size;
}

void CentreLine(const ads_point p, Pt a, Pt b) {
    UseDraftingKey(L"点划线层", L"center", 1);
    const ads_point from = {p[0] + a.x, p[1] + a.y, p[2]}, to = {p[0] + b.x, p[1] + b.y, p[2]};
    CmdLine(from, to);
}

// The hatch of a section with holes: loops of the solid parts between the hole walls,
// drawn for the hatch and erased after it, so the holes stay open.
void HatchLoops(const ads_point p, const std::vector<std::vector<Pt>>& loops,
                const std::vector<std::vector<double>>& radii) {
    ads_name mark;
    MarkLastEntity(mark);
    SectionLines l(p);
    for (size_t i = 0; i < loops.size(); ++i) l.loop(loops[i], radii[i]);
    ads_name boundary;
    // The boundary is selected before the hatch exists, so the erase below removes the loops and
    // leaves the hatch.
    SelectEntitiesAfter(mark, boundary);
    HatchSteelSection(boundary);
    EraseSelSet(boundary);
}

// The angle's holes of the arrangement: walls in the outline style, the hatch around
// them, a centre line along each hole's axis.
void AngleHoles(const ads_point p, const AngleSection& s, int arrangement) {
    const double b1 = s.b1, b2 = s.b2, t = s.thickness, r = s.innerRadius, toe = t / 3;
    // The distance by which the centre lines pass the steel: the dimension text height times the
    // drawing scale.
    const double c = GetRealVar(L"DIMTXT") * GetDrawingScaleAsk();
    // Arrangement 1 is a hole in the horizontal leg, 2 one in the vertical leg, 3 both, and 4 two
    // holes in the vertical leg.
    const bool horizontal = arrangement == 1 || arrangement == 3;
    const bool vertical = arrangement == 2 || arrangement == 3;
    const double xL = s.gauge1 - s.holeWidth1 / 2, xR = s.gauge1 + s.holeWidth1 / 2;
    // The holes of the vertical leg from the bottom: (lower wall, upper wall).
    std::vector<std::pair<double, double>> holes;
    if (vertical) holes.push_back({s.gauge1 - s.holeWidth2 / 2, s.gauge1 + s.holeWidth2 / 2});
    // The second hole sits gauge2 above the first. With gauges 25 and 30 and a width of 12, the
    // walls are at 19 and 31, then at 49 and 61. The loops below rely on this rising order.
    if (arrangement == 4)
        for (double y : {s.gauge1, s.gauge1 + s.gauge2}) holes.push_back({y - s.holeWidth2 / 2, y + s.holeWidth2 / 2});
    UseOutline(s.visible);
    SectionLines walls(p);
    if (horizontal)
        for (double x : {xL, xR}) walls.add({x, 0}, {x, t});
    for (const auto& [low, high] : holes)
        for (double y : {low, high}) walls.add({0, y}, {t, y});
    std::vector<std::vector<Pt>> loops;
    std::vector<std::vector<double>> radii;
    // The corner part, cut at the first wall of each leg.
    std::vector<Pt> corner = {{0, 0}};
    // This list runs parallel to the corners, so each insertion into one needs the same number of
    // entries in the other.
    std::vector<double> cornerRadii = {0};
    // At a hole the part ends in sharp corners at the near wall; without one it runs to the leg's
    // end and takes the toe radius there.
    if (horizontal) {
        corner.insert(corner.end(), {{xL, 0}, {xL, t}});
        cornerRadii.insert(cornerRadii.end(), {0, 0});
    } else {
        corner.insert(corner.end(), {{b2, 0}, {b2, t}});
        cornerRadii.insert(cornerRadii.end(), {0, toe});
    }
    corner.push_back({t, t});
    cornerRadii.push_back(r);
    if (!holes.empty()) {
        corner.insert(corner.end(), {{t, holes.front().first}, {0, holes.front().first}});
        cornerRadii.insert(cornerRadii.end(), {0, 0});
    } else {
        corner.insert(corner.end(), {{t, b1}, {0, b1}});
        cornerRadii.insert(cornerRadii.end(), {toe, 0});
    }
    loops.push_back(corner);
    radii.push_back(cornerRadii);
    if (horizontal) {
        // The rest of the horizontal leg, from the far wall of its hole to the toe.
        loops.push_back({{xR, 0}, {b2, 0}, {b2, t}, {xR, t}});
        radii.push_back({0, 0, toe, 0});
    }
    for (size_t i = 0; i < holes.size(); ++i) {
        // The solid part above a hole starts at that hole's upper wall and ends at the next hole's
        // lower wall, or at the leg's end after the last one. Walls at 19, 31, 49 and 61 give the
        // parts 31 to 49 and 61 to b1.
        const double low = holes[i].second;
        if (i + 1 < holes.size()) {
            const double high = holes[i + 1].first;
            loops.push_back({{0, low}, {t, low}, {t, high}, {0, high}});
            radii.push_back({0, 0, 0, 0});
        } else {
            loops.push_back({{0, low}, {t, low}, {t, b1}, {0, b1}});
            radii.push_back({0, 0, toe, 0});
        }
    }
    HatchLoops(p, loops, radii);
    if (horizontal) CentreLine(p, {s.gauge1, -c}, {s.gauge1, t + c});
    for (const auto& [low, high] : holes) {
        const double y = (low + high) / 2;
        CentreLine(p, {-c, y}, {t + c, y});
    }
}

// The channel's web hole at mid-height: walls, the hatch above and below it, its axis.
void ChannelWebHole(const ads_point p, const ChannelSection& s, const FlangeThickness& f, double r1) {
    // Offsets run downwards from the top, so y1 is the upper wall: a height of 100 and a hole of
    // 20 give -40 and -60.
    const double y1 = -s.h / 2 + s.holeWidth / 2, y2 = -s.h / 2 - s.holeWidth / 2;
    const double c = GetRealVar(L"DIMTXT") * GetDrawingScaleAsk();
    UseOutline(s.visible);
    SectionLines walls(p);
    walls.add({0, y1}, {s.d, y1});
    walls.add({0, y2}, {s.d, y2});
    // The two loops mirror each other about mid-height but are listed in opposite order, so the
    // toe and root radii change places as well: r1 comes before r in the upper one and after it in
    // the lower.
    HatchLoops(p,
               {{{0, 0}, {s.b, 0}, {s.b, -f.toe}, {s.d, -f.root}, {s.d, y1}, {0, y1}},
                {{0, y2}, {s.d, y2}, {s.d, -(s.h - f.root)}, {s.b, -(s.h - f.toe)}, {s.b, -s.h}, {0, -s.h}}},
               {{0, 0, r1, s.r, 0, 0}, {0, 0, s.r, r1, 0, 0}});
    CentreLine(p, {-c, -s.h / 2}, {s.d + c, -s.h / 2});
}

// The channel's holes through both flanges at x = a (walls up to the sloped inner faces)
// and through the web at y = -a1 and -(h - a1), all of width d1.
void ChannelFlangeAndWebHoles(const ads_point p, const ChannelSection& s, const FlangeThickness& f, double r1) {
    const double b = s.b, d = s.d, h = s.h, u = f.toe, v = f.root, w = s.holeWidth / 2;
    const double xL = s.gauge - w, xR = s.gauge + w;
    // The web holes are set in by gauge1 from the top and from the bottom: with h = 200 and gauge1
    // = 60 their axes are at -60 and -140.
    const double wTop = -s.gauge1, wBottom = -(h - s.gauge1);
    // The top flange's inner face at x; the bottom one is its mirror about y = -h/2.
    auto face = [&](double x) { return -v + (x - d) * (v - u) / (b - d); };
    auto bottomFace = [&](double x) { return -h - face(x); };
    const double c = GetRealVar(L"DIMTXT") * GetDrawingScaleAsk();
    UseOutline(s.visible);
    SectionLines walls(p);
    for (double x : {xL, xR}) {
        walls.add({x, 0}, {x, face(x)});
        walls.add({x, -h}, {x, bottomFace(x)});
    }
    for (double y : {wTop + w, wTop - w, wBottom + w, wBottom - w}) walls.add({0, y}, {d, y});
    // Five solid parts: the upper corner up to the flange hole, the upper toe, the web between its
    // holes, the lower corner and the lower toe. Only corners that belong to the real outline
    // carry a radius; those at hole walls are sharp.
    HatchLoops(p,
               {{{0, 0}, {xL, 0}, {xL, face(xL)}, {d, -v}, {d, wTop + w}, {0, wTop + w}},
                {{xR, 0}, {b, 0}, {b, -u}, {xR, face(xR)}},
                {{0, wTop - w}, {d, wTop - w}, {d, wBottom + w}, {0, wBottom + w}},
                {{0, wBottom - w}, {d, wBottom - w}, {d, -(h - v)}, {xL, bottomFace(xL)}, {xL, -h}, {0, -h}},
                {{xR, bottomFace(xR)}, {b, -(h - u)}, {b, -h}, {xR, -h}}},
               {{0, 0, 0, s.r, 0, 0}, {0, 0, r1, 0}, {0, 0, 0, 0}, {0, 0, s.r, 0, 0, 0}, {0, r1, 0, 0}});
    CentreLine(p, {s.gauge, c}, {s.gauge, face(s.gauge) - c});
    CentreLine(p, {s.gauge, -h - c}, {s.gauge, bottomFace(s.gauge) + c});
    for (double y : {wTop, wBottom}) CentreLine(p, {-c, y}, {d + c, y});
}

// The sloped-flange outline (channel: from the web's outer face; I-steel: its right half
// from the axis): top and bottom flanges of toe thickness u and root thickness v, web
// half-width or thickness w, flange reach b, height h, toe radius r1, root radius r.
void DrawSlopedOutline(SectionLines& l, double b, double h, double w, double u, double v, double r, double r1,
                       bool withBack) {
    // These two edges are rounded nowhere, so their indices are not kept; the other lines are
    // remembered for the fillets.
    l.add({0, 0}, {b, 0});
    l.add({b, -h}, {0, -h});
    const int toeTop = l.add({b, 0}, {b, -u});
    const int slopeTop = l.add({b, -u}, {w, -v});
    const int web = l.add({w, -v}, {w, -(h - v)});
    const int slopeBottom = l.add({w, -(h - v)}, {b, -(h - u)});
    const int toeBottom = l.add({b, -h}, {b, -(h - u)});
    // The I-steel leaves this line out, since there x = 0 is the axis inside the web and not an
    // edge.
    if (withBack) l.add({0, 0}, {0, -h});
    // Each sloped line is trimmed first at its toe and then at its root, and the web line at both
    // ends, so the lines must all be drawn before the first fillet.
    l.fillet(toeTop, slopeTop, r1);
    l.fillet(toeBottom, slopeBottom, r1);
    l.fillet(slopeTop, web, r);
    l.fillet(slopeBottom, web, r);
}

}  // namespace

FlangeThickness SlopedFlange(double t, double e, double slope) {
    // The nominal thickness t applies at the distance e from both ends of the slope, which rises
    // by 1 in slope. With t = 8, e = 20 and slope 10, the toe is 8 - 2 = 6 and the root 8 + 2 =
    // 10.
    return {(slope * t - e) / slope, (slope * t + e) / slope};
}

void HatchSteelSection(const ads_name boundary) {
    double spacing = 2, angle = 45;
    // Bits 2 and 4 refuse a zero or negative spacing but let an empty answer through, which then
    // falls back to 2. They apply to this one request, so an angle of 0 is possible.
    acedInitGet(6, nullptr);
    if (acedGetReal(L"\n输入剖面线间距<2>:", &spacing) != RTNORM) spacing = 2;
    if (acedGetReal(L"\n输入剖面线角度<45>:", &angle) != RTNORM) angle = 45;
    // The spacing is meant for the plotted sheet: 2 at a drawing scale of 5 becomes 10 in the
    // drawing.
    spacing *= GetDrawingScaleAsk();
    UseDraftingKey(L"细实线层", L"continuous", 1);
    // "U" selects the user-defined pattern of parallel lines, and "N" declines a second set across
    // them.
    acedCommandS(RTSTR, L"._HATCH", RTSTR, L"U", RTREAL, angle, RTREAL, spacing, RTSTR, L"N", RTPICKS, boundary,
                 RTSTR, L"", RTNONE);
}

void DrawAngleSection(const ads_point p, int orientation, bool hatched) {
    const AngleSection& s = CurrentAngleSection();
    const double b1 = s.b1, b2 = s.b2, t = s.thickness;
    ads_name mark;
    MarkLastEntity(mark);
    UseOutline(s.visible);
    SectionLines l(p);
    l.add({0, 0}, {b2, 0});
    l.add({0, 0}, {0, b1});
    const int toe1 = l.add({b2, 0}, {b2, t});
    const int leg1 = l.add({b2, t}, {t, t});
    const int leg2 = l.add({t, t}, {t, b1});
    const int toe2 = l.add({t, b1}, {0, b1});
    // The toes take a third of the thickness as their radius, the same value the hatch loops use,
    // so hatch and outline agree.
    l.fillet(toe1, leg1, t / 3);
    l.fillet(leg2, toe2, t / 3);
    l.fillet(leg1, leg2, s.innerRadius);
    // The holes belong to the hatched form; without the hatch an arrangement is ignored and the
    // plain outline remains.
    if (hatched && s.holeArrangement != 0) AngleHoles(p, s, s.holeArrangement);
    else if (hatched) HatchAfter(mark);
    ads_name drawn;
    // Selected only now, so that the hatch, hole walls and centre lines turn together with the
    // outline.
    SelectEntitiesAfter(mark, drawn);
    const ads_point up = {p[0], p[1] + b1, p[2]}, right = {p[0] + b2, p[1], p[2]};
    if (orientation == 2 || orientation == 3)
        acedCommandS(RTSTR, L"._MIRROR", RTPICKS, drawn, RTSTR, L"", RTSTR, L"non", RT3DPOINT, p, RTSTR, L"non",
                     RT3DPOINT, orientation == 2 ? up : right, RTSTR, L"Y", RTNONE);
    else if (orientation == 4)
        acedCommandS(RTSTR, L"._ROTATE", RTPICKS, drawn, RTSTR, L"", RTSTR, L"non", RT3DPOINT, p, RTREAL, 180.0,
                     RTNONE);
    acedSSFree(drawn);
}

void DrawChannelSection(const ads_point basePoint, int mirror, int placement, bool hatched) {
    const ChannelSection& s = CurrentChannelSection();
    ads_point p;
    Shifted(basePoint, placement, s.h, p);
    // The nominal thickness lies at the middle of the flange's free width, hence half of b - d,
    // with a slope of 1 in 10.
    const FlangeThickness f = SlopedFlange(s.t, (s.b - s.d) / 2, 10);
    ads_name mark;
    MarkLastEntity(mark);
    UseOutline(s.visible);
    SectionLines l(p);
    // The toe radius is held to the toe thickness, because FILLET would leave the corner sharp if
    // the short toe edge could not take the arc. The hole routines get the same value so that
    // their hatch follows this outline.
    DrawSlopedOutline(l, s.b, s.h, s.d, f.toe, f.root, s.r, std::min(s.r1, f.toe), true);
    if (hatched && s.holeArrangement == 1) ChannelWebHole(p, s, f, std::min(s.r1, f.toe));
    else if (hatched && s.holeArrangement == 2) ChannelFlangeAndWebHoles(p, s, f, std::min(s.r1, f.toe));
    else if (hatched) HatchAfter(mark);
    // The mirror axis is the back of the web, so the flanges point to the other side while the
    // web's back stays on the base point.
    if (mirror == 2) {
        ads_name drawn;
        SelectEntitiesAfter(mark, drawn);
        const ads_point bottom = {p[0], p[1] - s.h, p[2]};
        acedCommandS(RTSTR, L"._MIRROR", RTPICKS, drawn, RTSTR, L"", RTSTR, L"non", RT3DPOINT, p, RTSTR, L"non",
                     RT3DPOINT, bottom, RTSTR, L"Y", RTNONE);
        acedSSFree(drawn);
    }
}

void DrawIsteelSection(const ads_point basePoint, int placement, bool hatched) {
    const ChannelSection& s = CurrentChannelSection();
    ads_point p;
    Shifted(basePoint, placement, s.h, p);
    // Each side of an I-steel flange is (b - d) / 2 wide and its middle is half of that, hence the
    // 4. With b = 68, d = 4.5 and t = 7.6 the distance is 15.875, and the slope of 1 in 6 gives
    // about 4.95 at the toe and 10.25 at the root.
    const FlangeThickness f = SlopedFlange(s.t, (s.b - s.d) / 4, 6);
    ads_name mark;
    MarkLastEntity(mark);
    UseOutline(s.visible);
    SectionLines l(p);
    DrawSlopedOutline(l, s.b / 2, s.h, s.d / 2, f.toe, f.root, s.r, std::min(s.r1, f.toe), false);
    ads_name half;
    SelectEntitiesAfter(mark, half);
    const ads_point bottom = {p[0], p[1] - s.h, p[2]};
    // "N" keeps the right half, and both halves together close the outline.
    acedCommandS(RTSTR, L"._MIRROR", RTPICKS, half, RTSTR, L"", RTSTR, L"non", RT3DPOINT, p, RTSTR, L"non", RT3DPOINT,
                 bottom, RTSTR, L"N", RTNONE);
    acedSSFree(half);
    // The hatch needs both halves and must come before the centre line, which would otherwise be
    // selected as part of its boundary.
    if (hatched) HatchAfter(mark);
    const double c = GetRealVar(L"DIMTXT") * GetDrawingScaleAsk();
    UseDraftingKey(L"点划线层", L"center", 1);
    const ads_point above = {p[0], p[1] + c, p[2]}, below = {p[0], p[1] - s.h - c, p[2]};
    CmdLine(above, below);
}
