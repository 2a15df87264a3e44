// What a layer gives its entities (see layer_look.h).
#include "gi/layer_look.h"

#include "db/db_object.h"
#include "db/tables/layer_table_record.h"

namespace gi {

// Opens the layer for read, copies its properties into a plain struct and closes it again, so the
// caller is left with no open record to close.
LayerLook layerLook(AcDbObjectId layerId) {
    LayerLook look;
    AcDbLayerTableRecord* layer = nullptr;
    if (layerId.isNull() || acdbOpenObject(layer, layerId, AcDb::kForRead) != Acad::eOk)
        return look;
    look.found = true;
    // Off or frozen alone is enough to hide the layer, yet found stays true for it.
    look.visible = !layer->isOff() && !layer->isFrozen();
    look.colorIndex = layer->color().colorIndex();
    look.lineWeight = layer->lineWeight();
    look.linetypeId = layer->linetypeObjectId();
    // Pairs with the successful open above; a return added in between must close the layer too.
    layer->close();
    return look;
}

}  // namespace gi
