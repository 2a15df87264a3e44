// Small angle and matrix helpers of the module's geometry: the angle at a vertex,
// reducing an angle into [0, 2 pi), and the host's 4x4 transformation matrices stored
// row by row.
#pragma once

#include "ge/point3d.h"

// Comparing within a tolerance (CompareWithTolerance) and the view's height (GetViewSize)
// are the annotation module's plane helpers, compiled into this module.
// The angle in [0, pi] between the directions from the vertex to the two points; 0 when
// either point lies closer to the vertex than 0.001 x VIEWSIZE.
double AngleAtVertex(const AcGePoint3d& vertex, const AcGePoint3d& first, const AcGePoint3d& second);
// The angle less 2 pi times the whole part (toward zero) of angle / 2 pi, less one more
// for a negative angle: a value in [0, 2 pi), except that an exact negative multiple of
// 2 pi gives 2 pi.
double NormalizeAnglePart(double angle);
// The point transformed by the first three rows of the matrix: result i = m[i][0] x +
// m[i][1] y + m[i][2] z + m[i][3].
AcGePoint3d TransformPointByMatrix(const AcGePoint3d& point, const double matrix[4][4]);
// All sixteen numbers 0, then the diagonal 1.
void SetIdentityMatrixPart(double matrix[4][4]);
