// AcGeMatrix3d: products, inverse by Gauss-Jordan elimination with partial pivoting,
// and the builders.
#include "ge/matrix3d.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// Builds, combines and inverts 4x4 transforms that act on column vectors: the first three columns
// hold the images of the axes and the fourth holds the translation. In a product the right-hand
// matrix therefore applies first. The setTo functions overwrite the object and return it, so calls
// can be chained, and the static builders run them on a temporary and return the result by value.
// Rotation, alignment and the plane systems all go through setCoordSystem().
AcGeVector3d column(const AcGeMatrix3d& m, int c) { return {m.entry[0][c], m.entry[1][c], m.entry[2][c]}; }
}  // namespace

const AcGeMatrix3d AcGeMatrix3d::kIdentity;

AcGeMatrix3d& AcGeMatrix3d::setToIdentity() {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) entry[r][c] = r == c ? 1.0 : 0.0;
    return *this;
}

bool AcGeMatrix3d::isIdentity(const AcGeTol& tol) const { return isEqualTo(AcGeMatrix3d(), tol); }

AcGeMatrix3d AcGeMatrix3d::operator*(const AcGeMatrix3d& m) const {
    // Sums go into a separate matrix, so either operand may be the object that later receives the
    // result.
    AcGeMatrix3d out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k) sum += entry[r][k] * m.entry[k][c];
            out.entry[r][c] = sum;
        }
    return out;
}

bool AcGeMatrix3d::inverse(AcGeMatrix3d& inv, double singularityTol) const {
    double a[4][4];
    std::copy(&entry[0][0], &entry[0][0] + 16, &a[0][0]);
    // Starts as the identity and receives the same row operations as the copy a; once a has become
    // the identity, this holds the inverse.
    AcGeMatrix3d result;
    auto& b = result.entry;
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        // The largest entry left in the column is too small to divide by, so the matrix counts as
        // singular. The limit is absolute, not relative to the size of the entries. Returning here
        // leaves inv untouched.
        if (std::fabs(a[pivot][col]) <= singularityTol) return false;
        if (pivot != col) {
            std::swap(a[pivot], a[col]);
            std::swap(b[pivot], b[col]);
        }
        // Saved first, because the loop divides a[col][col] itself and would otherwise change the
        // divisor midway.
        const double p = a[col][col];
        for (int c = 0; c < 4; ++c) {
            a[col][c] /= p;
            b[col][c] /= p;
        }
        for (int r = 0; r < 4; ++r) {
            if (r == col || a[r][col] == 0.0) continue;
            // Also saved first: the loop turns a[r][col] into 0 while later columns still need the
            // factor.
            const double f = a[r][col];
            for (int c = 0; c < 4; ++c) {
                a[r][c] -= f * a[col][c];
                b[r][c] -= f * b[col][c];
            }
        }
    }
    inv = result;
    return true;
}

AcGeMatrix3d& AcGeMatrix3d::invert() {
    AcGeMatrix3d inv;
    // With a limit of 0 only an exactly zero pivot fails, and then the matrix keeps its old value.
    // A caller that must know about failure should use the overload returning bool.
    if (inverse(inv, 0.0)) *this = inv;
    return *this;
}

AcGeMatrix3d AcGeMatrix3d::inverse() const {
    AcGeMatrix3d m(*this);
    return m.invert();
}

bool AcGeMatrix3d::isSingular(const AcGeTol& tol) const {
    AcGeMatrix3d inv;
    // The point tolerance serves as the pivot limit, so this can report singular where invert()
    // still finds an inverse.
    return !inverse(inv, tol.equalPoint());
}

AcGeMatrix3d& AcGeMatrix3d::transposeIt() {
    for (int r = 0; r < 4; ++r)
        for (int c = r + 1; c < 4; ++c) std::swap(entry[r][c], entry[c][r]);
    return *this;
}

AcGeMatrix3d AcGeMatrix3d::transpose() const {
    AcGeMatrix3d m(*this);
    return m.transposeIt();
}

double AcGeMatrix3d::det() const {
    // Elimination on a copy; the product of the pivots with the sign of the row swaps.
    double a[4][4];
    std::copy(&entry[0][0], &entry[0][0] + 16, &a[0][0]);
    double d = 1.0;
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        // Even the largest candidate is zero, so the columns are dependent and no further pivot
        // can change the result.
        if (a[pivot][col] == 0.0) return 0.0;
        if (pivot != col) {
            std::swap(a[pivot], a[col]);
            // Each row swap flips the sign: the identity with its first two rows exchanged needs
            // one swap and gives -1.
            d = -d;
        }
        d *= a[col][col];
        for (int r = col + 1; r < 4; ++r) {
            const double f = a[r][col] / a[col][col];
            for (int c = col; c < 4; ++c) a[r][c] -= f * a[col][c];
        }
    }
    return d;
}

