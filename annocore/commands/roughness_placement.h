// The LISP functions that place roughness symbols: DragCCD and zrv_CreateCuCaoDu (first
// layout, settings section "CuCaoDu"), DragCCDV2 and zrv_CreateCuCaoDuV2 (second layout,
// section "CuCaoDuV2").
#pragma once

#include "annocore/kinds/roughness_param.h"

// A roughness block with the start values and the keys of the section at the scale; no
// face yet (iFaceType -1).
CuCaoDuParam RoughnessDefaults(const wchar_t* section, double scale);

// (DragCCD): a temporary symbol follows the cursor along the faces until the user clicks
// one (a line, an arc or circle, an ellipse); the symbol is then dragged along that face,
// on the side of the cursor. 5100 placed, -5002 the drag ended without a point, 5000 the
// face pick ended otherwise or the temporary symbol could not be added.
int DragCCD();
int DragCCDV2();

// (zrv_CreateCuCaoDu A [B [C]]): A the point on the face, C a second point along it (the
// face runs from A to C), B a point on the side the symbol stands on; B and C default to
// A. LISP gets the list of the new symbol's name, or nil.
int zrv_CreateCuCaoDu();
int zrv_CreateCuCaoDuV2();
