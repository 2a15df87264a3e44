// A probing segment, arc or circle against a boundary of segments, circles and arcs.
#include "lispkit/boundary_crossings_kit.h"

#include <vector>

#include "ads/conversions.h"
#include "db/entlist/entity_lists.h"
#include "lispkit/intersection_sort_kit.h"
#include "lispkit/shape_intersections_kit.h"
#include "lispkit/shape_points.h"

using lispkit::Coincide;
using lispkit::KitPoint;
using lispkit::KitPoints;

namespace {

constexpr double kPi = 3.14159265358979323846;

struct SegmentShape {
    KitPoint a, b;
};
struct CircleShape {
    KitPoint centre;
    double radius = 0;
};
struct ArcShape {
    KitPoint centre;
    double radius = 0, start = 0, end = 0;
};

bool ReadPoint(const resbuf* item, KitPoint& point) {
    if (!item || (item->restype != RT3DPOINT && item->restype != RTPOINT)) return false;
    point.p[0] = item->resval.rpoint[0];
    point.p[1] = item->resval.rpoint[1];
    point.p[2] = item->restype == RT3DPOINT ? item->resval.rpoint[2] : 0.0;
    return true;
}

// Reads `count` reals from item on and moves item past them; false at a break.
bool ReadReals(const resbuf*& item, double* values, int count) {
    for (int k = 0; k < count; ++k, item = item->rbnext) {
        if (!item || item->restype != RTREAL) return false;
        values[k] = item->resval.rreal;
    }
    return true;
}

std::vector<SegmentShape> ReadSegments(const resbuf* item) {
    std::vector<SegmentShape> shapes;
    SegmentShape s;
    while (ReadPoint(item, s.a) && ReadPoint(item->rbnext, s.b)) {
        shapes.push_back(s);
        item = item->rbnext->rbnext;
    }
    return shapes;
}

std::vector<CircleShape> ReadCircles(const resbuf* item) {
    std::vector<CircleShape> shapes;
    CircleShape c;
    while (ReadPoint(item, c.centre)) {
        item = item->rbnext;
        if (!ReadReals(item, &c.radius, 1)) break;
        shapes.push_back(c);
    }
    return shapes;
}

std::vector<ArcShape> ReadArcs(const resbuf* item) {
    std::vector<ArcShape> shapes;
    ArcShape a;
    while (ReadPoint(item, a.centre)) {
        double values[3];
        item = item->rbnext;
        if (!ReadReals(item, values, 3)) break;
        a.radius = values[0];
        a.start = values[1];
        a.end = values[2];
        shapes.push_back(a);
    }
    return shapes;
}

// Bounded intersection of p1-p2 with a-b in the plane of p1.
bool SegmentsMeet(const ads_point p1, const ads_point p2, const ads_point a, const ads_point b, KitPoint& hit) {
    ads_point q2 = {p2[0], p2[1], p1[2]};
    ads_point qa = {a[0], a[1], p1[2]};
    ads_point qb = {b[0], b[1], p1[2]};
    return acdbInters(p1, q2, qa, qb, 1, hit.p) == RTNORM;
}

void TakePoints(resbuf* chain, KitPoints& into) {
    KitPoints points = lispkit::PointsFromChain(chain);
    into.insert(into.end(), points.begin(), points.end());
    if (chain) acutRelRb(chain);
}

resbuf* SortedAlongSegment(const ads_point p1, const KitPoints& points) {
    if (points.empty()) return nullptr;
    SetSortReferencePoint(p1);
    return SortResbufsByKey(lispkit::PointsToChain(points), DistanceFromSortPoint);
}

resbuf* SortedAround(const ads_point centre, double radius, double baseAngle, const KitPoints& points) {
    if (points.empty()) return nullptr;
    SetSortCentreAndBase(centre, baseAngle);
    ads_point reference;
    acutPolar(centre, baseAngle, radius, reference);
    SetSortReferencePoint(reference);
    return SortResbufsByKey(lispkit::PointsToChain(points), AngleFromSortBase);
}

resbuf* SegmentWithShapes(const ads_point p1, const ads_point p2, const resbuf* segments, const resbuf* circles,
                          const resbuf* arcs, bool loose) {
    KitPoints points;
    for (const SegmentShape& s : ReadSegments(segments)) {
        KitPoint hit;
        if (SegmentsMeet(p1, p2, s.a.p, s.b.p, hit)) {
            points.push_back(hit);
            continue;
        }
        if (!loose) continue;
        KitPoint longA, longB;
        acutPolar(s.b.p, acutAngle(s.a.p, s.b.p), 100.0, longB.p);
        acutPolar(s.a.p, acutAngle(s.b.p, s.a.p), 100.0, longA.p);
        if (SegmentsMeet(p1, p2, longA.p, longB.p, hit) && (Coincide(hit.p, s.a.p) || Coincide(hit.p, s.b.p)))
            points.push_back(hit);
    }
    for (const CircleShape& c : ReadCircles(circles))
        TakePoints(IntersectSegmentCircle(p1, p2, c.centre.p, c.radius), points);
    for (const ArcShape& a : ReadArcs(arcs))
        TakePoints(IntersectSegmentArc(p1, p2, a.centre.p, a.radius, a.start, a.end), points);
    return SortedAlongSegment(p1, points);
}

struct VertexHit {
    KitPoint at;
    int side = 0;
};

resbuf* BoundaryCrossings(const ads_point p1, const ads_point p2, const resbuf* segments, const resbuf* circles,
                          const resbuf* arcs, bool tangentsCount) {
    KitPoints crossings;
    std::vector<VertexHit> hits;
    for (const SegmentShape& s : ReadSegments(segments)) {
        KitPoint hit;
        if (!SegmentsMeet(p1, p2, s.a.p, s.b.p, hit)) continue;
        if (Coincide(hit.p, s.a.p)) hits.push_back({hit, SideOfLine(p1, p2, s.a.p, s.b.p)});
        else if (Coincide(hit.p, s.b.p)) hits.push_back({hit, SideOfLine(p1, p2, s.b.p, s.a.p)});
        else crossings.push_back(hit);
    }
    for (const CircleShape& c : ReadCircles(circles)) {
        TakePoints(tangentsCount ? IntersectSegmentCircle(p1, p2, c.centre.p, c.radius)
                                 : SegmentCircleCrossings(p1, p2, c.centre.p, c.radius),
                   crossings);
    }
    for (const ArcShape& a : ReadArcs(arcs)) {
        // The points one radius into the arc from its two ends give the arc's direction there.
        ads_point start, intoFromStart, end, intoFromEnd;
        acutPolar(a.centre.p, a.start, a.radius, start);
        acutPolar(start, a.start + kPi / 2, a.radius, intoFromStart);
        acutPolar(a.centre.p, a.end, a.radius, end);
        acutPolar(end, a.end - kPi / 2, a.radius, intoFromEnd);
        KitPoints points;
        TakePoints(tangentsCount ? IntersectSegmentArc(p1, p2, a.centre.p, a.radius, a.start, a.end)
                                 : SegmentArcCrossings(p1, p2, a.centre.p, a.radius, a.start, a.end),
                   points);
        for (const KitPoint& point : points) {
            if (Coincide(point.p, start)) hits.push_back({point, SideOfLine(p1, p2, start, intoFromStart)});
            else if (Coincide(point.p, end)) hits.push_back({point, SideOfLine(p1, p2, end, intoFromEnd)});
            else crossings.push_back(point);
        }
    }

    // Two boundary pieces meeting at a vertex on the segment: a crossing when they leave
    // on opposite sides, a mere touch when on the same side.
    std::vector<bool> paired(hits.size(), false);
    for (size_t i = 0; i < hits.size(); ++i) {
        if (paired[i]) continue;
        for (size_t j = 0; j < hits.size(); ++j) {
            if (j == i || paired[j] || !Coincide(hits[i].at.p, hits[j].at.p)) continue;
            paired[i] = paired[j] = true;
            if (hits[i].side != hits[j].side) crossings.push_back(hits[i].at);
            break;
        }
    }
    // The ends of boundary pieces lying along the segment, taken in pairs along it.
    std::vector<VertexHit> alone;
    for (size_t i = 0; i < hits.size(); ++i)
        if (!paired[i]) alone.push_back(hits[i]);
    for (bool exchanged = true; exchanged;) {
        exchanged = false;
        for (size_t i = 0; i + 1 < alone.size(); ++i) {
            double a = acutDistance(p1, alone[i].at.p);
            double b = acutDistance(p1, alone[i + 1].at.p);
            if (a > b && a - b >= 1e-4) {
                std::swap(alone[i], alone[i + 1]);
                exchanged = true;
            }
        }
    }
    for (size_t i = 0; i + 1 < alone.size(); i += 2) {
        const VertexHit& q1 = alone[i];
        const VertexHit& q2 = alone[i + 1];
        crossings.push_back(q1.at);
        if (q1.side != q2.side) crossings.push_back(q1.at);
        crossings.push_back(q2.at);
    }
    return SortedAlongSegment(p1, crossings);
}

}  // namespace

