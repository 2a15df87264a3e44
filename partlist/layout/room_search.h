// The room test of the default-position layout: a crossing selection over the room a row
// would take, counting the entities that are in the way.
#pragma once

#include <functional>

#include "db/db_object_id.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"

// The members of a crossing selection between the corners for which `counts` holds; 0
// when the selection yields nothing.
int CountCrossing(const AcGePoint3d& corner1, const AcGePoint3d& corner2,
                  const std::function<bool(AcDbObjectId)>& counts);
// True when the entity carries extended data of the application.
bool CarriesXData(AcDbObjectId id, const wchar_t* app);
