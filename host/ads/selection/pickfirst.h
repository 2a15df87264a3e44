// The pick-first selection of each document: the entities the user selected (and that
// show grips) before a command started. acedSSGet mode "I" reads it.
#pragma once

#include <vector>

#include "ads/resbuf.h"
#include "base/error_status.h"
#include "db/db_arrays.h"

// Makes the members of pset the pick-first selection (null: clears it). The second set
// is not used. RTERROR for a name that is no set.
HOST_API int acedSSSetFirst(const ads_name pset, const ads_name unused);
// New sets of the gripped and of the pick-first entities (the same entities here), as
// RTPICKS items the caller frees with acutRelRb after freeing the sets; a null pointer
// where the selection is empty.
HOST_API int acedSSGetFirst(resbuf** gset, resbuf** pset);
// The ids of the pick-first selection (empty when there is none).
HOST_API Acad::ErrorStatus acedGetCurrentSelectionSet(AcDbObjectIdArray& sset);

// Host side: set or read the current document's pick-first selection directly.
HOST_API void hostSetPickfirstSelection(const std::vector<AcDbObjectId>& ids);
HOST_API std::vector<AcDbObjectId> hostPickfirstSelection();
