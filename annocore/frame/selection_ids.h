// The object ids of a selection set's members.
#pragma once

#include "ads/resbuf.h"
#include "db/db_arrays.h"

// Appends the id of every member, in the set's order; a member whose entity name or
// object id cannot be had is skipped. The set stays the caller's.
void AppendSelectionSetIds(const ads_name selection, AcDbObjectIdArray& ids);
// Selects with the mode (null: the user selects) and the filter, and appends the
// members' ids in the set's order, the set freed again; the selection's status.
int SelectIds(const ACHAR* mode, const resbuf* filter, AcDbObjectIdArray& ids);
