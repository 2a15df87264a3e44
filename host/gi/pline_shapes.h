// The shapes a lightweight polyline draws, segment by segment, in its own plane: straight
// segments, arcs from the bulges (bulge = tan of a quarter of the sweep, negative
// clockwise) and, for segments with a width, the closed outline of the band, its width
// running from the segment's start width to its end width.
#pragma once

#include <vector>

#include "ge/point2d.h"

namespace gi {

struct PlineVertex {
    AcGePoint2d point;
    double bulge = 0.0;
    double startWidth = 0.0;
    double endWidth = 0.0;
};

struct PlineShape {
    enum class Kind { Line, Arc, Band };
    Kind kind = Kind::Line;
    AcGePoint2d start;  // Line and Arc: the segment's ends
    AcGePoint2d end;
    AcGePoint2d centre;  // Arc
    double radius = 0.0;
    double sweep = 0.0;  // signed: positive counter-clockwise from start
    std::vector<AcGePoint2d> outline;  // Band
};

// numSegs segments from vertex fromIndex (0 = up to the last segment); a closed polyline
// has a segment from its last vertex back to the first. Segments whose ends coincide
// draw nothing.
HOST_API std::vector<PlineShape> plineShapes(const std::vector<PlineVertex>& vertices, bool closed,
                                             unsigned fromIndex = 0, unsigned numSegs = 0);

}  // namespace gi
