// A fold edge laid back as a loose edge, free of host calls: among the candidate lines,
// the end lines S1, S2 touching the edge E, the lines T1, T2 touching those, and the new
// ends of E, T1 and T2 on the line through the longer end line.
#pragma once

#include <optional>
#include <vector>

#include "draftcmd/projects/region_fill_geometry.h"

namespace curtainwall {

struct LooseEdge {
    size_t s1 = 0, s2 = 0, t1 = 0, t2 = 0;  // indices into the candidates
    Point x1, x2;                           // E runs from x1 to x2
    Segment newT1, newT2;
};

// None when E has no end line, or fewer than two further lines meet the end lines, or
// the lines do not cross. `edge` is the index of E among the candidates, or none when E
// is not one of them.
std::optional<LooseEdge> LayLooseEdge(const Segment& e, const std::vector<Segment>& candidates,
                                      std::optional<size_t> edge);

}  // namespace curtainwall
