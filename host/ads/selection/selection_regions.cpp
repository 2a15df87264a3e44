// Region tests of selection (see selection_regions.h): outline chains of the primitives
// against the region's edges; filled areas and text boxes also count as touched when a
// region corner lies in them; xlines and rays by their infinite extent.
#include "ads/selection/selection_regions.h"

#include <algorithm>
#include <cmath>

#include "gi/primitive_queries.h"

namespace selection {
namespace {

constexpr double kEpsilon = 1e-9;

AcGePoint2d plan(const AcGePoint3d& p) { return {p.x, p.y}; }

double cross(const AcGePoint2d& o, const AcGePoint2d& a, const AcGePoint2d& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double scaleOf(const AcGePoint2d& a, const AcGePoint2d& b) {
    return std::max({1.0, std::fabs(a.x), std::fabs(a.y), std::fabs(b.x), std::fabs(b.y)});
}

bool onSegment(const AcGePoint2d& p, const AcGePoint2d& a, const AcGePoint2d& b) {
    const double tol = kEpsilon * scaleOf(a, b);
    if (std::fabs(cross(a, b, p)) > tol * std::max(1.0, a.distanceTo(b))) return false;
    return p.x >= std::min(a.x, b.x) - tol && p.x <= std::max(a.x, b.x) + tol && p.y >= std::min(a.y, b.y) - tol &&
           p.y <= std::max(a.y, b.y) + tol;
}

int side(double v, double tol) { return v > tol ? 1 : (v < -tol ? -1 : 0); }

// True when a-b and c-d cross at a point inside both (not merely touching).
bool segmentsCrossProperly(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c, const AcGePoint2d& d) {
    const double tol = kEpsilon * std::max(scaleOf(a, b), scaleOf(c, d));
    const int s1 = side(cross(a, b, c), tol), s2 = side(cross(a, b, d), tol);
    const int s3 = side(cross(c, d, a), tol), s4 = side(cross(c, d, b), tol);
    return s1 * s2 < 0 && s3 * s4 < 0;
}

std::vector<std::pair<AcGePoint2d, AcGePoint2d>> edgesOf(const std::vector<AcGePoint2d>& points, bool closed) {
    std::vector<std::pair<AcGePoint2d, AcGePoint2d>> edges;
    for (size_t i = 0; i + 1 < points.size(); ++i) edges.emplace_back(points[i], points[i + 1]);
    if (closed && points.size() > 2) edges.emplace_back(points.back(), points.front());
    if (points.size() == 1) edges.emplace_back(points[0], points[0]);
    return edges;
}

std::vector<AcGePoint2d> planChain(const gi::OutlineChain& chain) {
    std::vector<AcGePoint2d> points;
    for (const AcGePoint3d& p : chain.points) points.push_back(plan(p));
    return points;
}

bool chainInside(const gi::OutlineChain& chain, const std::vector<AcGePoint2d>& region) {
    const std::vector<AcGePoint2d> points = planChain(chain);
    for (const AcGePoint2d& p : points)
        if (!pointInPolygon(p, region)) return false;
    const auto regionEdges = edgesOf(region, true);
    for (const auto& e : edgesOf(points, chain.closed))
        for (const auto& r : regionEdges)
            if (segmentsCrossProperly(e.first, e.second, r.first, r.second)) return false;
    return true;
}

// Whether the chain lies so far outside the region's box that no edge test could find
// the two touching: up to coordinates of 1e5 the side tests' rounding stays below their
// tolerance, so a proper crossing needs the boxes to overlap, and the end-on-segment tests
// reach only their tolerance (at most 1e-4 there) beyond a segment's box.
bool chainClearOfBox(const std::vector<AcGePoint2d>& points, const AcGePoint2d& low, const AcGePoint2d& high) {
    if (points.empty()) return false;
    constexpr double kReach = 1e5;
    double x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const AcGePoint2d& p : points) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    const double reach = std::max({std::fabs(x0), std::fabs(x1), std::fabs(y0), std::fabs(y1), std::fabs(low.x),
                                   std::fabs(low.y), std::fabs(high.x), std::fabs(high.y)});
    if (!(reach <= kReach)) return false;  // also for a NaN
    const double margin = 1e-3;
    return x0 > high.x + margin || x1 < low.x - margin || y0 > high.y + margin || y1 < low.y - margin;
}

bool chainTouchesEdges(const std::vector<AcGePoint2d>& points, bool closed,
                       const std::vector<std::pair<AcGePoint2d, AcGePoint2d>>& edges) {
    for (const auto& e : edgesOf(points, closed))
        for (const auto& r : edges)
            if (segmentsTouch(e.first, e.second, r.first, r.second)) return true;
    return false;
}

// An infinite line (xline) or a half line (ray) from base through along.
bool unboundedTouchesEdges(const AcGePoint2d& base, const AcGePoint2d& along, bool bothWays,
                           const std::vector<std::pair<AcGePoint2d, AcGePoint2d>>& edges) {
    const AcGeVector2d dir = along - base;
    const double length = dir.length();
    if (length == 0.0) return false;
    double reach = 1.0;
    for (const auto& e : edges)
        reach = std::max({reach, base.distanceTo(e.first), base.distanceTo(e.second)});
    const AcGeVector2d far = dir * (2.0 * reach / length);
    const AcGePoint2d start = bothWays ? base - far : base;
    const AcGePoint2d end = base + far;
    for (const auto& e : edges)
        if (segmentsTouch(start, end, e.first, e.second)) return true;
    return false;
}

bool isUnbounded(const gi::RecordedPrimitive& p) {
    return p.kind == gi::PrimitiveKind::Xline || p.kind == gi::PrimitiveKind::Ray;
}

bool primitiveTouches(const gi::RecordedPrimitive& primitive, const std::vector<AcGePoint2d>& region, RegionTest test) {
    const auto edges = edgesOf(region, test != RegionTest::Fence);
    if (isUnbounded(primitive)) {
        if (primitive.points.size() < 2) return false;
        if (unboundedTouchesEdges(plan(primitive.points[0]), plan(primitive.points[1]),
                                  primitive.kind == gi::PrimitiveKind::Xline, edges))
            return true;
        return test == RegionTest::Crossing && primitive.kind == gi::PrimitiveKind::Ray &&
               pointInPolygon(plan(primitive.points[0]), region);
    }
    const std::vector<gi::OutlineChain> chains = gi::primitiveOutlines(primitive);
    // A chain that begins inside a crossing region is the cheap answer: an entity within
    // the region is taken without testing its outlines against the region's edges.
    if (test == RegionTest::Crossing)
        for (const gi::OutlineChain& chain : chains)
            if (!chain.points.empty() && pointInPolygon(plan(chain.points[0]), region)) return true;
    AcGePoint2d low = region.empty() ? AcGePoint2d() : region.front(), high = low;
    for (const AcGePoint2d& p : region) {
        low.set(std::min(low.x, p.x), std::min(low.y, p.y));
        high.set(std::max(high.x, p.x), std::max(high.y, p.y));
    }
    for (const gi::OutlineChain& chain : chains) {
        const std::vector<AcGePoint2d> points = planChain(chain);
        if (!region.empty() && chainClearOfBox(points, low, high)) continue;
        if (chainTouchesEdges(points, chain.closed, edges)) return true;
    }
    // A region wholly inside a filled area or a text box.
    if (test == RegionTest::Crossing && !region.empty()) {
        const AcGePoint2d& corner = region.front();
        if (gi::planDistance(primitive, AcGePoint3d(corner.x, corner.y, 0.0)) == 0.0) return true;
    }
    return false;
}

}  // namespace

bool pointInPolygon(const AcGePoint2d& point, const std::vector<AcGePoint2d>& polygon) {
    if (polygon.empty()) return false;
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const AcGePoint2d& a = polygon[i];
        const AcGePoint2d& b = polygon[j];
        if (onSegment(point, a, b)) return true;
        if ((a.y > point.y) != (b.y > point.y)) {
            const double x = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (point.x < x) inside = !inside;
        }
    }
    return inside;
}

bool segmentsTouch(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c, const AcGePoint2d& d) {
    if (segmentsCrossProperly(a, b, c, d)) return true;
    return onSegment(c, a, b) || onSegment(d, a, b) || onSegment(a, c, d) || onSegment(b, c, d);
}

bool recordSelected(const std::vector<gi::RecordedPrimitive>& record, const std::vector<AcGePoint2d>& region,
                    RegionTest test) {
    if (test == RegionTest::Inside) {
        bool any = false;
        for (const gi::RecordedPrimitive& primitive : record) {
            if (isUnbounded(primitive)) return false;
            for (const gi::OutlineChain& chain : gi::primitiveOutlines(primitive)) {
                if (chain.points.empty()) continue;
                if (!chainInside(chain, region)) return false;
                any = true;
            }
        }
        return any;
    }
    return std::any_of(record.begin(), record.end(),
                       [&](const gi::RecordedPrimitive& p) { return primitiveTouches(p, region, test); });
}

}  // namespace selection
