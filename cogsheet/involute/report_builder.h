// The whole calculation report of the involute gear table for the standard in effect:
// title and notes, the given data, "解:" with the solution, "公差值:" with the tolerances,
// "齿厚测量:" with the measuring values, and the deviations over balls (pins). Lines end
// with CR LF.
// Steps of the gear table CDlgJkxcl, kept as free functions over the calculation state
// so that tests reach them without the dialog.
#pragma once

#include "cogsheet/involute/report_given_data.h"
#include "cogsheet/involute/report_solution.h"
#include "mfc/cstring.h"

struct CalculationReport {
    CString text;
    CString pinDeviationText;  // the last section, also kept by the dialog
};

// From the last calculation, look-up and measuring calculation. The 2008 report starts a
// new list of report values and records every value it shows; the 1988 one records none
// and stores its four tooth-thickness and base-tangent deviations of both gears.
CalculationReport BuildReport2008(const ReportGivenData& given, const ReportSolutionInputs& solution);
CalculationReport BuildReport1988(const ReportGivenData& given, const ReportSolutionInputs& solution);
