// The tolerance values of both gears under GB/T 10095.1(2)-2008, looked up in the text
// tables for the grades in effect and the last computed pair, and the tooth-thickness and
// base-tangent deviations derived from them. Values are micrometres.
// Steps of the gear table CDlgJkxcl, kept as free functions over the calculation state
// so that tests reach them without the dialog.
#pragma once

#include <vector>

#include "mfc/cstring.h"

// Items 0 to 10: fpt, Fp, Fα, Fβ, f'i/K, ffα, fHα, ffβ (also fHβ), F"i, f"i, Fr, each "%g"
// (empty for a value that could not be looked up).
extern std::vector<CString> g_arrTol2008Gear1, g_arrTol2008Gear2;
extern CString g_strTolFa2008, g_strJnmin2008;
// The deviations of the last look-up of either standard.
extern double g_dEss1, g_dEss2, g_dEsi1, g_dEsi2, g_dEwms1, g_dEwms2, g_dEwmi1, g_dEwmi2;

// Sets g_dAlphaN to the normal pressure angle (radians), then looks every value up in
// the tables of the folder: per gear the eleven quantities, then fa and jnmin, then the
// deviations from the four letters.
void ReadTolerances2008(const CString& folder, double alphaN);
// The tooth-thickness deviations of the letters and the base-tangent deviations from the
// texts of the last look-up (fpt and Fr of each gear).
void DeriveDeviations2008(double alphaN);
