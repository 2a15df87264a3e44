// Named groups of entities in the working drawing's group dictionary.
#pragma once

#include "db/db_arrays.h"
#include "db/db_object_id.h"

// A selectable group described and keyed by the name, holding the ids in order; the
// group's id, or the null id (nothing added) when the dictionary cannot be opened for
// write or the name cannot be set.
AcDbObjectId CreateNamedGroup(AcDbObjectIdArray ids, const wchar_t* name);
