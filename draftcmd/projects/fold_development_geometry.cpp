// Fold-edge developments and relief cuts.
#include "draftcmd/projects/fold_development_geometry.h"

#include <cmath>

namespace curtainwall {

namespace {

// Works out developed strips and relief cuts as plain points and segments, which the caller then
// draws or applies to entities. Crossings come from LineCrossing, and a function that needs one
// returns nothing when it is absent. Left and right follow from a segment's start and end, so
// swapping them moves a strip to the other side.
constexpr double kHalfPi = 1.57079632679489661923;

double AngleOf(Point from, Point to) { return std::atan2(to.y - from.y, to.x - from.x); }
Point Polar(Point p, double angle, double distance) {
    return {p.x + distance * std::cos(angle), p.y + distance * std::sin(angle)};
}
double Distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The segment moved sideways: to its left for a positive distance.
Segment MovedLeft(const Segment& s, double distance) {
    // A quarter turn counterclockwise from the segment's direction; a negative distance therefore
    // moves it to the right.
    const double side = AngleOf(s.start, s.end) + kHalfPi;
    return {Polar(s.start, side, distance), Polar(s.end, side, distance)};
}

}  // namespace

std::optional<Point> LineCrossing(const Segment& a, const Segment& b) {
    const double rx = a.end.x - a.start.x, ry = a.end.y - a.start.y;
    const double sx = b.end.x - b.start.x, sy = b.end.y - b.start.y;
    const double denominator = rx * sy - ry * sx;
    // The denominator is zero for parallel segments and also for a segment without length.
    if (std::fabs(denominator) < 1e-12) return std::nullopt;
    // t is not held to 0 to 1, so the crossing may lie beyond either segment. For a from (50,-10)
    // to (50,30) and b from (0,0) to (100,0), t is 0.25 and the crossing (50,0).
    const double t = ((b.start.x - a.start.x) * sy - (b.start.y - a.start.y) * sx) / denominator;
    return Point{a.start.x + t * rx, a.start.y + t * ry};
}

std::optional<FullDevelopment> DevelopFull(const Segment& edge, const Segment& first, const Segment& second,
                                           double width, double deduction) {
    const Segment e = MovedLeft(edge, deduction), a = MovedLeft(first, deduction), b = MovedLeft(second, deduction);
    const std::optional<Point> p = LineCrossing(e, a), q = LineCrossing(b, e);
    if (!p || !q) return std::nullopt;
    const double along = AngleOf(*p, *q);
    // The strip is shortened from both corners: P moves towards Q, and Q moves back by a half
    // turn. With P (2,2), Q (98,2), deduction 2 and width 10, the ends are (4,2) and (96,2), and
    // the outer side lies at y = -8.
    const Point p1 = Polar(*p, along, deduction), q1 = Polar(*q, along + 2 * kHalfPi, deduction);
    const Point p2 = Polar(p1, along - kHalfPi, width), q2 = Polar(q1, along - kHalfPi, width);
    return FullDevelopment{{{a.start, *p}, {*q, b.end}, {*p, *q}}, {{p2, p1}, {q2, q1}, {p2, q2}}};
}

std::vector<Segment> DevelopSimple(const Segment& edge, double width) {
    const Segment f = MovedLeft(edge, -width);
    return {{f.start, edge.start}, {f.end, edge.end}, {f.start, f.end}};
}

std::optional<ReliefCut> SlotCut(const Segment& centre, const Segment& unfolded, const Segment& fold) {
    const std::optional<Point> x1 = LineCrossing(centre, unfolded), x2 = LineCrossing(centre, fold);
    if (!x1 || !x2) return std::nullopt;
    const double u = AngleOf(unfolded.start, unfolded.end), f = AngleOf(fold.start, fold.end);
    // Five to each side of the crossing makes the slot 10 wide, measured along the edge even when
    // the centre line meets it at a slant.
    const Point u1 = Polar(*x1, u, 5), u2 = Polar(*x1, u, -5);
    const Point f1 = Polar(*x2, f, 5), f2 = Polar(*x2, f, -5);
    const double a = AngleOf(u1, f1);
    // The direction from u1 to f1 serves both sides: f1 at (55,20) goes back to (55,18), and f2 at
    // (45,20) to (45,18).
    const Point f1b = Polar(f1, a, -2), f2b = Polar(f2, a, -2);
    // u1 lies further along the unfolded edge than u2, so the piece with the edge's start ends at
    // u2 and the copy begins at u1.
    return ReliefCut{*x1, *x2, u2, u1, {{u1, f1b}, {u2, f2b}, {f1b, f2b}}};
}

std::optional<ReliefCut> NotchCut(const Segment& centre, const Segment& unfolded, const Segment& fold) {
    const std::optional<Point> x1 = LineCrossing(centre, unfolded), x2 = LineCrossing(centre, fold);
    if (!x1 || !x2) return std::nullopt;
    // The notch opens as far to each side as it is deep. A depth of 20 at x = 50 gives openings at
    // 30 and 70, so a perpendicular centre line gets sides at 45 degrees.
    const double h = Distance(*x1, *x2), u = AngleOf(unfolded.start, unfolded.end);
    const Point u1 = Polar(*x1, u, h), u2 = Polar(*x1, u, -h);
    return ReliefCut{*x1, *x2, u2, u1, {{u1, *x2}, {u2, *x2}}};
}

std::optional<GapCut> GapBetween(const Segment& firstCentre, const Segment& secondCentre, const Segment& unfolded) {
    const std::optional<Point> b = LineCrossing(firstCentre, unfolded), c = LineCrossing(secondCentre, unfolded);
    if (!b || !c) return std::nullopt;
    // The ends are chosen by distance, so the centre lines may be picked in either order;
    // crossings at 40 and 60 on an edge from 0 to 100 leave 0 to 40 and 60 to 100.
    const Point end = Distance(*c, unfolded.start) < Distance(*b, unfolded.start) ? *c : *b;
    const Point start = Distance(*c, unfolded.end) < Distance(*b, unfolded.end) ? *c : *b;
    // The trim points stay in argument order, because each belongs to its own centre line.
    return GapCut{*b, *c, end, start};
}

Segment WithNearerEndAt(const Segment& line, Point near, Point to) {
    // near only chooses the end and to is where it goes, so the two may differ: a slot chooses by
    // (50,0) and moves the end to (50,20).
    if (Distance(line.start, near) < Distance(line.end, near)) return {to, line.end};
    return {line.start, to};
}

}  // namespace curtainwall
