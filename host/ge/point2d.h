// AcGePoint2d: a 2D position (x, y); point minus point is a vector. Comparison uses the
// point tolerance.
#pragma once

#include "base/platform_types.h"
#include "ge/ge_tolerance.h"
#include "ge/vector2d.h"

// Holds a 2D position as two public doubles and lets the operator types keep positions and
// displacements apart: a point plus or minus a vector is a point, and two points cannot be added.
// Equality, including == and !=, goes through isEqualTo, so it is approximate and does not carry
// over from a == b and b == c to a == c. The mutating methods return the point itself so that
// calls can be chained.
class HOST_API AcGePoint2d {
public:
    static const AcGePoint2d kOrigin;

    constexpr AcGePoint2d() = default;
    constexpr AcGePoint2d(double xx, double yy) : x(xx), y(yy) {}

    AcGePoint2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
    AcGePoint2d operator-(const AcGeVector2d& v) const { return {x - v.x, y - v.y}; }
    AcGeVector2d operator-(const AcGePoint2d& p) const { return {x - p.x, y - p.y}; }
    AcGePoint2d& operator+=(const AcGeVector2d& v) { x += v.x; y += v.y; return *this; }
    AcGePoint2d& operator-=(const AcGeVector2d& v) { x -= v.x; y -= v.y; return *this; }
    // Scales about the world origin; scaleBy takes the fixed point as an argument.
    AcGePoint2d operator*(double s) const { return {x * s, y * s}; }
    AcGePoint2d operator/(double s) const { return {x / s, y / s}; }
    bool operator==(const AcGePoint2d& p) const { return isEqualTo(p); }
    bool operator!=(const AcGePoint2d& p) const { return !isEqualTo(p); }
    // Index 0 gives x and every other index gives y.
    double operator[](unsigned i) const { return i == 0 ? x : y; }
    double& operator[](unsigned i) { return i == 0 ? x : y; }

    AcGePoint2d& set(double xx, double yy) { x = xx; y = yy; return *this; }
    AcGeVector2d asVector() const { return {x, y}; }
    double distanceTo(const AcGePoint2d& p) const { return (*this - p).length(); }
    bool isEqualTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const {
        // The straight-line distance is compared, not each coordinate: points that differ by the
        // full tolerance in both x and y are about 1.41 tolerances apart and count as different.
        return distanceTo(p) <= tol.equalPoint();
    }
    AcGePoint2d& rotateBy(double angle, const AcGePoint2d& wrtPoint = AcGePoint2d::kOrigin);
    AcGePoint2d& scaleBy(double factor, const AcGePoint2d& wrtPoint = AcGePoint2d::kOrigin);

    // These initialisers make a default point the origin (0,0).
    double x = 0.0;
    double y = 0.0;
};