bool AcGeMatrix3d::isEqualTo(const AcGeMatrix3d& m, const AcGeTol& tol) const {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (std::fabs(entry[r][c] - m.entry[r][c]) > tol.equalVector()) return false;
    return true;
}

bool AcGeMatrix3d::isScaledOrtho(const AcGeTol& tol) const {
    // Only the axis columns are examined; their lengths may differ, and translation and bottom row
    // play no part.
    const AcGeVector3d x = column(*this, 0), y = column(*this, 1), z = column(*this, 2);
    return x.isPerpendicularTo(y, tol) && y.isPerpendicularTo(z, tol) && x.isPerpendicularTo(z, tol);
}

bool AcGeMatrix3d::isUniScaledOrtho(const AcGeTol& tol) const {
    if (!isScaledOrtho(tol)) return false;
    const double lx = column(*this, 0).length();
    const double ly = column(*this, 1).length();
    const double lz = column(*this, 2).length();
    // The allowance grows with the longest axis but never drops below the plain tolerance: columns
    // of length 1000 with 1e-10 may differ by 1e-7.
    const double eps = tol.equalVector() * std::max({lx, ly, lz, 1.0});
    return std::fabs(lx - ly) <= eps && std::fabs(lx - lz) <= eps;
}

double AcGeMatrix3d::scale() const {
    // The longest axis wins, so scales of 2, 3 and 1 give 3. Lengths carry no sign, so a mirroring
    // gives 1.
    return std::max({column(*this, 0).length(), column(*this, 1).length(), column(*this, 2).length()});
}

AcGeMatrix3d& AcGeMatrix3d::setTranslation(const AcGeVector3d& v) {
    // Only the translation changes here; setToTranslation() clears the rest first.
    entry[0][3] = v.x;
    entry[1][3] = v.y;
    entry[2][3] = v.z;
    return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis,
                                           const AcGeVector3d& yAxis, const AcGeVector3d& zAxis) {
    const AcGeVector3d cols[3] = {xAxis, yAxis, zAxis};
    for (int r = 0; r < 3; ++r) {
        // Axes are stored as passed, without normalising, so their lengths become scale factors.
        for (int c = 0; c < 3; ++c) entry[r][c] = cols[c][r];
        entry[r][3] = origin[r];
        entry[3][r] = 0.0;
    }
    entry[3][3] = 1.0;
    return *this;
}

void AcGeMatrix3d::getCoordSystem(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis,
                                  AcGeVector3d& zAxis) const {
    origin.set(entry[0][3], entry[1][3], entry[2][3]);
    // The axes come back with any scale they carry, not as unit vectors.
    xAxis = column(*this, 0);
    yAxis = column(*this, 1);
    zAxis = column(*this, 2);
}

AcGeMatrix3d& AcGeMatrix3d::setToTranslation(const AcGeVector3d& v) {
    setToIdentity();
    return setTranslation(v);
}

AcGeMatrix3d& AcGeMatrix3d::setToRotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& center) {
    // The images of the unit axes under the rotation are the matrix's columns; the
    // translation keeps the centre fixed.
    const AcGeVector3d x = AcGeVector3d::kXAxis.rotatedBy(angle, axis);
    const AcGeVector3d y = AcGeVector3d::kYAxis.rotatedBy(angle, axis);
    const AcGeVector3d z = AcGeVector3d::kZAxis.rotatedBy(angle, axis);
    setCoordSystem(AcGePoint3d::kOrigin, x, y, z);
    const AcGeVector3d c = center.asVector();
    // Relies on the rotation having just been stored with no translation. For half a turn about Z
    // around (1,0,0), the centre rotates to (-1,0,0), so the translation is (2,0,0) and brings it
    // back.
    return setTranslation(c - AcGeVector3d().setToProduct(*this, c));
}

AcGeMatrix3d& AcGeMatrix3d::setToScaling(double scale, const AcGePoint3d& center) {
    setToIdentity();
    for (int i = 0; i < 3; ++i) {
        entry[i][i] = scale;
        // Keeps the centre in place: with centre 10 and scale 2 the translation is -10, and 10 * 2
        // - 10 is 10 again.
        entry[i][3] = center[i] * (1.0 - scale);
    }
    return *this;
}

