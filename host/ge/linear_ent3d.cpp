// Straight 3D curves: closest points, parameters and intersections.
#include "ge/linear_ent3d.h"

#include <algorithm>
#include <cmath>

#include "ge/matrix3d.h"

// Does the arithmetic for straight 3D curves, stored as a base point and an unnormalised vector.
// Intersection first rules out parallel directions, then lines that pass too far apart, and only
// then solves for a parameter on each entity. The isParamOn() and clampParam() overrides bring in
// the ends of a segment last.
const AcGeLine3d AcGeLine3d::kXAxis(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis);
const AcGeLine3d AcGeLine3d::kYAxis(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis);
const AcGeLine3d AcGeLine3d::kZAxis(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis);

double AcGeLinearEnt3d::paramOf(const AcGePoint3d& point) const {
    const double lenSq = vector_.lengthSqrd();
    return lenSq > 0.0 ? (point - point_).dotProduct(vector_) / lenSq : 0.0;
}

AcGePoint3d AcGeLinearEnt3d::closestPointTo(const AcGePoint3d& point, const AcGeTol&) const {
    return evalPoint(clampParam(paramOf(point)));
}

AcGeLinearEnt3d& AcGeLinearEnt3d::transformBy(const AcGeMatrix3d& m) {
    // The end has to be computed before point_ is transformed in place, or it would start from the
    // moved base. Taking the difference afterwards cancels any translation: moving (0,0,0)-(1,0,0)
    // by (5,0,0) gives the ends 5 and 6 and leaves the vector at (1,0,0).
    const AcGePoint3d end = (point_ + vector_).transformBy(m);
    point_.transformBy(m);
    vector_ = end - point_;
    return *this;
}

bool AcGeLinearEnt3d::intersectWith(const AcGeLinearEnt3d& other, AcGePoint3d& intPt, const AcGeTol& tol) const {
    const AcGeVector3d& d1 = vector_;
    const AcGeVector3d& d2 = other.vector_;
    if (d1.isZeroLength(tol) || d2.isZeroLength(tol)) return false;
    // With unit inputs the length of this product is the sine of the angle, so the parallel test
    // does not depend on how long the vectors are.
    const AcGeVector3d normal = d1.normal().crossProduct(d2.normal());
    if (normal.length() <= tol.equalVector()) return false;  // parallel or colinear
    const AcGeVector3d w = point_ - other.point_;
    // The distance between the two lines, measured along their common normal: exactly 0
    // for lines in one coordinate plane, whatever the size of the coordinates.
    if (std::fabs(w.dotProduct(normal.normal())) > tol.equalPoint()) return false;
    const double a = d1.dotProduct(d1), b = d1.dotProduct(d2), c = d2.dotProduct(d2);
    const double d = d1.dotProduct(w), e = d2.dotProduct(w);
    const double den = a * c - b * b;
    // These are the parameters of the closest approach; den is nonzero because parallel directions
    // have already returned. For (0,0,0)+s(1,1,0) and (0,4,0)+t(1,-1,0), w is (0,-4,0), den is 4
    // and s = t = 2, giving (2,2,0).
    const double s = (b * e - c * d) / den;
    const double t = (a * e - b * d) / den;
    if (!isParamOn(s, tol) || !other.isParamOn(t, tol)) return false;
    // The point lies on this entity and may be off the other by up to the point tolerance.
    intPt = evalPoint(s);
    return true;
}

bool AcGeLinearEnt3d::isParallelTo(const AcGeLinearEnt3d& other, const AcGeTol& tol) const {
    return vector_.isParallelTo(other.vector_, tol);
}

bool AcGeLinearEnt3d::isPerpendicularTo(const AcGeLinearEnt3d& other, const AcGeTol& tol) const {
    return vector_.isPerpendicularTo(other.vector_, tol);
}

bool AcGeLinearEnt3d::isColinearTo(const AcGeLinearEnt3d& other, const AcGeTol& tol) const {
    if (!isParallelTo(other, tol)) return false;
    // An unbounded line is used so that the ends of a segment do not limit the test.
    const AcGeLine3d line(point_, vector_);
    return line.isOn(other.point_, tol);
}

AcGeLine3d& AcGeLine3d::set(const AcGePoint3d& point, const AcGeVector3d& direction) {
    point_ = point;
    vector_ = direction;
    return *this;
}

AcGeLineSeg3d& AcGeLineSeg3d::set(const AcGePoint3d& start, const AcGePoint3d& end) {
    point_ = start;
    vector_ = end - start;
    return *this;
}

bool AcGeLineSeg3d::isParamOn(double param, const AcGeTol& tol) const {
    const double len = vector_.length();
    if (len == 0.0) return true;
    const double slack = tol.equalPoint() / len;
    return param >= -slack && param <= 1.0 + slack;
}

double AcGeLineSeg3d::clampParam(double param) const { return std::clamp(param, 0.0, 1.0); }
