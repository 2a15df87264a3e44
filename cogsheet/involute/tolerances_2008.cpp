// The 2008 tolerance look-ups over the text tables.
#include "cogsheet/involute/tolerances_2008.h"

#include <algorithm>

#include "cogsheet/involute/accuracy_state.h"
#include "cogsheet/involute/calculation_state.h"
#include "cogsheet/involute/tolerance_tables.h"
#include "cogsheet/involute/value_formatting.h"

// Looks the 2008 tolerances of both gears up in text tables and derives the tooth-thickness and
// base-tangent deviations from them. ReadTolerances2008 fills one list of eleven texts per gear,
// then the two single texts read with g_dA, and ends in DeriveDeviations2008 on both of its paths.
// That last step reads items 0 and 10 back from the global lists, so each list must hold eleven
// items before it runs.
std::vector<CString> g_arrTol2008Gear1, g_arrTol2008Gear2;
CString g_strTolFa2008, g_strJnmin2008;
double g_dEss1 = 0, g_dEss2 = 0, g_dEsi1 = 0, g_dEsi2 = 0, g_dEwms1 = 0, g_dEwms2 = 0, g_dEwmi1 = 0, g_dEwmi2 = 0;

namespace {

struct Quantity2008 {
    const wchar_t* file;
    bool byWidth;  // second range the face width (b1/b2) instead of the module (m1/m2)
};
// The position ties three lists together: grade i picks the column in file i, and the value
// becomes item i of the result. Moving a row would make DeriveDeviations2008 read the wrong items
// as fpt (0) and Fr (10).
const Quantity2008 kQuantities[11] = {
    {L"fpt2001.txt", false}, {L"Fp2001.txt", false},      {L"Fa2001.txt", false},   {L"Fb2001.txt", true},
    {L"fipk2001.txt", false}, {L"ffa2001.txt", false},    {L"fha2001.txt", false},  {L"ffb_fhb2001.txt", true},
    {L"fi2p2001.txt", false}, {L"fi2p_x2001.txt", false}, {L"fr2001.txt", false}};

std::vector<CString> GearValues(const CString& folder, double d, double b, const std::vector<CString>& grades) {
    std::vector<CString> values;
    for (int i = 0; i < 11; ++i) {
        const Quantity2008& q = kQuantities[i];
        // A missing grade leaves the bare column name "jd"; a grade "6" gives "jd6".
        const CString grade = i < static_cast<int>(grades.size()) ? grades[i] : CString();
        const double value = LookupTwoRanges(folder + L"\\" + q.file, d, q.byWidth ? b : g_dMn, L"jd" + grade, L"d1",
                                             L"d2", q.byWidth ? L"b1" : L"m1", q.byWidth ? L"b2" : L"m2");
        values.push_back(ToleranceText(value));
    }
    return values;
}

}  // namespace

void ReadTolerances2008(const CString& folder, double alphaN) {
    const ToleranceLookupRun run;
    g_dAlphaN = alphaN;
    if (!GradesChosen(g_arrGrades1) || !GradesChosen(g_arrGrades2) ||
        g_arrGrades1.size() < kTolerance2008Rows || g_arrGrades2.size() < kTolerance2008Rows) {
        ReportNoGradeChosen();
        // Eleven empty texts, not an empty list, because DeriveDeviations2008 indexes items 0 and
        // 10 without a size check.
        g_arrTol2008Gear1.assign(11, CString());
        g_arrTol2008Gear2.assign(11, CString());
        g_strTolFa2008.Empty();
        g_strJnmin2008.Empty();
        DeriveDeviations2008(alphaN);
        return;
    }
    // Both gears use the narrower face width: with 30 and 25, the width tables are entered with 25
    // for each gear.
    const double b = std::min(CStringToDouble(g_strWidth1), CStringToDouble(g_strWidth2));
    g_arrTol2008Gear1 = GearValues(folder, g_dD1, b, g_arrGrades1);
    g_arrTol2008Gear2 = GearValues(folder, g_dD2, b, g_arrGrades2);
    // The fa grade is item 11 of the first gear's grades, just past the eleven gear quantities;
    // the second gear's list has no say in it.
    const CString faGrade = g_arrGrades1.size() > 11 ? g_arrGrades1[11] : CString();
    g_strTolFa2008 = ToleranceText(LookupOneRange(folder + L"\\fa.txt", g_dA, L"fa" + faGrade, L"a1", L"a2"));
    g_strJnmin2008 = ToleranceText(
        LookupOneRange(folder + L"\\jnmin.txt", g_dA, BacklashColumn(CStringToInt(g_strBacklash2008)), L"a1", L"a2"));
    DeriveDeviations2008(alphaN);
}

void DeriveDeviations2008(double alphaN) {
    const double fpt1 = ToleranceNumber(g_arrTol2008Gear1[0]), fpt2 = ToleranceNumber(g_arrTol2008Gear2[0]);
    const double fr1 = ToleranceNumber(g_arrTol2008Gear1[10]), fr2 = ToleranceNumber(g_arrTol2008Gear2[10]);
    // The four thickness deviations must be set first, since the base-tangent step below takes
    // them as input. Upper and lower deviation of a gear share that gear's fpt.
    ThicknessDeviationFromCode(g_strUpDev1, fpt1, g_dEss1);
    ThicknessDeviationFromCode(g_strUpDev2, fpt2, g_dEss2);
    ThicknessDeviationFromCode(g_strLowDev1, fpt1, g_dEsi1);
    ThicknessDeviationFromCode(g_strLowDev2, fpt2, g_dEsi2);
    const BaseTangentDeviations w1 = BaseTangentFromThickness(g_dEss1, g_dEsi1, fr1, alphaN);
    const BaseTangentDeviations w2 = BaseTangentFromThickness(g_dEss2, g_dEsi2, fr2, alphaN);
    g_dEwms1 = w1.ewms, g_dEwmi1 = w1.ewmi, g_dEwms2 = w2.ewms, g_dEwmi2 = w2.ewmi;
}
