// Aligning the heads of balloons on a horizontal or vertical line through a picked
// point, and distributing three or more balloons evenly between two picked points. Only
// a balloon's head end moves: ptBase1 and ptBase2 together, ptBase3 following when the
// leader is straight; the leader start ptBase0 stays on the part.
#pragma once

#include <vector>

#include "ge/point3d.h"

// The points of one balloon the tools move, and its head size dValueD.
struct BalloonHeadPoints {
    AcGePoint3d base0, base1, base2, base3;
    double headSize = 0;
};

// Horizontal: the head end goes to the pick's y (ptBase1 on the line); vertical: ptBase2
// goes to the pick's x. False, nothing changed, when the lines do not meet or the new
// point lies within headSize / 5 of the leader start.
bool AlignBalloonHead(BalloonHeadPoints& points, const AcGePoint3d& pick, bool horizontal);

// One balloon of a distribution: the centre of its heads' box and its extent along the
// distribution (width, or height for a vertical one).
struct DistributedBox {
    AcGePoint3d centre;
    double extent = 0;
};

// The order of the boxes along the line from `start` to `end` (picked points; the lower
// x, or y, is taken as the start) and the target centre of each box in that order: the
// first at the start, the last at the end, equal gaps between neighbouring boxes. The
// direction runs from the first to the second sorted projection, or along the line
// when those coincide. Needs three or more boxes.
struct Distribution {
    std::vector<int> order;
    std::vector<AcGePoint3d> targets;
};
Distribution DistributeBoxes(const std::vector<DistributedBox>& boxes, AcGePoint3d start, AcGePoint3d end,
                             bool horizontal);

// The head end moved so that the box centre reaches the target; ptBase3 follows to the
// leader's middle when the leader was straight.
void MoveHeadToTarget(BalloonHeadPoints& points, const AcGePoint3d& centre, const AcGePoint3d& target);

// C:ZrvVHSPDQ, C:ZrvVHCZDQ, C:ZrvVHSPJB, C:ZrvVHCZJB.
int ZrvVHSPDQ();
int ZrvVHCZDQ();
int ZrvVHSPJB();
int ZrvVHCZJB();
