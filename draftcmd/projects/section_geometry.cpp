// Section chains, the section line file's steps and the corner lines of projected views.
#include "draftcmd/projects/section_geometry.h"

#include "draftlib/number_text.h"

#include <cmath>
#include <cwchar>

namespace section {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Compares x and y as two separate gaps and ignores z, so lines at different elevations still
// join. The bound is strict: ends 0.00005 apart in x and equal in y meet, ends 0.0001 or more
// apart do not.
bool Meet(const Point3& a, const Point3& b) { return std::fabs(a.x - b.x) < 1e-4 && std::fabs(a.y - b.y) < 1e-4; }
bool Meet(Point a, Point b) { return std::fabs(a.x - b.x) < 1e-4 && std::fabs(a.y - b.y) < 1e-4; }

// Length is taken in 3D but direction in the XY plane alone, so a line that climbs in z gives a
// step longer than its plan view.
Step StepOf(const Point3& from, const Point3& to) {
    Step s;
    s.length = std::sqrt((to.x - from.x) * (to.x - from.x) + (to.y - from.y) * (to.y - from.y) +
                         (to.z - from.z) * (to.z - from.z));
    s.degrees = std::atan2(to.y - from.y, to.x - from.x) * 180 / kPi;
    // atan2 gives -180 to 180, so a line from (100,20) to (100,0) comes out as -90 and is turned
    // into 270.
    if (s.degrees < 0) s.degrees += 360;
    // A tiny negative angle such as -1e-15 rounds to exactly 360 when 360 is added; this brings it
    // back to 0 and keeps the range half open.
    if (s.degrees >= 360) s.degrees -= 360;
    return s;
}

std::wstring Word(const std::wstring& line, int n) {
    int index = 0;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == L' ') ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != L' ' && line[i] != L'\n') ++i;
        if (start < i && ++index == n) return line.substr(start, i - start);
    }
    return L"";
}

// Both limits are excluded, so a corner is never covered by a segment that merely ends at its
// height or x, its own segments included. Equal limits give false.
bool StrictlyBetween(double v, double a, double b) { return v > std::min(a, b) && v < std::max(a, b); }

// The x where the segment's line crosses the horizontal line at y (none when parallel).
std::optional<double> XAtY(const Segment& s, double y) {
    // Guards the division below. A level segment has no single crossing point.
    if (s.start.y == s.end.y) return std::nullopt;
    return s.start.x + (y - s.start.y) * (s.end.x - s.start.x) / (s.end.y - s.start.y);
}
std::optional<double> YAtX(const Segment& s, double x) {
    if (s.start.x == s.end.x) return std::nullopt;
    return s.start.y + (x - s.start.x) * (s.end.y - s.start.y) / (s.end.x - s.start.x);
}

// Tells whether one segment covers corner v. SideView and SideViewW need both segment ends to the
// left of v; SideViewH needs only the crossing at v's height to be left of it. With the segment
// (0,0)-(200,100) and the corner (150,50), the crossing is at x 100, so SideViewH hides the corner
// while SideView does not, because one end lies at 200.
bool HiddenBy(const Segment& s, Point v, ViewKind kind) {
    switch (kind) {
        case ViewKind::SideView:
        case ViewKind::SideViewW:
            return s.start.x <= v.x - 1e-4 && s.end.x <= v.x - 1e-4 && StrictlyBetween(v.y, s.start.y, s.end.y);
        case ViewKind::SideViewH: {
            if (!StrictlyBetween(v.y, s.start.y, s.end.y)) return false;
            const auto x = XAtY(s, v.y);
            return x && *x < v.x;
        }
        // The two top views look in opposite directions: this one is covered by a segment crossing
        // below the corner, TopViewW by a segment with at least one end above it.
        case ViewKind::TopViewH: {
            if (!StrictlyBetween(v.x, s.start.x, s.end.x)) return false;
            const auto y = YAtX(s, v.x);
            return y && *y < v.y;
        }
        case ViewKind::TopViewW:
            return StrictlyBetween(v.x, s.start.x, s.end.x) && (s.start.y >= v.y + 1e-4 || s.end.y >= v.y + 1e-4);
    }
    return false;
}

// Sweeps a corner into a line as long as the panel. TopViewW lays the corner's x out as a height:
// with base.x 10 and length 500, the corner (50,100) gives (10,50)-(510,50). Only base.x is used,
// and only by the W kinds.
Segment ViewLineOf(Point v, ViewKind kind, double length, Point base) {
    switch (kind) {
        case ViewKind::SideView:
        case ViewKind::SideViewH: return {{0, v.y}, {length, v.y}};
        case ViewKind::TopViewH: return {{v.x, 0}, {v.x, length}};
        case ViewKind::TopViewW: return {{base.x, v.x}, {base.x + length, v.x}};
        case ViewKind::SideViewW: return {{base.x, v.y}, {base.x + length, v.y}};
    }
    return {};
}

// Compares start with start and end with end. That is enough here because all lines of one view
// kind run in the same direction.
bool SameLine(const Segment& a, const Segment& b) { return Meet(a.start, b.start) && Meet(a.end, b.end); }

}  // namespace

