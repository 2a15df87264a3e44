// Traits of entities and their ByBlock inheritance (see entity_traits.h).
#include "gi/entity_traits.h"

#include <cstdlib>
#include <optional>

#include "db/db_database.h"
#include "db/db_entity.h"
#include "gi/layer_look.h"

namespace gi {

// Reads an entity's display properties into traits and settles those of a nested part against the
// entity that draws it. applyEntityTraits copies values as stored, so ByBlock markers remain until
// inheritByBlockTraits replaces them, using the two ids from drawingByBlockIds. The outer traits
// need settling first, from the outermost inwards, since a ByBlock value found there is passed on
// as it is.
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
    // An outer value "by layer" names the outer's layer: a part by block takes that
    // layer's value, whichever layer the part itself stands on.
    std::optional<LayerLook> outerLayer;
    // Looks the outer layer up at most once, and only when a ByLayer value asks for it; null means
    // no layer or none found, and the outer value then stays.
    const auto outerLayerValues = [&]() -> const LayerLook* {
        if (outer.layerId.isNull()) return nullptr;
        if (!outerLayer) outerLayer = layerLook(outer.layerId);
        return outerLayer->found ? &*outerLayer : nullptr;
    };
    if (traits.color == 0 && traits.trueColor < 0) {
        traits.color = outer.color;
        traits.trueColor = outer.trueColor;
        // Index 256 is ByLayer: a part of colour 0 under an outer 256 on a layer of colour 3 gets
        // 3. The sign is dropped, so -3 gives 3 too.
        if (outer.color == 256 && outer.trueColor < 0 && outerLayerValues())
            traits.color = static_cast<Adesk::UInt16>(std::abs(outerLayerValues()->colorIndex));
    }
    if (traits.lineWeight == AcDb::kLnWtByBlock) {
        traits.lineWeight = outer.lineWeight;
        if (outer.lineWeight == AcDb::kLnWtByLayer && outerLayerValues())
            traits.lineWeight = outerLayerValues()->lineWeight;
    }
    // Without the null check, a part with no linetype would match a null ByBlock id.
    if (!byBlockLinetype.isNull() && traits.lineTypeId == byBlockLinetype) {
        traits.lineTypeId = outer.lineTypeId;
        AcDbDatabase* db = outer.layerId.isNull() ? nullptr : outer.layerId.database();
        const bool byLayer = outer.lineTypeId.isNull() || (db != nullptr && outer.lineTypeId == db->byLayerLinetype());
        if (byLayer && outerLayerValues())
            traits.lineTypeId = outerLayerValues()->linetypeId;
    }
    if (!layerZero.isNull() && traits.layerId == layerZero && !outer.layerId.isNull())
        traits.layerId = outer.layerId;
}

// On false both ids keep what the caller put in them.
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
