// What the display, the picks and the selections may take for granted of an entity's
// drawing by its kind:
// - whether its draw keeps nothing: it draws what it holds and changes nothing of itself,
//   so a draw made only for the display is wasted (whatever needs its graphics draws it);
// - whether its extents, worked out without drawing, hold all that it draws, so that a
//   pick or a selection can pass it over by them without drawing it.
// Both are known of the host's own kinds only; an entity of a module's class may compute
// state as it draws and is drawn by the display as it changes.
#pragma once

#include <unordered_map>

#include "base/platform_types.h"
#include "db/db_object_id.h"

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

// The plan box of the entity's extents when its kind has extents that hold all it draws
// and are had without drawing; false otherwise (no such kind, or no extents: an xline, a
// ray, an entity that shows nothing).
HOST_API bool planBoxWithoutDrawing(const AcDbObject* object, PlanBox& box);

}  // namespace gi
