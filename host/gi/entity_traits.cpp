// Traits of entities and their ByBlock inheritance (see entity_traits.h).
#include "gi/entity_traits.h"

#include <cstdlib>
#include <optional>

#include "db/db_database.h"
#include "db/db_entity.h"
#include "db/tables/layer_table_record.h"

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

namespace {

// What "by layer" gives on a layer: its colour index, lineweight and linetype.
struct LayerValues {
    bool found = false;
    Adesk::UInt16 color = 7;
    int lineWeight = AcDb::kLnWtByLwDefault;
    AcDbObjectId linetypeId;
};

LayerValues layerValues(AcDbObjectId layerId) {
    LayerValues values;
    AcDbLayerTableRecord* layer = nullptr;
    if (layerId.isNull() || acdbOpenObject(layer, layerId, AcDb::kForRead) != Acad::eOk)
        return values;
    values.found = true;
    values.color = static_cast<Adesk::UInt16>(std::abs(layer->colorIndex()));
    values.lineWeight = layer->lineWeight();
    values.linetypeId = layer->linetypeObjectId();
    layer->close();
    return values;
}

}  // namespace

void inheritByBlockTraits(PrimitiveTraits& traits, const PrimitiveTraits& outer, AcDbObjectId layerZero,
                          AcDbObjectId byBlockLinetype) {
    // A part on a layer of its own (not layer "0", not the outer's layer) that takes an
    // outer value "by layer" takes the outer's layer's value: that is the layer the outer's
    // "by layer" names, not the part's.
    const bool ownLayer =
        !outer.layerId.isNull() && traits.layerId != outer.layerId && !(!layerZero.isNull() && traits.layerId == layerZero);
    std::optional<LayerValues> outerLayer;
    const auto outerLayerValues = [&]() -> const LayerValues& {
        if (!outerLayer) outerLayer = layerValues(outer.layerId);
        return *outerLayer;
    };
    if (traits.color == 0 && traits.trueColor < 0) {
        traits.color = outer.color;
        traits.trueColor = outer.trueColor;
        if (ownLayer && outer.color == 256 && outer.trueColor < 0 && outerLayerValues().found)
            traits.color = outerLayerValues().color;
    }
    if (traits.lineWeight == AcDb::kLnWtByBlock) {
        traits.lineWeight = outer.lineWeight;
        if (ownLayer && outer.lineWeight == AcDb::kLnWtByLayer && outerLayerValues().found)
            traits.lineWeight = outerLayerValues().lineWeight;
    }
    if (!byBlockLinetype.isNull() && traits.lineTypeId == byBlockLinetype) {
        traits.lineTypeId = outer.lineTypeId;
        AcDbDatabase* db = outer.layerId.isNull() ? nullptr : outer.layerId.database();
        const bool byLayer = outer.lineTypeId.isNull() || (db != nullptr && outer.lineTypeId == db->byLayerLinetype());
        if (ownLayer && byLayer && outerLayerValues().found)
            traits.lineTypeId = outerLayerValues().linetypeId;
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
