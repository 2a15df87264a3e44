// Fill lines, their border chains, opening cuts and side choice of a curtain-wall region.
#include "draftcmd/projects/region_fill_geometry.h"

#include <cmath>

namespace curtainwall {

namespace {

// Turns two picked corners and two spacings into the fill lines of a rectangle, and answers later
// questions about them. LayOutRegionFill walks from the first corner along both sides, recording
// each line and its end points in four chains. The cut functions use SegmentCrossing to split a
// finished line at an opening, and ChooseSide compares a point with the extents kept in the fill,
// whose answer ChainOf maps to a chain. Nothing here keeps state between calls.
Point Along(Point p, double dx, double dy, double distance) { return {p.x + dx * distance, p.y + dy * distance}; }

// The unit direction from a to b; zero for coinciding points.
void UnitDirection(Point a, Point b, double& dx, double& dy) {
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    dx = length > 0 ? (b.x - a.x) / length : 0;
    dy = length > 0 ? (b.y - a.y) / length : 0;
}

bool Coincide(Point a, Point b) { return std::fabs(a.x - b.x) < 1e-4 && std::fabs(a.y - b.y) < 1e-4; }

}  // namespace

int WholeSpacings(double length, double spacing) {
    if (spacing <= 0) return 0;
    // The cast drops the fraction: 2500 at a spacing of 1000 gives 2, and the caller closes the
    // chain with the remaining 500.
    return static_cast<int>(length / spacing);
}

RegionFill LayOutRegionFill(Point p1, Point p2, double spacingH, double spacingV) {
    RegionFill r;
    const Point a{p2.x, p1.y}, b{p1.x, p2.y};
    r.border = {{p1, a}, {p1, b}, {p2, a}, {p2, b}};

    // Of p1 and a the one with the smaller x is the left end (a on equal x); of p1 and b
    // the one with the larger y is the top end (b on equal y).
    Point left = p1.x < a.x ? p1 : a, right = p1.x < a.x ? a : p1;
    // Left and right share p1's y, top and bottom share p1's x, so each chain begins on a border
    // line through p1, whichever corner was picked first.
    Point top = p1.y > b.y ? p1 : b, bottom = p1.y > b.y ? b : p1;
    r.leftX = left.x;
    r.rightX = right.x;
    r.topY = top.y;
    r.bottomY = bottom.y;
    r.left.push_back(left);
    r.right.push_back(right);
    r.top.push_back(top);
    r.bottom.push_back(bottom);

    double ux, uy, vx, vy;
    UnitDirection(p1, b, ux, uy);
    UnitDirection(p1, a, vx, vy);
    const double height = std::hypot(b.x - p1.x, b.y - p1.y), width = std::hypot(a.x - p1.x, a.y - p1.y);

    const int n = WholeSpacings(height, spacingH);
    for (int k = 1; k <= n; ++k) {
        left = Along(left, ux, uy, spacingH);
        right = Along(right, ux, uy, spacingH);
        r.left.push_back(left);
        r.right.push_back(right);
        r.horizontal.push_back({left, right});
    }
    // 2500 with two lines at 1000 leaves 500; an exact multiple leaves 0 and so repeats the last
    // point. A chain thus holds two points more than there are lines.
    const double restH = height - n * (spacingH > 0 ? spacingH : 0);
    r.left.push_back(Along(left, ux, uy, restH));
    r.right.push_back(Along(right, ux, uy, restH));

    const int m = WholeSpacings(width, spacingV);
    for (int k = 1; k <= m; ++k) {
        top = Along(top, vx, vy, spacingV);
        bottom = Along(bottom, vx, vy, spacingV);
        r.top.push_back(top);
        r.bottom.push_back(bottom);
        r.vertical.push_back({top, bottom});
    }
    const double restV = width - m * (spacingV > 0 ? spacingV : 0);
    r.top.push_back(Along(top, vx, vy, restV));
    r.bottom.push_back(Along(bottom, vx, vy, restV));
    return r;
}

std::optional<Point> SegmentCrossing(const Segment& a, const Segment& b) {
    const double rx = a.end.x - a.start.x, ry = a.end.y - a.start.y;
    const double sx = b.end.x - b.start.x, sy = b.end.y - b.start.y;
    const double denominator = rx * sy - ry * sx;
    if (std::fabs(denominator) < 1e-12) return std::nullopt;
    const double qx = b.start.x - a.start.x, qy = b.start.y - a.start.y;
    // t runs along a and u along b, from 0 to 1 between the ends. For the edge
    // (1000,500)-(1000,1500) and the line (0,1000)-(3000,1000) t is 0.5 and u a third, which gives
    // (1000,1000).
    const double t = (qx * sy - qy * sx) / denominator, u = (qx * ry - qy * rx) / denominator;
    constexpr double kSlack = 1e-9;
    if (t < -kSlack || t > 1 + kSlack || u < -kSlack || u > 1 + kSlack) return std::nullopt;
    return Point{a.start.x + t * rx, a.start.y + t * ry};
}

std::optional<std::vector<Segment>> CutHorizontalLine(const Segment& line, const Opening& opening) {
    // The opening's edge goes in first, so the crossing is computed along it and takes the edge's
    // exact x. No result means the line stays as drawn, whereas an empty list means the opening
    // spans the whole line.
    const std::optional<Point> x1 = SegmentCrossing({opening.w1, opening.f()}, line);
    if (!x1) return std::nullopt;
    const std::optional<Point> x2 = SegmentCrossing({opening.w2, opening.e()}, line);
    if (!x2) return std::nullopt;
    const Point lowEnd = line.start.x < line.end.x ? line.start : line.end;
    const Point highEnd = line.start.x < line.end.x ? line.end : line.start;
    // Sorting the crossings lets w1 and w2 be any two opposite corners.
    const Point lowCut = x1->x < x2->x ? *x1 : *x2, highCut = x1->x < x2->x ? *x2 : *x1;
    std::vector<Segment> parts;
    if (!Coincide(lowEnd, lowCut)) parts.push_back({lowEnd, lowCut});
    if (!Coincide(highCut, highEnd)) parts.push_back({highCut, highEnd});
    return parts;
}

std::optional<std::vector<Segment>> CutVerticalLine(const Segment& line, const Opening& opening) {
    const std::optional<Point> x1 = SegmentCrossing({opening.w1, opening.e()}, line);
    if (!x1) return std::nullopt;
    const std::optional<Point> x2 = SegmentCrossing({opening.w2, opening.f()}, line);
    if (!x2) return std::nullopt;
    const Point lowEnd = line.start.y < line.end.y ? line.start : line.end;
    const Point highEnd = line.start.y < line.end.y ? line.end : line.start;
    const Point lowCut = x1->y < x2->y ? *x1 : *x2, highCut = x1->y < x2->y ? *x2 : *x1;
    return std::vector<Segment>{{lowEnd, lowCut}, {highCut, highEnd}};
}

Side ChooseSide(const RegionFill& r, Point q, Side last) {
    const bool betweenY = r.bottomY < q.y && q.y < r.topY, betweenX = r.leftX < q.x && q.x < r.rightX;
    if (q.x < r.leftX && betweenY) return Side::Left;
    if (q.y > r.topY && betweenX) return Side::Top;
    if (q.x > r.rightX && betweenY) return Side::Right;
    if (q.y < r.bottomY && betweenX) return Side::Bottom;
    // Border lines, corner zones and the inside all end up here, since the comparisons above are
    // strict.
    return last;
}

// The pointer leads into r and is valid only while r lives; Side::None gives null, to be tested
// before use.
const std::vector<Point>* ChainOf(const RegionFill& r, Side side) {
    switch (side) {
        case Side::Left: return &r.left;
        case Side::Top: return &r.top;
        case Side::Right: return &r.right;
        case Side::Bottom: return &r.bottom;
        case Side::None: break;
    }
    return nullptr;
}

}  // namespace curtainwall
