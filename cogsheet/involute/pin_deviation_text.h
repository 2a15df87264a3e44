// The last section of the involute gear table's calculation report: the upper and lower
// deviations of the measuring distance over balls (pins) of both gears, derived from the
// tooth-thickness deviations, with their formulas and numbers.
// Steps of the gear table CDlgJkxcl, kept as free functions over the calculation state
// so that tests reach them without the dialog.
#pragma once

#include "mfc/cstring.h"

// Micrometres; set by BuildPinDeviationText.
extern double g_dEyns1, g_dEyni1, g_dEyns2, g_dEyni2;

struct PinDeviationInputs {
    int z1 = 0, z2 = 0;
    double ess1 = 0, esi1 = 0, ess2 = 0, esi2 = 0;  // tooth-thickness deviations, µm
    double alphaT = 0, alphaM1 = 0, alphaM2 = 0, betaB = 0;  // radians
};

// The section's text (lines ended by CR LF); sets the four deviations. An odd tooth count
// brings the factor cos(90°/z). A gear whose αM is NaN (no pin diameter chosen) says so
// in place of its deviations, which become NaN.
CString BuildPinDeviationText(const PinDeviationInputs& in);
