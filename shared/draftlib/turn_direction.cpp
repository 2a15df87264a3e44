// Signed areas, turn directions, polygon orientation and convex containment.
#include "draftlib/turn_direction.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "ads/conversions.h"
#include "ge/ads_conversions.h"

namespace {

constexpr double kTurnTolerance = 1e-7;

// An angle below pi, or within the tolerance of it.
bool isLowAngle(double angle) {
    return angle < std::numbers::pi || std::fabs(angle - std::numbers::pi) < kTurnTolerance;
}

std::vector<AcGePoint3d> chainPoints(const resbuf* chain) {
    std::vector<AcGePoint3d> points;
    for (const resbuf* rb = chain; rb; rb = rb->rbnext)
        points.emplace_back(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]);
    return points;
}

// The vertices before, at and after the first vertex with the smallest y.
void lowestCorner(const std::vector<AcGePoint3d>& v, AcGePoint3d& previous, AcGePoint3d& lowest,
                  AcGePoint3d& next) {
    size_t n = v.size();
    if (n == 3) {
        previous = v[0];
        lowest = v[1];
        next = v[2];
        return;
    }
    size_t k = 0;
    for (size_t i = 1; i < n; ++i)
        if (v[i].y < v[k].y) k = i;
    previous = v[k == 0 ? n - 1 : k - 1];
    lowest = v[k];
    next = v[k + 1 == n ? 0 : k + 1];
}

AcGePoint2d flat(const AcGePoint3d& p) { return AcGePoint2d(p.x, p.y); }

}  // namespace

double GetSignedArea2x(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3) {
    return p2.x * p3.y + p2.y * p1.x + p1.y * p3.x - p2.x * p1.y - p1.x * p3.y - p2.y * p3.x;
}

double GetSignedArea2x2d(const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& p3) {
    return p2.x * p3.y + p2.y * p1.x + p1.y * p3.x - p2.x * p1.y - p1.x * p3.y - p2.y * p3.x;
}

int IsClockwiseTurn(const ads_point p1, const ads_point p2, const ads_point p3) {
    double a = acutAngle(p1, p2);
    double b = acutAngle(p2, p3);
    bool aLow = isLowAngle(a);
    bool bLow = isLowAngle(b);
    if (aLow && !bLow) return b > a + std::numbers::pi ? 1 : 0;
    if (!aLow && bLow) return b > a - std::numbers::pi ? 1 : 0;
    return b <= a ? 1 : 0;
}

int IsClockwiseTurn3d(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3) {
    AcGePoint3d a = p1, b = p2, c = p3;
    return IsClockwiseTurn(asDblArray(a), asDblArray(b), asDblArray(c));
}

int IsChainClockwise(const resbuf* vertices) {
    std::vector<AcGePoint3d> v = chainPoints(vertices);
    if (v.size() <= 1) return -1;
    if (v.size() == 2) return 0;
    AcGePoint3d previous, lowest, next;
    lowestCorner(v, previous, lowest, next);
    return IsClockwiseTurn3d(previous, lowest, next);
}

int IsPolygonClockwise(AcGePoint3dArray vertices) {
    std::vector<AcGePoint3d> v(vertices.begin(), vertices.end());
    if (v.size() <= 1) return -1;
    if (v.size() == 2) return 0;
    AcGePoint3d previous, lowest, next;
    lowestCorner(v, previous, lowest, next);
    return GetSignedArea2x(previous, lowest, next) < 0 ? 1 : 0;
}

int PointInConvexPolygon(const AcGePoint3d& point, const resbuf* vertices, int& count, int& index) {
    count = 0;
    std::vector<AcGePoint3d> v = chainPoints(vertices);
    if (v.size() < 3) return RTERROR;
    AcGePoint2d p = flat(point);
    double reference = GetSignedArea2x2d(flat(v[0]), flat(v[1]), p);
    for (size_t i = 1; i < v.size(); ++i) {
        size_t second = (i + 1) % v.size();
        ++count;
        index = static_cast<int>(second);
        double side = GetSignedArea2x2d(flat(v[i]), flat(v[second]), p) * reference;
        if (side < 0) return -1;
        if (side == 0) return 0;
    }
    return 1;
}

int IsInsideConvexPolygon(const AcGePoint3d& point, AcGePoint3dArray vertices) {
    int n = vertices.length();
    if (n < 3) return -1;
    double reference = GetSignedArea2x(vertices[0], vertices[1], point);
    for (int i = 1; i < n; ++i) {
        if (GetSignedArea2x(vertices[i], vertices[(i + 1) % n], point) * reference <= 0) return 0;
    }
    return 1;
}
