// Straight 2D curves: closest points, parameters and intersections.
#include "ge/linear_ent2d.h"

#include <algorithm>
#include <cmath>

// Does the arithmetic for straight 2D curves stored as a base point and an unnormalised vector.
// Positions are parameters, multiples of that vector, worked out first as if the line had no ends.
// The virtual isParamOn() and clampParam() then apply the limits of a segment or leave a line
// unbounded.
const AcGeLine2d AcGeLine2d::kXAxis(AcGePoint2d::kOrigin, AcGeVector2d::kXAxis);
const AcGeLine2d AcGeLine2d::kYAxis(AcGePoint2d::kOrigin, AcGeVector2d::kYAxis);

namespace {
double cross(const AcGeVector2d& a, const AcGeVector2d& b) { return a.x * b.y - a.y * b.x; }
}  // namespace

double AcGeLinearEnt2d::paramOf(const AcGePoint2d& point) const {
    const double lenSq = vector_.lengthSqrd();
    // A zero vector yields 0, so closestPointTo() falls back to the base point instead of dividing
    // by zero.
    return lenSq > 0.0 ? (point - point_).dotProduct(vector_) / lenSq : 0.0;
}

AcGePoint2d AcGeLinearEnt2d::closestPointTo(const AcGePoint2d& point, const AcGeTol&) const {
    return evalPoint(clampParam(paramOf(point)));
}

bool AcGeLinearEnt2d::intersectWith(const AcGeLinearEnt2d& other, AcGePoint2d& intPt, const AcGeTol& tol) const {
    const AcGeVector2d& d1 = vector_;
    const AcGeVector2d& d2 = other.vector_;
    if (d1.isZeroLength(tol) || d2.isZeroLength(tol)) return false;
    const double den = cross(d1, d2);
    if (std::fabs(den) <= tol.equalVector() * d1.length() * d2.length()) return false;  // parallel
    const AcGeVector2d w = other.point_ - point_;
    // Crossing the line equation with one vector removes that vector's unknown. For (0,0)-(4,4)
    // and (0,4)-(4,0), den is -32 and both numerators are -16, so s = t = 0.5 and the point is
    // (2,2).
    const double s = cross(w, d2) / den;
    const double t = cross(w, d1) / den;
    if (!isParamOn(s, tol) || !other.isParamOn(t, tol)) return false;
    intPt = evalPoint(s);
    return true;
}

bool AcGeLinearEnt2d::isParallelTo(const AcGeLinearEnt2d& other, const AcGeTol& tol) const {
    return vector_.isParallelTo(other.vector_, tol);
}

bool AcGeLinearEnt2d::isColinearTo(const AcGeLinearEnt2d& other, const AcGeTol& tol) const {
    if (!isParallelTo(other, tol)) return false;
    return AcGeLine2d(point_, vector_).isOn(other.point_, tol);
}

AcGeLine2d& AcGeLine2d::set(const AcGePoint2d& point, const AcGeVector2d& direction) {
    point_ = point;
    vector_ = direction;
    return *this;
}

AcGeLineSeg2d& AcGeLineSeg2d::set(const AcGePoint2d& start, const AcGePoint2d& end) {
    point_ = start;
    vector_ = end - start;
    return *this;
}

bool AcGeLineSeg2d::isParamOn(double param, const AcGeTol& tol) const {
    const double len = vector_.length();
    if (len == 0.0) return true;
    // The tolerance is a distance but parameters count lengths, so a segment 10 long with 1e-10
    // gets 1e-11 of slack.
    const double slack = tol.equalPoint() / len;
    return param >= -slack && param <= 1.0 + slack;
}

double AcGeLineSeg2d::clampParam(double param) const { return std::clamp(param, 0.0, 1.0); }
