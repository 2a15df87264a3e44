// The tolerance text tables of the involute gear table: one file per quantity, a header
// of column names separated by "|" and one row per key range, each row holding the
// values of every accuracy grade. A look-up finds the first row whose range (open at
// its lower end, closed at its upper end) holds the key. A value that cannot be looked
// up is no value (NaN), shown blank, never as 0, which would read as a real tolerance.
// The failures of one look-up of a standard are collected and shown in one message.
// Also the tooth-thickness deviations from their letter codes.
// Steps of the gear table CDlgJkxcl, kept as free functions over the calculation state
// so that tests reach them without the dialog.
#pragma once

#include <vector>

#include "mfc/cstring.h"

// A tolerance that could not be looked up.
double NoTolerance();
// "%g" of a tolerance; empty for one that could not be looked up.
CString ToleranceText(double value);
// The number of a tolerance text; no value when the text holds none (empty, "ERR").
double ToleranceNumber(const CString& text);

// While one lives, look-up failures are collected instead of shown one by one; the last
// one to end shows them in one message: the missing files in one list, then the other
// failures. Without one, each failure shows its own message.
class ToleranceLookupRun {
public:
    ToleranceLookupRun();
    ~ToleranceLookupRun();
    ToleranceLookupRun(const ToleranceLookupRun&) = delete;
    ToleranceLookupRun& operator=(const ToleranceLookupRun&) = delete;
};

// While one lives (a run of the gear table dialog), a failure already told is not told
// again: a table that is not installed is named once, not at every look-up.
class ToleranceDialogRun {
public:
    ToleranceDialogRun();
    ~ToleranceDialogRun();
    ToleranceDialogRun(const ToleranceDialogRun&) = delete;
    ToleranceDialogRun& operator=(const ToleranceDialogRun&) = delete;
};

// Whether every grade text is chosen (none empty). Without a grade no column of a table
// can be named: the look-up tells ReportNoGradeChosen instead, once for all the tables.
bool GradesChosen(const std::vector<CString>& grades);
void ReportNoGradeChosen();

// The formula texts of the last deviation code converted (the report prints them).
extern CString g_strDevFormula1, g_strDevFormula2;

// The folder of the tables under the install folder (which ends with a backslash).
CString ToleranceFolder(const CString& installFolder);

// The value of valueColumn in the first row with lowColumn < x <= highColumn (the upper
// bound widened by 1e-8); no value when no row matches or after a failure.
double LookupOneRange(const CString& file, double x, const CString& valueColumn, const CString& lowColumn,
                      const CString& highColumn);
// The same with two ranges, x1 in (low1, high1] and x2 in (low2, high2].
double LookupTwoRanges(const CString& file, double x1, double x2, const CString& valueColumn, const CString& low1,
                       const CString& high1, const CString& low2, const CString& high2);

// The minimum-backlash column of jnmin.txt for a backlash class: 0 "jxcx", 1 "zdcx",
// any other "jdcx".
CString BacklashColumn(int backlashClass);

// The tooth-thickness deviation of a letter code C…S as a multiple of fpt; sets both
// formula texts. Any other code leaves the value and the texts as they were (false). A
// multiple of an fpt that could not be looked up is no value; "D" is 0 whatever fpt is.
bool ThicknessDeviationFromCode(const CString& code, double fpt, double& value);

// The upper and lower deviations of the mean base tangent length from the tooth-thickness
// deviations, the radial runout and the normal pressure angle.
struct BaseTangentDeviations {
    double ewms = 0, ewmi = 0;
};
BaseTangentDeviations BaseTangentFromThickness(double ess, double esi, double fr, double alphaN);
