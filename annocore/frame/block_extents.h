// The rectangle in the XY plane around the contents of a block definition, with
// multiline texts measured by their text box, and the rectangle around a point list.
#pragma once

#include "db/db_object_id.h"
#include "ge/ge_arrays.h"
#include "ge/point2d.h"

// 0 and the corners around every entity of the definition that has extents; the status
// of opening the definition otherwise. Entities that cannot be opened, or have no
// extents, are skipped; without any contribution the corners keep the caller's values.
int GetBlockExtents(AcDbObjectId blockId, AcGePoint2d& minimum, AcGePoint2d& maximum);
// The smallest and largest x and y of a non-empty point list.
void GetPointsExtents2d(const AcGePoint3dArray& points, AcGePoint2d& minimum, AcGePoint2d& maximum);
