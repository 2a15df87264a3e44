// Feet of perpendiculars, arc projections and the polyline segment under a point.
#include "draftlib/curve_projections.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "ads/conversions.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/angle_folding.h"
#include "draftlib/resbuf_chain.h"
#include "lispkit/matrix_kit.h"

namespace {

constexpr double kPi = std::numbers::pi;

// The foot of the perpendicular from the point on the infinite line ab.
bool footOn(const ads_point a, const ads_point b, const ads_point point, ads_point foot) {
    ads_point towards;
    acutPolar(point, acutAngle(a, b) + kPi / 2, 10.0, towards);
    return acdbInters(a, b, point, towards, 0, foot) == RTNORM;
}

struct Vertex {
    ads_point at;
    double bulge = 0;
};

std::vector<Vertex> polylineVertices(const ads_name entity, const double frame[3][4], bool& isPolyline) {
    std::vector<Vertex> vertices;
    resbuf* data = acdbEntGet(entity);
    CString kind;
    GetResbufString(data, 0, kind);
    isPolyline = kind.CompareNoCase(L"LWPOLYLINE") == 0 || kind.CompareNoCase(L"POLYLINE") == 0;
    if (kind.CompareNoCase(L"LWPOLYLINE") == 0) {
        for (const resbuf* rb = data; rb; rb = rb->rbnext) {
            if (rb->restype == 10) {
                Vertex v;
                InverseTransformPoint(frame, rb->resval.rpoint, v.at);
                vertices.push_back(v);
            } else if (rb->restype == 42 && !vertices.empty()) {
                vertices.back().bulge = rb->resval.rreal;
            }
        }
    } else if (kind.CompareNoCase(L"POLYLINE") == 0) {
        ads_name current, next;
        ads_name_set(entity, current);
        while (acdbEntNext(current, next) == RTNORM) {
            resbuf* sub = acdbEntGet(next);
            CString subKind;
            GetResbufString(sub, 0, subKind);
            if (subKind.CompareNoCase(L"VERTEX") != 0) {
                acutRelRb(sub);
                break;
            }
            Vertex v;
            GetResbufPoint(sub, 10, v.at);
            GetResbufReal(sub, 42, v.bulge);
            vertices.push_back(v);
            acutRelRb(sub);
            ads_name_set(next, current);
        }
    }
    acutRelRb(data);
    return vertices;
}

double folded(const ads_point from, const ads_point to) {
    double a = acutAngle(from, to);
    NormalizeAngle(a);
    return a;
}

}  // namespace

double DistanceToLine(const ads_point point, const ads_point a, const ads_point b) {
    if (acutDistance(a, b) < 1e-6) return 0.0;
    ads_point foot;
    if (!footOn(a, b, point, foot)) return 0.0;
    return acutDistance(point, foot);
}

int FootOfPerpendicular(const ads_point a, const ads_point b, const ads_point point, ads_point foot) {
    if (acutDistance(a, b) < 1e-6) {
        ads_point_set(a, foot);
        return 1;
    }
    ads_point found;
    if (!footOn(a, b, point, found)) return 0;
    ads_point_set(found, foot);
    return std::fabs(acutDistance(a, b) - acutDistance(a, foot) - acutDistance(b, foot)) < 1e-5 ? 1 : 0;
}

int ProjectOntoArc(const ads_point start, const ads_point end, const ads_point centre, const ads_point point,
                   ads_point out) {
    if (acutDistance(start, end) < 1e-5) {
        ads_point_set(start, out);
        return 1;
    }
    double s = GetDirectionAngle(centre, start);
    double e = GetDirectionAngle(centre, end);
    double p = GetDirectionAngle(centre, point);
    if (s <= e ? (p < s || p > e) : (p < s && p > e)) return 0;
    acutPolar(centre, p, acutDistance(centre, start), out);
    return 1;
}

int FindPolylineSegmentAt(const ads_name entity, const ads_point point, double& angle, CString& kind,
                          ads_point centre, double& radius, const double frame[3][4]) {
    bool isPolyline = false;
    std::vector<Vertex> v = polylineVertices(entity, frame, isPolyline);
    if (!isPolyline) return 0;
    for (size_t i = 0; i + 1 < v.size(); ++i) {
        const double* from = v[i].at;
        const double* to = v[i + 1].at;
        double x = v[i].bulge;
        if (std::fabs(x) < 1e-6) {
            if (std::fabs(folded(from, point) - folded(point, to)) < 1e-6) {
                angle = acutAngle(from, to);
                kind = L"line";
                return 1;
            }
            continue;
        }
        double phi = std::fabs(4 * std::atan(x));
        if (std::fabs(x) > 1) phi = 2 * kPi - phi;
        double r = acutDistance(from, to) / std::sqrt(2 * (1 - std::cos(phi)));
        double e = acutAngle(from, to);
        double beta = ((x > -1 && x < 0) || x > 1) ? e - (kPi - phi) / 2 : e + (kPi - phi) / 2;
        ads_point c;
        acutPolar(from, beta, r, c);
        double dx = point[0] - c[0], dy = point[1] - c[1];
        if (std::fabs(dx * dx + dy * dy - r * r) > 1e-4) continue;
        double start = folded(c, from), end = folded(c, to), at = folded(c, point);
        if (x < 0) std::swap(start, end);
        if (start > end) {
            start -= 2 * kPi;
            if (at > end) at -= 2 * kPi;
        }
        if (!(at > start && at < end)) continue;
        ads_point_set(c, centre);
        radius = r;
        kind = L"ARC";
        angle = acutAngle(c, point) + kPi / 2;
        if (angle > 2 * kPi) angle -= 2 * kPi;
        return 1;
    }
    return 0;
}
