// Points, vectors, angles and lengths in the drawing plane: unit vectors and normals,
// midpoints, polar points, copies between geometry points and the C interface's plain
// points, angles (radians, counter-clockwise from X, in [0, 2pi)), angle sweeps,
// chords and arc lengths.
#pragma once

#include "ads/resbuf.h"
#include "ge/ge_arrays.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

// out = to - from, normalised; returns out.
AcGeVector3d& GetUnitVector(AcGeVector3d& out, const ads_point from, const ads_point to);
AcGeVector3d& GetUnitVector3d(AcGeVector3d& out, const AcGePoint3d& from, const AcGePoint3d& to);
// As GetUnitVector; normal = the unit vector turned by -pi/2 about Z (to the right).
AcGeVector3d& GetUnitVectorAndNormal(AcGeVector3d& out, const ads_point from, const ads_point to,
                                     AcGeVector3d& normal);
AcGeVector3d& GetUnitVectorAndNormal3d(AcGeVector3d& out, const AcGePoint3d& from, const AcGePoint3d& to,
                                       AcGeVector3d& normal);

AcGePoint3d& GetMidPoint(AcGePoint3d& out, const AcGePoint3d& p1, const AcGePoint3d& p2);
int GetMidPointAds(const ads_point p1, const ads_point p2, ads_point out);
void CopyPoint3d(const AcGePoint3d& source, ads_point target);
void CopyVector3d(const AcGeVector3d& source, ads_point target);
// x and y copied, z set to 0.
void CopyPoint2dTo3d(const AcGePoint2d& source, ads_point target);
void CopyPoint2dTo3d(const double source[2], ads_point target);
void SwapPoint3d(ads_point a, ads_point b);
void SwapPoint3d(AcGePoint3d& a, AcGePoint3d& b);
void SwapPoints(AcGePoint3dArray& points, int i, int j);
// Whether every coordinate is a finite number (no infinity, no NaN).
bool IsFinitePoint(const AcGePoint3d& point);

// (cos a, sin a, 0); returns out.
AcGeVector3d& GetAngleVector(AcGeVector3d& out, double angle);
AcGePoint3d& GetPolarPoint(AcGePoint3d& out, const AcGePoint3d& base, double angle, double distance);

double GetAngle(const AcGePoint3d& from, const AcGePoint3d& to);
double GetAngle(const ads_point from, const ads_point to);
// The angle from the first vector's tip to the second's, both taken as points.
double GetVectorAngle(const AcGeVector3d& first, const AcGeVector3d& second);
// The counter-clockwise sweep from a to b: b - a, plus 2pi once when negative.
double GetAngleDelta(double a, double b);
double RadToDeg(double radians);
double DegToRad(double degrees);
// The angle a chord of the given length spans on a circle; 0 when r <= c / 2.
double GetChordAngle(double chord, double radius);
// The height of the arc over the chord; 0 when r <= c / 2.
double GetChordSagitta(double chord, double radius);
// The counter-clockwise arc length from start to end about the centre.
double GetArcLength(const AcGePoint3d& centre, const AcGePoint3d& start, const AcGePoint3d& end);
