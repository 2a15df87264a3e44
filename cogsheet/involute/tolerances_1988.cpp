// The 1988 tolerance look-ups over the text tables.
#include "cogsheet/involute/tolerances_1988.h"

#include <algorithm>
#include <cmath>

#include "cogsheet/involute/accuracy_state.h"
#include "cogsheet/involute/calculation_state.h"
#include "cogsheet/involute/tolerance_tables.h"
#include "cogsheet/involute/tolerances_2008.h"
#include "cogsheet/involute/value_formatting.h"

// Shared by the look-up, the derivation and the result rows. It starts as zeros, and no value
// (NaN) appears only once a look-up has run.
Tolerances1988 g_tolerances1988;
CString g_strJnmin1988;

namespace {

constexpr double kPi = 3.141592653589793;

// A value by diameter and module, the column the prefix and the grade of the group.
void ByDiameterAndModule(const CString& folder, const wchar_t* file, const wchar_t* prefix, int group,
                         double (&out)[2]) {
    // The column name is the prefix followed by the grade text: "cxgcff" and "7" name cxgcff7. An
    // empty grade would name no column, so the caller checks the grades first.
    const double d[2] = {g_dD1, g_dD2};
    for (int g = 0; g < 2; ++g)
        out[g] = LookupTwoRanges(folder + L"\\" + file, d[g], g_dMn, prefix + g_accuracy1988.grade[g][group],
                                 L"fdyzj1", L"fdyzj2", L"fxms1", L"fxms2");
}

// A value by one key per gear.
void ByOneKey(const CString& folder, const wchar_t* file, const wchar_t* prefix, int group, const double (&key)[2],
              const wchar_t* low, const wchar_t* high, double (&out)[2]) {
    for (int g = 0; g < 2; ++g)
        out[g] = LookupOneRange(folder + L"\\" + file, key[g], prefix + g_accuracy1988.grade[g][group], low, high);
}

// Every looked-up value of the tables as no value.
Tolerances1988 NothingLookedUp() {
    Tolerances1988 t;
    // Each looked-up array must be in this list; one left out would stay 0 and read as a real
    // tolerance. The derived fields can stay 0, as DeriveTolerances1988 computes them next.
    for (double(*values)[2] : {&t.fpt, &t.fp, &t.fbeta, &t.ff, &t.fi2d, &t.fi2, &t.fr, &t.fw, &t.fpb})
        (*values)[0] = (*values)[1] = NoTolerance();
    t.fa = NoTolerance();
    return t;
}

}  // namespace

void ReadTolerances1988(const CString& folder, double alphaN) {
    // Declared before the first look-up so that it outlives them all; its end, on either way out,
    // shows the collected failures in one message.
    const ToleranceLookupRun run;
    g_dAlphaN = alphaN;
    const Accuracy1988& a = g_accuracy1988;
    Tolerances1988& t = g_tolerances1988;
    if (!GradesChosen({a.grade[0][0], a.grade[0][1], a.grade[0][2], a.grade[1][0], a.grade[1][1], a.grade[1][2]})) {
        ReportNoGradeChosen();
        t = NothingLookedUp();
        g_strJnmin1988.Empty();
        // Carries the missing values on into the derived ones and the shared deviations, which
        // would otherwise still show the previous pair.
        DeriveTolerances1988(alphaN);
        return;
    }
    const double d[2] = {g_dD1, g_dD2};
    // The key of Fp_Fpk.txt is an arc length: d = 40 gives 62.83.
    const double halfCircumference[2] = {kPi * d[0] / 2, kPi * d[1] / 2};
    ByDiameterAndModule(folder, L"fpt.txt", L"jd", 1, t.fpt);
    ByOneKey(folder, L"Fp_Fpk.txt", L"jd", 0, halfCircumference, L"L1", L"L2", t.fp);
    ByOneKey(folder, L"Fb.txt", L"jd", 2, a.faceWidth, L"b1", L"b2", t.fbeta);
    ByDiameterAndModule(folder, L"ff.txt", L"cxgcff", 1, t.ff);
    ByDiameterAndModule(folder, L"Fi2d.txt", L"jd", 0, t.fi2d);
    ByDiameterAndModule(folder, L"fi2.txt", L"jd", 1, t.fi2);
    ByDiameterAndModule(folder, L"Fr.txt", L"jd", 0, t.fr);
    ByOneKey(folder, L"Fw.txt", L"Fw", 0, d, L"fdyzj1", L"fdyzj2", t.fw);
    ByDiameterAndModule(folder, L"fpb.txt", L"fpb", 1, t.fpb);
    CString faColumn;
    // The grades are compared as numbers, since as texts "10" would sort before "9". Grades 7 and
    // 6 give the column fa6.
    faColumn.Format(L"fa%d", std::min(CStringToInt(a.grade[0][1]), CStringToInt(a.grade[1][1])));
    t.fa = LookupOneRange(folder + L"\\fa.txt", g_dA, faColumn, L"a1", L"a2");
    g_strJnmin1988 =
        ToleranceText(LookupOneRange(folder + L"\\jnmin.txt", g_dA, BacklashColumn(g_nBacklash1988), L"a1", L"a2"));
    // Has to come last, as it needs fpt, ff, fβ and Fr.
    DeriveTolerances1988(alphaN);
}

void DeriveTolerances1988(double alphaN) {
    const Accuracy1988& a = g_accuracy1988;
    Tolerances1988& t = g_tolerances1988;
    for (int g = 0; g < 2; ++g) {
        // A NaN in fpt or ff passes through the sum, so a failed look-up leaves ffβ without a
        // value too.
        t.ffbeta[g] = 0.6 * (t.fpt[g] + t.ff[g]) * std::cos(g_dBeta);
        t.fx[g] = t.fbeta[g];
        t.fy[g] = 0.5 * t.fbeta[g];
    }
    ThicknessDeviationFromCode(a.upDev[0], t.fpt[0], t.ess[0]);
    ThicknessDeviationFromCode(a.upDev[1], t.fpt[1], t.ess[1]);
    ThicknessDeviationFromCode(a.lowDev[0], t.fpt[0], t.esi[0]);
    ThicknessDeviationFromCode(a.lowDev[1], t.fpt[1], t.esi[1]);
    for (int g = 0; g < 2; ++g) {
        // Needs the deviations set just above and Fr, so this second loop cannot be merged into
        // the first.
        const BaseTangentDeviations w = BaseTangentFromThickness(t.ess[g], t.esi[g], t.fr[g], alphaN);
        t.ewms[g] = w.ewms, t.ewmi[g] = w.ewmi;
    }
    // The 2008 look-up writes the same globals, so they hold the deviations of whichever standard
    // was looked up last.
    g_dEss1 = t.ess[0], g_dEss2 = t.ess[1], g_dEsi1 = t.esi[0], g_dEsi2 = t.esi[1];
    g_dEwms1 = t.ewms[0], g_dEwms2 = t.ewms[1], g_dEwmi1 = t.ewmi[0], g_dEwmi2 = t.ewmi[1];
}
