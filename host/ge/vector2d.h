// AcGeVector2d: a 2D direction or displacement (x, y): length, normalising, dot product,
// its angle from the X axis, angles between vectors, rotation and comparison.
#pragma once

#include "base/platform_types.h"
#include "ge/ge_tolerance.h"

// Holds a plain pair of doubles that serves as a 2D direction or displacement. Operators and
// setters work straight on the coordinates, and the mutating ones return the vector itself so that
// calls can be chained. Comparisons and normalising take a tolerance that defaults to the shared
// AcGeContext::gTol, so changing that global changes their results everywhere the default is used.
class HOST_API AcGeVector2d {
public:
    static const AcGeVector2d kIdentity;  // (0,0)
    static const AcGeVector2d kXAxis;
    static const AcGeVector2d kYAxis;

    constexpr AcGeVector2d() = default;
    constexpr AcGeVector2d(double xx, double yy) : x(xx), y(yy) {}

    AcGeVector2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
    AcGeVector2d operator-(const AcGeVector2d& v) const { return {x - v.x, y - v.y}; }
    AcGeVector2d operator-() const { return {-x, -y}; }
    AcGeVector2d operator*(double s) const { return {x * s, y * s}; }
    // There is no check for zero: s = 0 gives infinities or NaN, so the caller must rule it out.
    AcGeVector2d operator/(double s) const { return {x / s, y / s}; }
    AcGeVector2d& operator+=(const AcGeVector2d& v) { x += v.x; y += v.y; return *this; }
    AcGeVector2d& operator-=(const AcGeVector2d& v) { x -= v.x; y -= v.y; return *this; }
    AcGeVector2d& operator*=(double s) { x *= s; y *= s; return *this; }
    AcGeVector2d& operator/=(double s) { x /= s; y /= s; return *this; }
    // Equality is within the global tolerance and therefore not transitive: a may equal b and b
    // equal c while a differs from c. Do not build hashing or strict ordering on it.
    bool operator==(const AcGeVector2d& v) const { return isEqualTo(v); }
    bool operator!=(const AcGeVector2d& v) const { return !isEqualTo(v); }
    // Index 0 is x and every other index gives y, with no range check.
    double operator[](unsigned i) const { return i == 0 ? x : y; }
    double& operator[](unsigned i) { return i == 0 ? x : y; }

    AcGeVector2d& set(double xx, double yy) { x = xx; y = yy; return *this; }
    AcGeVector2d& negate() { x = -x; y = -y; return *this; }

    double length() const;
    double lengthSqrd() const { return x * x + y * y; }
    // Works on a copy and leaves this vector alone, whereas normalize() changes it in place.
    // Neither guarantees unit length, since a vector within the tolerance of zero keeps its value.
    AcGeVector2d normal(const AcGeTol& tol = AcGeContext::gTol) const;
    AcGeVector2d& normalize(const AcGeTol& tol = AcGeContext::gTol);
    bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const;
    double dotProduct(const AcGeVector2d& v) const { return x * v.x + y * v.y; }
    // Counter-clockwise angle from the X axis, in [0, 2pi).
    double angle() const;
    // Unsigned angle between the two vectors, in [0, pi].
    double angleTo(const AcGeVector2d& v) const;
    // The angle is in radians and positive counter-clockwise; the vector itself is changed.
    AcGeVector2d& rotateBy(double angle);
    // This vector turned by +90 degrees.
    AcGeVector2d perpVector() const { return {-y, x}; }
    bool isEqualTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    // Opposite directions count as parallel too.
    bool isParallelTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;

    double x = 0.0;
    double y = 0.0;
};

inline AcGeVector2d operator*(double s, const AcGeVector2d& v) { return v * s; }
