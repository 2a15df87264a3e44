// What a layer gives the entities on it that say ByLayer, and whether they show.
#pragma once

#include "db/db_object_id.h"

namespace gi {

struct LayerLook {
    bool found = false;  // the layer could be opened
    bool visible = true;
    int colorIndex = 7;
    int lineWeight = -3;  // AcDb::LineWeight; -3 the default
    AcDbObjectId linetypeId;
};

// The layer's look; a null or unreadable layer gives the defaults, not found.
LayerLook layerLook(AcDbObjectId layerId);

}  // namespace gi
