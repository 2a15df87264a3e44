// The line work of a filled curtain-wall region, free of host calls: the fill lines of a
// rectangle picked by two corners at two spacings, the chains of their end points along
// the border, fill lines cut out of an opening, and the side a dimension point chooses.
#pragma once

#include <optional>
#include <vector>

namespace curtainwall {

struct Point {
    double x = 0;
    double y = 0;
};

struct Segment {
    Point start;
    Point end;
};

// The whole fill of the region with corners p1 and p2 (the other corners are
// a = (p2.x, p1.y) and b = (p1.x, p2.y)). Horizontal lines are spaced by `spacingH`
// from p1 toward b, vertical ones by `spacingV` from p1 toward a; a spacing of 0 or less
// gives no lines in its direction.
struct RegionFill {
    std::vector<Segment> border;      // p1-a, p1-b, p2-a, p2-b
    std::vector<Segment> horizontal;  // from the left chain's side to the right chain's
    std::vector<Segment> vertical;    // from the top chain's side to the bottom chain's
    // End points of the fill lines along each border line, from the border through p1 to
    // the opposite border (which closes each chain).
    std::vector<Point> left, right, top, bottom;
    double leftX = 0, rightX = 0, topY = 0, bottomY = 0;
};

RegionFill LayOutRegionFill(Point p1, Point p2, double spacingH, double spacingV);

// Number of whole spacings in a length; 0 for a spacing of 0 or less.
int WholeSpacings(double length, double spacing);

// Crossing of two bounded segments, end points included; none for parallel segments.
std::optional<Point> SegmentCrossing(const Segment& a, const Segment& b);

// An opening with corners w1 and w2: e = (w2.x, w1.y), f = (w1.x, w2.y).
struct Opening {
    Point w1;
    Point w2;
    Point e() const { return {w2.x, w1.y}; }
    Point f() const { return {w1.x, w2.y}; }
};

// The outer parts that replace a horizontal fill line the opening cuts: from its left end
// to the left crossing and from the right crossing to its right end, a part shorter than
// 1e-4 in x and y left out. None when the line does not cross both vertical edges.
std::optional<std::vector<Segment>> CutHorizontalLine(const Segment& line, const Opening& opening);
// The same for a vertical fill line and the opening's horizontal edges: its lower and
// its upper part, both kept also when one has no length.
std::optional<std::vector<Segment>> CutVerticalLine(const Segment& line, const Opening& opening);

enum class Side { None, Left, Top, Right, Bottom };

// The border a dimension point lies off (strictly outside one side, strictly between the
// other two); `last` for a point in no such zone.
Side ChooseSide(const RegionFill& region, Point q, Side last);
const std::vector<Point>* ChainOf(const RegionFill& region, Side side);

}  // namespace curtainwall
