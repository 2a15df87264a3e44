// ConvertOldAnnotation: turns one old annotation, named by its handle, into a new
// annotation entity the caller has made: the first kind, in a fixed order, whose old
// record reads whole from the old entity (its extended data, or its DXF groups when it is
// a current annotation) gives the new entity its block; with the erase flag the old
// entity is then erased. An old block reference without any kind's record gives an
// annotation of no kind that keeps its handle, position, rotation and scales, and is
// never erased. The new entity is neither appended nor closed.
#pragma once

#include "annocore/entity/dim_entity.h"
#include "mfc/cstring.h"

void ConvertOldAnnotation(CZRVDimEntity* entity, CString handle, int erase);
