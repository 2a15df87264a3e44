// Directions of the older symbols' leaders: the angle of the line from one point to
// another in the XY plane (0 to 2pi, counter-clockwise from the x axis; 0 from a point
// to itself), and the tolerance within which a direction counts as horizontal or upright.
#pragma once

#include <cmath>
#include <numbers>

#include "ge/point3d.h"

inline constexpr double kLeaderAngleTolerance = 1e-5;

double LeaderAngle(const AcGePoint3d& from, const AcGePoint3d& to);

inline bool AnglesNear(double a, double b) { return std::fabs(a - b) < kLeaderAngleTolerance; }
inline bool IsHorizontal(double angle) { return AnglesNear(angle, 0.0) || AnglesNear(angle, std::numbers::pi); }
inline bool IsUpright(double angle) {
    return AnglesNear(angle, std::numbers::pi / 2) || AnglesNear(angle, 3 * std::numbers::pi / 2);
}
