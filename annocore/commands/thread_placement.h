// The LISP functions of thread and hole callouts, with their defaults from the settings
// section "LuoWen": DragLwBZ drags a callout for a hole (centre and a point on its circle)
// or a thread (its two ends), or makes one at once from five points; DragLwBZ_PREV asks
// for a thread's two ends and hands back its X or Y extent.
#pragma once

#include "annocore/kinds/callout_params.h"

// A thread block with the start values and the keys of "LuoWen" at the scale; the text
// from "Dim", or "M..." for the extent pick.
LuoWenParam ThreadDefaults(double scale, bool forExtentPick);

// (DragLwBZ T P1 P2): T 1 a hole, else a thread; 5100 placed, -5002 cancelled, 5000 an
// argument error. (DragLwBZ -1 A P0 P1 P2 P3 P4): made at once with iArrayType A; 5000.
int DragLwBZ();
// (DragLwBZ_PREV): LISP gets (extent P1 P2), or nil; nothing stays in the drawing.
int DragLwBZ_PREV();
