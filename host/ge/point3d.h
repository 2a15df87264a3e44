// AcGePoint3d: a 3D position (x, y, z). Point minus point is a vector, point plus vector
// a point. Comparison uses the point tolerance (distance within equalPoint()); transforms
// apply the whole matrix, translation included.
#pragma once

#include "base/platform_types.h"
#include "ge/ge_tolerance.h"
#include "ge/vector3d.h"

class AcGeMatrix3d;
class AcGePlanarEnt;
class AcGePlane;
class AcGePoint2d;

class HOST_API AcGePoint3d {
public:
    static const AcGePoint3d kOrigin;

    constexpr AcGePoint3d() = default;
    constexpr AcGePoint3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}
    // The point of the plane at the given (u, v) coordinates.
    AcGePoint3d(const AcGePlanarEnt& plane, const AcGePoint2d& point);

    AcGePoint3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    AcGePoint3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    AcGeVector3d operator-(const AcGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
    AcGePoint3d& operator+=(const AcGeVector3d& v) { x += v.x; y += v.y; z += v.z; return *this; }
    AcGePoint3d& operator-=(const AcGeVector3d& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
    AcGePoint3d operator*(double s) const { return {x * s, y * s, z * s}; }
    AcGePoint3d operator/(double s) const { return {x / s, y / s, z / s}; }
    AcGePoint3d& operator*=(double s) { x *= s; y *= s; z *= s; return *this; }
    AcGePoint3d& operator/=(double s) { x /= s; y /= s; z /= s; return *this; }
    // Equality within the default tolerance, as the platform compares.
    bool operator==(const AcGePoint3d& p) const { return isEqualTo(p); }
    bool operator!=(const AcGePoint3d& p) const { return !isEqualTo(p); }
    double operator[](unsigned i) const { return i == 0 ? x : i == 1 ? y : z; }
    double& operator[](unsigned i) { return i == 0 ? x : i == 1 ? y : z; }

    AcGePoint3d& set(double xx, double yy, double zz) { x = xx; y = yy; z = zz; return *this; }
    AcGePoint3d& setToSum(const AcGePoint3d& p, const AcGeVector3d& v) { return *this = p + v; }
    AcGePoint3d& setToProduct(const AcGeMatrix3d& m, const AcGePoint3d& p);
    AcGeVector3d asVector() const { return {x, y, z}; }

    double distanceTo(const AcGePoint3d& p) const { return (*this - p).length(); }
    bool isEqualTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const {
        return distanceTo(p) <= tol.equalPoint();
    }

    AcGePoint3d& transformBy(const AcGeMatrix3d& m);
    // Rotation by angle about the axis through wrtPoint.
    AcGePoint3d& rotateBy(double angle, const AcGeVector3d& axis,
                          const AcGePoint3d& wrtPoint = AcGePoint3d::kOrigin);
    // The (u, v) coordinates of the point's projection onto the plane.
    AcGePoint2d convert2d(const AcGePlanarEnt& plane) const;
    AcGePoint3d orthoProject(const AcGePlane& plane) const;
    // The point moved along direction onto the plane (unchanged for a parallel direction).
    AcGePoint3d project(const AcGePlane& plane, const AcGeVector3d& direction) const;
    AcGePoint3d& mirror(const AcGePlane& plane);
    AcGePoint3d& scaleBy(double factor, const AcGePoint3d& wrtPoint = AcGePoint3d::kOrigin);

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

inline AcGePoint3d operator*(double s, const AcGePoint3d& p) { return p * s; }
