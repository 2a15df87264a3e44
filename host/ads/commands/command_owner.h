// Putting new entities into the block that owns another one (pieces of a break or an
// explode take the place of their source).
#pragma once

#include "db/db_object_id.h"

class AcDbEntity;

// Appends entity to the block; returns its id, or null (the entity is then deleted).
AcDbObjectId appendToBlock(AcDbObjectId blockId, AcDbEntity* entity);
