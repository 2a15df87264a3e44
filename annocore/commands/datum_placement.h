// The LISP functions that make datum feature symbols: DragJZBZ picks the face with the
// face-following drag and drags the symbol into place, zrv_CreateJiZhun builds one from
// the points and texts a program passes; sizes and colours come from section "JiZhun".
#pragma once

#include "annocore/kinds/jizhun_param.h"

// A datum block with the start values and the keys of section "JiZhun" from "Height" on,
// lengths multiplied by the scale; with `withShapeAndTexts` also "Shape", "Text" and
// "SubText". No face yet (iFaceType -1).
JiZhunParam JiZhunDefaults(double scale, bool withShapeAndTexts);

// (DragJZBZ): LISP gets (5100) placed, (-5002) the position drag ended without a pick,
// (5000) the face pick ended without a left click or the symbol could not be added.
int DragJZBZ();

// (zrv_CreateJiZhun A [B] [text [subtext [shape]]]): A and B 2D points, the texts strings,
// the shape a short. LISP gets the list of the new symbol's name, or nil ("\n无参数"
// without arguments; nothing said when the first argument is not a point).
int zrv_CreateJiZhun();
