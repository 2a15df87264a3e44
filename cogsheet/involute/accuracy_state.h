// The accuracy grades in effect for the involute gear table, shared by the grades dialog,
// the geometry, the tolerance look-ups, the result rows and the report. GB/T
// 10095.1(2)-2008: face widths as typed, tooth-thickness deviation letters, backlash class
// and one grade per tolerance row for each gear (section "Jd2001" of trev.cfg). GB/T
// 10095-1988: per gear the grades of the three tolerance groups, the deviation letters,
// the face width and the K value, and the backlash class (section "Jddj_1988").
#pragma once

#include <vector>

#include "mfc/cstring.h"

// The twelve tolerance rows: fpt, Fp, Fα, Fβ, f'i/K, ffα, fHα, ffβ/fHβ, F"i, f"i, Fr, fa.
constexpr int kTolerance2008Rows = 12;
// Their names in the grades grid and in the grade summary.
extern const wchar_t* const kTolerance2008RowNames[kTolerance2008Rows];

// What the gear table hands the grades dialog: the settings file and the range texts
// "2~%d" shown beside the two K values of the 1988 page.
extern CString g_strCfgFile;
extern CString g_strKRange1, g_strKRange2;

extern CString g_strWidth1, g_strWidth2;
extern CString g_strUpDev1, g_strLowDev1, g_strUpDev2, g_strLowDev2;
extern CString g_strBacklash2008;  // the backlash class position as "%d"
// Entry i belongs to tolerance row i + 1; always twelve entries.
extern std::vector<CString> g_arrGrades1, g_arrGrades2;

// Reads Clk, Pdck, Spc, Xpc, Pspc, Pxpc, Cxzj and the grades "Dj%d"/"Pddj%d" of rows
// 1 to 12 (empty texts for missing keys): CDlgJkxcl's LoadGrades2008.
void ReadAccuracy2008(const CString& cfgFile);
// Writes the same keys from the same values: CDlgJkxcl's SaveGrades2008.
void WriteAccuracy2008(const CString& cfgFile);

// The 1988 grades of the gear table (its members, by gear), gear 1 at index 0 and the
// mating gear at index 1.
struct Accuracy1988 {
    // m_strGear1Grade1, m_strGear1Grade2, m_strGear1Grade3 and m_strGear2Grade1,
    // m_strGear2Grade2, m_strGear2Grade3: groups I, II, III, "5" to "10".
    CString grade[2][3];
    CString upDev[2];              // m_strGear1UpDev, m_strGear2UpDev
    CString lowDev[2];             // m_strGear1LowDev, m_strGear2LowDev
    double faceWidth[2] = {0, 0};  // m_dFaceWidth1, m_dFaceWidth2
    double kValue[2] = {0, 0};     // m_dKValue1, m_dKValue2
};
extern Accuracy1988 g_accuracy1988;
extern int g_nBacklash1988;  // the backlash class position

// Section Jddj_1988 into / from a set of 1988 grades and a backlash class position
// (missing keys: empty texts, 0).
void ReadAccuracy1988Values(const CString& cfgFile, Accuracy1988& accuracy, int& backlash);
void WriteAccuracy1988Values(const CString& cfgFile, const Accuracy1988& accuracy, int backlash);
// The same for the gear table's grades and g_nBacklash1988; reading also sets g_strWidth1
// and g_strWidth2 to the two face widths as "%f" (SetWidthsFrom1988). CDlgJkxcl's
// LoadGrades1988 and SaveGrades1988.
void ReadAccuracy1988(const CString& cfgFile);
void WriteAccuracy1988(const CString& cfgFile);
void SetWidthsFrom1988(const Accuracy1988& accuracy);

// The backlash classes and the tooth-thickness deviation letters of the grades dialog's
// lists, by position.
extern const wchar_t* const kBacklashClasses[3];
extern const wchar_t* const kDeviationLetters[14];
