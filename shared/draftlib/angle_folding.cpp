// Folded angles, sweeps, turn tests and small point operations.
#include "draftlib/angle_folding.h"

#include <cmath>
#include <numbers>

#include "ads/conversions.h"
#include "ge/ads_conversions.h"

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kPi = std::numbers::pi;
constexpr double kTurnTolerance = 1e-5;

double foldedAngle(const ads_point p1, const ads_point p2, double tolerance) {
    double a = acutAngle(p1, p2);
    if (a < 0) a += kTwoPi;
    if (std::fabs(a - kTwoPi) < tolerance) return 0.0;
    if (a > kTwoPi) a -= kTwoPi;
    return a;
}

bool counterClockwise(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3) {
    double a = GetAngle2Pi(asDblArray(p1), asDblArray(p2));
    double b = GetAngle2Pi(asDblArray(p1), asDblArray(p3));
    if (a < kPi + kTurnTolerance) return b > a + kTurnTolerance && b < a + kPi - kTurnTolerance;
    return b > a + kTurnTolerance || (b < a - kTurnTolerance && b < a - kPi - kTurnTolerance);
}

}  // namespace

void NormalizeAngle(double& angle) {
    if (angle > kTwoPi)
        angle -= kTwoPi;
    else if (angle < 0)
        angle += kTwoPi;
    if (std::fabs(angle - kTwoPi) < 1e-6) angle = 0.0;
}

double GetAngle2Pi(const ads_point p1, const ads_point p2) { return foldedAngle(p1, p2, 1e-5); }

double GetDirectionAngle(const ads_point p1, const ads_point p2) {
    if (acutDistance(p1, p2) < 1e-6) return 0.0;
    return foldedAngle(p1, p2, 1e-6);
}

double GetSweepAngle(const ads_point centre, const ads_point p1, const ads_point p2) {
    if (acutDistance(centre, p1) < 1e-6 || acutDistance(centre, p2) < 1e-6) return 0.0;
    double a = GetDirectionAngle(centre, p1);
    double b = GetDirectionAngle(centre, p2);
    return b >= a ? b - a : kTwoPi - (a - b);
}

bool IsCounterClockwise3P(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3) { return counterClockwise(p1, p2, p3); }

bool IsCounterClockwise3PRef(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3) {
    return counterClockwise(p1, p2, p3);
}

void RotatePointAbout(ads_point point, const ads_point centre, double angle) {
    if (std::fabs(angle) <= kTurnTolerance) return;
    double r = std::hypot(point[0] - centre[0], point[1] - centre[1]);
    double theta = acutAngle(centre, point);
    point[0] = centre[0] + r * std::cos(theta + angle);
    point[1] = centre[1] + r * std::sin(theta + angle);
    point[2] = 0.0;
}

void QuadEdgeMidpoints(ads_point p0, ads_point p1, ads_point p2, ads_point p3) {
    double* corners[4] = {p0, p1, p2, p3};
    double mids[4][2];
    for (int i = 0; i < 4; ++i) {
        const double* a = corners[i];
        const double* b = corners[(i + 1) % 4];
        mids[i][0] = (a[0] + b[0]) / 2;
        mids[i][1] = (a[1] + b[1]) / 2;
    }
    for (int i = 0; i < 4; ++i) {
        corners[i][0] = mids[i][0];
        corners[i][1] = mids[i][1];
        corners[i][2] = 0.0;
    }
}

int RoundDistance(const ads_point p1, const ads_point p2, int mode) {
    double d = acutDistance(p1, p2);
    double whole = std::floor(d);
    int r = static_cast<int>(whole) + (d - whole > 0.499999 ? 1 : 0);
    if (mode == 3 || r <= 10) return r;
    int tens = r - r % 10;
    return d - tens > 4 ? tens + 10 : tens;
}
