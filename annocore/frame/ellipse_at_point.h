// The ellipse at a point of the drawing: the one a small crossing window around the point
// selects first. The face of a symbol placed on an ellipse is described by its centre and
// its two axis vectors.
#pragma once

#include "ge/point3d.h"
#include "ge/vector3d.h"

// Selects with a crossing window 2 units each way around the point (in the XY plane) the
// entities of type "ELLIPSE"; when the first one opens as an ellipse, fills its centre and
// its major and minor axis vectors and answers 1; else 0 with the outputs untouched.
int FindEllipseAtPoint(const AcGePoint3d& point, AcGePoint3d& centre, AcGeVector3d& majorAxis,
                       AcGeVector3d& minorAxis);
