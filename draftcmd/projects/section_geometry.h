// Panel sections, free of host calls: the picked lines ordered into a chain and written
// as steps of the section line file, the steps read back and rebuilt from a start point,
// and the side and top views of a panel swept from its section.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace section {

struct Point3 {
    double x = 0, y = 0, z = 0;
};

struct Line3 {
    Point3 start, end;
};

struct Step {
    double length = 0;
    double degrees = 0;  // in [0, 360)
};

// The picked lines in chain order from the first free end found in selection order (a
// line's start before its end), each as the step from its chain-wise first point to its
// second; ends meet when x and y each differ by less than 1e-4. Lines that do not join
// the chain are left out; without a free end the chain starts at the first line's start.
// `start` receives the chain's first point.
std::vector<Step> ChainSteps(const std::vector<Line3>& lines, Point3* start = nullptr);
// "%d %f %f": the position from 0, the length and the direction.
std::wstring StepLine(int position, const Step& step);
// Word 2 and word 3 of each line as length and direction.
std::vector<Step> ReadSteps(const std::vector<std::wstring>& lines);

struct Point {
    double x = 0, y = 0;
};
struct Segment {
    Point start, end;
};

// The section rebuilt from the start point: the end of each step from the end of the one
// before.
std::vector<Point> RebuildSection(const std::vector<Step>& steps, Point start);

// One line of a projected view and whether it is drawn hidden.
struct ViewLine {
    Segment line;
    bool hidden = false;
};

enum class ViewKind { SideView, SideViewH, TopViewH, TopViewW, SideViewW };

// The lines of a view, in drawing order, of a panel of the given length swept from the
// section's segments (pairs of points): one line per distinct corner position, hidden
// when the view's rule finds a segment in front of the corner; `base` and `endOffset`
// are those of the two W views. `bounds` receives (min, max) of the projected coordinate,
// both starting at 0.
std::vector<ViewLine> CornerLines(const std::vector<Segment>& segments, ViewKind kind, double length, Point base,
                                  double& low, double& high);

}  // namespace section
