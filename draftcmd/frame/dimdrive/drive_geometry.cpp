#include "draftcmd/frame/dimdrive/drive_geometry.h"

#include <algorithm>
#include <cmath>

#include "lispkit/outline_inside_kit.h"

AcGePoint3d MoveByDrive(const AcGePoint3d& point, const DriveVector& drive) {
    return {point.x + drive.distance * std::cos(drive.angle), point.y + drive.distance * std::sin(drive.angle),
            point.z};
}

bool SamePoint2d(const AcGePoint3d& a, const AcGePoint3d& b) {
    return std::fabs(a.x - b.x) < kDriveTolerance && std::fabs(a.y - b.y) < kDriveTolerance;
}

bool PointInsideBox(const AcGePoint3d& point, const AcGePoint3d& corner1, const AcGePoint3d& corner2) {
    return point.x > std::min(corner1.x, corner2.x) && point.x < std::max(corner1.x, corner2.x) &&
           point.y > std::min(corner1.y, corner2.y) && point.y < std::max(corner1.y, corner2.y);
}

bool PointInDriveRegion(const AcGePoint3d& point, const DriveRegion& region) {
    if (!region.edges) return PointInsideBox(point, region.corner1, region.corner2);
    const ads_point p = {point.x, point.y, point.z};
    return IsPointOutsideOutline(p, 100000.0, region.edges) == 0;
}

bool SlideArcEnd(const AcGePoint3d& centre, double radius, const AcGePoint3d& end, const DriveVector& drive,
                 AcGePoint3d& slid, const AcGePoint3d* towards) {
    const double ux = std::cos(drive.angle), uy = std::sin(drive.angle);
    // Along the drive the end lies `along` from the line through the centre across it.
    const double along = (end.x - centre.x) * ux + (end.y - centre.y) * uy;
    const AcGePoint3d foot(end.x - along * ux, end.y - along * uy, end.z);
    const double m = std::fabs(along + drive.distance);
    if (m > radius + 1e-9) return false;
    const double h = std::sqrt(std::max(0.0, radius * radius - m * m));
    // The side of the drive line the end lies on; for an end on that line the side of
    // `towards`, else the left of the drive.
    double sx = foot.x - centre.x, sy = foot.y - centre.y;
    if (std::hypot(sx, sy) < 1e-9 && towards) {
        const double hint = (towards->x - centre.x) * ux + (towards->y - centre.y) * uy;
        sx = towards->x - hint * ux - centre.x;
        sy = towards->y - hint * uy - centre.y;
    }
    const double side = std::hypot(sx, sy);
    if (side < 1e-9) {
        sx = -uy;
        sy = ux;
    } else {
        sx /= side;
        sy /= side;
    }
    // Along the drive the slid end keeps the end's side of the cross line; an end on that
    // line goes the way the drive takes it.
    double sign = along > 1e-12 ? 1.0 : along < -1e-12 ? -1.0 : (drive.distance >= 0 ? 1.0 : -1.0);
    slid.set(centre.x + h * sx + sign * m * ux, centre.y + h * sy + sign * m * uy, end.z);
    return true;
}

bool IntersectDirectedLines(const AcGePoint3d& a, double aAngle, const AcGePoint3d& b, double bAngle,
                            AcGePoint3d& result) {
    const double ax = std::cos(aAngle), ay = std::sin(aAngle);
    const double bx = std::cos(bAngle), by = std::sin(bAngle);
    const double cross = ax * by - ay * bx;
    if (std::fabs(cross) < 1e-12) return false;
    const double t = ((b.x - a.x) * by - (b.y - a.y) * bx) / cross;
    result.set(a.x + t * ax, a.y + t * ay, a.z);
    return true;
}
