// Building outline chains of points.
#include "draftlib/point_chains.h"

#include <cmath>
#include <numbers>

#include "ads/conversions.h"
#include "draftlib/resbuf_chain.h"

namespace {

constexpr double kChordStep = std::numbers::pi / 9;  // 20 degrees

resbuf* append(resbuf* chain, resbuf* item) { return InsertResbufs(chain, item, -1); }

}  // namespace

resbuf* AppendPointItem(resbuf* chain, const ads_point point) {
    resbuf* item = acutNewRb(RT3DPOINT);
    for (int i = 0; i < 3; ++i) item->resval.rpoint[i] = point[i];
    return append(chain, item);
}

resbuf* AppendShortItem(resbuf* chain, int value) {
    resbuf* item = acutNewRb(RTSHORT);
    item->resval.rint = static_cast<short>(value);
    return append(chain, item);
}

resbuf* AppendPointPair(resbuf* chain, const ads_point p1, const ads_point p2) {
    return AppendPointItem(AppendPointItem(chain, p1), p2);
}

resbuf* RemoveLastItem(resbuf* chain) {
    if (!chain) return nullptr;
    if (!chain->rbnext) {
        acutRelRb(chain);
        return nullptr;
    }
    resbuf* before = chain;
    while (before->rbnext->rbnext) before = before->rbnext;
    acutRelRb(before->rbnext);
    before->rbnext = nullptr;
    return chain;
}

resbuf* AppendBulgeArcPoints(resbuf* chain, double bulge, const ads_point p1, const ads_point p2) {
    const double* start = p1;
    const double* end = p2;
    if (bulge < 0) {
        start = p2;
        end = p1;
        bulge = -bulge;
    }
    double h = acutDistance(start, end) / 2;
    ads_point centre;
    double r;
    if (std::fabs(bulge - 1) < 1e-5) {
        r = h;
        for (int i = 0; i < 3; ++i) centre[i] = (start[i] + end[i]) / 2;
    } else {
        r = bulge * h / 2 + h / (2 * bulge);
        ads_point mid = {(start[0] + end[0]) / 2, (start[1] + end[1]) / 2, 0};
        double alpha = bulge < 1 ? acutAngle(start, end) : acutAngle(end, start);
        double offset = bulge < 1 ? r - h * bulge : h * bulge - r;
        acutPolar(mid, alpha + std::numbers::pi / 2, offset, centre);
    }
    double a1 = acutAngle(centre, start);
    double a2 = acutAngle(centre, end);
    double sweep = a2 - a1;
    if (a1 > a2) sweep += 2 * std::numbers::pi;
    int n = static_cast<int>(sweep / kChordStep + 1);
    auto at = [&](double angle) {
        ads_point p = {centre[0] + r * std::cos(angle), centre[1] + r * std::sin(angle), 0};
        chain = AppendPointItem(chain, p);
    };
    at(a1);
    for (int i = 1; i < n; ++i) {
        at(a1 + i * kChordStep);
        at(a1 + i * kChordStep);
    }
    at(a2);
    return chain;
}
