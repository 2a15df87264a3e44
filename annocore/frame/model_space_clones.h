// Deep copies into model space of the working drawing, of one object, of several at once
// or of a selection set's members.
#pragma once

#include "ads/resbuf.h"
#include "db/db_arrays.h"
#include "db/db_object_id.h"

// The id of the first object the copy marks as cloned; the null id when anything fails.
AcDbObjectId CloneToModelSpace(AcDbObjectId id);
// Appends the id of every object marked as cloned, in the id mapping's order.
void CloneEntitiesToModelSpace(AcDbObjectIdArray ids, AcDbObjectIdArray& clones);
// Nothing for an empty first set; otherwise adds every clone to the second set.
void CloneSelectionToModelSpace(const ads_name from, ads_name into);
