// The ends of anything that is one straight segment (a line, or a lightweight or 2D
// polyline of exactly two vertices), and an entity's extents, by object id or name.
#pragma once

#include "ads/resbuf.h"
#include "db/db_object_id.h"
#include "ge/point3d.h"

// 1 and the two ends; 0 for other entities or an entity that does not open.
int GetLineEnds(AcDbObjectId id, AcGePoint3d& start, AcGePoint3d& end);
// The same by entity name; 0 when the name has no object id.
int GetLineEndsByName(const ads_name entity, AcGePoint3d& start, AcGePoint3d& end);
// 1 and the corners of the entity's geometric extents; 0 when it does not open or has
// no extents.
int GetEntityExtents(AcDbObjectId id, AcGePoint3d& minimum, AcGePoint3d& maximum);
