// What the display, the picks and the selections may take for granted of an entity's
// drawing by its kind:
// - whether its draw keeps nothing: it draws what it holds and changes nothing of itself,
//   so a draw made only for the display is wasted (whatever needs its graphics draws it);
// - whether its extents, worked out without drawing, hold all that it draws, so that a
//   pick or a selection can pass it over by them without drawing it.
// Both are known of the host's own kinds; an entity of a module's class may compute
// state as it draws and is drawn by the display as it changes, but the module may say
// how its class's entities work out a box that holds their drawing (extentsWithoutDrawing).
#pragma once

#include <unordered_map>

#include "base/platform_types.h"
#include "db/db_object_id.h"

class AcDbEntity;
class AcDbExtents;
class AcDbObject;
class AcRxClass;

namespace gi {

struct PlanBox;

// Tells the entities whose draw keeps nothing. A block reference, a multiple insert or a
// dimension draws the entities of its block too: it keeps nothing when they keep
// nothing. The answers for blocks are kept for the life of the object (make one per
// display update: a block's contents may change between updates).
class HOST_API DrawKeepsNothing {
public:
    bool operator()(const AcDbObject* object);

private:
    bool blockKeepsNothing(AcDbObjectId blockId);
    std::unordered_map<AcDbObjectId, bool> m_blocks;
    const AcRxClass* m_lastKind = nullptr;
    bool m_lastKeepsNothing = false;
};

// Whether the entity draws from its own data alone, nothing else of the drawing's (no
// style, layer, block or variable): a hatch, which works out its pattern lines itself and
// keeps them. What it drew at a state stands for that state whatever else changes.
HOST_API bool drawsFromItsOwnDataAlone(const AcDbObject* object);

// The plan box of the entity's extents when its kind has extents that hold all it draws
// and are had without drawing; false otherwise (no such kind, or no extents: an xline, a
// ray, an entity that shows nothing).
HOST_API bool planBoxWithoutDrawing(const AcDbObject* object, PlanBox& box);

// Works out, without drawing the entity, extents that hold every primitive it draws as it
// stands; false when they cannot be had so for this entity (it is drawn instead).
using ExtentsWithoutDrawing = bool (*)(const AcDbEntity* entity, AcDbExtents& extents);

// Says how the entities of a module's class (and of the classes derived from it) work out
// extents that stand for their drawing in picks and selections; null takes it back (a
// module does so before its class goes). Boxes had so stand until the entity changes, as
// the boxes of what it drew do.
HOST_API void extentsWithoutDrawing(const AcRxClass* entityClass, ExtentsWithoutDrawing extents);

}  // namespace gi
