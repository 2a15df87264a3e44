// Areas filled with the predefined "SOLID" hatch in the XY plane: a ring between two
// circles and a polygon.
#pragma once

#include "db/db_object_id.h"
#include "ge/ge_arrays.h"
#include "ge/point3d.h"

// The area between the circles of radii a and b about the centre (x and y used); the
// null id when the radii are equal.
AcDbObjectId AddSolidRing(const AcGePoint3d& centre, double a, double b, int colour, const wchar_t* layer);
// The polygon through the points' x and y (closing by itself); the null id for fewer
// than three points. No layer is set.
AcDbObjectId AddSolidPolygon(AcGePoint3dArray points, int colour);
