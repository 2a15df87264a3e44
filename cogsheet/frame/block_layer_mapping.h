// The layers of an inserted table drawing mapped to the user's layers: the drawing uses
// role layers ("0" thick lines … "4" phantom lines, "border", "dim", "text", "mark",
// "item"), player.dat names the user's layer of each role. And the layers a drawing
// brought in, removed again when nothing uses them.
#pragma once

#include "db/db_arrays.h"
#include "db/db_object_id.h"
#include "mfc/collections.h"

// Colour and linetype of the reference become ByLayer (by the flags); every entity of its
// block (nested blocks too) and every attribute on a layer that is neither off nor frozen
// gets the same and moves to the user's layer of its role (role keys without regard to
// case, the first match wins). Entities on off or frozen layers keep everything.
void NormaliseBlockLayers(AcDbObjectId referenceId, const CStringArray& roleKeys, const CStringArray& layerNames,
                          int colourFlag, int linetypeFlag);
// Appends the ids of the reference's attributes and of those of the block references
// nested in its block; 0 when an entity of a block could not be opened, else 1.
int CollectBlockAttributes(AcDbObjectId referenceId, AcDbObjectIdArray& ids);
// The layers of the working drawing other than "0", in table order.
AcDbObjectIdArray CollectLayerIds();
// Erases each layer of `after` that `before` lacks and that nothing uses; the count erased.
int PurgeNewLayers(const AcDbObjectIdArray& before, const AcDbObjectIdArray& after);
