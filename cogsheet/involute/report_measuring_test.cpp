// The report's measuring section: gear 1 line by line (span teeth rounded, no blank before
// "mm" in Wk1), the mating gear's span teeth and inverse involute as stored, spur and
// helical pin-centre symbols, and the twenty values a 2008 report records.
#include "cogsheet/involute/report_measuring.h"

#include <gtest/gtest.h>

#include "cogsheet/involute/measuring.h"
#include "cogsheet/involute/report_values.h"

namespace {

// Feeds MeasuringReport with fixed results and checks both the text and the recorded lists.
// SetMeasuring fills the globals the report reads, so each test calls it first; no measuring
// calculation runs here. Several inputs carry more digits than the three decimals asked for, which
// makes rounding visible. This factor turns degrees into the radians in which alphaM is stored.
constexpr double kDegree = 3.141592653589793 / 180;

// Assigning a fresh MeasuringResults drops whatever an earlier test left. The span teeth are a
// separate global and are set on their own.
void SetMeasuring() {
    MeasuringResults& r = g_measuringResults;
    r = MeasuringResults();
    // The trailing zeros tell rounded from stored: gear 1 must show "3", gear 2 must keep "5.00".
    g_strKcs[0] = L"3.00", g_strKcs[1] = L"5.00";
    for (int g = 0; g < 2; ++g) {
        r.kFormula[g] = g == 0 ? L"K1=α*z1/180+0.5=2.7222" : L"K2=α*z2/180+0.5=4.9444";
        r.wkFormula[g] = L"m*cos(α)*(π*(K-0.5)+z*inv(α))";
        r.wk[g] = g == 0 ? L"15.32133" : L"27.6";
        r.chordHFormula[g] = L"h", r.chordH[g] = L"2.1763";
        r.chordSFormula[g] = L"s", r.chordS[g] = L"3.1403";
        r.constChordHFormula[g] = L"hc", r.constChordH[g] = L"1.4";
        r.constChordSFormula[g] = L"sc", r.constChordS[g] = L"2.7";
        r.dpFormula[g] = L"1.68*m=1.68*2", r.measDp[g] = L"3.36";
        r.invAlphaMFormula[g] = L"invαM=0.0299";
        r.invAlphaM[g] = L"0.029912";
        // The report converts this back, so 24.4 is expected again in the text.
        r.alphaM[g] = 24.4 * kDegree;
        r.mFormula[g] = L"M=d*cos(α)/cos(αM)+dp", r.m[g] = L"45.1";
    }
}

TEST(InvoluteReportMeasuring, LinesOfBothGears) {
    SetMeasuring();
    const CString text = MeasuringReport(3, 0, false);
    // The expected text shows the rounding: 2.1763 turns into 2.176, and 3.1403 into 3.14 with no
    // zero added.
    const CString gear1 = L"    (1)小齿轮跨测齿数\r\n\t\tK1=α*z1/180+0.5=2.7222\r\n\t\tK1=3\r\n"
                          L"    (2)小齿轮公法线长度\r\n\t\tWk1=m*cos(α)*(π*(K-0.5)+z*inv(α))=15.321mm\r\n"
                          L"    (3)小齿轮分度圆弦齿高\r\n\t\th=2.176 mm\r\n"
                          L"    (4)小齿轮分度圆弦齿厚\r\n\t\ts=3.14 mm\r\n"
                          L"    (5)小齿轮固定弦齿高\r\n\t\thc=1.4 mm\r\n"
                          L"    (6)小齿轮固定弦齿厚\r\n\t\tsc=2.7 mm\r\n"
                          L"    (7)小齿轮量柱(球)直径\r\n\t\tdp1=1.68*m=1.68*2=3.36 mm\r\n"
                          L"    (8)小齿轮量柱(球)中心的渐开线端面压力角\r\n\t\tinvαM=0.0299\r\n\t\tαM1=24.4°\r\n"
                          L"    (9)小齿轮量柱(球)测量距\r\n\t\tM1=M=d*cos(α)/cos(αM)+dp=45.1 mm\r\n";
    // Position 0 means that the report begins with this block. The searches below accept their
    // lines anywhere in the text.
    EXPECT_EQ(text.Find(gear1), 0) << text.GetString();
    EXPECT_NE(text.Find(L"    (10)大齿轮跨测齿数\r\n\t\tK2=α*z2/180+0.5=4.9444\r\n\t\tK2=5.00\r\n"), -1);
    EXPECT_NE(text.Find(L"\t\tWk2=m*cos(α)*(π*(K-0.5)+z*inv(α))=27.6 mm\r\n"), -1);
    EXPECT_NE(text.Find(L"    (18)大齿轮量柱(球)测量距\r\n\t\tM2=M=d*cos(α)/cos(αM)+dp=45.1 mm\r\n"), -1);
    ClearReportValues();
    MeasuringReport(3, 0, false);
    EXPECT_TRUE(g_arrReportSymbols.empty()) << "a 1988 report records nothing";

    // The helix angle changes only the label of the pressure angle, from αM to αMt; the value is
    // the stored one and is not worked out again.
    const CString helical = MeasuringReport(3, 8.1, false);
    EXPECT_NE(helical.Find(L"\t\tαMt1=24.4°\r\n"), -1);
    EXPECT_NE(helical.Find(L"\t\tαMt2=24.4°\r\n"), -1);
}

TEST(InvoluteReportMeasuring, The2008ReportRecordsTwentyValues) {
    SetMeasuring();
    ClearReportValues();
    MeasuringReport(3, 0, true);
    // Ten entries belong to each gear, so the second gear starts at index 10 with "K2".
    const std::vector<CString> symbols = {L"K1",  L"Wk1",  L"hn1¨", L"s1¨", L"hc1¨", L"sc1¨",   L"dp1",
                                          L"invαM1", L"αM1", L"M1",  L"K2",  L"Wk2",  L"h2¨",  L"s2¨",
                                          L"hc2¨", L"sc2¨", L"dp2",  L"invαM2", L"αM2", L"M2"};
    const std::vector<CString> values = {L"3",  L"15.321", L"2.176", L"3.14", L"1.4", L"2.7",      L"3.36",
                                         L"0.03", L"24.4", L"45.1",  L"5.00", L"27.6", L"2.176", L"3.14",
                                         L"1.4",  L"2.7",  L"3.36",  L"0.029912", L"24.4", L"45.1"};
    EXPECT_EQ(g_arrReportSymbols, symbols);
    EXPECT_EQ(g_arrReportValues, values);
    // The lists must be empty again for the fixed indexes below to hit the new entries.
    ClearReportValues();
    MeasuringReport(3, 1e-12, true);
    // The pressure angle is the ninth value of its gear, which gives index 8 for gear 1 and 18 for
    // gear 2. An angle of 1e-12 degrees lies between the two limits, so the symbols differ.
    EXPECT_STREQ(g_arrReportSymbols[8].GetString(), L"αMt1") << "gear 1's own spur test: 1e-14 degrees";
    EXPECT_STREQ(g_arrReportSymbols[18].GetString(), L"αM2") << "gear 2's: 1e-10 degrees";
}

}  // namespace
