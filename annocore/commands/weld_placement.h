// The LISP functions that make weld symbols: DragHJBZ picks the welded face and drags a
// new symbol into place; zrv_CreateHanJie builds one from the points a program passes.
// Both take their sizes, marks and texts from the settings section "HanJie".
#pragma once

#include "annocore/kinds/hanjie_param.h"

// A weld block with the start values and the keys of section "HanJie"; lengths are
// multiplied by the scale, read ones as well. No face, no points, no bends.
HanJieParam HanJieDefaults(double scale);

// (DragHJBZ): the face prompt, then the drag of the junction. 5100 placed, -5002 the
// drag did not end with a point, 5000 no face point given.
int DragHJBZ();
// (zrv_CreateHanJie arrow-point knee-point [direction-point]): 2D points; the direction
// point defaults to 10 units along +X from the knee. LISP gets the list of the new
// symbol's name, or nil ("\n无参数" without arguments; nothing said when one of the first
// two is not a point).
int zrv_CreateHanJie();
