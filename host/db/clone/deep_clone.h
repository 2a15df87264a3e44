// Host-side helper of the clone operations of AcDbDatabase (deep_clone.cpp).
#pragma once

#include "db/clone/id_mapping.h"
#include "db/db_arrays.h"

class AcDbDatabase;

// Clones the entities of source's model space into owner (a block table record of any
// database) and lists the copies of the entities in copies.
Acad::ErrorStatus hostCloneModelSpace(AcDbDatabase* source, const AcDbObjectId& owner, AcDbIdMapping& map,
                                      AcDbObjectIdArray* copies);
