// The marker texts of extended data, the item type test and point-list extents.
#include "partlist/frame/marked_xdata.h"

#include <algorithm>

#include "db/entlist/entity_lists.h"
#include "draftlib/resbuf_chain.h"

namespace {

// The marker is an item with both this code and this value. The value 1000 is an integer here and
// has nothing to do with the group code 1000 of text items.
constexpr int kMarkerCode = 1070;
constexpr int kMarkerValue = 1000;
constexpr int kTextCode = 1000;

}  // namespace

bool IsResbufOfType(const resbuf* item, int code) { return IsResbufType(item, code) == 1; }

int ReadMarkedXDataStrings(const ads_name entity, CString texts[4]) {
    // Emptied before anything can return, so no text from an earlier call survives a missing
    // marker.
    for (int i = 0; i < 4; ++i) texts[i].Empty();
    resbuf* apps = acutBuildList(RTSTR, L"*", 0);
    resbuf* list = acdbEntGetX(entity, apps);
    acutRelRb(apps);
    const resbuf* item = list;
    while (item && !(item->restype == kMarkerCode && item->resval.rint == kMarkerValue)) item = item->rbnext;
    if (item == nullptr) {
        // The whole chain is owned here, so both exits release it.
        acutRelRb(list);
        return RTNONE;
    }
    // Texts 1-3 from the three items after the marker, text 4 from the fifth.
    constexpr int kSlots[] = {0, 1, 2, -1, 3};
    item = item->rbnext;
    for (int slot : kSlots) {
        // A chain that ends early is still RTNORM; the texts not reached stay empty.
        if (item == nullptr) break;
        // Slot -1 steps over an item without storing it. An item of another type also uses up its
        // place, so later texts do not move forward.
        if (slot >= 0 && IsResbufOfType(item, kTextCode)) texts[slot] = item->resval.rstring;
        item = item->rbnext;
    }
    acutRelRb(list);
    return RTNORM;
}

bool GetPointListExtents(const AcGePoint3dArray& points, AcGePoint3d& lowerLeft, AcGePoint3d& upperRight) {
    if (points.isEmpty()) return false;
    // Seeding from the first point instead of zero keeps the origin out of the extents when all
    // points lie on one side of it.
    lowerLeft.set(points[0].x, points[0].y, 0.0);
    upperRight = lowerLeft;
    for (const AcGePoint3d& p : points) {
        lowerLeft.x = std::min(lowerLeft.x, p.x);
        lowerLeft.y = std::min(lowerLeft.y, p.y);
        upperRight.x = std::max(upperRight.x, p.x);
        upperRight.y = std::max(upperRight.y, p.y);
    }
    return true;
}
