// C:ZrvVHXHGX: renumbers the balloons picked in the drawing. They are ordered along the
// direction of their spread (x when wider than high, else y) from the end the mode names,
// and every item of each receives the next number of a run from the dialog's start, up
// or down. The linked rows follow; a new number another balloon of the class already
// shows in the frame takes that balloon's part (its item texts and its row), and the row
// the item leaves loses it (and goes when no balloon remains on it).
#pragma once

#include <vector>

#include "db/db_arrays.h"
#include "ge/ge_arrays.h"

// The order of the points along their spread for the mode (0, 2 from the left or bottom;
// 1, 3 from the right or top), as indices; ties keep their order.
std::vector<int> SpreadOrder(const AcGePoint3dArray& points, int mode);
// Numbers the items of the balloons in order from `start`, stepping by +1 (modes 0, 1) or
// -1 (modes 2, 3), re-linking items whose number another balloon of the class shows in
// the frame. The number that would follow the last one.
int RenumberPickedBalloons(const AcDbObjectIdArray& balloons, int start, int mode);

int ZrvVHXHGX();
