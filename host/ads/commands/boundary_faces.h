// The region a BOUNDARY pick finds, on plain values: the segments of the boundary set are
// split where they cross or touch, loose ends are pruned, and of the closed faces the
// segments form the smallest one around the point is given as its corner points
// (counter-clockwise, no vertex between two collinear edges). Arcs come in as chords.
#pragma once

#include <optional>
#include <vector>

#include "ge/point2d.h"

namespace planegeom {

struct BoundarySegment {
    AcGePoint2d start;
    AcGePoint2d end;
};

std::optional<std::vector<AcGePoint2d>> boundaryAround(const std::vector<BoundarySegment>& segments,
                                                       const AcGePoint2d& inside, double tolerance = 1e-6);

}  // namespace planegeom
