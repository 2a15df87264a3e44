// The two points of an ellipse, circle or arc (taken whole) where the tangent runs in a
// given direction.
#pragma once

#include "ge/point3d.h"

class AcDbEntity;

// 1 and the two points (for a circle or arc: a quarter turn left and right of the
// direction from the centre); 0 for any other entity.
int TangentPointsForDirection(const AcDbEntity* entity, double direction, AcGePoint3d& point1,
                              AcGePoint3d& point2);
