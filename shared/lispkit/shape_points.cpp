// Point lists to chains and back.
#include "lispkit/shape_points.h"

namespace lispkit {

// Copies points into newly made, linked RT3DPOINT items and reads such items back into plain
// values, so a round trip keeps both number and order.
resbuf* PointsToChain(const KitPoints& points) {
    resbuf* head = nullptr;
    resbuf* tail = nullptr;
    for (const KitPoint& point : points) {
        resbuf* item = acutNewRb(RT3DPOINT);
        ads_point_set(point.p, item->resval.rpoint);
        if (tail) tail->rbnext = item;
        else head = item;
        tail = item;
    }
    return head;
}

KitPoints PointsFromChain(const resbuf* chain) {
    KitPoints points;
    // Items of another type are passed over, so a mixed chain gives fewer points than it has
    // items.
    for (const resbuf* rb = chain; rb; rb = rb->rbnext)
        if (rb->restype == RT3DPOINT) points.push_back(KitPoint(rb->resval.rpoint));
    return points;
}

}  // namespace lispkit