resbuf* IntersectSegmentWithShapes(const ads_point p1, const ads_point p2, const resbuf* segments,
                                   const resbuf* circles, const resbuf* arcs) {
    return SegmentWithShapes(p1, p2, segments, circles, arcs, false);
}

resbuf* IntersectSegmentWithShapesLoose(const ads_point p1, const ads_point p2, const resbuf* segments,
                                        const resbuf* circles, const resbuf* arcs) {
    return SegmentWithShapes(p1, p2, segments, circles, arcs, true);
}

resbuf* SegmentBoundaryCrossings(const ads_point p1, const ads_point p2, const resbuf* segments,
                                 const resbuf* circles, const resbuf* arcs) {
    return BoundaryCrossings(p1, p2, segments, circles, arcs, true);
}

resbuf* SegmentBoundaryCrossingsNoTangent(const ads_point p1, const ads_point p2, const resbuf* segments,
                                          const resbuf* circles, const resbuf* arcs) {
    return BoundaryCrossings(p1, p2, segments, circles, arcs, false);
}

resbuf* IntersectArcWithShapes(const ads_point centre, double radius, double startAngle, double endAngle,
                               const resbuf* segments, const resbuf* circles, const resbuf* arcs) {
    KitPoints points;
    for (const SegmentShape& s : ReadSegments(segments))
        TakePoints(IntersectSegmentArc(s.a.p, s.b.p, centre, radius, startAngle, endAngle), points);
    for (const CircleShape& c : ReadCircles(circles))
        TakePoints(IntersectCircleArc(c.centre.p, c.radius, centre, radius, startAngle, endAngle), points);
    for (const ArcShape& a : ReadArcs(arcs))
        TakePoints(IntersectArcs(centre, radius, startAngle, endAngle, a.centre.p, a.radius, a.start, a.end), points);
    return SortedAround(centre, radius, startAngle, points);
}

resbuf* IntersectCircleWithShapes(const ads_point centre, double radius, const resbuf* segments,
                                  const resbuf* circles, const resbuf* arcs) {
    KitPoints points;
    for (const SegmentShape& s : ReadSegments(segments))
        TakePoints(IntersectSegmentCircle(s.a.p, s.b.p, centre, radius), points);
    for (const CircleShape& c : ReadCircles(circles))
        TakePoints(IntersectCircles(centre, radius, c.centre.p, c.radius), points);
    for (const ArcShape& a : ReadArcs(arcs))
        TakePoints(IntersectCircleArc(centre, radius, a.centre.p, a.radius, a.start, a.end), points);
    return SortedAround(centre, radius, 0.0, points);
}
