// Unit vectors, midpoints, polar points, angles and arc measures.
#include "draftlib/plane_vectors.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "ads/conversions.h"
#include "ge/ads_conversions.h"

AcGeVector3d& GetUnitVector(AcGeVector3d& out, const ads_point from, const ads_point to) {
    out.set(to[0] - from[0], to[1] - from[1], to[2] - from[2]);
    out.normalize();
    return out;
}

bool IsFinitePoint(const AcGePoint3d& point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

AcGeVector3d& GetUnitVector3d(AcGeVector3d& out, const AcGePoint3d& from, const AcGePoint3d& to) {
    return GetUnitVector(out, asDblArray(from), asDblArray(to));
}

AcGeVector3d& GetUnitVectorAndNormal(AcGeVector3d& out, const ads_point from, const ads_point to,
                                     AcGeVector3d& normal) {
    GetUnitVector(out, from, to);
    normal = out;
    normal.rotateBy(-std::numbers::pi / 2, AcGeVector3d::kZAxis);
    return out;
}

AcGeVector3d& GetUnitVectorAndNormal3d(AcGeVector3d& out, const AcGePoint3d& from, const AcGePoint3d& to,
                                       AcGeVector3d& normal) {
    return GetUnitVectorAndNormal(out, asDblArray(from), asDblArray(to), normal);
}

AcGePoint3d& GetMidPoint(AcGePoint3d& out, const AcGePoint3d& p1, const AcGePoint3d& p2) {
    out.set((p1.x + p2.x) * 0.5, (p1.y + p2.y) * 0.5, (p1.z + p2.z) * 0.5);
    return out;
}

int GetMidPointAds(const ads_point p1, const ads_point p2, ads_point out) {
    for (int i = 0; i < 3; ++i) out[i] = (p1[i] + p2[i]) * 0.5;
    return 1;
}

void CopyPoint3d(const AcGePoint3d& source, ads_point target) {
    target[0] = source.x;
    target[1] = source.y;
    target[2] = source.z;
}

void CopyVector3d(const AcGeVector3d& source, ads_point target) {
    target[0] = source.x;
    target[1] = source.y;
    target[2] = source.z;
}

void CopyPoint2dTo3d(const AcGePoint2d& source, ads_point target) {
    target[0] = source.x;
    target[1] = source.y;
    target[2] = 0.0;
}

void CopyPoint2dTo3d(const double source[2], ads_point target) {
    target[0] = source[0];
    target[1] = source[1];
    target[2] = 0.0;
}

void SwapPoint3d(ads_point a, ads_point b) {
    for (int i = 0; i < 3; ++i) std::swap(a[i], b[i]);
}

void SwapPoint3d(AcGePoint3d& a, AcGePoint3d& b) { std::swap(a, b); }

void SwapPoints(AcGePoint3dArray& points, int i, int j) { points.swap(i, j); }

AcGeVector3d& GetAngleVector(AcGeVector3d& out, double angle) {
    ads_point origin = {0, 0, 0};
    ads_point tip;
    acutPolar(origin, angle, 1.0, tip);
    out.set(tip[0], tip[1], tip[2]);
    return out;
}

AcGePoint3d& GetPolarPoint(AcGePoint3d& out, const AcGePoint3d& base, double angle, double distance) {
    AcGeVector3d direction;
    GetAngleVector(direction, angle);
    out = base + direction * distance;
    return out;
}

double GetAngle(const AcGePoint3d& from, const AcGePoint3d& to) { return acutAngle(asDblArray(from), asDblArray(to)); }

double GetAngle(const ads_point from, const ads_point to) { return acutAngle(from, to); }

double GetVectorAngle(const AcGeVector3d& first, const AcGeVector3d& second) {
    return acutAngle(asDblArray(first), asDblArray(second));
}

double GetAngleDelta(double a, double b) {
    double d = b - a;
    if (d < 0) d += 2 * std::numbers::pi;
    return d;
}

double RadToDeg(double radians) { return radians * 180.0 / std::numbers::pi; }

double DegToRad(double degrees) { return degrees * std::numbers::pi / 180.0; }

double GetChordAngle(double chord, double radius) {
    double half = chord * 0.5;
    if (radius <= half) return 0.0;
    return 2.0 * std::atan(half / std::sqrt(radius * radius - half * half));
}

double GetChordSagitta(double chord, double radius) {
    if (radius <= chord * 0.5) return 0.0;
    return radius - std::sqrt(radius * radius - chord * chord * 0.25);
}

double GetArcLength(const AcGePoint3d& centre, const AcGePoint3d& start, const AcGePoint3d& end) {
    return centre.distanceTo(start) * GetAngleDelta(GetAngle(centre, start), GetAngle(centre, end));
}
