// Where block references sit: their insertion point and rotation, ordering references
// by position, moving or copying a reference to a point, moving a block's base point to
// a new insertion point without moving its geometry, and a translation matrix of the
// selection-set transform layout. Results are 1 for success and 0 for failure.
#pragma once

#include "ads/resbuf.h"
#include "db/db_arrays.h"
#include "db/db_object_id.h"
#include "ge/point3d.h"

int SetBlockPosition(AcDbObjectId reference, const AcGePoint3d& point);
int GetBlockPosition(AcDbObjectId reference, AcGePoint3d& point);
int SetBlockRotation(AcDbObjectId reference, double angle);
int GetBlockRotation(AcDbObjectId reference, double& angle);
// Orders the ids by their insertion points: mode 0 by x, 1 by y, any other by y and then
// x; equal keys keep their places. Nothing when fewer than two ids or when one of them
// does not open.
void SortIdsByPosition(AcDbObjectIdArray& ids, int mode);
// Moves the reference so that its insertion point's x and y become the point's.
int MoveBlockToPoint(AcDbObjectId reference, const AcGePoint3d& point);
// A copy in model space moved to the point; the null id when copying or moving fails.
AcDbObjectId CopyBlockToPoint(AcDbObjectId entity, const AcGePoint3d& point);
// Moves the reference's insertion point to q and its definition's base point with it,
// so that this reference's geometry stays where it was (other references of the block
// keep their insertion points and so shift).
int MoveBlockBasePoint(AcDbObjectId reference, const AcGePoint3d& q);
// The identity with the point's x and y as translation (z 0); RTNORM.
int MakeTranslationMatrix(const AcGePoint3d& point, ads_matrix matrix);