// Finds a starting point, then repeatedly takes the first remaining line that touches the current
// point and moves to that line's other end. Lines are matched in selection order, so at a branch
// the one selected earlier wins.
std::vector<Step> ChainSteps(const std::vector<Line3>& lines, Point3* start) {
    std::vector<Step> steps;
    if (lines.empty()) return steps;
    // Counts the line ends lying at p, the asking line's own end among them, so a result of 1
    // means a free end.
    auto count = [&](const Point3& p) {
        int n = 0;
        for (const Line3& l : lines) n += Meet(l.start, p) + Meet(l.end, p);
        return n;
    };
    Point3 current = lines.front().start;
    for (const Line3& l : lines) {
        if (count(l.start) == 1) {
            current = l.start;
            break;
        }
        if (count(l.end) == 1) {
            current = l.end;
            break;
        }
    }
    if (start) *start = current;
    std::vector<Line3> left = lines;
    for (bool joined = true; joined && !left.empty();) {
        joined = false;
        for (size_t i = 0; i < left.size(); ++i) {
            if (Meet(left[i].start, current)) {
                steps.push_back(StepOf(left[i].start, left[i].end));
                current = left[i].end;
            } else if (Meet(left[i].end, current)) {
                // The line was drawn against the chain's direction, so its ends are swapped and
                // the step's direction turns by 180 degrees.
                steps.push_back(StepOf(left[i].end, left[i].start));
                current = left[i].start;
            } else {
                continue;
            }
            // Erasing keeps the order of the remaining lines, which the branch rule relies on. The
            // index is stale afterwards, so the scan restarts from the front.
            left.erase(left.begin() + static_cast<long>(i));
            joined = true;
            break;
        }
    }
    return steps;
}

std::wstring StepLine(int position, const Step& step) {
    return std::to_wstring(position) + L" " + FixedPointText(step.length) + L" " + FixedPointText(step.degrees);
}

// The position word is not read; the order of the lines alone sets the order of the steps. A
// missing or non-numeric word becomes 0.
std::vector<Step> ReadSteps(const std::vector<std::wstring>& lines) {
    std::vector<Step> steps;
    for (const std::wstring& line : lines)
        steps.push_back({std::wcstod(Word(line, 2).c_str(), nullptr), std::wcstod(Word(line, 3).c_str(), nullptr)});
    return steps;
}

// Returns one point more than there are steps, or just the start when there are none. From (5,5),
// 20 at 270 degrees leads to (5,-15), then 100 at 180 degrees to (-95,-15).
std::vector<Point> RebuildSection(const std::vector<Step>& steps, Point start) {
    std::vector<Point> points = {start};
    for (const Step& s : steps) {
        const double a = s.degrees * kPi / 180;
        points.push_back({points.back().x + s.length * std::cos(a), points.back().y + s.length * std::sin(a)});
    }
    return points;
}

std::vector<ViewLine> CornerLines(const std::vector<Segment>& segments, ViewKind kind, double length, Point base,
                                  double& low, double& high) {
    const bool side = kind == ViewKind::SideView || kind == ViewKind::SideViewH || kind == ViewKind::SideViewW;
    std::vector<Point> vertices;
    for (const Segment& s : segments) {
        vertices.push_back(s.start);
        vertices.push_back(s.end);
    }
    // The range always contains 0: corners between 20 and 70 give low 0 and high 70.
    low = high = 0;
    for (Point v : vertices) {
        const double c = side ? v.y : v.x;
        low = std::min(low, c);
        high = std::max(high, c);
    }
    std::vector<ViewLine> records, visible, hidden;
    for (Point v : vertices) {
        bool isHidden = false;
        for (const Segment& s : segments) isHidden = isHidden || HiddenBy(s, v, kind);
        const Segment line = ViewLineOf(v, kind, length, base);
        // This kind keeps visible and hidden lines in separate lists, each without duplicates, and
        // merges them after the loop.
        if (kind == ViewKind::SideViewW) {
            std::vector<ViewLine>& list = isHidden ? hidden : visible;
            bool present = false;
            for (const ViewLine& r : list) present = present || SameLine(r.line, line);
            if (!present) list.push_back({line, isHidden});
            continue;
        }
        bool found = false;
        for (ViewLine& r : records) {
            if (!SameLine(r.line, line)) continue;
            if (!isHidden) r.hidden = false;  // a visible corner wins
            found = true;
            break;
        }
        if (!found) records.push_back({line, isHidden});
    }
    if (kind != ViewKind::SideViewW) return records;
    // The side view of the W pair: the visible lines, then the hidden ones not among them;
    // a record marked visible is drawn hidden and the other way round, except the lines at
    // the two extreme heights, always visible.
    records = visible;
    // A line found both visible and hidden stays only in its visible form.
    for (const ViewLine& h : hidden) {
        bool present = false;
        for (const ViewLine& r : visible) present = present || SameLine(r.line, h.line);
        if (!present) records.push_back(h);
    }
    // With corners at heights 0, 100 and a covered one at 50, the swap marks the first two hidden
    // and the third visible; the test on low and high then makes the first two visible again.
    for (ViewLine& r : records) {
        r.hidden = !r.hidden;
        if (std::fabs(r.line.start.y - low) < 1e-4 || std::fabs(r.line.start.y - high) < 1e-4) r.hidden = false;
    }
    return records;
}

}  // namespace section
