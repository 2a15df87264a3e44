// Whether a point lies inside an outline made of straight edges, by counting where a ray
// from the point along +X crosses them.
#pragma once

#include "ads/resbuf.h"

// The edges are consecutive pairs of point items (RTPOINT or RT3DPOINT); an unpaired
// last point is ignored. The ray runs from the point along +X for rayLength; a crossing
// within 1e-4 of the point itself is not counted, and an edge through a vertex on the
// ray counts once (by the side the edge lies on). 0 when the number of crossings is odd
// (inside), 1 otherwise.
int IsPointOutsideOutline(const ads_point point, double rayLength, const resbuf* edges);
