// Bending a leader at one of its vertices by dragging it: the leader runs from its start
// through its vertices to its end. Interior vertices other than the dragged one that lie
// within 1.0 of the line through their neighbours are dropped first; the dragged vertex
// then either falls back to the middle of its neighbours (when it lands within 1.0 of their
// line) or moves and gains a new vertex in the middle of each of its two segments.
#pragma once

#include "ge/ge_arrays.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

// Distance of a point from the straight line through two points.
double DistanceFromLeaderLine(const AcGePoint3d& point, const AcGePoint3d& start, const AcGePoint3d& end);

// True when the leader has exactly one vertex and it lies within 1.0 of the line from start
// to end: such a leader keeps its vertex in its middle when its end moves.
bool IsStraightLeader(const AcGePoint3d& start, const AcGePoint3dArray& vertices, const AcGePoint3d& end);

// Drags vertex `index` of `vertices` by `offset`; false (nothing changed) when the index
// names no vertex or the vertex was not found again after the tidy pass.
bool BendLeaderVertex(const AcGePoint3d& start, AcGePoint3dArray& vertices, const AcGePoint3d& end, int index,
                      const AcGeVector3d& offset);
