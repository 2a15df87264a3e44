// Which recorded drawings a window, a polygon or a fence selects, in the plan view (z is
// ignored). A region is a closed polygon of world points (a window is its four corners);
// a fence is an open chain. Points on a region's border count as inside it.
#pragma once

#include <vector>

#include "ge/point2d.h"
#include "gi/recorded_primitive.h"

namespace selection {

enum class RegionTest {
    Inside,    // every part of the drawing lies inside the region (window, window polygon)
    Crossing,  // some part lies inside the region or crosses its border
    Fence,     // some part crosses the open chain
};

bool pointInPolygon(const AcGePoint2d& point, const std::vector<AcGePoint2d>& polygon);
// True when the closed segments a-b and c-d have a point in common.
bool segmentsTouch(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c, const AcGePoint2d& d);

// The selection test of an entity's recorded primitives. A record with nothing to show is
// never selected.
bool recordSelected(const std::vector<gi::RecordedPrimitive>& record, const std::vector<AcGePoint2d>& region,
                    RegionTest test);

}  // namespace selection
