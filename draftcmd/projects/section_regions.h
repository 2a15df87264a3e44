// The panel regions of the section area tables, free of host calls: the first edge of an
// orientation on a traced outline, the size groups of equal rectangles, and the cells of
// the table rows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "draftcmd/projects/region_fill_geometry.h"

namespace curtainwall {

enum class EdgeOrientation { Horizontal, Vertical };

// The first edge of the orientation found walking the vertex pairs (V0, V1), (V1, V2) ..
// (the closing pair not included) or, with `from`, starting with the pair (from, V0):
// its length and the coordinate of its midpoint (y of a vertical edge, x of a horizontal
// one), and the first vertex of the pair.
struct FoundEdge {
    double length = 0;
    double midpoint = 0;
    Point first;
};
std::optional<FoundEdge> FirstEdge(const std::vector<Point>& vertices, EdgeOrientation orientation,
                                   std::optional<Point> from = std::nullopt);

// Groups of equal rectangles in order of first appearance: L1 within 1e-5, L2 within 1e-4.
struct SizeGroup {
    double l1 = 0, l2 = 0;
    int count = 0;
};
// The 1-based group number of the region, a group opened or counted up.
int AddToSizeGroups(std::vector<SizeGroup>& groups, double l1, double l2);

// "%.1f" of the size; a text ending in "0" becomes the integer of its whole part.
std::string SizeText(double size);
// "%.4f".
std::string FourPlaces(double value);

}  // namespace curtainwall
