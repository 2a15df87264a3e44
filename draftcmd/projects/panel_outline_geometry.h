// The geometry of single panels, free of host calls: the construction lines that inset a
// panel boundary toward an inside point, and the chain of picked edges that is handed to
// the panel-section dialog.
#pragma once

#include <string>
#include <vector>

#include "draftcmd/projects/region_fill_geometry.h"

namespace curtainwall {

// For each edge of the closed boundary (the vertices in order, the closing edge
// included): its line moved by `distance` toward the side of its own line on which
// `inside` lies, lengthened by `distance` at both ends, so that the lines cross at the
// inset corners. Each line runs from the moved end of the edge to its moved start.
std::vector<Segment> InsetEdgeLines(const std::vector<Point>& vertices, Point inside, double distance);

struct ChainEdge {
    double directionDegrees = 0;  // along the walk, in [0, 360)
    double length = 0;
};

// Chains the lines end to end, starting at the first free end met in input order (a
// line's start before its end); a closed loop gives no edges. Ends meet when x and y
// each differ by less than 1e-4. Lines that do not join the chain are left out.
std::vector<ChainEdge> ChainEdges(const std::vector<Segment>& lines);

// "%d %s %s": the position from 1, direction and length with eight places less their
// trailing zeros and point.
std::wstring ChainEdgeLine(int position, const ChainEdge& edge);

// The section number after the last "[n]" header among the lines (1 when there is none).
int NextSectionNumber(const std::vector<std::wstring>& lines);

}  // namespace curtainwall
