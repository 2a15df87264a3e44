// Traits of entities and their ByBlock inheritance (see entity_traits.h).
#include "gi/entity_traits.h"

#include <cstdlib>
#include <optional>

#include "db/db_database.h"
#include "db/db_entity.h"
#include "gi/layer_look.h"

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
    // A part on a layer of its own (not layer "0", not the outer's layer) that takes an
    // outer value "by layer" takes the outer's layer's value: that is the layer the outer's
    // "by layer" names, not the part's.
    const bool ownLayer =
        !outer.layerId.isNull() && traits.layerId != outer.layerId && !(!layerZero.isNull() && traits.layerId == layerZero);
    std::optional<LayerLook> outerLayer;
    const auto outerLayerLook = [&]() -> const LayerLook& {
        if (!outerLayer) outerLayer = layerLook(outer.layerId);
        return *outerLayer;
    };
    if (traits.color == 0 && traits.trueColor < 0) {
        traits.color = outer.color;
        traits.trueColor = outer.trueColor;
        if (ownLayer && outer.color == 256 && outer.trueColor < 0 && outerLayerLook().found)
            traits.color = static_cast<Adesk::UInt16>(std::abs(outerLayerLook().colorIndex));
    }
    if (traits.lineWeight == AcDb::kLnWtByBlock) {
        traits.lineWeight = outer.lineWeight;
        if (ownLayer && outer.lineWeight == AcDb::kLnWtByLayer && outerLayerLook().found)
            traits.lineWeight = outerLayerLook().lineWeight;
    }
    if (!byBlockLinetype.isNull() && traits.lineTypeId == byBlockLinetype) {
        traits.lineTypeId = outer.lineTypeId;
        AcDbDatabase* db = outer.layerId.isNull() ? nullptr : outer.layerId.database();
        const bool byLayer = outer.lineTypeId.isNull() || (db != nullptr && outer.lineTypeId == db->byLayerLinetype());
        if (ownLayer && byLayer && outerLayerLook().found)
            traits.lineTypeId = outerLayerLook().linetypeId;
    }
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
