// Changing the entities of a command's selection: opening them for write, erasing,
// transforming, and copying them through the database's deep clone (so that the copy
// rules of custom entities run).
#pragma once

#include <functional>
#include <vector>

#include "db/db_object_id.h"

class AcDbDatabase;
class AcDbEntity;
class AcGeMatrix3d;

// Opens each entity for write and hands it to change; returns how many were opened.
int forEachEntity(const std::vector<AcDbObjectId>& ids, const std::function<void(AcDbEntity*)>& change);
void eraseEntities(const std::vector<AcDbObjectId>& ids);
// Returns how many entities took the transform.
int transformEntities(const std::vector<AcDbObjectId>& ids, const AcGeMatrix3d& transform);
// Copies of the entities in their own blocks, in the order of ids (null where one could not
// be copied).
std::vector<AcDbObjectId> copyEntities(AcDbDatabase* db, const std::vector<AcDbObjectId>& ids);
