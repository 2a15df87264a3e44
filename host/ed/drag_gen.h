// acedDragGen: drags a selection set with the cursor. For every cursor move the sampler
// gets the cursor point and a matrix (the identity to start from) and answers RTNORM
// with the matrix filled in, which shows the set drawn through it (a drag preview frame,
// ed/temp_graphics.h); any other answer (RTERROR) refuses the sample and ends the drag
// with RTCAN. The drag ends with:
//   RTNORM  a point given (typed or picked), in result. A typed point is echoed; while a
//           watcher of the drawing window's messages is registered (the caller takes
//           its point from the click it sees, ed/watch_messages.h) it is also reported
//           as an answer the drag cannot take (ads/input_faults.h), as no click comes;
//   RTKWORD a keyword of the acedInitGet list typed (acedGetInput gives it);
//   RTSTR   other text typed after acedInitGet with 128 (acedGetInput gives it);
//   RTNONE  Enter or space on an empty line (refused after acedInitGet with 1);
//   RTCAN   a cancel, an empty queue or a refused sample.
// Keys typed while the drag waits collect on the command line, so a letter key and a
// space pressed by a keyboard hook (keybd_event) complete a keyword. RTERROR when the
// name is no selection set.
#pragma once

#include "ads/resbuf.h"

HOST_API int acedDragGen(const ads_name selectionSet, const ACHAR* prompt, int cursor,
                         int (*sampler)(ads_point point, ads_matrix matrix), ads_point result);
