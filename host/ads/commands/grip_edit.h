// Grip editing by the user at the command prompt, with no command running: the user
// selects an entity (by a pick or by its handle), takes the grip that lies at a point and
// drops it at another. The host asks the entity for its grips (getGripPoints), takes the
// one nearest the point within the grip size (GRIPSIZE pixels of the current view), and
// calls moveGripPointsAt with that grip's index and the offset to the destination, all in
// one undo step ("GRIP_STRETCH", so U takes it back). The transcript notes the edit, or why
// nothing was done. Only this stretch mode exists: no move, rotate, scale or mirror modes
// of grips, no copies, no several hot grips at once, no grip hovering or snapping.
#pragma once

#include <string>

#include "base/platform_types.h"
#include "ge/point3d.h"

struct GripAction {
    bool byHandle = false;
    std::wstring handle;      // the entity's handle (hex) when byHandle
    AcGePoint3d pick;         // else the point it is picked at
    AcGePoint3d grip;         // where the grip is taken
    AcGePoint3d destination;  // where it is dropped
};

// Points are user coordinates. RTNORM when a grip was moved; RTERROR when a command is
// running, nothing is picked, no grip lies within the grip size, or the entity cannot be
// opened or refuses the move.
HOST_API int hostRunGripAction(const GripAction& action);
