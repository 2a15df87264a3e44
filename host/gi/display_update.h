// The display's update at the end of a command step (and when a drawing is opened): each
// entity the step added or changed (and each an undo put back) is drawn once, as the
// host's display draws it. Entities that compute state of their own as they draw
// (laid-out texts, a direction taken from the drawn picture) rely on it: two edits give
// what two displayed edits give.
//
// The display runs each entity's world draw, the picture it keeps for every view and
// where such state is computed. A viewport draw pictures the entity in one view and is
// made when a viewport is regenerated for showing; this display shows no viewport
// (pictures, picks, snaps and extents draw what they need for themselves), so it makes
// none and leaves out the cost of drawing what nobody looks at.
#pragma once

#include "base/platform_types.h"

class AcDbDatabase;

namespace gi {

// Draws the entities of the database changed since the last update that are not erased
// and are visible; other objects, and objects open at the moment, are passed over (an
// object open now is noted again when it is closed).
HOST_API void drawChangedEntities(AcDbDatabase* database);

// Draws every entity of the model space of a drawing just opened, as the host displays a
// drawing it opens; what was noted as changed before is drawn with it.
HOST_API void drawOpenedDrawing(AcDbDatabase* database);

}  // namespace gi
