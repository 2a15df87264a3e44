// Construction entities of the annotation module's library: a helix drawn as a spline,
// a tube swept along a curve, and box, frustum and sphere solids placed at a point. Each
// new entity goes into the current space; the null id when none was made.
#pragma once

#include "db/db_object_id.h"
#include "ge/point3d.h"

// A helix about the centre's x and y, from z 0, starting at the angle: 30 fit points a
// turn, each turn a full circle rising height / turns, the last point of a turn listed
// again as the first of the next. A spline of order 4 through them; null for no turns.
AcDbObjectId AddHelixSpline(const AcGePoint3d& centre, double startAngle, double radius, double height, int turns,
                            int colour, const wchar_t* layer);
// A solid of the circle of the outer radius (less the circle of the inner radius when
// that is above 0 and below the outer one) at the curve's start, across its direction,
// swept along the curve; it takes the curve's properties. Null without an outer radius
// or when the entity is no curve.
AcDbObjectId AddTubeAlongCurve(AcDbObjectId curve, double outerRadius, double innerRadius);
AcDbObjectId AddBoxSolid(const AcGePoint3d& centre, double xLen, double yLen, double zLen, int colour,
                         const wchar_t* layer);
AcDbObjectId AddFrustumSolid(const AcGePoint3d& centre, double height, double xRadius, double yRadius,
                             double topXRadius, int colour, const wchar_t* layer);
AcDbObjectId AddSphereSolid(const AcGePoint3d& centre, double radius, int colour, const wchar_t* layer);
