// The opening of the involute gear table's calculation report: the title, the notes (the
// kind of pair) and the given data, with the accuracy data of the standard in effect.
// Lines end with CR LF.
#pragma once

#include "mfc/cstring.h"

struct ReportGivenData {
    double m = 0;  // the (normal) module
    int z1 = 0, z2 = 0;
    double x1 = 0, xSum = 0, haCoef = 0, cCoef = 0;
    double betaDegrees = 0;
    CString pressure[3], helix[3];  // the degree, minute and second texts of the boxes
};

// The empty line, the title and the three notes; the third names the shift (none, height,
// angle) and spur or helical.
CString ReportHeading(const ReportGivenData& data);
// "已知条件:" and the pair's data, then the 2008 letters and face widths; records the
// sixteen given-data values for the attribute table.
CString GivenDataReport2008(const ReportGivenData& data);
// The same with the 1988 grades, letters, face widths and K values; records nothing.
CString GivenDataReport1988(const ReportGivenData& data);
