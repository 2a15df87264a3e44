// C:XXQD and c:XXHY: change the drawing so that a rotated or aligned dimension measures
// a new value (typed, or read from the dimension's override text), by driving what the
// user selects, window by window or by polygons, on one side of the dimension.
#pragma once

enum class DriveValueMode { Ask = 0, Restore = 1 };

int LinearDimensionDrive(DriveValueMode mode);
int XXQD();
int XXHY();
