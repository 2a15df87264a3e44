// DragSyBZ: drags a new index mark into place with its texts and sizes from the settings
// section "Index".
#pragma once

#include "annocore/kinds/suoyin_param.h"

// An index mark block with the start values and the keys of section "Index", every
// length (start value or read) times the scale.
SuoYinParam IndexMarkDefaults(double scale);

// 5100 placed, -5002 drag not ended with a point.
int DragSyBZ();
