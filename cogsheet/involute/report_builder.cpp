// The calculation report put together from its sections.
#include "cogsheet/involute/report_builder.h"

#include "cogsheet/involute/calculation_state.h"
#include "cogsheet/involute/measuring.h"
#include "cogsheet/involute/pin_deviation_text.h"
#include "cogsheet/involute/report_measuring.h"
#include "cogsheet/involute/report_tolerances.h"
#include "cogsheet/involute/report_values.h"
#include "cogsheet/involute/tolerances_2008.h"

namespace {

// Joins the report's sections in their fixed order for either standard. Most figures come from the
// globals of the last calculation, look-up and measuring run, so those must be done before a
// report is built. The two public functions supply their own given-data text and leave the rest to
// one shared routine.
constexpr double kPi = 3.14159265358979323846;

CalculationReport Assemble(const ReportGivenData& given, const ReportSolutionInputs& solution,
                           const CString& givenData, bool standard1988) {
    // A copy, because the standard and the recording are set here and override what the caller put
    // there.
    ReportSolutionInputs in = solution;
    in.standard1988 = standard1988;
    in.record = !standard1988;
    CalculationReport report;
    report.text = ReportHeading(given) + givenData;
    report.text += L"解:                  \r\n" + SolutionReport(in);
    report.text += L"公差值:                  \r\n";
    report.text += standard1988 ? ToleranceReport1988(in.decimals, in.alpha, in.beta)
                                : ToleranceReport2008(in.decimals, in.alpha);
    // The measuring section takes the helix angle in degrees, while the solution holds radians.
    report.text += L"齿厚测量:\r\n" + MeasuringReport(in.decimals, in.beta * 180 / kPi, !standard1988);
    PinDeviationInputs pins;
    pins.z1 = in.z1, pins.z2 = in.z2;
    // Read here and not at the start, since the 1988 report stores its own tooth-thickness
    // deviations while it is being built.
    pins.ess1 = g_dEss1, pins.esi1 = g_dEsi1, pins.ess2 = g_dEss2, pins.esi2 = g_dEsi2;
    pins.alphaT = g_dAlphaT;
    // Index 0 is the pinion and 1 the gear; a NaN here becomes the "no pin diameter" text.
    pins.alphaM1 = g_measuringResults.alphaM[0];
    pins.alphaM2 = g_measuringResults.alphaM[1];
    pins.betaB = g_dBetaB;
    report.pinDeviationText = BuildPinDeviationText(pins);
    report.text += report.pinDeviationText;
    return report;
}

}  // namespace

CalculationReport BuildReport2008(const ReportGivenData& given, const ReportSolutionInputs& solution) {
    // Must come before the given data, whose values open the new list; cleared later, they would
    // be lost.
    ClearReportValues();
    const CString givenData = GivenDataReport2008(given);
    return Assemble(given, solution, givenData, false);
}

CalculationReport BuildReport1988(const ReportGivenData& given, const ReportSolutionInputs& solution) {
    // Starts no new value list; Assemble turns the recording off for this standard.
    return Assemble(given, solution, GivenDataReport1988(given), true);
}
