// Panel regions of the section area tables (see section_regions.h).
#include "draftcmd/projects/section_regions.h"

#include <cmath>
#include <cstdio>

#include "draftcmd/projects/panel_extraction_geometry.h"

namespace curtainwall {

namespace {

// Supplies the section area tables with their edge search, grouping of equal sizes and number
// texts. The functions share no state: the caller owns the group list and passes it back for each
// region. Edge directions are compared in radians, with a small tolerance.
constexpr double kPi = 3.14159265358979323846;

// An edge counts whichever way it is walked: horizontal accepts angles near 0 and pi, vertical
// near pi/2 and 3pi/2.
bool HasOrientation(double angle, EdgeOrientation orientation) {
    const double a = orientation == EdgeOrientation::Horizontal ? 0 : kPi / 2;
    return std::abs(angle - a) < 1e-4 || std::abs(angle - (a + kPi)) < 1e-4;
}

}  // namespace

std::optional<FoundEdge> FirstEdge(const std::vector<Point>& vertices, EdgeOrientation orientation,
                                   std::optional<Point> from) {
    std::vector<std::pair<Point, Point>> pairs;
    if (from && !vertices.empty()) pairs.emplace_back(*from, vertices.front());
    for (size_t i = 0; i + 1 < vertices.size(); ++i) pairs.emplace_back(vertices[i], vertices[i + 1]);
    for (const auto& [a, b] : pairs) {
        // A repeated vertex gives a pair without a direction, so it is passed over before the
        // angle is taken.
        if (a.x == b.x && a.y == b.y) continue;
        if (!HasOrientation(DirectionAngle(a, b), orientation)) continue;
        FoundEdge edge;
        edge.length = std::hypot(b.x - a.x, b.y - a.y);
        edge.midpoint = orientation == EdgeOrientation::Vertical ? (a.y + b.y) / 2 : (a.x + b.x) / 2;
        edge.first = a;
        return edge;
    }
    return std::nullopt;
}

int AddToSizeGroups(std::vector<SizeGroup>& groups, double l1, double l2) {
    for (size_t i = 0; i < groups.size(); ++i)
        if (std::abs(groups[i].l1 - l1) < 1e-5 && std::abs(groups[i].l2 - l2) < 1e-4) {
            ++groups[i].count;
            return static_cast<int>(i + 1);
        }
    groups.push_back({l1, l2, 1});
    return static_cast<int>(groups.size());
}

std::string SizeText(double size) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", size);
    std::string out = text;
    // Rounding comes before the cut: 9.96 prints as "10.0" and gives "10", while 12.5 stays
    // "12.5".
    if (!out.empty() && out.back() == '0') out = std::to_string(static_cast<long long>(std::trunc(std::atof(text))));
    return out;
}

std::string FourPlaces(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

}  // namespace curtainwall
