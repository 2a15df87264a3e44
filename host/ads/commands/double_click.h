// A double-click by the user on an entity, with no command running. With DBLCLKEDIT 1 the
// host picks the entity at the point (within the pick box), makes it the pick-first
// selection (PICKFIRST 1; with 0 the selection is cleared), and looks for the
// AcDbDoubleClickEdit extension of its class or of the nearest base class that has one
// (queryX, ed/double_click_edit.h). With one, it calls startEdit with the entity open for
// read and the world point, then finishEdit, the two one undo step (U takes back the
// edit and the commands it ran); without one it runs its own default, the
// Properties palette ("'_.PROPERTIES"). Command text that the extension queued with
// sendStringToExecute runs when the double-click is over (the editor's idle point). The
// mouse cursor is put on the point. With
// DBLCLKEDIT 0 a double-click does nothing. The transcript notes what was clicked.
#pragma once

#include "base/platform_types.h"
#include "ge/point3d.h"

// The point is in user coordinates. RTNORM when the entity's editor or the default ran;
// RTERROR when a command is running or nothing lies at the point.
HOST_API int hostRunDoubleClick(const AcGePoint3d& point);
