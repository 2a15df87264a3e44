// CircleFrom3Points: the bisectors of p1p2 and p2p3 as unbounded lines, intersected.
#include "annocore/entity/three_point_circle.h"

#include <cmath>
#include <numbers>

#include "ads/conversions.h"
#include "db/entlist/entity_lists.h"

namespace {

// This limit is an absolute distance and does not scale with the size of the circle.
constexpr double kCoincident = 1e-10;

void ToAds(const AcGePoint3d& p, ads_point out) {
    out[0] = p.x;
    out[1] = p.y;
    out[2] = p.z;
}

// The middle of from-to and a second point of its perpendicular bisector.
void Bisector(const ads_point from, const ads_point to, ads_point middle, ads_point across) {
    // For a side from (0,0) to (4,0) the angle is 0 and half is 2, so middle becomes (2,0) and
    // across (2,2).
    const double angle = acutAngle(from, to);
    const double half = acutDistance(from, to) / 2;
    acutPolar(from, angle, half, middle);
    acutPolar(middle, angle + std::numbers::pi / 2, half, across);
}

}  // namespace

int CircleFrom3Points(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3, AcGePoint3d& centre,
                      double& radius) {
    ads_point a, b, c;
    ToAds(p1, a);
    ToAds(p2, b);
    ToAds(p3, c);
    // Coinciding neighbours would give a bisector whose two points are the same, which has no
    // direction; with p1 on p3 both bisectors would be one line.
    if (acutDistance(a, b) < kCoincident || acutDistance(b, c) < kCoincident || acutDistance(a, c) < kCoincident)
        return 0;
    ads_point m1, e1, m2, e2, found;
    Bisector(a, b, m1, e1);
    Bisector(b, c, m2, e2);
    // The 0 makes acdbInters extend both lines without end, since the centre need not lie on the
    // short pieces built above. Points on one line give parallel bisectors, which do not meet, and
    // the return comes before any output is written.
    if (acdbInters(m1, e1, m2, e2, 0, found) != RTNORM) return 0;
    centre.set(found[0], found[1], found[2]);
    radius = acutDistance(a, found);
    return 1;
}
