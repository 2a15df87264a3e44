// AcGeVector3d: a 3D direction or displacement (x, y, z) with the platform's operations:
// length and normalising, dot and cross products, angles (unsigned, or signed about a
// reference axis), rotation about an axis, projection onto a plane, comparison with a
// tolerance and transformation by a matrix (which ignores the matrix's translation).
#pragma once

#include "base/platform_types.h"
#include "ge/ge_tolerance.h"

class AcGeMatrix3d;

class HOST_API AcGeVector3d {
public:
    static const AcGeVector3d kIdentity;  // (0,0,0)
    static const AcGeVector3d kXAxis;
    static const AcGeVector3d kYAxis;
    static const AcGeVector3d kZAxis;

    constexpr AcGeVector3d() = default;
    constexpr AcGeVector3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

    AcGeVector3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    AcGeVector3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    AcGeVector3d operator-() const { return {-x, -y, -z}; }
    AcGeVector3d operator*(double s) const { return {x * s, y * s, z * s}; }
    AcGeVector3d operator/(double s) const { return {x / s, y / s, z / s}; }
    AcGeVector3d& operator+=(const AcGeVector3d& v) { x += v.x; y += v.y; z += v.z; return *this; }
    AcGeVector3d& operator-=(const AcGeVector3d& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
    AcGeVector3d& operator*=(double s) { x *= s; y *= s; z *= s; return *this; }
    AcGeVector3d& operator/=(double s) { x /= s; y /= s; z /= s; return *this; }
    // Equality within the default tolerance, as the platform compares.
    bool operator==(const AcGeVector3d& v) const { return isEqualTo(v); }
    bool operator!=(const AcGeVector3d& v) const { return !isEqualTo(v); }
    double operator[](unsigned i) const { return i == 0 ? x : i == 1 ? y : z; }
    double& operator[](unsigned i) { return i == 0 ? x : i == 1 ? y : z; }

    AcGeVector3d& set(double xx, double yy, double zz) { x = xx; y = yy; z = zz; return *this; }
    AcGeVector3d& negate() { x = -x; y = -y; z = -z; return *this; }
    AcGeVector3d& setToSum(const AcGeVector3d& a, const AcGeVector3d& b) { return *this = a + b; }
    AcGeVector3d& setToProduct(double s, const AcGeVector3d& v) { return *this = v * s; }
    AcGeVector3d& setToProduct(const AcGeMatrix3d& m, const AcGeVector3d& v);

    double length() const;
    double lengthSqrd() const { return x * x + y * y + z * z; }
    // A unit vector in the same direction; a vector within the tolerance of zero length
    // comes back unchanged.
    AcGeVector3d normal(const AcGeTol& tol = AcGeContext::gTol) const;
    AcGeVector3d& normalize(const AcGeTol& tol = AcGeContext::gTol);
    bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const;
    bool isUnitLength(const AcGeTol& tol = AcGeContext::gTol) const;

    double dotProduct(const AcGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    AcGeVector3d crossProduct(const AcGeVector3d& v) const {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    // Unsigned angle between the two vectors, in [0, pi].
    double angleTo(const AcGeVector3d& v) const;
    // Angle from this vector to v turning counter-clockwise about refVector, in [0, 2pi).
    double angleTo(const AcGeVector3d& v, const AcGeVector3d& refVector) const;

    // Rotation by angle (radians, counter-clockwise looking down the axis) about axis.
    AcGeVector3d& rotateBy(double angle, const AcGeVector3d& axis);
    AcGeVector3d rotatedBy(double angle, const AcGeVector3d& axis) const;
    // A vector perpendicular to this one: Z x v, or Y x v for vectors close to the Z
    // axis (the arbitrary axis rule), so vectors in the XY plane turn by +90 degrees.
    AcGeVector3d perpVector() const;
    // The part of this vector that lies in the plane with the given normal.
    AcGeVector3d orthoProject(const AcGeVector3d& planeNormal) const;
    AcGeVector3d& transformBy(const AcGeMatrix3d& m);

    bool isEqualTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isParallelTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isCodirectionalTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isPerpendicularTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

inline AcGeVector3d operator*(double s, const AcGeVector3d& v) { return v * s; }
