// The display's update at the end of a command step (and when a drawing is opened): each
// entity the step added or changed (and each an undo put back) is drawn once, as the
// host's display draws it. Entities that compute state of their own as they draw
// (laid-out texts, a direction taken from the drawn picture) rely on it: two edits give
// what two displayed edits give.
//
// An entity whose draw keeps nothing (the host's own kinds, entity_draw_kinds.h) is not
// drawn: nothing it holds depends on the draw, and whatever needs its graphics (a
// picture, a pick, a snap, extents) draws it or takes its box from its extents.
//
// Entities of a class drawn when needed (drawWhenNeeded) are not drawn at the step's
// end: their display draw is owed, and made just before the entity is next opened for a
// change, so that the change starts from the state the display would have left (unless
// the class tells that the draw would change nothing of the entity as it stands). Their
// pictures, picks, snaps and extents draw them anyway; what nobody looks at or changes
// again is never drawn.
//
// The display runs each entity's world draw, the picture it keeps for every view and
// where such state is computed. A viewport draw pictures the entity in one view and is
// made when a viewport is regenerated for showing; this display shows no viewport
// (pictures, picks, snaps and extents draw what they need for themselves), so it makes
// none and leaves out the cost of drawing what nobody looks at. Where a world draw gives
// the whole picture, its plan box is kept for picks and selections (plan_boxes.h).
#pragma once

#include "base/platform_types.h"

class AcDbDatabase;
class AcDbObject;
class AcRxClass;

namespace gi {

// Draws the entities of the database changed since the last update that are not erased
// and are visible; other objects, and objects open at the moment, are passed over (an
// object open now is noted again when it is closed). Those of a class drawn when needed
// are owed their draw instead; those whose draw keeps nothing are left alone.
HOST_API void drawChangedEntities(AcDbDatabase* database);

// Draws every entity of the model space of a drawing just opened, as the host displays a
// drawing it opens; what was noted as changed before is drawn with it. Those of a class
// drawn when needed are owed their draw instead; those whose draw keeps nothing are left
// alone (a drawing of the host's own kinds opens without a draw).
HOST_API void drawOpenedDrawing(AcDbDatabase* database);

// Tells, without drawing, that the entity's display draw would change nothing of it as
// it stands (what a change starts from is there already).
using DrawChangesNothing = bool (*)(const AcDbObject* object);

// Whether the display leaves entities of the class (and of the classes derived from it)
// to be drawn when needed: for a class whose display draw keeps nothing that a reader or
// a save of the entity needs, only what a change of it starts from. The owed draw is not
// made when changesNothing (if given) says it would change nothing. A module that says so
// takes it back before its class goes.
HOST_API void drawWhenNeeded(const AcRxClass* entityClass, bool whenNeeded,
                             DrawChangesNothing changesNothing = nullptr);

// Makes the display draw the object is owed, if it is owed one: called before the
// object is opened for a change.
HOST_API void drawOwedDisplay(AcDbObject* object);

}  // namespace gi
