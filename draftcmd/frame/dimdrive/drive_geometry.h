// Plane geometry of the dimension drives: the drive vector, the selection region a point
// must lie in to be driven, and the slide of a cut arc end along its circle. No host
// calls; points are compared in x and y within 1e-4.
#pragma once

#include "ads/resbuf.h"
#include "ge/point3d.h"

constexpr double kDriveTolerance = 1e-4;

// Moving a point by the drive means P' = P + distance * (cos angle, sin angle), z kept.
struct DriveVector {
    double angle = 0.0;
    double distance = 0.0;
};

// A window (two corners) or, when edges is not null, a polygon given by its edges as
// consecutive point pairs; the corners then play no part.
struct DriveRegion {
    AcGePoint3d corner1;
    AcGePoint3d corner2;
    const resbuf* edges = nullptr;
};

AcGePoint3d MoveByDrive(const AcGePoint3d& point, const DriveVector& drive);
bool SamePoint2d(const AcGePoint3d& a, const AcGePoint3d& b);
// x and y strictly between the corners' (a point on the border is outside).
bool PointInsideBox(const AcGePoint3d& point, const AcGePoint3d& corner1, const AcGePoint3d& corner2);
bool PointInDriveRegion(const AcGePoint3d& point, const DriveRegion& region);
// The end point of an arc (centre, radius) after the drive: the end keeps to the circle,
// on its side of the line through the centre along the drive, and its distance from the
// line through the centre across the drive grows by what the drive moves it. False when
// that distance would exceed the radius (the end would leave the circle). An end on the
// line through the centre along the drive has no side of its own: it takes the side of
// `towards` (an arc's middle, so the arc keeps its span).
bool SlideArcEnd(const AcGePoint3d& centre, double radius, const AcGePoint3d& end, const DriveVector& drive,
                 AcGePoint3d& slid, const AcGePoint3d* towards = nullptr);
// The intersection of the infinite lines through a with direction angle aAngle and
// through b with bAngle; false for parallel lines.
bool IntersectDirectedLines(const AcGePoint3d& a, double aAngle, const AcGePoint3d& b, double bAngle,
                            AcGePoint3d& result);
