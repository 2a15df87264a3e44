// Tangents to circles, arcs (taken whole) and ellipses: the touching points of the two
// tangents from a point, and the search for the touching points of a common tangent of
// two such curves.
#pragma once

#include "ge/point3d.h"

class AcDbEntity;

// 1 and the two touching points of the tangents from p; 0 (outputs unchanged) when p is
// not outside the curve or the curve is of another kind.
int TangentPointsFromPoint(const AcDbEntity* curve, const AcGePoint3d& p, AcGePoint3d& t1, AcGePoint3d& t2);
// Replaces q by the touching point of a tangent from f that is nearer to q (on a tie the
// second); 1 when q moved, 0 when the move would be shorter than the tolerance or there
// is no tangent.
int MoveToNearerTangentPoint(AcGePoint3d f, const AcDbEntity* curve, AcGePoint3d& q, double tolerance);
// Moves p2 to the touching point seen from p1 and p1 to that seen from p2 in turn until
// neither moves by the tolerance: p1 and p2 end as the touching points of a common
// tangent near where they started. Nothing for other kinds of curve.
void RefineCommonTangent(const AcDbEntity* curve1, AcGePoint3d& p1, const AcDbEntity* curve2, AcGePoint3d& p2,
                         double tolerance);
