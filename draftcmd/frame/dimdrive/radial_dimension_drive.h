// C:JXQD and c:JXHY: a circle, or the arcs concentric with it, take a new radius or
// diameter (typed, or read from the dimension's override text), and what is attached
// follows: line and polyline ends on the arcs' ends, circles centred on the old circle
// and the dimensions that measured on it.
#pragma once

#include <string>

#include "draftcmd/frame/dimdrive/linear_dimension_drive.h"

int RadialDimensionDrive(DriveValueMode mode);
int JXQD();
int JXHY();
// The number in an override text: from its first digit on, by decimal conversion;
// false when it has no digit.
bool OverrideNumber(const std::wstring& text, double& value);
