// The LISP functions that make geometric tolerance frames: DragXWGC picks the face and drags
// a new frame into place, zrv_CreateXingWeiGongCha builds one from the points a program
// passes; both take the rows and sizes from the settings section "XingWeiGongCha".
#pragma once

#include "annocore/kinds/xingweigongcha_param.h"

// A frame block with the start values and the keys of section "XingWeiGongCha" (rows
// numbered from 1 in the file), its four sizes multiplied by the scale. A value or datum
// text holding "|" is taken as missing: the frame's joined records cannot carry it.
XingWeiGongChaParam XingWeiGongChaDefaults(double scale);

// (DragXWGC): with a leader (YinXian 1) asks for the face, then drags the frame. LISP gets
// (5100) placed, (-5002) the drag ended without a pick, (5000) no face point given.
int DragXWGC();

// (zrv_CreateXingWeiGongCha face-point [direction-point [frame-point]]): 2D points. LISP
// gets the list of the new frame's name, or nil ("\n无参数" without arguments; nothing
// said when the first argument is not a point).
int zrv_CreateXingWeiGongCha();
