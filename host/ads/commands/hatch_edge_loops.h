// Boundaries of HATCH made of separate lines and arcs: the edges are chained end to end
// into closed loops, each given as polyline vertices with bulges. Edges that close no
// loop are left out.
#pragma once

#include <vector>

#include "ge/point2d.h"

struct HatchEdge {
    AcGePoint2d start;
    AcGePoint2d end;
    double bulge = 0.0;  // tan(included angle / 4), positive counter-clockwise
};

struct HatchEdgeLoop {
    std::vector<AcGePoint2d> vertices;
    std::vector<double> bulges;  // of the edge leaving each vertex
};

// Chains the edges into closed loops; ends within the tolerance meet. An edge may be
// walked backwards (its bulge then changes sign).
std::vector<HatchEdgeLoop> chainHatchEdges(const std::vector<HatchEdge>& edges, double tolerance);
