// Parts-list rows for chosen balloons without the parts-list command: C:ZrvCJMXB picks an
// insertion point and then balloons one by one; ZRV_CreateDoRevTableRow takes a point, a
// direction and balloon handles from a LISP program. Each balloon's rows are made by
// CreateRowsForBalloon at scale 1; no table header is drawn.
#pragma once

#include "ads/resbuf.h"
#include "db/db_object_id.h"

// A part-number balloon: an annotation whose EntityName property is "_ZRV_REG_DOREV"
// (without case).
bool IsBalloonByEntityName(AcDbObjectId id);

// The command: RTNORM after the pick loop, or the status of the first balloon pick or of
// the point pick when that is not RTNORM.
int ZrvCJMXB();
// The LISP function: a point (group 10, or a LISP point), a direction (group 70, or a
// LISP integer; 1 puts each further balloon's rows below, anything else above), then one
// or more balloon handles (group 5, or LISP strings). RTNORM after the rows are made,
// RTNONE for no arguments ("\n无参数") or a list of another form; no LISP value.
int ZRV_CreateDoRevTableRow();
