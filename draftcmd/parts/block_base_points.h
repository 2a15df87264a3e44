// Moving the insertion point of a block reference without moving its geometry: the
// block definition's origin shifts by the same displacement in block coordinates.
#pragma once

#include "ads/resbuf.h"
#include "db/db_object_id.h"
#include "ge/point3d.h"

// 1 when both the definition and the reference changed; 0 (nothing changed) when the
// reference or its definition cannot be opened.
int SetBlockBasePoint(AcDbObjectId reference, const AcGePoint3d& point);
// The same for an entity name; always 1.
int SetInsertBasePoint(const ads_name reference, const AcGePoint3d& point);
