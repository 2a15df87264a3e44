// Operations of AcGeVector3d that need more than one line.
#include "ge/vector3d.h"

#include <cmath>
#include <numbers>

#include "ge/matrix3d.h"

// Supplies the 3D vector operations that need roots, trigonometry or a matrix. Most direction
// tests normalise both vectors and then compare a sine, a cosine or a difference with the vector
// tolerance. The signed angle builds on the unsigned one, and the copying variants run the
// in-place ones on a local copy.
const AcGeVector3d AcGeVector3d::kIdentity(0.0, 0.0, 0.0);
const AcGeVector3d AcGeVector3d::kXAxis(1.0, 0.0, 0.0);
const AcGeVector3d AcGeVector3d::kYAxis(0.0, 1.0, 0.0);
const AcGeVector3d AcGeVector3d::kZAxis(0.0, 0.0, 1.0);

double AcGeVector3d::length() const { return std::sqrt(lengthSqrd()); }

AcGeVector3d AcGeVector3d::normal(const AcGeTol& tol) const {
    AcGeVector3d v(*this);
    return v.normalize(tol);
}

AcGeVector3d& AcGeVector3d::normalize(const AcGeTol& tol) {
    const double len = length();
    // Besides skipping negligible vectors, this keeps the division below away from a zero length.
    if (len <= tol.equalVector()) return *this;
    return *this /= len;
}

bool AcGeVector3d::isZeroLength(const AcGeTol& tol) const { return length() <= tol.equalVector(); }

bool AcGeVector3d::isUnitLength(const AcGeTol& tol) const {
    return std::fabs(length() - 1.0) <= tol.equalVector();
}

double AcGeVector3d::angleTo(const AcGeVector3d& v) const {
    // atan2 of |a x b| and a.b stays accurate near 0 and pi, where acos does not.
    return std::atan2(crossProduct(v).length(), dotProduct(v));
}

double AcGeVector3d::angleTo(const AcGeVector3d& v, const AcGeVector3d& refVector) const {
    const double unsignedAngle = angleTo(v);
    // The cross product points against refVector when the short way round is clockwise, so the
    // long way is taken: from X to -Y about Z, pi/2 becomes 3pi/2. Opposite vectors with a zero
    // cross product keep pi.
    if (crossProduct(v).dotProduct(refVector) < 0.0) {
        const double a = 2.0 * std::numbers::pi - unsignedAngle;
        // With a tiny unsigned angle the subtraction can round to 2pi, which the half-open range
        // excludes.
        return a >= 2.0 * std::numbers::pi ? 0.0 : a;
    }
    return unsignedAngle;
}

AcGeVector3d& AcGeVector3d::rotateBy(double angle, const AcGeVector3d& axis) {
    const AcGeVector3d k = axis.normal();
    // The formula needs a unit axis. One too short to normalise gives no direction, so the vector
    // stays unrotated.
    if (k.isZeroLength()) return *this;
    // Rodrigues: v cos + (k x v) sin + k (k.v)(1 - cos).
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const AcGeVector3d v(*this);
    *this = v * c + k.crossProduct(v) * s + k * (k.dotProduct(v) * (1.0 - c));
    return *this;
}

AcGeVector3d AcGeVector3d::rotatedBy(double angle, const AcGeVector3d& axis) const {
    AcGeVector3d v(*this);
    return v.rotateBy(angle, axis);
}

AcGeVector3d AcGeVector3d::perpVector() const {
    const double limit = length() / 64.0;
    // Near the Z axis, Z x v would be very short, so Y is used instead. For (0.001, 0, 1) the
    // limit is about 0.0156 and the result (1, 0, -0.001). The result is not normalised, and a
    // zero vector gives a zero vector.
    if (std::fabs(x) < limit && std::fabs(y) < limit) return kYAxis.crossProduct(*this);
    return kZAxis.crossProduct(*this);
}

AcGeVector3d AcGeVector3d::orthoProject(const AcGeVector3d& planeNormal) const {
    const AcGeVector3d n = planeNormal.normal();
    return *this - n * dotProduct(n);
}

AcGeVector3d& AcGeVector3d::setToProduct(const AcGeMatrix3d& m, const AcGeVector3d& v) {
    const auto& e = m.entry;
    // The translation column e[r][3] and the last row are left out, because a displacement has no
    // position to shift.
    return set(e[0][0] * v.x + e[0][1] * v.y + e[0][2] * v.z,
               e[1][0] * v.x + e[1][1] * v.y + e[1][2] * v.z,
               e[2][0] * v.x + e[2][1] * v.y + e[2][2] * v.z);
}

AcGeVector3d& AcGeVector3d::transformBy(const AcGeMatrix3d& m) {
    const AcGeVector3d v(*this);
    return setToProduct(m, v);
}

bool AcGeVector3d::isEqualTo(const AcGeVector3d& v, const AcGeTol& tol) const {
    return (*this - v).length() <= tol.equalVector();
}

bool AcGeVector3d::isParallelTo(const AcGeVector3d& v, const AcGeTol& tol) const {
    const AcGeVector3d a = normal(tol), b = v.normal(tol);
    if (a.isZeroLength(tol) || b.isZeroLength(tol)) return false;
    // The length of the cross product of unit vectors is the sine of their angle, so opposite
    // directions pass as well.
    return a.crossProduct(b).length() <= tol.equalVector();
}

bool AcGeVector3d::isCodirectionalTo(const AcGeVector3d& v, const AcGeTol& tol) const {
    const AcGeVector3d a = normal(tol), b = v.normal(tol);
    if (a.isZeroLength(tol) || b.isZeroLength(tol)) return false;
    // Opposite unit vectors differ by length 2 and fail here; for small angles the difference is
    // about the angle in radians.
    return (a - b).length() <= tol.equalVector();
}

bool AcGeVector3d::isPerpendicularTo(const AcGeVector3d& v, const AcGeTol& tol) const {
    const AcGeVector3d a = normal(tol), b = v.normal(tol);
    if (a.isZeroLength(tol) || b.isZeroLength(tol)) return false;
    // The dot product of unit vectors is the cosine of their angle, which is 0 at a right angle.
    return std::fabs(a.dotProduct(b)) <= tol.equalVector();
}
