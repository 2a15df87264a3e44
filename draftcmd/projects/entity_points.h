// Points of an entity's data as the curtain-wall commands read them: the vertices of a
// traced outline (its group-10 points in order) and the two ends of a line.
#pragma once

#include <vector>

#include "ads/resbuf.h"
#include "draftcmd/projects/region_fill_geometry.h"

namespace curtainwall {

std::vector<Point> GroupPoints(const ads_name entity, int code = 10);
// The line's groups 10 and 11.
Segment LineEnds(const ads_name line);

}  // namespace curtainwall
