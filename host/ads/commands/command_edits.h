// Changing the entities of a command's selection: opening them for write, erasing,
// transforming, and copying them through the database's deep clone (so that the copy
// rules of custom entities run).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "db/db_object_id.h"

class AcDbDatabase;
class AcDbEntity;
class AcGeMatrix3d;

// Opens each entity for write and hands it to change; returns how many were opened.
int forEachEntity(const std::vector<AcDbObjectId>& ids, const std::function<void(AcDbEntity*)>& change);
void eraseEntities(const std::vector<AcDbObjectId>& ids);
// Transforms each entity. One the transform would give a number that is not finite (a far
// point moved, turned or scaled past the range of reals), which the drawing file cannot
// hold, is left as it was; those are returned.
std::vector<AcDbObjectId> transformEntities(const std::vector<AcDbObjectId>& ids, const AcGeMatrix3d& transform);
// What the user is told of count objects a transform left as they were.
std::wstring leftAsTheyWereMessage(size_t count);
// Transforms copies just made; those left as they were are erased. Returns how many.
size_t transformCopies(const std::vector<AcDbObjectId>& copies, const AcGeMatrix3d& transform);
// Copies of the entities in their own blocks, in the order of ids (null where one could not
// be copied).
std::vector<AcDbObjectId> copyEntities(AcDbDatabase* db, const std::vector<AcDbObjectId>& ids);
