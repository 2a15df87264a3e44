// Inset lines of a panel boundary and the chain of a panel's edges.
#include "draftcmd/projects/panel_outline_geometry.h"

#include "draftlib/number_text.h"

#include <cmath>
#include <cwchar>

namespace curtainwall {

namespace {

// Computes with plain points and segments and keeps no state between calls. InsetEdgeLines takes
// the perpendicular from each edge's line to the inside point, steps both ends along it and then
// pushes them apart along the edge. ChainEdges looks for an end that nothing else touches and
// walks from line to line, turning a line round where its far end meets the chain. ChainEdgeLine
// turns a step of that walk into text, and NextSectionNumber reads such text back to number the
// next section. The helpers work in radians; degrees appear first in ChainEdge.
constexpr double kPi = 3.14159265358979323846;

Point Polar(Point p, double angle, double distance) {
    return {p.x + distance * std::cos(angle), p.y + distance * std::sin(angle)};
}

double AngleOf(Point from, Point to) { return std::atan2(to.y - from.y, to.x - from.x); }

// The foot of the perpendicular from q on the infinite line through a and b.
Point Foot(Point a, Point b, Point q) {
    const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    // A zero-length edge has no direction; returning a avoids the division by zero below.
    if (length2 == 0) return a;
    // t is 0 at a and 1 at b and is not clamped, so the foot may lie beyond the edge. For the edge
    // (100,100)-(100,200) and q (150,50), t is -0.5 and the foot is (100,50).
    const double t = ((q.x - a.x) * dx + (q.y - a.y) * dy) / length2;
    return {a.x + t * dx, a.y + t * dy};
}

// Compares each axis by itself, not the distance, so points 0.00009 apart in both x and y still
// match.
bool Same(Point a, Point b) { return std::fabs(a.x - b.x) < 1e-4 && std::fabs(a.y - b.y) < 1e-4; }

std::wstring Trimmed8(double value) {
    std::wstring s = FixedPointText(value, 8);
    // Zeros go only when there is a point, otherwise a whole number such as 100 would shrink to 1.
    if (s.find(L'.') != std::wstring::npos) {
        while (!s.empty() && s.back() == L'0') s.pop_back();
        if (!s.empty() && s.back() == L'.') s.pop_back();
    }
    return s;
}

}  // namespace

std::vector<Segment> InsetEdgeLines(const std::vector<Point>& vertices, Point inside, double distance) {
    std::vector<Segment> lines;
    for (size_t i = 0; i < vertices.size(); ++i) {
        // The modulo pairs the last vertex with the first, which gives the closing edge.
        const Point v0 = vertices[i], v1 = vertices[(i + 1) % vertices.size()];
        const Point foot = Foot(v0, v1, inside);
        const double towardInside = AngleOf(foot, inside);
        // For (0,0)-(1200,0), inside (300,200) and distance 10, the foot is (300,0) and the
        // direction 90 degrees: v1 goes to (1200,10), then on to (1210,10).
        const Point a = Polar(Polar(v1, towardInside, distance), AngleOf(v0, v1), distance);
        const Point b = Polar(Polar(v0, towardInside, distance), AngleOf(v1, v0), distance);
        lines.push_back({a, b});
    }
    return lines;
}

std::vector<ChainEdge> ChainEdges(const std::vector<Segment>& lines) {
    // An end is free when no other line ends there and the line's own other end is elsewhere, so a
    // zero-length line never offers a free end.
    auto isFree = [&](Point p, size_t owner, bool ownStart) {
        for (size_t j = 0; j < lines.size(); ++j) {
            if (j != owner && (Same(lines[j].start, p) || Same(lines[j].end, p))) return false;
            if (j == owner && Same(ownStart ? lines[j].end : lines[j].start, p)) return false;
        }
        return true;
    };
    std::vector<ChainEdge> edges;
    // lines.size() stands for "none found" and also keeps the search loop running.
    size_t first = lines.size();
    Point current;
    for (size_t i = 0; i < lines.size() && first == lines.size(); ++i) {
        if (isFree(lines[i].start, i, true)) {
            first = i;
            current = lines[i].start;
        } else if (isFree(lines[i].end, i, false)) {
            first = i;
            current = lines[i].end;
        }
    }
    if (first == lines.size()) return edges;

    std::vector<bool> used(lines.size(), false);
    // Each pass adds one edge and scans again from the first line, so where several unused lines
    // meet the current end, the lowest index wins. A pass that adds nothing ends the walk.
    for (bool found = true; found;) {
        found = false;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (used[i]) continue;
            Point from, to;
            if (Same(lines[i].start, current)) {
                from = lines[i].start;
                to = lines[i].end;
            } else if (Same(lines[i].end, current)) {
                from = lines[i].end;
                to = lines[i].start;
            } else {
                continue;
            }
            // Walking from (100,50) down to (100,0) gives -90, which becomes 270.
            double degrees = AngleOf(from, to) * 180 / kPi;
            if (degrees < 0) degrees += 360;
            // A tiny negative angle plus 360 can round to exactly 360; this brings it back to 0.
            if (degrees >= 360) degrees -= 360;
            edges.push_back({degrees, std::hypot(to.x - from.x, to.y - from.y)});
            used[i] = true;
            current = to;
            found = true;
            break;
        }
    }
    return edges;
}

std::wstring ChainEdgeLine(int position, const ChainEdge& edge) {
    return std::to_wstring(position) + L" " + Trimmed8(edge.directionDegrees) + L" " + Trimmed8(edge.length);
}

// The last header counts, not the highest: [4] followed by [2] gives 3.
int NextSectionNumber(const std::vector<std::wstring>& lines) {
    int last = 0;
    for (const std::wstring& line : lines) {
        if (line.empty() || line[0] != L'[') continue;
        std::wstring number = line.substr(1);
        if (!number.empty() && number.back() == L']') number.pop_back();
        // wcstol yields 0 when no digits lead, so a header without a number restarts the count at
        // 1.
        last = static_cast<int>(std::wcstol(number.c_str(), nullptr, 10));
    }
    return last + 1;
}

}  // namespace curtainwall
