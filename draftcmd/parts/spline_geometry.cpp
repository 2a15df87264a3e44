// Construction points of the spline views.
#include "draftcmd/parts/spline_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

SplineToothPoints SplineTooth(double d, double n, double D, double B) {
    const double h = B / 2.0, rho = d / 2.0, R = D / 2.0;
    const double yR = std::sqrt(R * R - h * h), yRho = std::sqrt(rho * rho - h * h);
    SplineToothPoints t;
    t.p1 = {-h, yR};
    t.p2 = {h, yR};
    t.p3 = {-h, yRho};
    t.p4 = {h, yRho};
    t.rootAngle = 360.0 / n - 2.0 * std::asin(h / rho) * 180.0 / kPi;
    return t;
}

bool SplineSizesDrawable(double d, double n, double D, double B) {
    return d > 0 && n >= 1 && D > 0 && B > 0 && B < d && d < D;
}

SplineShaftEndPoints SplineShaftEnd(double d, double D, double c, double L) {
    const double R = D / 2.0, rho = d / 2.0;
    SplineShaftEndPoints s;
    s.e1 = {0, R - c};
    s.e2 = {0, -(R - c)};
    s.c1 = {-c, R};
    s.c2 = {-c, -R};
    s.s1 = {-L, rho};
    s.s2 = {-L, -rho};
    // The tail rises from the minor diameter at 150 (210) degrees to the outline.
    const double run = (R - rho) / std::tan(30.0 * kPi / 180.0);
    s.t1 = {-L - run, R};
    s.t2 = {-L - run, -R};
    // The minor-diameter line meets the end face at x = 0 and the chamfer line (slope -1
    // from E1 to C1) at x = (R - c) - rho; the smaller x is where it ends. A chamfer of no
    // length gives no chamfer line.
    const double onChamfer = c > 0 ? (R - c) - rho : 0.0;
    const double endX = std::min(0.0, onChamfer);
    s.v1 = {endX, rho};
    s.v2 = {endX, -rho};
    return s;
}
