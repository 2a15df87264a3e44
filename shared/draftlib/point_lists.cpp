// Arc, bulge and Bezier point lists, polyline offsets and convex clipping.
#include "draftlib/point_lists.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "draftlib/lines_and_arcs.h"
#include "draftlib/plane_vectors.h"
#include "draftlib/turn_direction.h"
#include "ge/linear_ent3d.h"

namespace {

constexpr double kShort = 1e-6;

AcGeVector3d turned(AcGeVector3d v, double angle) { return v.rotateBy(angle, AcGeVector3d::kZAxis); }

// The mitred offset; `normalOf(i, d)` gives segment i's unit normal.
template <class Normal>
void offsetPolyline(AcGePoint3dArray& points, const AcGePoint3dArray& p, double w, Normal normalOf) {
    points.removeAll();
    int n = p.length();
    if (n < 2) return;
    AcGeLine3d current;
    AcGeVector3d lastNormal;
    for (int i = 0; i + 1 < n; ++i) {
        AcGeVector3d d;
        GetUnitVector3d(d, p[i], p[i + 1]);
        lastNormal = normalOf(i, d);
        AcGePoint3d q = p[i] + lastNormal * w;
        AcGeLine3d line(q, d);
        if (i > 0) {
            AcGePoint3d meet;
            if (line.intersectWith(current, meet)) q = meet;
        }
        points.append(q);
        current = AcGeLine3d(q, d);
    }
    points.append(p[n - 1] + lastNormal * w);
}

double binomial(int m, int i) {
    double c = 1;
    for (int k = 1; k <= i; ++k) c = c * (m - i + k) / k;
    return c;
}

bool cubicReady(const AcGePoint3dArray& controls, int n) { return controls.length() == 4 && n > 0; }

// The crossings of segment a-b with the polygon's edges, at most `limit`.
std::vector<AcGePoint3d> crossingsOf(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3dArray& polygon,
                                     int limit) {
    std::vector<AcGePoint3d> found;
    if (limit <= 0 || a.distanceTo(b) < kShort) return found;
    AcGeLine3d segment(a, b);
    int n = polygon.length();
    for (int i = 0; i < n && static_cast<int>(found.size()) < limit; ++i) {
        const AcGePoint3d& e1 = polygon[i];
        const AcGePoint3d& e2 = polygon[(i + 1) % n];
        if (e1.distanceTo(e2) < kShort) continue;
        AcGePoint3d x;
        if (!segment.intersectWith(AcGeLine3d(e1, e2), x)) continue;
        bool onSegment = std::fabs(a.distanceTo(x) + x.distanceTo(b) - a.distanceTo(b)) < kShort;
        bool onEdge = std::fabs(e1.distanceTo(x) + x.distanceTo(e2) - e1.distanceTo(e2)) < kShort;
        if (onSegment && onEdge) found.push_back(x);
    }
    return found;
}

}  // namespace

void ArcToPoints(AcGePoint3dArray& points, const AcGePoint3d& centre, double radius, double startAngle,
                 double endAngle, double step) {
    points.removeAll();
    double sweep = GetAngleDelta(startAngle, endAngle);
    long long k = static_cast<long long>(sweep * radius / step);
    if (k >= 0) {
        long long n = k == 0 ? 16 : k;
        double delta = sweep / static_cast<double>(n);
        for (long long j = 0; j < n; ++j) {
            AcGePoint3d p;
            points.append(GetPolarPoint(p, centre, startAngle + static_cast<double>(j) * delta, radius));
        }
    }
    AcGePoint3d last;
    points.append(GetPolarPoint(last, centre, endAngle, radius));
}

void ArcToPoints3P(AcGePoint3dArray& points, const AcGePoint3d& centre, const AcGePoint3d& start,
                   const AcGePoint3d& end, double step) {
    ArcToPoints(points, centre, centre.distanceTo(start), GetAngle(centre, start), GetAngle(centre, end), step);
}

void BulgePolylineToPoints(AcGePoint3dArray& points, AcGePoint3dArray vertices, AcGePoint3dArray carriers,
                           double step) {
    points.removeAll();
    for (int i = 0; i + 1 < vertices.length() && i + 1 < carriers.length(); ++i) {
        double bulge = carriers[i].x;
        if (bulge == 0) {
            points.append(vertices[i]);
            continue;
        }
        AcGePoint3d centre, s, e;
        GetBulgeArcCenter(vertices[i], vertices[i + 1], bulge, centre, s, e);
        double r = centre.distanceTo(s);
        double a1 = GetAngle(centre, s), a2 = GetAngle(centre, e);
        double chord = step >= 0 ? step : GetAngleDelta(a1, a2) * r / (2 * std::numbers::pi);
        AcGePoint3dArray arc;
        ArcToPoints(arc, centre, r, a1, a2, chord);
        if (s.distanceTo(vertices[i]) > 1.0) arc.reverse();
        points.append(arc);
    }
    if (!vertices.isEmpty()) points.append(vertices.last());
}

