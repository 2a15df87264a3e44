// Parts added to panels drawn with lines: a fold edge at an end line (c:CRZB, its height
// from "ZheBian.prj" and the last answer) and a stiffener between two points with its
// length dimension and holes (c:BJ, settled by the outside stiffener command c:CRBJ
// through "ChaRuBeiJin.prj").
#pragma once

#include "ads/resbuf.h"

// The LINE a nested pick finds at the point; false when none is there or it is no line.
bool FindLineAtPoint(const ads_point point, ads_name line);

int CRZB();
int BJ();
