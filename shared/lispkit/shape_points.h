// Points as plain values for the kit's intersection code, the coincidence test and the
// conversion to the chains of 3D-point items that the intersection operations return.
// Internal to the kit.
#pragma once

#include <cmath>
#include <vector>

#include "ads/resbuf.h"

namespace lispkit {

struct KitPoint {
    ads_point p = {0, 0, 0};
    KitPoint() = default;
    explicit KitPoint(const ads_point from) { ads_point_set(from, p); }
};
using KitPoints = std::vector<KitPoint>;

// x and y each within 1e-4.
inline bool Coincide(const ads_point a, const ads_point b) {
    return std::fabs(a[0] - b[0]) < 1e-4 && std::fabs(a[1] - b[1]) < 1e-4;
}

// A chain of 5009 items in order; null for none.
resbuf* PointsToChain(const KitPoints& points);
// The 5009 items of a chain, in order.
KitPoints PointsFromChain(const resbuf* chain);

}  // namespace lispkit