void OffsetPolylineToSide(AcGePoint3dArray& points, AcGePoint3dArray vertices, double distance,
                          const AcGePoint3d& side) {
    if (vertices.length() < 2) {
        points.removeAll();
        return;
    }
    double sigma = GetSignedArea2x(vertices[0], vertices[1], side);
    double quarter = sigma > 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
    offsetPolyline(points, vertices, distance, [&](int, const AcGeVector3d& d) { return turned(d, quarter); });
}

void OffsetPolylineToward(AcGePoint3dArray& points, AcGePoint3dArray vertices, double distance,
                          const AcGePoint3d& side) {
    offsetPolyline(points, vertices, distance, [&](int i, const AcGeVector3d& d) {
        AcGePoint3d onLine = AcGeLine3d(vertices[i], d).closestPointTo(side);
        AcGeVector3d towards;
        GetUnitVector3d(towards, onLine, side);
        return towards;
    });
}

AcGePoint3d& GetBezierPoint(AcGePoint3d& point, AcGePoint3dArray controls, double t) {
    point.set(0, 0, 0);
    int m = controls.length() - 1;
    for (int i = 0; i <= m; ++i) {
        double weight = binomial(m, i) * std::pow(1 - t, m - i) * std::pow(t, i);
        point += controls[i].asVector() * weight;
    }
    return point;
}

void BezierToPoints(AcGePoint3dArray& points, AcGePoint3dArray controls, int n) {
    points.removeAll();
    if (n <= 0) n = 10;
    for (int i = 0; i < n; ++i) {
        AcGePoint3d p;
        points.append(GetBezierPoint(p, controls, static_cast<double>(i) / n));
    }
    if (!controls.isEmpty()) points.append(controls.last());
}

void CubicBezierByPowers(AcGePoint3dArray& points, AcGePoint3dArray controls, int n) {
    points.removeAll();
    if (!cubicReady(controls, n)) return;
    AcGeVector3d a = controls[0].asVector();
    AcGeVector3d d = (controls[1] - controls[0]) * 3;
    AcGeVector3d e = (controls[2] - controls[1]) * 3 - d;
    AcGeVector3d f = controls[3] - controls[0] - d - e;
    for (int i = 0; i <= n; ++i) {
        double t = static_cast<double>(i) / n;
        AcGeVector3d p = f * (t * t * t) + e * (t * t) + d * t + a;
        points.append(AcGePoint3d(p.x, p.y, p.z));
    }
}

void CubicBezierByBernstein(AcGePoint3dArray& points, AcGePoint3dArray controls, int n) {
    points.removeAll();
    if (!cubicReady(controls, n)) return;
    for (int i = 0; i <= n; ++i) {
        double t = static_cast<double>(i) / n, u = 1 - t;
        AcGeVector3d p = controls[0].asVector() * (u * u * u) + controls[1].asVector() * (3 * t * u * u) +
                         controls[2].asVector() * (3 * t * t * u) + controls[3].asVector() * (t * t * t);
        points.append(AcGePoint3d(p.x, p.y, p.z));
    }
}

void CubicBezierByPowers4P(AcGePoint3dArray& points, const AcGePoint3d& p0, const AcGePoint3d& p1,
                           const AcGePoint3d& p2, const AcGePoint3d& p3, int n) {
    CubicBezierByPowers(points, AcGePoint3dArray{p0, p1, p2, p3}, n);
}

void CubicBezierByBernstein4P(AcGePoint3dArray& points, const AcGePoint3d& p0, const AcGePoint3d& p1,
                              const AcGePoint3d& p2, const AcGePoint3d& p3, int n) {
    CubicBezierByBernstein(points, AcGePoint3dArray{p0, p1, p2, p3}, n);
}

void ClipByConvexPolygon(AcGePoint3dArray polyline, AcGePoint3dArray polygon, AcGeIntArray& inside,
                         AcGePoint3dArray& crossings, AcGeIntArray& crossingIndices) {
    inside.removeAll();
    crossings.removeAll();
    crossingIndices.removeAll();
    int previous = -1;
    for (int c = 0; c < polyline.length(); ++c) {
        int d = IsInsideConvexPolygon(polyline[c], polygon);
        if (d == 1) {
            inside.append(c);
            if (c > 0 && previous == 0) {
                std::vector<AcGePoint3d> found = crossingsOf(polyline[c - 1], polyline[c], polygon, 1);
                if (!found.empty()) {
                    crossings.append(found[0]);
                    crossingIndices.append(c);
                }
            }
        } else if (c > 0) {
            int limit = previous == 1 ? 1 : previous == 0 ? 2 : 0;
            std::vector<AcGePoint3d> found = crossingsOf(polyline[c - 1], polyline[c], polygon, limit);
            if (found.size() == 2 && found[0].distanceTo(polyline[c]) < found[1].distanceTo(polyline[c]))
                std::swap(found[0], found[1]);
            for (const AcGePoint3d& x : found) {
                crossings.append(x);
                crossingIndices.append(c);
            }
        }
        previous = d;
    }
}
