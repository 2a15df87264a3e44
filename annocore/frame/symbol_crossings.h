// Where a wire crosses the outline of a symbol (a block reference flattened into world
// copies): the first and last crossing along a straight wire's line, the clockwise-most
// and counter-clockwise-most crossing about an arc's or circle's centre, and a wire
// drawn between two symbols from outline to outline. Directions are compared without
// wrap-around at 2pi.
#pragma once

#include "ads/resbuf.h"
#include "db/db_object_id.h"
#include "ge/point3d.h"

// Along the line from a to b (crossings before a or beyond b count too): p1 the first
// and p2 the last crossing, both with z 0. 1 when there is a crossing; 0 (outputs
// untouched) when there is none or a and b coincide.
int FindBlockLineCrossings(AcDbObjectId reference, const AcGePoint3d& a, const AcGePoint3d& b, AcGePoint3d& p1,
                           AcGePoint3d& p2);
// The crossing pair of a wire: a line or a two-vertex polyline as above, an arc (taken as
// its whole circle) or a circle: p1 the crossing farthest clockwise and p2 the one
// farthest counter-clockwise about the centre. 0 for other wires or no crossing.
int FindBlockCurveCrossings(AcDbObjectId reference, AcDbObjectId wire, AcGePoint3d& p1, AcGePoint3d& p2);
// A wire (AddLineEx: a line, or a polyline of the width) from where the segment joining
// the two insertion points leaves the first symbol to where it enters the second; from
// insertion point to insertion point where the segment crosses no outline. The null id
// when the insertion points coincide or the crossings do not line up (0.01 radian).
AcDbObjectId ConnectBlocks(AcDbObjectId a, AcDbObjectId b, int colour, double width);
AcDbObjectId ConnectBlocksByName(const ads_name a, const ads_name b, int colour, double width);
