// The tolerance text tables of the involute gear table: one file per quantity, a header
// of column names separated by "|" and one row per key range, each row holding the
// values of every accuracy grade. A look-up finds the first row whose range (open at
// its lower end, closed at its upper end) holds the key; failures are reported in a
// message box and give 0. Also the tooth-thickness deviations from their letter codes.
#pragma once

#include "mfc/cstring.h"

// The formula texts of the last deviation code converted (the report prints them).
extern CString g_strDevFormula1, g_strDevFormula2;

// The folder of the tables under the install folder (which ends with a backslash).
CString ToleranceFolder(const CString& installFolder);

// The value of valueColumn in the first row with lowColumn < x <= highColumn (the upper
// bound widened by 1e-8); 0 when no row matches or after a message.
double LookupOneRange(const CString& file, double x, const CString& valueColumn, const CString& lowColumn,
                      const CString& highColumn);
// The same with two ranges, x1 in (low1, high1] and x2 in (low2, high2].
double LookupTwoRanges(const CString& file, double x1, double x2, const CString& valueColumn, const CString& low1,
                       const CString& high1, const CString& low2, const CString& high2);

// The minimum-backlash column of jnmin.txt for a backlash class: 0 "jxcx", 1 "zdcx",
// any other "jdcx".
CString BacklashColumn(int backlashClass);

// The tooth-thickness deviation of a letter code C…S as a multiple of fpt; sets both
// formula texts. Any other code leaves the value and the texts as they were (false).
bool ThicknessDeviationFromCode(const CString& code, double fpt, double& value);

// The upper and lower deviations of the mean base tangent length from the tooth-thickness
// deviations, the radial runout and the normal pressure angle.
struct BaseTangentDeviations {
    double ewms = 0, ewmi = 0;
};
BaseTangentDeviations BaseTangentFromThickness(double ess, double esi, double fr, double alphaN);
