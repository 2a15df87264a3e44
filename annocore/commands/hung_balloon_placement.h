// DragXHBZ_RB: placing the balloon of a standard or bought part. Its leader starts at a
// picked point or, for styles 5 and 6, at the nearer end of the nearest segment of a
// picked annotation; a picked balloon of the same style group, class and table takes
// the new item instead of a new balloon.
#pragma once

#include "annocore/entity/parameter_blocks.h"
#include "db/db_object_id.h"

// Adds the item text of `item` to the balloon when it is a balloon of style 5 or 6 with
// the same class and table names (compared exactly): its text gets the item's text at
// the end and its count one more. True when merged.
bool MergeIntoHungBalloon(const AcDbObjectId& balloon, const DoRevParam& item);

// LISP: (5100 name) with the balloon placed or merged into, (-5002) when the leader start
// or the pick is not given, (status) when the drag did not end with a point.
int DragXHBZ_RB();
