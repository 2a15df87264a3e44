// The entities of a block table record (a block definition or a space) as ids, and the
// working drawing's model space.
#pragma once

#include "base/error_status.h"
#include "db/db_arrays.h"
#include "db/db_object_id.h"

// Appends the ids of the record's entities in order, erased ones left out; the status of
// opening the record (or of its iterator).
Acad::ErrorStatus GetBlockEntityIds(AcDbObjectId block, AcDbObjectIdArray& ids);
// The id of "*Model_Space" of the working drawing; the status of opening its block table
// or of the lookup.
Acad::ErrorStatus GetModelSpaceId(AcDbObjectId& modelSpace);
