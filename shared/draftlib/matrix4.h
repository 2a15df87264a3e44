// 4x4 matrices of 16 doubles in row-major order (points are column vectors, the
// translation is the last column), as the drag samplers and block transforms use them.
#pragma once

#include "ads/resbuf.h"

void SetIdentityMatrix(ads_matrix m);
void CopyMatrix(const ads_matrix source, ads_matrix destination);
// out = a x b; out must not be a or b.
void MultiplyMatrix(const ads_matrix a, const ads_matrix b, ads_matrix out);
// 1 and the inverse; 0 (out untouched) when a pivot below 1e-6 is met.
int InvertMatrix(const ads_matrix m, ads_matrix out);
// The turn about the origin by the angle (radians), then the mirror y -> -y when flipX is
// 1 and x -> -x when flipY is 1 (both: both mirrors).
void RotationFlipMatrix(ads_matrix out, double angle, int flipX, int flipY);
// Four lines on the command line, each "\n" and the row's values as "%f,".
void PrintMatrix(const ads_matrix m);
