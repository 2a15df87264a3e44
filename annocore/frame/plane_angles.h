// Numbers and angles of the plane geometry helpers: truncation, folding an angle into one
// turn, rounding to decimals, comparison with a tolerance, the view height, the angle
// from one point to another, turn direction, the angle between two legs and the bulge of
// an arc over a chord. Angles are radians counter-clockwise from +X, in the XY plane.
#pragma once

#include "ge/point3d.h"

// x truncated towards zero to a 32-bit integer, as a double.
double TruncateToInteger(double x);
// a - 2pi * TruncateToInteger(a / 2pi - s), s = 1 for a < 0: folds into [0, 2pi); a
// negative whole number of turns gives 2pi, not 0.
double WrapAngle(double a);
// x rounded to n decimals, halves away from zero (n <= 0: to a whole number).
double RoundToPlaces(double x, int n);
// 0 when |a - b| < tol; else -1 when b > a, 1 otherwise.
int CompareWithTolerance(double a, double b, double tol);
// VIEWSIZE, read on every call (1 when it cannot be read).
double GetViewSize();
// The angle from one point to another, folded into one turn; 0 for equal points.
double AngleOf(const AcGePoint3d& from, const AcGePoint3d& to);
// The same contract, a second entry point.
double AngleOfForward(const AcGePoint3d& from, const AcGePoint3d& to);
// 1 when, seen from o, the direction to b lies counter-clockwise of the direction to a
// by less than half a turn (directions decided at 1e-6); 0 otherwise. On the ray
// through a: 0 for a direction below pi, 1 from pi on.
int IsLeftTurn(const AcGePoint3d& o, const AcGePoint3d& a, const AcGePoint3d& b);
// The angle at v between the legs to a and to b, in [0, pi]; 0 when a leg is shorter
// than 0.001 view heights.
double IncludedAngle(const AcGePoint3d& v, const AcGePoint3d& a, const AcGePoint3d& b);
// The bulge of the arc of radius r shorter than a half circle over a chord c
// (c > 0, r >= c/2).
double BulgeFromRadiusAndChord(double r, double c);
