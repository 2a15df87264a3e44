// Corner brackets, free of host calls: the base end and angles handed to the outside
// bracket command for a straight edge, the bracket distances along a curved edge, and
// the hole distances along a line.
#pragma once

#include <vector>

#include "draftcmd/projects/region_fill_geometry.h"

namespace curtainwall {

struct LineBracket {
    Point base, other;
    double dAngle2 = 0;  // 180 when the side point lies right of base -> other
    double dAngle4 = 0;  // degrees from the line toward the side (F + 90, up to 450)
    double length = 0;
};
// The line from s to e picked at `pick`, its side shown by `side`.
LineBracket PrepareBracket(Point s, Point e, Point pick, Point side);

// Distances along a curve of length `length` from its start: w, then a, a + s, ... a + n s
// with n the whole spacings in length - a - 25; measured from the end (length - x) when
// `fromEnd`. A spacing of 0 or less gives w and a only.
std::vector<double> CurveBracketDistances(double length, bool fromEnd, double w, double a, double s);

// Hole distances from the picked end of a line of the length: evenly spread (the ends
// get none), or from `first` on every `spacing` and one `last` before the far end.
std::vector<double> BracketHoleDistances(double length, double first, double last, double spacing, bool even);

}  // namespace curtainwall
