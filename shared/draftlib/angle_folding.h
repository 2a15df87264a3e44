// Angles folded into one turn, sweeps, turn tests, points turned about a centre, quad
// edge midpoints and distances rounded for previews. Angles are radians, counter-
// clockwise from the X axis; points are the C interface's three doubles.
#pragma once

#include "ads/resbuf.h"
#include "ge/point3d.h"

// Above 2pi one turn less, below 0 one turn more; then a value within 1e-6 of 2pi is 0.
void NormalizeAngle(double& angle);
// acutAngle folded into [0, 2pi) (a value within 1e-5 of 2pi gives 0).
double GetAngle2Pi(const ads_point p1, const ads_point p2);
// As GetAngle2Pi with 1e-6; 0 for points closer than 1e-6.
double GetDirectionAngle(const ads_point p1, const ads_point p2);
// The counter-clockwise sweep from p1 to p2 about the centre; 0 when either lies on it.
double GetSweepAngle(const ads_point centre, const ads_point p1, const ads_point p2);
// Whether p1 -> p3 lies counter-clockwise of p1 -> p2 by more than 1e-5 and less than
// pi - 1e-5.
bool IsCounterClockwise3P(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3);
bool IsCounterClockwise3PRef(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3);
// Turns the point about the centre (z becomes 0); nothing for |angle| <= 1e-5.
void RotatePointAbout(ads_point point, const ads_point centre, double angle);
// Replaces the four points by the midpoints of the edges p0p1, p1p2, p2p3, p3p0 (z 0).
void QuadEdgeMidpoints(ads_point p0, ads_point p1, ads_point p2, ads_point p3);
// The distance rounded to a whole number; unless mode is 3, distances above 10 are
// rounded to tens, upwards when more than 4 past the ten.
int RoundDistance(const ads_point p1, const ads_point p2, int mode);
