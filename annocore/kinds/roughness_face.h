// Where a roughness symbol being placed goes on the face it was picked on, for a cursor
// point: the foot on the face, the direction along it and the side.
#pragma once

#include "draftlib/fixed_line.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

// The face kinds a placement face line carries: 0 straight, 1 arc or circle, and 2 an
// ellipse, whose start and end hold the major and minor axis vectors.
inline constexpr int kEllipseFace = 2;

// Straight face: the foot of the perpendicular, the direction from start to end, side 0
// when the point is left of it or on it. Arc: the circle's point towards the point, the
// direction the radius turned by -90°, side 0 when the point is on or outside the circle.
// Ellipse: as the symbol's own bar grip lays it out. False (nothing to lay out) for any
// other face kind or when the ray from an ellipse's centre finds no crossing.
bool RoughnessOnFace(const AcGeFixedLine& face, const AcGePoint3d& point, AcGePoint3d& foot,
                     AcGeVector3d& direction, int& side);
