// Fold edge to loose edge.
#include "draftcmd/projects/loose_edge_geometry.h"

#include <cmath>

#include "draftcmd/projects/fold_development_geometry.h"

namespace curtainwall {

namespace {

// Finds the edge's two neighbours and the two lines beyond them by shared end points, then
// computes new ends for the edge and the outer lines. End points within 1e-4 in x and y count as
// shared; lines that merely cross do not touch.
bool Same(Point a, Point b) { return std::fabs(a.x - b.x) < 1e-4 && std::fabs(a.y - b.y) < 1e-4; }
bool Touch(const Segment& a, const Segment& b) {
    return Same(a.start, b.start) || Same(a.start, b.end) || Same(a.end, b.start) || Same(a.end, b.end);
}
double Length(const Segment& s) { return std::hypot(s.end.x - s.start.x, s.end.y - s.start.y); }

// The segment with its end nearer to p (its start when both are as near) moved to p.
Segment NearerEndTo(const Segment& s, Point p) {
    const double toStart = std::hypot(s.start.x - p.x, s.start.y - p.y), toEnd = std::hypot(s.end.x - p.x, s.end.y - p.y);
    return toStart <= toEnd ? Segment{p, s.end} : Segment{s.start, p};
}

}  // namespace

std::optional<LooseEdge> LayLooseEdge(const Segment& e, const std::vector<Segment>& c, std::optional<size_t> edge) {
    // Without an index the edge is matched by its ends, in the same direction.
    auto isEdge = [&](size_t i) { return edge ? i == *edge : Same(c[i].start, e.start) && Same(c[i].end, e.end); };
    std::optional<size_t> s1, s2;
    for (size_t i = 0; i < c.size(); ++i) {
        if (isEdge(i) || !Touch(c[i], e)) continue;
        // The first hit stays S1; each later one replaces S2.
        if (!s1) s1 = i;
        else s2 = i;
    }
    if (!s1 || !s2) return std::nullopt;
    std::optional<size_t> t1, t2;
    for (size_t i = 0; i < c.size(); ++i) {
        if (isEdge(i) || i == *s1 || i == *s2) continue;
        if (!Touch(c[i], c[*s1]) && !Touch(c[i], c[*s2])) continue;
        if (!t1) t1 = i;
        else t2 = i;
    }
    if (!t1 || !t2) return std::nullopt;
    // On equal lengths S1 is taken.
    const Segment& longer = Length(c[*s2]) > Length(c[*s1]) ? c[*s2] : c[*s1];
    // With T1 on x = 0, T2 on x = 100 and end lines on y = 0, E runs from (100,0) to (0,0).
    const std::optional<Point> x1 = LineCrossing(c[*t2], longer), x2 = LineCrossing(c[*t1], longer);
    if (!x1 || !x2) return std::nullopt;
    return LooseEdge{*s1, *s2, *t1, *t2, *x1, *x2, NearerEndTo(c[*t1], *x2), NearerEndTo(c[*t2], *x1)};
}

}  // namespace curtainwall
