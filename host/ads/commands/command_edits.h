// Opening entities of a command's selection for change, and erasing them.
#pragma once

#include <functional>
#include <vector>

#include "db/db_object_id.h"

class AcDbEntity;

// Opens each entity for write and hands it to change; returns how many were opened.
int forEachEntity(const std::vector<AcDbObjectId>& ids, const std::function<void(AcDbEntity*)>& change);
void eraseEntities(const std::vector<AcDbObjectId>& ids);
