// The suite's drawing border "ZRVBorder1" as sheets: c:TTK inserts it at a chosen scale
// and drags it into place; c:CFTZ writes each bordered sheet to a drawing file of its
// own; PL_Plot_LSP plots every bordered sheet and PL_Plot_1_LSP the areas framed by
// picked polylines.
#pragma once

#include <string>

#include "mfc/cstring.h"

namespace curtainwall {

// The scale label of the border: "1:" and the scale, its decimals without trailing zeros
// (2.5 gives "1:2.5", 10 gives "1:10").
CString ScaleLabel(double scale);

// The sheet window of a border reference at (x, y) with X scale sx: from
// (x - 80t, y - 60t) to (x + 820t, y + 580t), t = sx / 3.
struct SheetWindow {
    double x0, y0, x1, y1;
};
SheetWindow SheetWindowOf(double x, double y, double xScale);

}  // namespace curtainwall

int TTK();
int CFTZ();
int PL_Plot_LSP();
int PL_Plot_1_LSP();
