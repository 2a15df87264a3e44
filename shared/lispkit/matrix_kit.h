// 4x4 and 3x4 matrices of the kit for block transforms and local frames: row-major,
// applied to column vectors (x' = m[0][0] x + m[0][1] y + m[0][2] z + m[0][3]); the
// fourth column is the translation. A 3x4 matrix is the first three rows of a 4x4 one,
// so the point transforms take either.
#pragma once

#include "ads/resbuf.h"

void SetIdentity4x4(ads_matrix m);
// The identity with the rotation by angle about the axis (0 x, 1 y, 2 z) written in;
// for the z axis x' = cos x - sin y, y' = sin x + cos y.
void RotationMatrix4x4(double angle, int axis, ads_matrix m);
// out = a x b; out may be a or b.
void Multiply4x4(const ads_matrix a, const ads_matrix b, ads_matrix out);
// Adds (to - from) to the translation column.
void AddTranslation4x4(const ads_point from, const ads_point to, ads_matrix m);
// out = rotation part x point + translation; out may be the point.
void TransformPoint(const double m[][4], const ads_point point, ads_point out);
// Cramer's rule on (point - translation) without the division by the determinant: the
// inverse of TransformPoint for a matrix whose 3x3 part has determinant 1 (a rotation);
// other matrices give an unscaled result. out may be the point.
void InverseTransformPoint(const double m[][4], const ads_point point, ads_point out);
double Det3x3Of3x4(const double m[][4]);
// The point rotated counter-clockwise by the angle about the z axis through the origin.
void RotatePointZ(const ads_point point, ads_point out, double angle);
