// The report's opening: the note on the kind of pair for each shift and helix case, the
// given data of both standards line by line, and the sixteen values the 2008 one records.
#include "cogsheet/involute/report_given_data.h"

#include <gtest/gtest.h>

#include "cogsheet/involute/accuracy_state.h"
#include "cogsheet/involute/report_values.h"

namespace {

// Compares the opening of the report with complete expected strings, and the recorded symbols and
// values with complete lists. The tests start from this unshifted spur pair, whose x1, xSum and
// betaDegrees keep their zero defaults, and change or add what a case needs. Accuracy data and
// recorded values live in globals, so the tests of the given data set the former and clear the
// latter before calling the report.
ReportGivenData SpurPair() {
    ReportGivenData d;
    d.m = 2, d.z1 = 20, d.z2 = 40, d.haCoef = 1, d.cCoef = 0.25;
    d.pressure[0] = L"20", d.pressure[1] = L"0", d.pressure[2] = L"0";
    d.helix[0] = L"0", d.helix[1] = L"0", d.helix[2] = L"0";
    return d;
}

TEST(InvoluteReportGivenData, TheNoteNamesTheShiftAndTheHelix) {
    // The rows probe the limits as well as plain cases. 5e-8 and 5e-9 lie below the 1e-7 and 1e-8
    // of the unshifted test, 5e-11 lies below the 1e-10 that still counts as a zero sum, and -0.2
    // shows that the sign of the sum does not matter. A helix of 1e-11 degrees still counts as
    // spur.
    struct Case {
        double x1, xSum, beta;
        const wchar_t* note;
    } cases[] = {
        {0, 0, 0, L"无变位的直齿"},       {5e-8, 5e-9, 0, L"无变位的直齿"}, {0.3, 0, 0, L"高变位的直齿"},
        {0.3, 5e-11, 15, L"高变位的斜齿"}, {0, -0.2, 0, L"角变位的直齿"},  {0.3, 0.5, 8.1, L"角变位的斜齿"},
        {0, 0, 1e-11, L"无变位的直齿"},
    };
    for (const Case& c : cases) {
        ReportGivenData d = SpurPair();
        // The helix texts stay at zero even for the helical rows, because the heading decides by
        // betaDegrees alone.
        d.x1 = c.x1, d.xSum = c.xSum, d.betaDegrees = c.beta;
        const CString expected = CString(L"\r\n      渐开线齿轮设计计算报告\r\n"
                                         L"注:1、本程序各参数代号1、2表示齿轮1（小）和配对齿轮参数。\r\n"
                                         L"     2、变位系数、总变位系数、齿顶高系数、顶隙系数对斜齿轮均指法向系数。\r\n"
                                         L"     3、本齿轮为：") +
                                 c.note + L"圆柱齿轮。\r\n";
        // The note is added to the failure message to tell which row of the table broke.
        EXPECT_STREQ(ReportHeading(d).GetString(), expected.GetString()) << c.note;
    }
}

// What PairData gives for SpurPair, shared by the tests of both standards. The doubles go through
// %g, so the module 2.0 is expected as "2" and the zero shift as "0".
const wchar_t* const kPairLines =
    L"已知条件:\r\n"
    L"    模数:                      m(mn) =  2\r\n"
    L"    齿数:                      z1 =  20\r\n"
    L"    配对轮齿数:                z2 =  40\r\n"
    L"    变位系数:                  x1(xn1) =  0\r\n"
    L"    总变位系数:                xΣ(xnΣ) =  0\r\n"
    L"    齿顶高系数:                ha'(han') =  1\r\n"
    L"    顶隙系数:                  c'(cn') =  0.25\r\n"
    L"    压力角:                    α(αn) =  20°0'0\"\r\n"
    L"    螺旋角:                    β =  0°0'0\"\r\n";

TEST(InvoluteReportGivenData, The2008DataAndItsRecordedValues) {
    // The two gears get different letters and widths, so a mix-up between them would change the
    // text. The width "30.5" is a text and must come through unchanged.
    g_strUpDev1 = L"F", g_strLowDev1 = L"J", g_strWidth1 = L"20";
    g_strUpDev2 = L"G", g_strLowDev2 = L"M", g_strWidth2 = L"30.5";
    // Recorded values stay in the global lists until cleared, so leftovers of an earlier test
    // would break the comparison below.
    ClearReportValues();
    EXPECT_STREQ(GivenDataReport2008(SpurPair()).GetString(),
                 (CString(kPairLines) + L"    齿轮1上偏差代号:           F\r\n"
                                        L"    齿轮1下偏差代号:           J\r\n"
                                        L"    齿轮1齿宽:                 20mm\r\n"
                                        L"    齿轮2上偏差代号:           G\r\n"
                                        L"    齿轮2下偏差代号:           M\r\n"
                                        L"    齿轮2齿宽:                 30.5mm\r\n"
                                        L"    齿轮精度:                  GB/T10095.1(2)-2008\r\n")
                     .GetString());
    // The entries match those of the values list by position: "Ck" is the twelfth symbol and "20"
    // the twelfth value.
    const std::vector<CString> symbols = {L"m(mn)", L"z1",  L"z2",  L"x1(xn1)", L"xΣ(xnΣ)", L"ha'(han')",
                                          L"c'(cn')", L"α(αn)", L"β",   L"Spc",     L"Xpc",     L"Ck",
                                          L"Pspc",  L"Pxpc",  L"Pck", L"JingDu"};
    const std::vector<CString> values = {L"2", L"20", L"40", L"0", L"0", L"1", L"0.25", L"20°0'0\"", L"0°0'0\"",
                                         L"F", L"J",  L"20", L"G", L"M", L"30.5", L"GB / T10095.1(2) - 2008"};
    // Comparing whole vectors also catches a missing, extra or reordered entry.
    EXPECT_EQ(g_arrReportSymbols, symbols);
    EXPECT_EQ(g_arrReportValues, values);
}

TEST(InvoluteReportGivenData, The1988DataRecordsNothing) {
    Accuracy1988& a = g_accuracy1988;
    // Every field differs between the gears, for example 7-6-6 against 8-7-7, so reading the wrong
    // index would show.
    a.grade[0][0] = L"7", a.grade[0][1] = L"6", a.grade[0][2] = L"6", a.upDev[0] = L"G", a.lowDev[0] = L"M";
    a.grade[1][0] = L"8", a.grade[1][1] = L"7", a.grade[1][2] = L"7", a.upDev[1] = L"H", a.lowDev[1] = L"K";
    a.faceWidth[0] = 20, a.faceWidth[1] = 25, a.kValue[0] = 3, a.kValue[1] = 5;
    // Without this, values left by the 2008 test would make the final check for an empty list
    // fail.
    ClearReportValues();
    EXPECT_STREQ(GivenDataReport1988(SpurPair()).GetString(),
                 (CString(kPairLines) + L"    齿轮1的公差组精度:         7-6-6\r\n"
                                        L"    上偏差代号:                G\r\n"
                                        L"    下偏差代号:                M\r\n"
                                        L"    齿宽:                      20mm\r\n"
                                        L"    k1:                        3\r\n"
                                        L"    配对齿轮的公差组精度:      8-7-7\r\n"
                                        L"    上偏差代号:                H\r\n"
                                        L"    下偏差代号:                K\r\n"
                                        L"    齿宽:                      25mm\r\n"
                                        L"    k2:                        5\r\n"
                                        L"    齿轮精度:                  GB/T10095-1988\r\n")
                     .GetString());
    EXPECT_TRUE(g_arrReportSymbols.empty());
}

}  // namespace
