// The region a BOUNDARY pick finds, on plain values: the lines and arcs of the boundary
// set are split where they cross or touch, loose ends are pruned, and of the closed faces
// the pieces form the smallest one around the point is the region. Its outer loop runs
// counter-clockwise; the closed loops lying inside it, not attached to it and not inside
// one another, are its islands and run clockwise (the region always on the left). Each
// loop is given as polyline vertices: no vertex between two collinear lines or two arcs of
// one circle, a whole circle as two half circles.
#pragma once

#include <optional>
#include <vector>

#include "ads/commands/boundary_curves.h"

namespace planegeom {

struct BoundaryVertex {
    AcGePoint2d point;
    double bulge = 0.0;  // of the piece from this vertex to the next one
};
using BoundaryLoop = std::vector<BoundaryVertex>;

struct BoundaryRegion {
    BoundaryLoop outer;
    std::vector<BoundaryLoop> islands;
};

// What a search cost: the pieces it split and walked, over all the windows it tried.
struct BoundarySearchWork {
    size_t piecesSplit = 0;
};

std::optional<BoundaryRegion> boundaryAround(const std::vector<BoundarySegment>& segments,
                                             const AcGePoint2d& inside, double tolerance = 1e-6,
                                             BoundarySearchWork* work = nullptr);

}  // namespace planegeom
