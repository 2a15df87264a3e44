// The accuracy grades of GB/T 10095.1(2)-2008 in effect for the involute gear table:
// face widths as typed, tooth-thickness deviation letters, backlash class and one grade
// per tolerance row for each gear, shared by the grades dialog, the geometry, the
// tolerance look-ups, the result rows and the report. Section "Jd2001" of trev.cfg.
#pragma once

#include <vector>

#include "mfc/cstring.h"

// The twelve tolerance rows: fpt, Fp, Fα, Fβ, f'i/K, ffα, fHα, ffβ/fHβ, F"i, f"i, Fr, fa.
constexpr int kTolerance2008Rows = 12;

extern CString g_strWidth1, g_strWidth2;
extern CString g_strUpDev1, g_strLowDev1, g_strUpDev2, g_strLowDev2;
extern CString g_strBacklash2008;  // the backlash class position as "%d"
// Entry i belongs to tolerance row i + 1; always twelve entries.
extern std::vector<CString> g_arrGrades1, g_arrGrades2;

// Reads Clk, Pdck, Spc, Xpc, Pspc, Pxpc, Cxzj and the grades "Dj%d"/"Pddj%d" of rows
// 1 to 12 (empty texts for missing keys).
void ReadAccuracy2008(const CString& cfgFile);
// Writes the same keys from the same values.
void WriteAccuracy2008(const CString& cfgFile);
