// A selection set dragged to a point by a mouse hook: while the host asks for a point,
// the set's entities follow the cursor over the drawing view (moved with the host's
// selection-set transformation); on a pick they go to the picked point; on a cancel they
// may be erased. One drag runs at a time. The hook passes every mouse message on to the
// next hook.
#pragma once

#include "ads/resbuf.h"
#include "base/platform_types.h"
#include "mfc/win_geometry.h"

// Drags the set from the base point (UCS) and answers the status of the point prompt;
// with a point, `picked` is the point as the prompt gave it (UCS) and the set stands
// there. Otherwise the set is erased when eraseOnCancel is set. Ends with REDRAW.
int DragSelectionToPoint(const ads_name selection, const ads_point base, const ACHAR* prompt, int eraseOnCancel,
                         ads_point picked);
// Installs the mouse hook for the current thread (removing one left from before).
void InstallMouseHook();
void RemoveMouseHook();
// The hook: a mouse move over the drawing view of the active main window moves the set
// to the cursor; every message then goes on to the next hook.
LRESULT MouseHookProc(int code, WPARAM message, LPARAM data);
// Moves the set to the world point under the cursor, unless the cursor has not moved
// since the last move handled.
void OnHookMouseMove();
// Moves the set from its current position to the world point.
void MoveSelectionTo(const ads_point world);
