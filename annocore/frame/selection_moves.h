// Moving and turning entities through the host's selection-set transform.
#pragma once

#include "ads/resbuf.h"
#include "db/db_arrays.h"
#include "db/db_object_id.h"
#include "ge/point3d.h"

// Moves the set by (dx, dy, 0); 1 when the host transformed it, else 0.
int MoveSelectionSet(const ads_name selection, double dx, double dy);
int MoveEntity(AcDbObjectId id, double dx, double dy);
// 0 for an empty array.
int MoveEntities(AcDbObjectIdArray ids, double dx, double dy);
// Turns the set by the angle about the origin, then moves it by the base point's x and
// y; the host's status.
int RotateAndPlaceSelectionSet(const ads_name selection, const AcGePoint3d& base, double angle);
