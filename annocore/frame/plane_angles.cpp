// Angles, rounding and turn tests of the plane geometry helpers.
#include "annocore/frame/plane_angles.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "ads/conversions.h"
#include "draftlib/sysvar_access.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kTurnTolerance = 1e-6;
constexpr double kStraightTolerance = 1e-5;
constexpr double kShortLegViews = 0.001;

void toAds(const AcGePoint3d& p, ads_point out) {
    out[0] = p.x;
    out[1] = p.y;
    out[2] = p.z;
}

}  // namespace

double TruncateToInteger(double x) { return static_cast<double>(static_cast<int32_t>(x)); }

double WrapAngle(double a) {
    const double s = a < 0 ? 1.0 : 0.0;
    return a - kTwoPi * TruncateToInteger(a / kTwoPi - s);
}

double RoundToPlaces(double x, int n) {
    double m = 1;
    for (int i = 0; i < n; ++i) m *= 10;
    const double b = std::fabs(x * m);
    double c = std::floor(b);
    if (b - c >= 0.5) c += 1;
    return x < 0 ? -c / m : c / m;
}

int CompareWithTolerance(double a, double b, double tol) {
    if (tol > std::fabs(a - b)) return 0;
    return b > a ? -1 : 1;
}

double GetViewSize() {
    double size = 1.0;
    GetSysVarReal(L"VIEWSIZE", size);
    return size;
}

double AngleOf(const AcGePoint3d& from, const AcGePoint3d& to) {
    ads_point a;
    ads_point b;
    toAds(from, a);
    toAds(to, b);
    if (acutDistance(a, b) == 0) return 0;
    return WrapAngle(acutAngle(a, b));
}

double AngleOfForward(const AcGePoint3d& from, const AcGePoint3d& to) { return AngleOf(from, to); }

int IsLeftTurn(const AcGePoint3d& o, const AcGePoint3d& a, const AcGePoint3d& b) {
    const double alpha = AngleOf(o, a);
    const double beta = AngleOf(o, b);
    if (CompareWithTolerance(alpha, kPi, kTurnTolerance) == -1)
        return beta > alpha && CompareWithTolerance(alpha + kPi, beta, kTurnTolerance) == 1 ? 1 : 0;
    if (alpha <= beta) return 1;
    return CompareWithTolerance(alpha - kPi, beta, kTurnTolerance) == -1 ? 0 : 1;
}

double IncludedAngle(const AcGePoint3d& v, const AcGePoint3d& a, const AcGePoint3d& b) {
    ads_point vertex;
    ads_point legA;
    ads_point legB;
    toAds(v, vertex);
    toAds(a, legA);
    toAds(b, legB);
    const double shortest = kShortLegViews * GetViewSize();
    if (shortest > acutDistance(vertex, legA)) return 0;
    if (shortest > acutDistance(vertex, legB)) return 0;
    const double d = std::fabs(AngleOf(v, a) - AngleOf(v, b));
    return CompareWithTolerance(d, kPi, kStraightTolerance) == 1 ? kTwoPi - d : d;
}

double BulgeFromRadiusAndChord(double r, double c) { return (r - std::sqrt(r * r - 0.25 * c * c)) / (0.5 * c); }
