// The LISP functions that make view-direction arrows: DragXSTBZ asks for the tip and
// drags the arrow's side, its letter from the settings section "XiangShiTu";
// zrv_CreateXiangShiTu makes one from the points and the letter a program passes.
#pragma once

#include "annocore/kinds/callout_params.h"

// An arrow block with the start values and the keys of "XiangShiTu" at the scale (the
// lengths scaled whether read or not); with `readLetter` also the letter from "Dim1".
XiangShiTuParam ViewArrowDefaults(double scale, bool readLetter);

// (DragXSTBZ): 5100 placed, and also when the tip prompt is ended without a point;
// -5002 the drag was cancelled; 5000 when the settings give no letter.
int DragXSTBZ();
// (zrv_CreateXiangShiTu tip direction [letter]), both points 2D: LISP gets the list of
// the new arrow's name, or nil.
int zrv_CreateXiangShiTu();
