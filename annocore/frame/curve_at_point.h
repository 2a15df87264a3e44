// Finding the line, circle or arc of model space that passes near a point: the first
// entity in drawing order that a small circle about the point crosses.
#pragma once

#include "ge/point3d.h"

// Kinds of the curve found.
enum CurveAtPointKind { kCurveAtPointLine = 0, kCurveAtPointCircular = 1 };

// Walks model space in order and stops at the first entity crossing the circle of the
// diameter about the point. A line gives kind 0 with its ends, a circle or an arc kind 1
// with its centre; the result is then 0. Any other crossed entity, or none, gives 3 with
// the outputs untouched; a failure to open the table or model space gives its status.
int FindCurveAt(const AcGePoint3d& point, double diameter, int& kind, AcGePoint3d& start, AcGePoint3d& end,
                AcGePoint3d& centre);
