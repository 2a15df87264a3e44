// Distances, feet, snapping, line intersections and sorting of points.
#include "annocore/frame/plane_points.h"

#include <numbers>

#include "ads/conversions.h"
#include "annocore/frame/plane_angles.h"
#include "db/entities/line.h"
#include "db/entlist/entity_lists.h"

namespace {

constexpr double kPi = std::numbers::pi;

void toAds(const AcGePoint3d& p, ads_point out) {
    out[0] = p.x;
    out[1] = p.y;
    out[2] = p.z;
}

bool before(const AcGePoint3d& p, const AcGePoint3d& q, int mode) {
    if (mode == 0) return q.x < p.x;
    if (mode == 1) return q.y < p.y;
    return q.y < p.y || (q.y == p.y && q.x < p.x);
}

}  // namespace

double PointDistance(const AcGePoint3d& p, const AcGePoint3d& q) { return p.distanceTo(q); }

void PolarPoint(const AcGePoint3d& base, double angle, double distance, AcGePoint3d& out) {
    ads_point from;
    ads_point to;
    toAds(base, from);
    acutPolar(from, angle, distance, to);
    out.set(to[0], to[1], to[2]);
}

void PerpendicularFoot(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& p, AcGePoint3d& out) {
    ads_point pa;
    ads_point pb;
    ads_point pp;
    toAds(a, pa);
    toAds(b, pb);
    toAds(p, pp);
    if (acutDistance(pa, pb) == 0) {
        out = a;
        return;
    }
    ads_point pq;
    acutPolar(pp, acutAngle(pa, pb) + kPi / 2, GetViewSize(), pq);
    ads_point foot;
    if (acdbInters(pa, pb, pp, pq, 0, foot) == RTNORM) out.set(foot[0], foot[1], foot[2]);
}

double DistanceToLine(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& p) {
    AcGePoint3d foot;
    PerpendicularFoot(a, b, p, foot);
    ads_point pp;
    ads_point pf;
    toAds(p, pp);
    toAds(foot, pf);
    return acutDistance(pp, pf);
}

void SnapOrthogonal(const AcGePoint3d& p, AcGePoint3d& q) {
    const double theta = AngleOf(p, q);
    const bool vertical = (theta >= 0.7853981633974483 && theta < 2.356194490192345) ||
                          (theta >= 3.9269908169872414 && theta < 5.497787143782138);
    if (vertical) {
        q.x = p.x;
    } else {
        q.y = p.y;
    }
}

void IntersectLines(const AcDbLine* line1, const AcDbLine* line2, AcGePoint3dArray& points) {
    const AcGePoint3d s1 = line1->startPoint();
    const AcGePoint3d e1 = line1->endPoint();
    if (DistanceToLine(s1, e1, line2->startPoint()) == 0 && DistanceToLine(s1, e1, line2->endPoint()) == 0) {
        points.append(s1);
        points.append(e1);
        return;
    }
    line1->intersectWith(line2, AcDb::kExtendArg, points, 0, 0);
}

int SwapPointsIfBefore(AcGePoint3d& p, AcGePoint3d& q, int mode) {
    if (!before(p, q, mode)) return 0;
    std::swap(p, q);
    return 1;
}

void SortPoints(AcGePoint3dArray& points, int mode) {
    const int n = points.length();
    for (int i = 0; i + 1 < n; ++i)
        for (int j = i + 1; j < n; ++j) SwapPointsIfBefore(points[i], points[j], mode);
}
