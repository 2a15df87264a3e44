// The attributes of a block reference.
#pragma once

#include "db/db_arrays.h"
#include "db/db_object_id.h"

// Appends the id of each attribute of the reference; nothing when it does not open as a
// block reference.
void CollectAttributeIds(AcDbObjectId reference, AcDbObjectIdArray& ids);
