// The LISP functions that make leader annotations: zrv_CreateYinXian builds one from the
// points a program passes, with its texts from the settings section "YinXian".
#pragma once

#include "annocore/entity/parameter_blocks.h"

// A leader block with the start values and the keys of section "YinXian" at the scale.
YinXianParam LeaderDefaults(double scale);

// Placement by the user: the start point is picked, then the leader dragged into place;
// 5100 placed, -5002 drag not ended with a point, 5000 no start point. DragYXBZNoTxt
// makes the leader without texts.
int DragYXBZ();
int DragYXBZNoTxt();

// (zrv_CreateYinXian arrow knee [side]): 2D points only. LISP gets the list of the new
// leader's name, or nil when the arguments are wrong, the settings give no texts or the
// leader could not be added.
int zrv_CreateYinXian();
