// Ray crossing count against an edge list.
#include "lispkit/outline_inside_kit.h"

#include <cmath>

namespace {

bool IsPointItem(const resbuf* item) { return item && (item->restype == RTPOINT || item->restype == RT3DPOINT); }

}  // namespace

int IsPointOutsideOutline(const ads_point point, double rayLength, const resbuf* edges) {
    const double px = point[0], py = point[1];
    int crossings = 0;
    for (const resbuf* a = edges; IsPointItem(a) && IsPointItem(a->rbnext); a = a->rbnext->rbnext) {
        const double* p = a->resval.rpoint;
        const double* q = a->rbnext->resval.rpoint;
        // Half-open in y: an edge ending on the ray's line counts only on the side it lies.
        if ((p[1] > py) == (q[1] > py)) continue;
        const double x = p[0] + (py - p[1]) * (q[0] - p[0]) / (q[1] - p[1]);
        if (x < px || x > px + rayLength) continue;
        if (std::fabs(x - px) < 1e-4) continue;
        ++crossings;
    }
    return crossings % 2 == 1 ? 0 : 1;
}
