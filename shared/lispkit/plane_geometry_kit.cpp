// Bulges, angles, distances and tangents.
#include "lispkit/plane_geometry_kit.h"

#include <cmath>

#include "ads/conversions.h"
#include "ads/print.h"
#include "db/entlist/entity_lists.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

void Flat(const ads_point from, ads_point to) {
    to[0] = from[0];
    to[1] = from[1];
    to[2] = 0.0;
}

}  // namespace

void NormalizeAngleKit(double& angle) {
    if (angle > kTwoPi) angle -= kTwoPi;
    else if (angle < 0.0) angle += kTwoPi;
    if (std::fabs(angle - kTwoPi) < 1e-4) angle = 0.0;
}

double BulgeFromChord(double radius, double halfChord, double startAngle, double endAngle) {
    if (std::fabs(halfChord) < 1e-4) {
        acutPrintf(L"\n除数为零，无法计算凸度。");
        return 0.0;
    }
    if (halfChord > radius) {
        acutPrintf(L"\n弦长大于半径，无法计算凸度。");
        return 0.0;
    }
    double d = std::sqrt(radius * radius - halfChord * halfChord);
    NormalizeAngleKit(startAngle);
    NormalizeAngleKit(endAngle);
    double sweep = endAngle - startAngle;
    NormalizeAngleKit(sweep);
    if (std::fabs(sweep - kPi) < 1e-4) return 1.0;
    return sweep < kPi ? (radius - d) / halfChord : (radius + d) / halfChord;
}

int ArcFromBulge(const ads_point p1, const ads_point p2, double halfChord, double bulge, ads_point centre,
                 double& startAngle, double& endAngle, double& radius) {
    double rise = std::fabs(halfChord * bulge);
    if (rise < 1e-4) {
        acutPrintf(L"\n除数为零.");
        return 0;
    }
    double arcRadius = (halfChord * halfChord + rise * rise) / (2 * rise);
    double chordAngle = acutAngle(p1, p2);
    ads_point middle;
    acutPolar(p1, chordAngle, halfChord, middle);
    const double* from = p1;
    const double* to = p2;
    if (bulge > 0) {
        acutPolar(middle, chordAngle + kPi / 2, arcRadius - rise, centre);
    } else {
        acutPolar(middle, chordAngle - kPi / 2, arcRadius - rise, centre);
        from = p2;
        to = p1;
    }
    startAngle = acutAngle(centre, from);
    endAngle = acutAngle(centre, to);
    radius = arcRadius;
    return 1;
}

void SwapPointsKit(ads_point a, ads_point b) {
    for (int k = 0; k < 3; ++k) {
        double t = a[k];
        a[k] = b[k];
        b[k] = t;
    }
}

double AbsReal(double value) { return std::fabs(value); }

double VectorAngle(double x, double y) {
    if (x == 0.0 && y != 0.0) return y > 0 ? kPi / 2 : 3 * kPi / 2;
    if (y == 0.0) return x > 0 ? 0.0 : kPi;
    double alpha = std::atan(std::fabs(y) / std::fabs(x));
    if (x > 0) return y > 0 ? alpha : kTwoPi - alpha;
    return y > 0 ? kPi - alpha : kPi + alpha;
}

double DistanceToLineKit(const ads_point onLine, double lineAngle, const ads_point point) {
    ads_point a, b, p, q, foot;
    Flat(onLine, a);
    Flat(point, p);
    acutPolar(a, lineAngle, 1.0, b);
    acutPolar(p, lineAngle + kPi / 2, 1.0, q);
    if (acdbInters(a, b, p, q, 0, foot) != RTNORM) return 0.0;
    return acutDistance(p, foot);
}

int TangentPointsFromPoint(const ads_point point, const ads_point centre, double radius, ads_point first,
                           ads_point second) {
    double d = acutDistance(point, centre);
    if (d < 1e-5 || radius > d || d - radius < 1e-6) return 0;
    double theta = std::acos(radius / d);
    double beta = acutAngle(centre, point);
    acutPolar(centre, beta + theta, radius, first);
    acutPolar(centre, beta - theta, radius, second);
    return 1;
}

int CommonTangents(int kind, const ads_point c1, double r1, const ads_point c2, double r2, ads_point p, ads_point q,
                   ads_point r, ads_point s) {
    double d = acutDistance(c1, c2);
    if (d < 1e-4) return 0;
    if (kind == 1) {
        double ratio = std::fabs(r2 - r1) / d;
        if (ratio > 1.0) return 0;
        double phi = std::acos(ratio);
        double beta = r1 <= r2 ? acutAngle(c2, c1) : acutAngle(c1, c2);
        acutPolar(c1, beta + phi, r1, p);
        acutPolar(c2, beta + phi, r2, q);
        acutPolar(c1, beta - phi, r1, r);
        acutPolar(c2, beta - phi, r2, s);
        return 1;
    }
    double ratio = (r1 + r2) / d;
    if (ratio > 1.0) return 0;
    double phi = std::acos(ratio);
    double toSecond = acutAngle(c1, c2);
    double toFirst = acutAngle(c2, c1);
    acutPolar(c1, toSecond + phi, r1, p);
    acutPolar(c2, toFirst + phi, r2, q);
    acutPolar(c1, toSecond - phi, r1, r);
    acutPolar(c2, toFirst - phi, r2, s);
    return 1;
}
