// The geometry of fold edges and stiffeners, free of host calls: the outline a fold adds
// at the end line of a panel, and the hole positions along a stiffener.
#pragma once

#include <vector>

#include "draftcmd/projects/region_fill_geometry.h"

namespace curtainwall {

// A fold of height h at the end line s0-s1, the side line A's direction f (toward the end
// line) and the direction point p: the fold is built at the end farther from p.
struct FoldEdge {
    Point farEnd, nearEnd;
    bool stretchA = true;  // the side line at the far end: A (at s0) or B (at s1)
    Point p1, p2, p3;      // side line to p1, p1-p2, end line p2-p3, near end to p3
};
FoldEdge BuildFoldEdge(Point s0, Point s1, double sideDirection, Point p, double h);
// The direction of side line A toward the end line: from its end to its start when its
// start lies on the end line's ends, else from its start to its end.
double SideDirection(const Segment& a, Point s0, Point s1);
bool SamePoint(Point a, Point b);

// Hole distances from the stiffener's start: the end holes at k1 and length - k1, then
// c - 1 holes after the first at equal steps (c the whole spacings k2 in length - 2 k1,
// the step (length - 2 k1) / c rounded to one decimal).
std::vector<double> StiffenerHoles(double length, double k1, double k2);

}  // namespace curtainwall
