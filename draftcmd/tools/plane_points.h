// Points of the drafting tools in the XY plane, through the host's own helpers: the
// crossing of two lines taken as infinite.
#pragma once

#include "ads/resbuf.h"
#include "db/entlist/entity_lists.h"

// The crossing of the infinite lines a1-a2 and b1-b2; false when they are parallel.
inline bool LineCrossing(const double* a1, const double* a2, const double* b1, const double* b2, ads_point out) {
    return acdbInters(a1, a2, b1, b2, 0, out) == RTNORM;
}
