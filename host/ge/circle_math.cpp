// Planar circle computations.
#include "ge/circle_math.h"

#include <cmath>
#include <numbers>

namespace ge_circle {

namespace {
// Stateless helpers for angles and for full circles in the plane. The intersection functions
// return how many results they wrote, and leave it to the caller to test those against an arc's
// sweep or a segment's ends.
constexpr double kTwoPi = 2.0 * std::numbers::pi;
double cross(const AcGeVector2d& a, const AcGeVector2d& b) { return a.x * b.y - a.y * b.x; }
}  // namespace

double foldAngle(double angle) {
    double a = std::fmod(angle, kTwoPi);
    // fmod keeps the sign of its argument, so -pi/2 becomes 3pi/2 here.
    if (a < 0.0) a += kTwoPi;
    // Adding 2pi to a tiny negative angle can round to 2pi itself; mapping that to 0 keeps the
    // result below 2pi.
    return a >= kTwoPi ? 0.0 : a;
}

bool angleOnSweep(double angle, double start, double sweep, double slack) {
    if (sweep >= kTwoPi - slack) return true;
    const double offset = foldAngle(angle - start);
    // An angle just before the start folds to almost 2pi, hence the second test. With start 0,
    // sweep pi and slack 0.01, -0.005 passes and 4 does not.
    return offset <= sweep + slack || offset >= kTwoPi - slack;
}

bool circleThrough3Points(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c,
                          AcGePoint2d& center, double& radius, const AcGeTol& tol) {
    if (a.isEqualTo(b, tol) || b.isEqualTo(c, tol) || a.isEqualTo(c, tol)) return false;
    // Relative to a: the centre x satisfies 2 x.ab = |ab|^2 and 2 x.ac = |ac|^2.
    const AcGeVector2d ab = b - a, ac = c - a;
    const double den = 2.0 * cross(ab, ac);
    if (std::fabs(den) <= 2.0 * tol.equalVector() * ab.length() * ac.length()) return false;
    const double abSq = ab.lengthSqrd(), acSq = ac.lengthSqrd();
    // For (0,0), (1,1), (2,0): den is -4, the squares are 2 and 4, and the offset is (1,0).
    const AcGeVector2d offset((ac.y * abSq - ab.y * acSq) / den, (ab.x * acSq - ac.x * abSq) / den);
    center = a + offset;
    radius = offset.length();
    return true;
}

int lineCircleParams(const AcGePoint2d& origin, const AcGeVector2d& vector, const AcGePoint2d& center,
                     double radius, double params[2], const AcGeTol& tol) {
    const double lenSq = vector.lengthSqrd();
    if (lenSq == 0.0) return 0;
    const double footParam = (center - origin).dotProduct(vector) / lenSq;
    const AcGePoint2d foot = origin + vector * footParam;
    const double dist = foot.distanceTo(center);
    if (dist > radius + tol.equalPoint()) return 0;
    if (dist >= radius - tol.equalPoint()) {
        params[0] = footParam;
        return 1;
    }
    // Parameters count in multiples of the vector, hence the division by its length. From (-9,3)
    // along (1,0) with radius 5 about the origin, the foot is 9 and half is 4, giving 5 and 13.
    const double half = std::sqrt(radius * radius - dist * dist) / std::sqrt(lenSq);
    params[0] = footParam - half;
    params[1] = footParam + half;
    return 2;
}

int circleCirclePoints(const AcGePoint2d& c1, double r1, const AcGePoint2d& c2, double r2,
                       AcGePoint2d points[2], const AcGeTol& tol) {
    const AcGeVector2d between = c2 - c1;
    const double d = between.length();
    if (d <= tol.equalPoint()) return 0;
    if (d > r1 + r2 + tol.equalPoint() || d < std::fabs(r1 - r2) - tol.equalPoint()) return 0;
    const AcGeVector2d u = between / d;
    // Distance from c1 to the common chord: radii 5 and 5 at d = 8 give 4, and a half chord of 3.
    const double along = (d * d + r1 * r1 - r2 * r2) / (2.0 * d);
    // Can be slightly negative for circles that touch within tolerance, so it is tested before the
    // root is taken.
    const double hSq = r1 * r1 - along * along;
    const AcGePoint2d base = c1 + u * along;
    // Touching circles: the half chord is within the tolerance of zero.
    if (hSq <= 0.0 || std::sqrt(hSq) <= tol.equalPoint()) {
        points[0] = base;
        return 1;
    }
    const double h = std::sqrt(hSq);
    points[0] = base + u.perpVector() * h;
    points[1] = base - u.perpVector() * h;
    return 2;
}

}  // namespace ge_circle
