// Plain geometry of arcs as the recorder stores them: the circle through three points,
// the arc from a start point through a point to an end point, and the frame of an arc
// given by centre, normal and start vector.
#pragma once

#include <optional>

#include "ge/point3d.h"
#include "ge/vector3d.h"

namespace gi {

// A circular arc: the point at t in [0, sweep] is centre + radius (cos t xDir + sin t yDir);
// xDir and yDir are unit vectors, yDir = normal x xDir.
struct ArcFrame {
    AcGePoint3d centre;
    double radius = 0.0;
    AcGeVector3d normal;
    AcGeVector3d xDir;
    AcGeVector3d yDir;
    double sweep = 0.0;
};

// The circle through three points (sweep 2 pi, xDir towards p1); none when the points are
// collinear or two of them coincide.
HOST_API std::optional<ArcFrame> circleThroughPoints(const AcGePoint3d& p1, const AcGePoint3d& p2,
                                                     const AcGePoint3d& p3);

// The arc from start through point to end (xDir towards start, sweep below 2 pi); none
// when the three points are collinear or two of them coincide.
HOST_API std::optional<ArcFrame> arcThroughPoints(const AcGePoint3d& start, const AcGePoint3d& point,
                                                  const AcGePoint3d& end);

// The arc of the given centre and radius that starts in the direction of startVector
// (projected into the plane of normal) and sweeps sweepAngle about normal; a negative
// sweep runs clockwise and is stored as a positive sweep about the reversed yDir; a sweep
// beyond a full turn is a full turn. None for a zero normal or a start vector along it.
HOST_API std::optional<ArcFrame> arcFromCentre(const AcGePoint3d& centre, double radius,
                                               const AcGeVector3d& normal,
                                               const AcGeVector3d& startVector, double sweepAngle);

}  // namespace gi
