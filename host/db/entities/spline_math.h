// B-spline arithmetic for the spline entity: interpolation of fit points by a clamped
// spline of a degree (chord-length parameters, knots by averaging), and evaluation of a
// (rational) B-spline by de Boor's algorithm.
#pragma once

#include <vector>

#include "ge/point3d.h"

namespace splinemath {

struct Spline {
    int degree = 3;
    std::vector<AcGePoint3d> controlPoints;
    std::vector<double> knots;
    std::vector<double> weights;  // empty: not rational
};

// The spline through the points; the degree is lowered when there are too few points.
Spline interpolate(const std::vector<AcGePoint3d>& fitPoints, int degree);
AcGePoint3d evaluate(const Spline& spline, double u);
// Points along the whole spline (count + 1 of them).
std::vector<AcGePoint3d> sample(const Spline& spline, int count);
bool isValid(const Spline& spline);

}  // namespace splinemath
