// The drawings of two intersecting cylinders (main radius a, branch radius b, axes at
// angle alpha in radians, M steps over half a turn) at P, through the host's commands in
// the development pens; texts and dimension offsets are multiples of DIMTXT.
#pragma once

#include "ads/resbuf.h"

// The branch cut open along its generator: the half pattern with its generator lines and
// heights, mirrored about the half-circumference line, on a base line one circumference
// long dimensioned "2Mxstep(=length)".
void DrawBranchDevelopment(double a, double b, double alpha, int M, const ads_point P, double E);

// The opening in the main cylinder, symmetric about the base line through P, numbered
// and dimensioned; then, when the user gives a length, the main cylinder's outline at E
// before it, and its centre line. False when the opening's equation has no root (the
// alert is shown; what was drawn stays).
bool DrawHoleDevelopment(double a, double b, double alpha, int M, const ads_point P, double E);

// The intersection line in the plane of the axes as one polyline, then turned by the
// user's angle about P.
void DrawIntersectionCurve(double a, double b, double alpha, int M, const ads_point P);

// The branch seen with its axis along X: the oblique cut end at P as a half ellipse, the
// far end as an ellipse, the two generators, centre lines, and on request a flange and a
// pitch circle.
void DrawBranchObliqueView(double b, double alpha, const ads_point P, double E);
