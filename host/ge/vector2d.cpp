// AcGeVector2d and AcGePoint2d operations that need more than one line.
#include "ge/point2d.h"
#include "ge/vector2d.h"

#include <cmath>
#include <numbers>

// Supplies the 2D vector and point operations built on square roots and trigonometry. Angles come
// from atan2, and tests of direction normalise both vectors first so that their lengths do not
// matter. Points rotate and scale through their offset from a base point.
const AcGeVector2d AcGeVector2d::kIdentity(0.0, 0.0);
const AcGeVector2d AcGeVector2d::kXAxis(1.0, 0.0);
const AcGeVector2d AcGeVector2d::kYAxis(0.0, 1.0);
const AcGePoint2d AcGePoint2d::kOrigin(0.0, 0.0);

namespace {
// Folds an angle from atan2 into [0, 2pi).
double fullTurn(double a) {
    if (a < 0.0) a += 2.0 * std::numbers::pi;
    // Adding 2pi to a tiny negative angle such as -1e-17 rounds to 2pi itself, which lies outside
    // the range, so it becomes 0.
    return a >= 2.0 * std::numbers::pi ? 0.0 : a;
}
}  // namespace

double AcGeVector2d::length() const { return std::sqrt(lengthSqrd()); }

AcGeVector2d AcGeVector2d::normal(const AcGeTol& tol) const {
    AcGeVector2d v(*this);
    return v.normalize(tol);
}

AcGeVector2d& AcGeVector2d::normalize(const AcGeTol& tol) {
    const double len = length();
    if (len <= tol.equalVector()) return *this;
    return *this /= len;
}

bool AcGeVector2d::isZeroLength(const AcGeTol& tol) const { return length() <= tol.equalVector(); }

double AcGeVector2d::angle() const { return fullTurn(std::atan2(y, x)); }

double AcGeVector2d::angleTo(const AcGeVector2d& v) const {
    // The cross product carries the turning sense and fabs drops it: from (1, 0) to (0, -1),
    // atan2(-1, 0) is -pi/2 and the result pi/2.
    return std::fabs(std::atan2(x * v.y - y * v.x, dotProduct(v)));
}

AcGeVector2d& AcGeVector2d::rotateBy(double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    return set(x * c - y * s, x * s + y * c);
}

bool AcGeVector2d::isEqualTo(const AcGeVector2d& v, const AcGeTol& tol) const {
    return (*this - v).length() <= tol.equalVector();
}

bool AcGeVector2d::isParallelTo(const AcGeVector2d& v, const AcGeTol& tol) const {
    const AcGeVector2d a = normal(tol), b = v.normal(tol);
    // normal() returns a too short vector unchanged, so it is caught here; it counts as parallel
    // to nothing.
    if (a.isZeroLength(tol) || b.isZeroLength(tol)) return false;
    // For unit vectors the cross product is the sine of the angle, near 0 for equal and for
    // opposite directions.
    return std::fabs(a.x * b.y - a.y * b.x) <= tol.equalVector();
}

AcGePoint2d& AcGePoint2d::rotateBy(double angle, const AcGePoint2d& wrtPoint) {
    return *this = wrtPoint + (*this - wrtPoint).rotateBy(angle);
}

AcGePoint2d& AcGePoint2d::scaleBy(double factor, const AcGePoint2d& wrtPoint) {
    return *this = wrtPoint + (*this - wrtPoint) * factor;
}
