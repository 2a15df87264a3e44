// AcGeScale3d: comparison and conversion to and from matrices.
#include "ge/scale3d.h"

#include <cmath>

#include "ge/matrix3d.h"

// Converts between three axis factors and a matrix. Reading a matrix back measures its axis
// columns, so the rotation is lost and just lengths plus one mirror sign remain; removeScale
// relies on that reading before it divides.
const AcGeScale3d AcGeScale3d::kIdentity(1.0, 1.0, 1.0);

bool AcGeScale3d::isEqualTo(const AcGeScale3d& s, const AcGeTol& tol) const {
    return std::fabs(sx - s.sx) <= tol.equalVector() && std::fabs(sy - s.sy) <= tol.equalVector() &&
           std::fabs(sz - s.sz) <= tol.equalVector();
}

AcGeMatrix3d& AcGeScale3d::getMatrix(AcGeMatrix3d& m) const {
    m.setToIdentity();
    m.entry[0][0] = sx;
    m.entry[1][1] = sy;
    m.entry[2][2] = sz;
    return m;
}

AcGeScale3d::operator AcGeMatrix3d() const {
    AcGeMatrix3d m;
    return getMatrix(m);
}

AcGeScale3d& AcGeScale3d::extractScale(const AcGeMatrix3d& m) {
    AcGePoint3d origin;
    AcGeVector3d x, y, z;
    m.getCoordSystem(origin, x, y, z);
    sx = x.length();
    sy = y.length();
    sz = z.length();
    // A negative triple product means the axes are left-handed. The sign goes on X whichever axis
    // was mirrored: factors (1, -1, 1) read back from their matrix as (-1, 1, 1).
    if (x.crossProduct(y).dotProduct(z) < 0.0) sx = -sx;
    return *this;
}

AcGeScale3d& AcGeScale3d::removeScale(AcGeMatrix3d& m) {
    extractScale(m);
    const double factors[3] = {sx, sy, sz};
    for (int c = 0; c < 3; ++c) {
        // A collapsed axis has factor 0; its column stays as it is, because dividing would fill it
        // with NaN.
        if (factors[c] == 0.0) continue;
        for (int r = 0; r < 3; ++r) m.entry[r][c] /= factors[c];
    }
    return *this;
}
