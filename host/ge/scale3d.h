// AcGeScale3d: three scale factors along X, Y and Z (block reference scales), their
// matrix, and the factors read back from a matrix.
#pragma once

#include "base/platform_types.h"
#include "ge/ge_tolerance.h"

class AcGeMatrix3d;

class HOST_API AcGeScale3d {
public:
    static const AcGeScale3d kIdentity;

    constexpr AcGeScale3d() = default;
    constexpr AcGeScale3d(double factor) : sx(factor), sy(factor), sz(factor) {}
    constexpr AcGeScale3d(double x, double y, double z) : sx(x), sy(y), sz(z) {}

    AcGeScale3d operator*(const AcGeScale3d& s) const { return {sx * s.sx, sy * s.sy, sz * s.sz}; }
    AcGeScale3d operator*(double f) const { return {sx * f, sy * f, sz * f}; }
    AcGeScale3d& operator*=(const AcGeScale3d& s) { return *this = *this * s; }
    AcGeScale3d& operator*=(double f) { return *this = *this * f; }
    AcGeScale3d& setToProduct(const AcGeScale3d& a, const AcGeScale3d& b) { return *this = a * b; }
    bool operator==(const AcGeScale3d& s) const { return isEqualTo(s); }
    bool operator!=(const AcGeScale3d& s) const { return !isEqualTo(s); }
    bool isEqualTo(const AcGeScale3d& s, const AcGeTol& tol = AcGeContext::gTol) const;
    double operator[](unsigned i) const { return i == 0 ? sx : i == 1 ? sy : sz; }
    double& operator[](unsigned i) { return i == 0 ? sx : i == 1 ? sy : sz; }
    AcGeScale3d& set(double x, double y, double z) { sx = x; sy = y; sz = z; return *this; }

    // The scaling matrix about the origin.
    operator AcGeMatrix3d() const;
    AcGeMatrix3d& getMatrix(AcGeMatrix3d& m) const;
    // The lengths of the matrix's three axis columns; X is negative when the matrix
    // mirrors (negative determinant).
    AcGeScale3d& extractScale(const AcGeMatrix3d& m);
    // Divides the matrix's axis columns by their lengths and returns the factors removed.
    AcGeScale3d& removeScale(AcGeMatrix3d& m);

    double sx = 1.0;
    double sy = 1.0;
    double sz = 1.0;
};
