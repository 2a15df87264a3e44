// The panel-outline board of a project, free of host calls: the eight panel shapes (five
// rectangles with their stiffener layouts, two right trapezoids, a quadrilateral of five
// lengths) laid out one below the other from the project file's keys.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "draftcmd/projects/region_fill_geometry.h"

namespace curtainwall {

// The keys of the project file: a real (none when missing or not a number), a whole
// number (none when missing, 0 for a text that is not a number, cut toward zero) and a
// text.
struct BoardKeys {
    std::function<std::optional<double>(const std::wstring&)> number;
    std::function<std::optional<double>(const std::wstring&)> integer;
    std::function<std::wstring(const std::wstring&)> text;
};

// One panel: its outline, and its stiffeners in groups that each start a dashed run.
struct BoardPanel {
    bool drawn = false;  // the shape name is one of the eight
    std::vector<Segment> outline;
    std::vector<std::vector<Segment>> stiffeners;
};

// Every panel of the board in order.
std::vector<BoardPanel> LayOutBoard(const BoardKeys& keys);

// The point of the two circles' crossings with the greater y (the first of equal ones);
// none when they do not cross at two points.
std::optional<Point> UpperCircleCrossing(Point c1, double r1, Point c2, double r2);

}  // namespace curtainwall
