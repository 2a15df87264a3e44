// DragZBBZ: drags coordinate labels into place one after another with their defaults
// from the settings section "ZuoBiao", freezing the text of each label that is not to
// follow its point.
#pragma once

#include "annocore/kinds/zuobiao_param.h"

// A label block with the start values and the keys of section "ZuoBiao": lengths (start
// value or read) times the scale, the origin not scaled, DimX..DimZ as the axis switches.
// Without their keys the leader is plain (iLinType 1), the text has 3 decimals and
// follows the point (iAutoUpdate 1).
ZuoBiaoParam CoordinateLabelDefaults(double scale);

// Places labels until a drag does not end with a point; that drag's -5002.
int DragZBBZ();
