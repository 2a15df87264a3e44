// Picking entities of a drawing at a point of the plan view: each visible entity that may
// lie within the aperture is drawn into its own record and the nearest one within the
// aperture wins (the later drawn one of two at the same distance, as it lies on top).
// Filled areas and text boxes are hit anywhere inside. What may lie within is told by the
// plan boxes (plan_boxes.h): kept from earlier draws, or the entity's extents where they
// are had without drawing; an entity with neither is drawn. The record of the last large
// drawing of an entity whose draw keeps nothing (a hatch of many pattern lines) is kept
// and stands for its draw in the next picks while the entity and what it draws from stay.
#pragma once

#include <vector>

#include "db/db_object_id.h"
#include "ge/point3d.h"
#include "gi/recorded_primitive.h"

class AcDbDatabase;
class AcDbEntity;

namespace gi {

// The primitives an entity draws, with its own properties as traits.
HOST_API std::vector<RecordedPrimitive> recordEntity(AcDbEntity* entity,
                                                     AcGiRegenType regenType = kAcGiStandardDisplay);

struct EntityHit {
    AcDbObjectId id;
    double distance = 0.0;
};

// Every visible entity of the block (null: the drawing's current space) on a layer that
// is on and thawed, within the aperture of the point, nearest first.
HOST_API std::vector<EntityHit> entitiesNear(AcDbDatabase* database, const AcGePoint3d& point, double aperture,
                                             AcDbObjectId blockId = AcDbObjectId::kNull);

// The entity a pick at the point selects, or a null id.
HOST_API AcDbObjectId pickEntity(AcDbDatabase* database, const AcGePoint3d& point, double aperture,
                                 AcDbObjectId blockId = AcDbObjectId::kNull);

}  // namespace gi
