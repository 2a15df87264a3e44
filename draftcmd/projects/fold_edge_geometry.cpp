// Fold edges at panel end lines and the holes of stiffeners.
#include "draftcmd/projects/fold_edge_geometry.h"

#include <cmath>

namespace curtainwall {

namespace {

constexpr double kTwoPi = 6.28318530717958647692;

double AngleOf(Point from, Point to) { return std::atan2(to.y - from.y, to.x - from.x); }
Point Polar(Point p, double angle, double distance) {
    return {p.x + distance * std::cos(angle), p.y + distance * std::sin(angle)};
}
double Distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }
double Folded(double angle) {
    if (angle > kTwoPi) angle -= kTwoPi;
    if (angle < 0) angle += kTwoPi;
    return std::fabs(angle - kTwoPi) < 1e-4 ? 0 : angle;
}

}  // namespace

bool SamePoint(Point a, Point b) { return std::fabs(a.x - b.x) < 1e-4 && std::fabs(a.y - b.y) < 1e-4; }

double SideDirection(const Segment& a, Point s0, Point s1) {
    if (SamePoint(a.start, s0) || SamePoint(a.start, s1)) return AngleOf(a.end, a.start);
    return AngleOf(a.start, a.end);
}

FoldEdge BuildFoldEdge(Point s0, Point s1, double f, Point p, double h) {
    FoldEdge fold;
    const double length = Distance(s0, s1);
    double u;
    if (Distance(p, s0) > Distance(p, s1)) {
        fold.farEnd = s0;
        fold.nearEnd = s1;
        u = Folded(AngleOf(s0, s1));
        fold.stretchA = true;
    } else {
        fold.farEnd = s1;
        fold.nearEnd = s0;
        u = Folded(AngleOf(s1, s0));
        fold.stretchA = false;
    }
    fold.p1 = Polar(fold.farEnd, f, length);
    fold.p2 = Polar(fold.p1, u, length + h);
    fold.p3 = Polar(fold.nearEnd, u, h);
    return fold;
}

std::vector<double> StiffenerHoles(double length, double k1, double k2) {
    std::vector<double> holes = {k1, length - k1};
    if (k2 <= 0) return holes;
    const int c = static_cast<int>((length - 2 * k1) / k2);
    if (c < 2) return holes;
    const double step = std::round((length - 2 * k1) / c * 10) / 10;
    for (int i = 1; i < c; ++i) holes.push_back(k1 + i * step);
    return holes;
}

}  // namespace curtainwall
