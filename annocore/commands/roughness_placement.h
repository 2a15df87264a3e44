// The LISP functions that make roughness symbols from points a program passes:
// zrv_CreateCuCaoDu (first layout, settings section "CuCaoDu") and zrv_CreateCuCaoDuV2
// (second layout, section "CuCaoDuV2").
#pragma once

#include "annocore/kinds/roughness_param.h"

// A roughness block with the start values and the keys of the section at the scale; no
// face yet (iFaceType -1).
CuCaoDuParam RoughnessDefaults(const wchar_t* section, double scale);

// (zrv_CreateCuCaoDu A [B [C]]): A the point on the face, C a second point along it (the
// face runs from A to C), B a point on the side the symbol stands on; B and C default to
// A. LISP gets the list of the new symbol's name, or nil.
int zrv_CreateCuCaoDu();
int zrv_CreateCuCaoDuV2();
