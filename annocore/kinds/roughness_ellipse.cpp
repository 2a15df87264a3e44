// The roughness symbol on an ellipse face: the tangent at a point of the ellipse in the
// frame of its major axis, and the crossing of the ray from the centre towards a point
// with the ellipse (a temporary ellipse and line, both extended).
#include "annocore/kinds/roughness_ellipse.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "db/entities/ellipse.h"
#include "db/entities/line.h"
#include "ge/matrix3d.h"
#include "shared/draftlib/plane_vectors.h"
#include "shared/draftlib/turn_direction.h"

namespace {

constexpr double kTolerance = 1e-6;

// The unit direction of the major axis taken with a non-negative x.
AcGeVector3d AxisDirection(const AcGeVector3d& major) {
    double angle = 0.0;
    if (std::fabs(major.y) < kTolerance) angle = 0.0;
    else if (std::fabs(major.x) < kTolerance) angle = std::numbers::pi / 2.0;
    else angle = std::atan(major.y / major.x);
    AcGeVector3d u;
    return GetAngleVector(u, angle);
}

}  // namespace

AcGeVector3d GetEllipseNormal(const AcGePoint3d& point, const AcGePoint3d& centre, const AcGeVector3d& majorAxis,
                              const AcGeVector3d& minorAxis, bool leftOfAxis) {
    const double a = majorAxis.length();
    const double b = minorAxis.length();
    const AcGeVector3d u = AxisDirection(majorAxis);
    const AcGeVector3d v(-u.y, u.x, 0.0);
    AcGeMatrix3d toFrame;
    toFrame.setToAlignCoordSys(centre, u, v, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin, AcGeVector3d::kXAxis,
                               AcGeVector3d::kYAxis, AcGeVector3d::kZAxis);
    const AcGePoint3d local = toFrame * point;
    AcGeVector3d t;
    if (std::fabs(local.y) >= kTolerance) {
        const double g = local.x * b * b / (local.y * a * a);
        t = AcGeVector3d(g, 1.0, 0.0).normal();
        t = AcGeVector3d(-t.y, t.x, 0.0);
    } else {
        // At an end of the major axis the tangent is along the frame's Y axis, with the
        // sense the formula has on the caller's half.
        const double towards = local.x >= 0 ? 1.0 : -1.0;
        t = AcGeVector3d(0.0, leftOfAxis ? towards : -towards, 0.0);
    }
    return toFrame.inverse() * t;
}

bool EllipseFaceLayout(const AcGePoint3d& g, const AcGePoint3d& centre, const AcGeVector3d& majorAxis,
                       const AcGeVector3d& minorAxis, AcGePoint3d& tip, AcGeVector3d& direction, int& side) {
    const double major = majorAxis.length();
    if (major < kTolerance) return false;
    const double ratio = std::fabs(minorAxis.length() / major);
    auto ellipse = std::make_unique<AcDbEllipse>();
    if (ellipse->set(centre, AcGeVector3d::kZAxis, majorAxis, ratio, 0.0, 2.0 * std::numbers::pi) != Acad::eOk)
        return false;
    auto ray = std::make_unique<AcDbLine>(centre, g);
    AcGePoint3dArray crossings;
    if (ellipse->intersectWith(ray.get(), AcDb::kExtendBoth, crossings) != Acad::eOk || crossings.length() < 2)
        return false;
    const AcGePoint3d foot = crossings[1].distanceTo(g) > crossings[0].distanceTo(g) ? crossings[0] : crossings[1];

    const double reach = centre.distanceTo(foot);
    const AcGePoint3d onAxis = centre + AxisDirection(majorAxis) * 10.0;
    const double s = GetSignedArea2x(centre, onAxis, g);
    direction = GetEllipseNormal(foot, centre, majorAxis, minorAxis, s > 0);
    const bool outside = centre.distanceTo(g) >= reach;
    side = s > 0 ? (outside ? 1 : 0) : (outside ? 0 : 1);
    tip = foot;
    return true;
}
