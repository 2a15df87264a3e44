// C:ZrvVHXGXHFL: moves picked balloons into another class. Each picked balloon of
// another class is made again in the chosen class with that class's next free numbers
// in the frame; the old balloon goes, and its erase upkeep cleans up its old class.
#pragma once

#include "db/db_arrays.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"

// RTNORM after the pick loop; RTNONE when the dialog is cancelled or chooses no class;
// else the frame choice's status.
int ZrvVHXGXHFL();

// The smallest number above `after` that no balloon of the class among the ids carries.
int GetNextFreeBalloonNumber(const AcDbObjectIdArray& balloons, const CString& className, int after);
// The item numbers of a balloon: the number before the first "|" (at position 1 or
// later) of each item, truncated (0 when it does not start with a number).
void GetBalloonNumbers(AcDbObjectId balloon, CUIntArray& numbers);
// The detail's first "序号" or "[序号]" pair (letter case ignored) takes the number.
CString SetNumberInItemDetail(const CString& detail, int number);
