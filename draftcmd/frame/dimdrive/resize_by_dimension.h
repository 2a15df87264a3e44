// c:XYHQD: a dimension's value changed by moving what it measures, on database objects.
// A linear dimension moves the picked line (or the corner of two picked lines) and
// every line and linear dimension that ended at the moved point; a diameter or radius
// dimension changes itself and every circle centred on it.
#pragma once

#include "db/db_object_id.h"
#include "db/db_arrays.h"
#include "ge/point3d.h"

int ResizeByDimension();
// Every entity of model space in the iterator's order.
void CollectModelSpaceIds(AcDbObjectIdArray& ids);
// The direction in which a rotated dimension's origin moves, by its relation a (1: X2
// right of X1, 2: left, 3: X1 above X2, 4: below, 0: other rotations or equal): the
// table of moving X1 or X2, growing or shrinking.
double RotatedMoveDirection(double rotation, const AcGePoint3d& x1, const AcGePoint3d& x2, bool movingFirst, bool grow);