// A scale of -1 sends each point to the opposite side of the centre: about 3, the coordinate 1
// becomes -1 + 6 = 5.
AcGeMatrix3d& AcGeMatrix3d::setToMirroring(const AcGePoint3d& point) { return setToScaling(-1.0, point); }

AcGeMatrix3d& AcGeMatrix3d::setToAlignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromXAxis,
                                               const AcGeVector3d& fromYAxis, const AcGeVector3d& fromZAxis,
                                               const AcGePoint3d& toOrigin, const AcGeVector3d& toXAxis,
                                               const AcGeVector3d& toYAxis, const AcGeVector3d& toZAxis) {
    AcGeMatrix3d from, to;
    from.setCoordSystem(fromOrigin, fromXAxis.normal(), fromYAxis.normal(), fromZAxis.normal());
    to.setCoordSystem(toOrigin, toXAxis.normal(), toYAxis.normal(), toZAxis.normal());
    // The inverse turns world coordinates into coordinates of the source system, which the target
    // system then maps back to the world. Since the axes were normalised, their given lengths add
    // no scaling.
    return *this = to * from.inverse();
}

AcGeVector3d arbitraryAxisXDirection(const AcGeVector3d& normal) {
    const AcGeVector3d n = normal.normal();
    constexpr double limit = 1.0 / 64.0;
    // This is the arbitrary axis algorithm of the DXF format. Near the Z axis a product with Z
    // would almost vanish, so Y is used: the normal (0,0,1) gives (1,0,0), while (1,0,0) takes the
    // other branch and gives (0,1,0). Changing the limit would turn the plane axes for some
    // normals.
    const AcGeVector3d x = (std::fabs(n.x) < limit && std::fabs(n.y) < limit)
                               ? AcGeVector3d::kYAxis.crossProduct(n)
                               : AcGeVector3d::kZAxis.crossProduct(n);
    return x.normal();
}

AcGeMatrix3d& AcGeMatrix3d::setToPlaneToWorld(const AcGeVector3d& normal) {
    const AcGeVector3d n = normal.normal();
    const AcGeVector3d x = arbitraryAxisXDirection(n);
    // Normal cross X gives a right-handed system; for the normal (0,0,1) the whole matrix is the
    // identity.
    const AcGeVector3d y = n.crossProduct(x).normal();
    return setCoordSystem(AcGePoint3d::kOrigin, x, y, n);
}

AcGeMatrix3d& AcGeMatrix3d::setToWorldToPlane(const AcGeVector3d& normal) {
    // The plane system is orthonormal, so its inverse is its transpose.
    setToPlaneToWorld(normal);
    // Transposing all four rows works only because the origin is zero; a translation would end up
    // in the bottom row.
    return transposeIt();
}

// The setter returns a reference to the temporary, and returning by value copies it before the
// temporary goes away.
AcGeMatrix3d AcGeMatrix3d::translation(const AcGeVector3d& v) { return AcGeMatrix3d().setToTranslation(v); }
AcGeMatrix3d AcGeMatrix3d::rotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& center) {
    return AcGeMatrix3d().setToRotation(angle, axis, center);
}
AcGeMatrix3d AcGeMatrix3d::scaling(double scale, const AcGePoint3d& center) {
    return AcGeMatrix3d().setToScaling(scale, center);
}
AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePoint3d& point) { return AcGeMatrix3d().setToMirroring(point); }
AcGeMatrix3d AcGeMatrix3d::alignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromXAxis,
                                         const AcGeVector3d& fromYAxis, const AcGeVector3d& fromZAxis,
                                         const AcGePoint3d& toOrigin, const AcGeVector3d& toXAxis,
                                         const AcGeVector3d& toYAxis, const AcGeVector3d& toZAxis) {
    return AcGeMatrix3d().setToAlignCoordSys(fromOrigin, fromXAxis, fromYAxis, fromZAxis, toOrigin, toXAxis,
                                             toYAxis, toZAxis);
}
AcGeMatrix3d AcGeMatrix3d::worldToPlane(const AcGeVector3d& normal) {
    return AcGeMatrix3d().setToWorldToPlane(normal);
}
AcGeMatrix3d AcGeMatrix3d::planeToWorld(const AcGeVector3d& normal) {
    return AcGeMatrix3d().setToPlaneToWorld(normal);
}
