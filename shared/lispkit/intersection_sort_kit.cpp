// The intersection sort, its keys and state, and unique point appends.
#include "lispkit/intersection_sort_kit.h"

#include <cmath>

#include "ads/conversions.h"
#include "lispkit/shape_points.h"

namespace {

// Sorts point chains by relinking their items, with the key passed in as a function. The two point
// keys receive only an item, so the reference point, centre and base angle they measure from come
// from one shared state. A setter must therefore run before a sort that uses the matching key. The
// unique append does not read that state; it compares a new point with the points already in the
// chain.
constexpr double kTwoPi = 2 * 3.14159265358979323846;

struct SortState {
    ads_point reference = {0, 0, 0};
    ads_point centre = {0, 0, 0};
    double baseAngle = 0.0;
};

SortState& State() {
    static SortState state;
    return state;
}

bool AppendUnique(resbuf** chain, const resbuf* item) {
    if (!item || (item->restype != RT3DPOINT && item->restype != RTPOINT)) return false;
    // The third coordinate of a 2D item is not read; z becomes 0 and the copy is stored as a 3D
    // point, the one type both sort keys measure.
    ads_point point = {item->resval.rpoint[0], item->resval.rpoint[1],
                       item->restype == RT3DPOINT ? item->resval.rpoint[2] : 0.0};
    resbuf* last = nullptr;
    for (resbuf* rb = *chain; rb; last = rb, rb = rb->rbnext)
        if ((rb->restype == RT3DPOINT || rb->restype == RTPOINT) && lispkit::Coincide(rb->resval.rpoint, point))
            return false;
    resbuf* copy = acutNewRb(RT3DPOINT);
    ads_point_set(point, copy->resval.rpoint);
    if (last) last->rbnext = copy;
    else *chain = copy;
    return true;
}

}  // namespace

resbuf* SortResbufsByKey(resbuf* chain, const ResbufKeyFunction& key) {
    if (!chain) return nullptr;
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        resbuf* before = nullptr;
        resbuf* first = chain;
        while (first && first->rbnext) {
            resbuf* second = first->rbnext;
            double a = key(first);
            double b = key(second);
            // Only neighbours are compared, so keys 3.00016, 3.00008, 3.0 stay in that order
            // although the outer two differ by more than the tolerance.
            if (a > b && a - b >= 1e-4) {
                first->rbnext = second->rbnext;
                second->rbnext = first;
                if (before) before->rbnext = second;
                else chain = second;
                exchanged = true;
                // first now stands behind second, so it is compared next with its new successor
                // and keeps moving down the chain.
                before = second;
            } else {
                before = first;
                first = second;
            }
        }
    }
    return chain;
}

double DistanceFromSortPoint(const resbuf* item) {
    if (!item || item->restype != RT3DPOINT) return 0.0;
    return acutDistance(State().reference, item->resval.rpoint);
}

double AngleFromSortBase(const resbuf* item) {
    if (!item || item->restype != RT3DPOINT) return 0.0;
    double angle = acutAngle(State().centre, item->resval.rpoint);
    double base = State().baseAngle;
    if (std::fabs(angle - base) < 1e-4) return 0.0;
    double fromBase = angle - base;
    // With base 1.0 and angle 0.5 the difference is -0.5, which becomes about 5.783.
    if (fromBase < 0) fromBase += kTwoPi;
    // An angle just short of a full turn counts as the base direction too: base 0 and angle
    // 6.28315 give 0, not the largest key.
    return std::fabs(fromBase - kTwoPi) < 1e-4 ? 0.0 : fromBase;
}

void SetSortReferencePoint(const ads_point point) { ads_point_set(point, State().reference); }

void SetSortCentreAndBase(const ads_point centre, double baseAngle) {
    ads_point_set(centre, State().centre);
    State().baseAngle = baseAngle;
}

resbuf* AddPointPairUnique(resbuf** chain, const resbuf* pair) {
    if (!chain || !pair) return nullptr;
    AppendUnique(chain, pair);
    // Only the second point decides the result; a first point that was already there does not turn
    // it to null.
    return AppendUnique(chain, pair->rbnext) ? *chain : nullptr;
}
