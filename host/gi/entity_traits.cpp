// Traits of entities and their ByBlock inheritance (see entity_traits.h).
#include "gi/entity_traits.h"

#include "db/db_database.h"
#include "db/db_entity.h"

namespace gi {

bool applyEntityTraits(const AcGiDrawable* drawable, PrimitiveTraits& traits) {
    const auto* entity = dynamic_cast<const AcDbEntity*>(drawable);
    if (entity == nullptr)
        return false;
    traits.color = entity->colorIndex();
    traits.trueColor = entity->hostTrueColor();
    traits.layerId = entity->layerId();
    traits.lineTypeId = entity->linetypeId();
    traits.lineTypeScale = entity->linetypeScale();
    traits.lineWeight = entity->lineWeight();
    return true;
}

void inheritByBlockTraits(PrimitiveTraits& traits, const PrimitiveTraits& outer, AcDbObjectId layerZero,
                          AcDbObjectId byBlockLinetype) {
    if (traits.color == 0 && traits.trueColor < 0) {
        traits.color = outer.color;
        traits.trueColor = outer.trueColor;
    }
    if (traits.lineWeight == AcDb::kLnWtByBlock)
        traits.lineWeight = outer.lineWeight;
    if (!byBlockLinetype.isNull() && traits.lineTypeId == byBlockLinetype)
        traits.lineTypeId = outer.lineTypeId;
    if (!layerZero.isNull() && traits.layerId == layerZero && !outer.layerId.isNull())
        traits.layerId = outer.layerId;
}

bool drawingByBlockIds(const AcGiDrawable* drawable, AcDbObjectId& layerZero, AcDbObjectId& byBlockLinetype) {
    const auto* entity = dynamic_cast<const AcDbEntity*>(drawable);
    AcDbDatabase* db = entity ? entity->database() : nullptr;
    if (db == nullptr)
        return false;
    layerZero = db->layerZero();
    byBlockLinetype = db->byBlockLinetype();
    return true;
}

}  // namespace gi
