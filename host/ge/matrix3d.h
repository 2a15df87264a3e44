// AcGeMatrix3d: a 4x4 transformation matrix acting on column vectors (p' = M p), stored
// row by row in entry[4][4] exactly like the 16 doubles of an ads_matrix, so the two can
// be copied into each other directly. Builders for translation, rotation, scaling,
// mirroring, coordinate systems and their alignment; products, inverse, determinant.
#pragma once

#include "base/platform_types.h"
#include "ge/ge_tolerance.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

class AcGePlane;
class AcGeLine3d;

class HOST_API AcGeMatrix3d {
public:
    static const AcGeMatrix3d kIdentity;

    constexpr AcGeMatrix3d() : entry{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}} {}

    AcGeMatrix3d& setToIdentity();
    bool isIdentity(const AcGeTol& tol = AcGeContext::gTol) const;

    // Products: a * b applies b first, then a.
    AcGeMatrix3d operator*(const AcGeMatrix3d& m) const;
    AcGeMatrix3d& operator*=(const AcGeMatrix3d& m) { return *this = *this * m; }
    AcGeMatrix3d& preMultBy(const AcGeMatrix3d& left) { return *this = left * *this; }
    AcGeMatrix3d& postMultBy(const AcGeMatrix3d& right) { return *this = *this * right; }
    AcGeMatrix3d& setToProduct(const AcGeMatrix3d& a, const AcGeMatrix3d& b) { return *this = a * b; }

    // Inverse. A singular matrix is left unchanged by invert(); inverse() then returns it
    // unchanged; the two-argument form says whether the inverse exists.
    AcGeMatrix3d& invert();
    AcGeMatrix3d inverse() const;
    bool inverse(AcGeMatrix3d& inv, double singularityTol) const;
    bool isSingular(const AcGeTol& tol = AcGeContext::gTol) const;
    AcGeMatrix3d& transposeIt();
    AcGeMatrix3d transpose() const;
    double det() const;

    bool operator==(const AcGeMatrix3d& m) const { return isEqualTo(m); }
    bool operator!=(const AcGeMatrix3d& m) const { return !isEqualTo(m); }
    // Every entry within the vector tolerance of the other's.
    bool isEqualTo(const AcGeMatrix3d& m, const AcGeTol& tol = AcGeContext::gTol) const;
    // The linear part is a rotation (or reflection) times one uniform scale factor.
    bool isUniScaledOrtho(const AcGeTol& tol = AcGeContext::gTol) const;
    // The linear part has mutually perpendicular columns.
    bool isScaledOrtho(const AcGeTol& tol = AcGeContext::gTol) const;
    // The largest factor by which the matrix stretches a length: the longest of the
    // three transformed unit axes.
    double scale() const;

    // Translation part.
    AcGeMatrix3d& setTranslation(const AcGeVector3d& v);
    AcGeVector3d translation() const { return {entry[0][3], entry[1][3], entry[2][3]}; }

    // The matrix whose columns are the axes and the origin: it maps coordinates in that
    // system to world coordinates. getCoordSystem reads them back.
    AcGeMatrix3d& setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis,
                                 const AcGeVector3d& yAxis, const AcGeVector3d& zAxis);
    void getCoordSystem(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis,
                        AcGeVector3d& zAxis) const;

    AcGeMatrix3d& setToTranslation(const AcGeVector3d& v);
    // Rotation by angle (counter-clockwise looking down the axis) about the axis through center.
    AcGeMatrix3d& setToRotation(double angle, const AcGeVector3d& axis,
                                const AcGePoint3d& center = AcGePoint3d::kOrigin);
    AcGeMatrix3d& setToScaling(double scale, const AcGePoint3d& center = AcGePoint3d::kOrigin);
    // Point reflection through the given point.
    AcGeMatrix3d& setToMirroring(const AcGePoint3d& point);
    // Reflection in a plane; "mirroring" in a line is the half turn about it.
    AcGeMatrix3d& setToMirroring(const AcGePlane& plane);
    AcGeMatrix3d& setToMirroring(const AcGeLine3d& line);
    // Maps the system (fromOrigin, fromAxes) onto (toOrigin, toAxes): a point with
    // coordinates (a, b, c) in the first system goes to the point with coordinates
    // (a, b, c) in the second. The axes are taken as unit directions (normalised here).
    AcGeMatrix3d& setToAlignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromXAxis,
                                     const AcGeVector3d& fromYAxis, const AcGeVector3d& fromZAxis,
                                     const AcGePoint3d& toOrigin, const AcGeVector3d& toXAxis,
                                     const AcGeVector3d& toYAxis, const AcGeVector3d& toZAxis);
    // World to and from the plane coordinate system of a normal, with the plane's X axis
    // chosen by the arbitrary axis rule (the object coordinate system of planar entities).
    AcGeMatrix3d& setToWorldToPlane(const AcGeVector3d& normal);
    AcGeMatrix3d& setToPlaneToWorld(const AcGeVector3d& normal);
    // World to and from the plane's own origin and axes.
    AcGeMatrix3d& setToWorldToPlane(const AcGePlane& plane);
    AcGeMatrix3d& setToPlaneToWorld(const AcGePlane& plane);

    static AcGeMatrix3d translation(const AcGeVector3d& v);
    static AcGeMatrix3d rotation(double angle, const AcGeVector3d& axis,
                                 const AcGePoint3d& center = AcGePoint3d::kOrigin);
    static AcGeMatrix3d scaling(double scale, const AcGePoint3d& center = AcGePoint3d::kOrigin);
    static AcGeMatrix3d mirroring(const AcGePoint3d& point);
    static AcGeMatrix3d mirroring(const AcGePlane& plane);
    static AcGeMatrix3d mirroring(const AcGeLine3d& line);
    static AcGeMatrix3d alignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromXAxis,
                                      const AcGeVector3d& fromYAxis, const AcGeVector3d& fromZAxis,
                                      const AcGePoint3d& toOrigin, const AcGeVector3d& toXAxis,
                                      const AcGeVector3d& toYAxis, const AcGeVector3d& toZAxis);
    static AcGeMatrix3d worldToPlane(const AcGeVector3d& normal);
    static AcGeMatrix3d planeToWorld(const AcGeVector3d& normal);
    static AcGeMatrix3d worldToPlane(const AcGePlane& plane);
    static AcGeMatrix3d planeToWorld(const AcGePlane& plane);

    double operator()(unsigned row, unsigned column) const { return entry[row][column]; }
    double& operator()(unsigned row, unsigned column) { return entry[row][column]; }

    double entry[4][4];
};

// The X axis of the plane with the given normal by the arbitrary axis rule.
HOST_API AcGeVector3d arbitraryAxisXDirection(const AcGeVector3d& normal);

inline AcGePoint3d operator*(const AcGeMatrix3d& m, const AcGePoint3d& p) {
    return AcGePoint3d().setToProduct(m, p);
}
inline AcGeVector3d operator*(const AcGeMatrix3d& m, const AcGeVector3d& v) {
    return AcGeVector3d().setToProduct(m, v);
}
