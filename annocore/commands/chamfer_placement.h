// The LISP functions that make chamfer callouts on an edge given by two points: DragDJBZ
// drags the label into place, zrv_CreateDaoJiao puts it at a given point. Both take the
// label's texts and sizes from the settings section "DaoJiao".
#pragma once

#include "annocore/kinds/callout_params.h"

// A chamfer block with the start values and the keys of "DaoJiao" at the scale; a
// straight face (iFaceType 0) with no points yet.
DaoJiaoParam ChamferDefaults(double scale);

// (DragDJBZ P1 P2): 5100 placed, -5002 the drag was cancelled, 5000 an argument error or
// neither angle nor length in the settings. The leader starts at the edge's middle.
int DragDJBZ();
// (zrv_CreateDaoJiao P1 P2 [P3]): the leader from P1, the label towards P3 (P2 + (10, 0)
// by default). LISP gets the list of the new callout's name, or nil.
int zrv_CreateDaoJiao();
