// Picking through block references: the entities under a point, where a block reference
// is replaced by the entities of its block that lie under the point (to any depth), each
// with the transform that places it in the world and the references that hold it.
#pragma once

#include <vector>

#include "db/db_object_id.h"
#include "ge/matrix3d.h"
#include "ge/point3d.h"

class AcDbDatabase;

namespace selection {

struct NestedEntity {
    AcDbObjectId id;
    AcGeMatrix3d toWorld;                   // the entity's coordinates to the world
    std::vector<AcDbObjectId> containers;   // block references holding it, innermost first
    double distance = 0.0;                  // plan distance from the point
};

// The entities of the current space within radius of the point (plan view), nearest
// first. A block reference gives the nearest of its attributes and block entities in its
// place, or itself when none of them is within radius; attributes come with the
// containers of their reference's own place (none at the top level).
std::vector<NestedEntity> nestedEntitiesNear(AcDbDatabase* db, const AcGePoint3d& point, double radius);

}  // namespace selection
