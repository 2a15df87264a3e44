// The LISP functions that make taper and slope symbols from the settings section "ZhuiDu":
// DragZDBZ drags the knee from a given leader start, zrv_CreateZhuiDu takes both points.
#pragma once

#include "annocore/kinds/callout_params.h"

// A taper block with the start values and the keys of "ZhuiDu" at the scale; the slope
// form (Type not 0) carries no second text and no angle text. No face.
ZhuiDuParam TaperDefaults(double scale);

// (DragZDBZ start): 5100 placed, -5002 the drag was cancelled, 5000 a missing or wrong
// argument or no text in the settings.
int DragZDBZ();
// (zrv_CreateZhuiDu start knee): LISP gets the list of the new symbol's name, or nil.
int zrv_CreateZhuiDu();
