// The side and top views of a panel swept from its section, drawn with the host's line
// and aligned-dimension commands: each corner of the section one line along the panel,
// hidden or visible, then the view's end edges, its dashed lines near the ends and its
// lettered dimension. Each returns RTNORM; the entities are made in a fixed order, the
// callers relying on the last one.
#pragma once

#include <vector>

#include "draftcmd/projects/section_geometry.h"

namespace section {

int DrawSectionSideView(const std::vector<Segment>& segments, double length);
int DrawSectionSideViewH(const std::vector<Segment>& segments, double length);
int DrawSectionTopViewH(const std::vector<Segment>& segments, double length);
int DrawSectionTopViewW(const std::vector<Segment>& segments, Point base, double length, double endOffset);
int DrawSectionSideViewW(const std::vector<Segment>& segments, Point base, double length, double endOffset);

}  // namespace section
