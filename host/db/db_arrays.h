// Arrays of the database interface: object ids, ints, pointers (explode results).
#pragma once

#include "base/ac_array.h"
#include "db/db_object_id.h"

using AcDbObjectIdArray = AcArray<AcDbObjectId>;
using AcDbIntArray = AcArray<int>;
using AcDbVoidPtrArray = AcArray<void*>;
using AcDbHandleArray = AcArray<AcDbHandle>;

namespace Adesk {
using GsMarker = intptr_t;
}
