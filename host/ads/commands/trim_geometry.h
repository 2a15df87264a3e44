// The curve edits of TRIM and EXTEND on a curve opened for read: which part a pick
// removes between the cuts of the cutting edges, and where an end reaches the nearest
// boundary edge. Lines, arcs, circles, ellipses and lightweight polylines; intersections
// are the curves' own (intersectWith).
#pragma once

#include <vector>

#include "db/db_object_id.h"
#include "ge/point3d.h"

class AcDbCurve;
class AcDbEntity;

namespace trimgeom {

// The curves that replace `curve` when the part between the two cuts nearest the pick is
// removed (new entities, not in a database, with the curve's properties). Empty with
// `trimmed` false when no edge cuts the curve where it could be trimmed (an open curve
// needs a cut on one side of the pick, a closed one two cuts); empty with `trimmed` true
// when the whole curve goes.
std::vector<AcDbEntity*> trimmedPieces(const AcDbCurve* curve, const std::vector<const AcDbEntity*>& edges,
                                       const AcGePoint3d& pick, bool& trimmed);

// Lengthens the end of the open curve nearer the pick to the nearest point where its
// extension meets an edge. False when no edge lies ahead of that end (or the curve is
// closed, or a polyline ends in an arc segment).
bool extendToNearestEdge(AcDbCurve* curve, const std::vector<const AcDbEntity*>& edges, const AcGePoint3d& pick);

}  // namespace trimgeom
