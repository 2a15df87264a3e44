// Operations of AcGePoint3d that need the matrix.
#include "ge/point3d.h"

#include "ge/matrix3d.h"

// Moves and resizes points in place. Matrix transforms treat the point as (x, y, z, 1), so
// translation takes part, while rotation and scaling about a base point act on the offset from it
// and add the base back.
const AcGePoint3d AcGePoint3d::kOrigin(0.0, 0.0, 0.0);

AcGePoint3d& AcGePoint3d::setToProduct(const AcGeMatrix3d& m, const AcGePoint3d& p) {
    const auto& e = m.entry;
    double rx = e[0][0] * p.x + e[0][1] * p.y + e[0][2] * p.z + e[0][3];
    double ry = e[1][0] * p.x + e[1][1] * p.y + e[1][2] * p.z + e[1][3];
    double rz = e[2][0] * p.x + e[2][1] * p.y + e[2][2] * p.z + e[2][3];
    const double w = e[3][0] * p.x + e[3][1] * p.y + e[3][2] * p.z + e[3][3];
    // An affine matrix, with last row 0 0 0 1, gives w = 1 and needs no division. With w = 0 there
    // is no finite point, so the undivided values are kept.
    if (w != 1.0 && w != 0.0) {  // a projective matrix: back to ordinary coordinates
        rx /= w;
        ry /= w;
        rz /= w;
    }
    return set(rx, ry, rz);
}

AcGePoint3d& AcGePoint3d::transformBy(const AcGeMatrix3d& m) {
    const AcGePoint3d p(*this);
    return setToProduct(m, p);
}

AcGePoint3d& AcGePoint3d::rotateBy(double angle, const AcGeVector3d& axis, const AcGePoint3d& wrtPoint) {
    return *this = wrtPoint + (*this - wrtPoint).rotateBy(angle, axis);
}

AcGePoint3d& AcGePoint3d::scaleBy(double factor, const AcGePoint3d& wrtPoint) {
    return *this = wrtPoint + (*this - wrtPoint) * factor;
}
