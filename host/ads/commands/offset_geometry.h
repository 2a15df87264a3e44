// Offsets on plain values: a polyline's vertices (straight and arc segments) moved to
// one side by a distance, its straight neighbours joined where their offset lines meet.
#pragma once

#include <vector>

#include "ads/commands/plane_geometry.h"

namespace planegeom {

// +1 when the point lies left of the segment from a to b (seen along it), -1 right, 0 on
// its line.
int sideOfSegment(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& point);

// The vertices offset by the distance, to the left of the direction of travel for a
// positive distance, to the right for a negative one; bulges are kept (an offset arc
// keeps its sweep).
std::vector<Vertex> offsetVertices(const std::vector<Vertex>& vertices, bool closed, double signedDistance);

// The index of the segment nearest the point (by distance to its chord).
size_t nearestSegment(const std::vector<Vertex>& vertices, bool closed, const AcGePoint2d& point);

}  // namespace planegeom
