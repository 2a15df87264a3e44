// How commands read the members of a selection set handed to them as a token (RTPICKS).
// The area that keeps selection sets installs the reader; without one, a selection set
// token selects nothing.
#pragma once

#include <functional>
#include <vector>

#include "ads/resbuf.h"
#include "db/db_object_id.h"

using SelectionSetReader = std::function<bool(const ads_name set, std::vector<AcDbObjectId>& members)>;

HOST_API void hostSetSelectionSetReader(SelectionSetReader reader);
// False when no reader is installed or the reader does not know the set.
HOST_API bool hostReadSelectionSet(const ads_name set, std::vector<AcDbObjectId>& members);
