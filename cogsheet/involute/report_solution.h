// The solution section of the involute gear table's calculation report ("解:" follows the
// given data): every quantity of the pair's geometry as its formula, the formula with the
// numbers put in, and the result, for spur or helical pairs without shift, with a height
// shift or with an angle shift. Lines end with CR LF.
#pragma once

#include "mfc/cstring.h"

struct ReportSolutionInputs {
    double m = 0;  // the (normal) module
    int z1 = 0, z2 = 0;
    double x1 = 0, xSum = 0, haCoef = 0, cCoef = 0;
    double alpha = 0, beta = 0;  // the pressure and helix angles of the boxes, radians
    double b1 = 0, b2 = 0;       // the face widths of the calculation
    int decimals = 0;
    // The two standards' reports differ in two lines of a helical pair: the 1988 one shows
    // the transverse pressure angle before the centre distance, and writes its working
    // angle line without the blank.
    bool standard1988 = false;
    // The 2008 report records every value it shows (report_values.h).
    bool record = false;
};

// The items (1) to (20), and (21) to (23) for a helical pair, from the last calculation
// (calculation_state.h); the report works out only the shift lines itself: x2, the
// working angle through the involute table, y (yt, yn) and Δy (Δyn).
CString SolutionReport(const ReportSolutionInputs& in);
