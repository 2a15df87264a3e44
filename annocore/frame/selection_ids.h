// The object ids of a selection set's members.
#pragma once

#include "ads/resbuf.h"
#include "db/db_arrays.h"

// Appends the id of every member, in the set's order; a member whose entity name or
// object id cannot be had is skipped. The set stays the caller's.
void AppendSelectionSetIds(const ads_name selection, AcDbObjectIdArray& ids);
