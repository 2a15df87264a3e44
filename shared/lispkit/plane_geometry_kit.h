// Plane geometry of the kit: angle normalisation, bulge and arc conversions for polyline
// segments, direction angles, distance to a line, tangents from a point and between two
// circles. Points are 3D; the routines work in the XY plane. Angles are radians,
// counter-clockwise from the x axis. Equal lengths and angles are within 1e-4.
#pragma once

#include "ads/resbuf.h"

// One step into [0, 2pi): above 2pi minus 2pi once, below 0 plus 2pi once; a value then
// within 1e-4 of 2pi becomes 0.
void NormalizeAngleKit(double& angle);
// The bulge (positive) of the arc of radius R over a chord of half length h from the
// start to the end angle: (R - d) / h for a minor arc, (R + d) / h for a major one, 1 for
// a half circle (d = sqrt(R^2 - h^2)). A half chord below 1e-4 or above the radius has no
// arc: a message is printed and the result is 0.
double BulgeFromChord(double radius, double halfChord, double startAngle, double endAngle);
// The arc of a polyline segment from p1 to p2 with half chord h and bulge b: centre,
// start and end angle (counter-clockwise from start to end) and radius; 1. A segment
// whose rise |h * b| is below 1e-4 is straight: "\n除数为零." is printed, the outputs are
// left alone and the result is 0.
int ArcFromBulge(const ads_point p1, const ads_point p2, double halfChord, double bulge, ads_point centre,
                 double& startAngle, double& endAngle, double& radius);
void SwapPointsKit(ads_point a, ads_point b);
double AbsReal(double value);
// The direction angle of the vector (x, y) in [0, 2pi); pi for the zero vector.
double VectorAngle(double x, double y);
// Distance from the point to the infinite line through onLine at the angle.
double DistanceToLineKit(const ads_point onLine, double lineAngle, const ads_point point);
// The two points where the tangents from an outside point touch the circle: 1, or 0 when
// the point is on or inside the circle (or at its centre).
int TangentPointsFromPoint(const ads_point point, const ads_point centre, double radius, ads_point first,
                           ads_point second);
// Touching points of the two common tangents: kind 1 the outer tangents, any other kind
// the inner ones; p, q on the first tangent (first and second circle), r, s on the
// second. 0 when the centres are less than 1e-4 apart or the tangents do not exist (one
// circle inside the other for outer tangents, overlapping circles for inner ones).
int CommonTangents(int kind, const ads_point c1, double r1, const ads_point c2, double r2, ads_point p, ads_point q,
                   ads_point r, ads_point s);
