// The measuring section of the involute gear table's calculation report ("齿厚测量:"
// follows the tolerance section): span teeth, base tangent length, chordal and
// constant-chord values and the dimension over pins (balls) of both gears, each with its
// formula text. Lines end with CR LF.
#pragma once

#include "mfc/cstring.h"

// From the measuring results and span teeth of the last measuring calculation; betaDegrees
// is the helix angle. A recording (2008) report also records the twenty values shown.
CString MeasuringReport(int decimals, double betaDegrees, bool record);
