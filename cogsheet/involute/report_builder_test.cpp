// The whole calculation report over a computed pair: the spur example line by line, the
// lines of the height and angle shifts, the two lines a helical pair's reports differ in,
// and the values the 2008 report records for the attribute table, in their order.
#include "cogsheet/involute/report_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cogsheet/controls/cogsheet_test_paths.h"
#include "cogsheet/involute/accuracy_state.h"
#include "cogsheet/involute/calculation_state.h"
#include "cogsheet/involute/measuring.h"
#include "cogsheet/involute/report_values.h"

namespace {

// Computes real gear pairs into the calculation globals and looks for expected fragments in the
// reports built from them. Computed must run before each build, because a report takes many
// figures from that shared state and not from its arguments. The spur test checks the order of the
// sections, the shift and helical tests check single lines, and the last test checks the recorded
// values by index.
constexpr double kDegree = 3.141592653589793 / 180;

// The same pair described twice, for the given data and for the solution; both must agree with the
// globals Computed has filled.
struct Pair {
    ReportGivenData given;
    ReportSolutionInputs solution;
};

// Computes the pair into the calculation state, as the dialog's calculation does.
Pair Computed(double x1, double xSum, double betaDegrees, int decimals = 3, const wchar_t* pinDiameter = L"3.456") {
    // The path has to be set before the run begins, as the inverse involute used for the working
    // angle is looked up in this table.
    g_strInvPath = InstalledFile("base/2008/UsefulPart/cogsheet/Jkxcl/Inv.dat").c_str();
    BeginInvoluteTableRun();
    GearPairInputs in;
    in.mn = 2, in.z1 = 20, in.z2 = 40, in.x1 = x1, in.xSum = xSum, in.haCoef = 1, in.cCoef = 0.25;
    in.alphaN = 20 * kDegree, in.beta = betaDegrees * kDegree, in.b1 = 30, in.b2 = 25;
    StoreCalculationState(in, ComputeGearPairGeometry(in, InverseInvoluteOfRun));
    // Span teeth 3 and pins of 3.456 on both gears, as the measuring choice leaves them.
    SpanTeethInputs span;
    span.z1 = 20, span.z2 = 40, span.x1 = x1, span.xSum = xSum, span.alphaN = in.alphaN, span.decimals = decimals;
    CalcSpanTeeth(span);
    // Written after the span teeth and before the measurements, so that the latter work from these
    // fixed choices.
    for (int g = 0; g < 2; ++g) g_strKcs[g] = L"3", g_strDp[g] = pinDiameter;
    CalcMeasurements();
    Pair p;
    p.given.m = 2, p.given.z1 = 20, p.given.z2 = 40, p.given.x1 = x1, p.given.xSum = xSum;
    p.given.haCoef = 1, p.given.cCoef = 0.25, p.given.betaDegrees = betaDegrees;
    // Here the angles are texts in three parts with the degrees in the first, while the solution
    // below takes radians.
    p.given.pressure[0] = L"20", p.given.pressure[1] = p.given.pressure[2] = L"0";
    p.given.helix[0].Format(L"%g", betaDegrees), p.given.helix[1] = p.given.helix[2] = L"0";
    ReportSolutionInputs& s = p.solution;
    s.m = 2, s.z1 = 20, s.z2 = 40, s.x1 = x1, s.xSum = xSum, s.haCoef = 1, s.cCoef = 0.25;
    s.alpha = in.alphaN, s.beta = in.beta, s.b1 = 30, s.b2 = 25, s.decimals = decimals;
    return p;
}

bool Has(const CString& text, const wchar_t* part) { return text.Find(part) >= 0; }

TEST(InvoluteReportBuilder, SpurPairWithoutShiftInOrder) {
    const Pair p = Computed(0, 0, 0);
    const CString text = BuildReport2008(p.given, p.solution).text;
    // Results are rounded to the chosen decimals, but figures inside a formula keep six
    // significant digits: db1 is 37.588 in its own line and 37.5877 in the arcos.
    const wchar_t* inOrder[] = {
        L"\r\n      渐开线齿轮设计计算报告\r\n",
        L"     3、本齿轮为：无变位的直齿圆柱齿轮。\r\n",
        L"已知条件:\r\n",
        L"解:                  \r\n    (1)分度圆直径d1\r\n\t\td1=m*z1=2*20=40mm\r\n",
        L"    (3)齿顶高ha1\r\n\t\tha1=ha'*m=1*2=2mm\r\n",
        L"    (6)齿根高hf2\r\n\t\thf2=(ha'+c')*m=(1+0.25)*2=2.5mm\r\n",
        L"    (9)齿顶圆直径da1\r\n\t\tda1=d1+2*ha1=40+2*2=44mm\r\n",
        L"    (13)中心距 \r\n\t\ta=m/2*(z1+z2)=2/2*(60)=60mm\r\n",
        L"    (14)基圆直径db1\r\n\t\tdb1=d1*cos(α)=40*0.939693=37.588mm\r\n",
        L"    (16)齿顶圆压力角\r\n\t\tαa1=arcos(db1/da1)=arcos(37.5877/44)=31.321°\r\n",
        L"\t\tαa2=arcos(db2/da2)=arcos(",
        L"    (18)端面重合度\r\n\t\tΣα=1/2/π*(z1*(tan(αa1)-tan(α))+z2*(tan(αa2)-tan(α)))\r\n"
        L"                    =1/2/π*(20*(0.608",
        L"    (19)纵向重合度\r\n\t\tΣβ=0\r\n    (20)总重合度\r\n\t\tΣγ=Σα=",
        L"公差值:                  \r\n    (1)单个齿距偏差\r\n",
        L"齿厚测量:\r\n    (1)小齿轮跨测齿数\r\n",
        L"    (18)大齿轮量柱(球)测量距\r\n",
        L"跨球（圆柱）尺寸上下偏差\r\n",
    };
    int at = 0;
    for (const wchar_t* part : inOrder) {
        // Continues from the previous hit. A missing part gives -1 and a part that stands too
        // early is not found again, so one check covers both.
        const int found = text.Find(part, at);
        ASSERT_GE(found, at) << "missing or out of order: " << CString(part).GetString() << "\n" << text.GetString();
        at = found;
    }
    // Holds for the whole text, as the tolerance and measuring sections number their items anew
    // and stay below 21.
    EXPECT_FALSE(Has(text, L"(21)")) << "a spur report ends its solution with item (20)";
}

TEST(InvoluteReportBuilder, ShiftLinesOfSpurPairs) {
    // Both calls compute the same pair, and both finish before the build starts, so the globals
    // match whichever runs last.
    const CString height = BuildReport2008(Computed(0.3, 0, 0).given, Computed(0.3, 0, 0).solution).text;
    EXPECT_TRUE(Has(height, L"     3、本齿轮为：高变位的直齿圆柱齿轮。\r\n"));
    EXPECT_TRUE(Has(height, L"解:                  \r\n    (1)分度圆直径d1\r\n\t\td1=m*z1=2*20=40mm\r\n"
                            L"    (2)分度圆直径d2\r\n\t\td2=m*z2=2*40=80mm\r\n     x2=xΣ-x1=0-0.3=-0.3\r\n"));
    // With x1 = 0.3 and a sum of 0, x2 is -0.3: the addendum shrinks to (1 - 0.3) * 2 = 1.4 and
    // the dedendum grows to (1.25 + 0.3) * 2 = 3.1. Negative numbers stand in brackets.
    EXPECT_TRUE(Has(height, L"\t\tha2=(ha'+x2)*m=(1+(-0.3))*2=1.4mm\r\n"));
    EXPECT_TRUE(Has(height, L"\t\thf2=(ha'+c'-x2)*m=(1+0.25-(-0.3))*2=3.1mm\r\n"));

    // A negative total shift is an angle shift; its working angle, y and Δy lines.
    const Pair angle = Computed(0.3, -0.2, 0);
    const CString text = BuildReport2008(angle.given, angle.solution).text;
    EXPECT_TRUE(Has(text, L"     3、本齿轮为：角变位的直齿圆柱齿轮。\r\n"));
    // The first term is 2 * -0.2 * 0.36397 / 60 = -0.00243, which lowers inv 20° from 0.01490 to
    // 0.01248; the working angle is therefore below 20°.
    EXPECT_TRUE(Has(text, L"      x2=xΣ-x1=-0.2-0.3=-0.5\r\n      invα'=2*(x1+x2)*tanα/(z1+z2)+invα=2*-0.2*0.36397/60+"))
        << text.GetString();
    EXPECT_TRUE(Has(text, L"      啮合角α'=")) << text.GetString();
    EXPECT_TRUE(Has(text, L"      中心距变动系数 y=(z1+z2)/2*(cos(α)/cos(α')-1)=60/2*(0.939693/"));
    EXPECT_TRUE(Has(text, L"      齿顶高变动系数 Δy=(x1+x2)-y=(-0.2)-"));
    EXPECT_TRUE(Has(text, L"\t\ta=m*((z1+z2)/2+y)=2*(60/2+"));
    // With an angle shift the contact ratio subtracts the tangent of the working angle, where the
    // unshifted pair above subtracts tan(α).
    EXPECT_TRUE(Has(text, L"tan(αa1)-tan(α'))"));
}

TEST(InvoluteReportBuilder, HelicalReportsOfBothStandards) {
    const Pair p = Computed(0.3, 0.5, 15);
    const CString new2008 = BuildReport2008(p.given, p.solution).text;
    // Built last from the same computed state, since the 1988 report stores deviations of its own.
    const CString old1988 = BuildReport1988(p.given, p.solution).text;
    for (const CString* text : {&new2008, &old1988}) {
        // 40 / cos 15° = 40 / 0.965926 = 41.411.
        EXPECT_TRUE(Has(*text, L"\t\td1=mn*z1/cos(β)=2*20/0.965926=41.411mm\r\n")) << text->GetString();
        EXPECT_TRUE(Has(*text, L"      xn2=xnΣ-xn1=0.2\r\n      invαt'=2*(x1+x2)*tanαn/(z1+z2)+invαt=2*0.5*0.36397/60+"));
        EXPECT_TRUE(Has(*text, L"      中心距变动系数 yn=yt/cos(β)="));
        EXPECT_TRUE(Has(*text, L"\t\tha1=(han'+xn1-Δyn)*mn=(1+0.3-"));
        EXPECT_TRUE(Has(*text, L"\t\tαat2=arcos(db2/da2)=arcos("));
        // The narrower of the two face widths, 30 and 25, enters the overlap ratio, here about
        // 1.03.
        EXPECT_TRUE(Has(*text, L"\t\tΣβ=b*sin(β)/π/mn=25*0.258819/π/2="));
        EXPECT_TRUE(Has(*text, L"    (21)端面分度圆压力角αt\r\n\t\tαt=atan(tan(αn)/cos(β))=atan(0.36397/0.965926)=20.647°\r\n"
                               L"    (22)当量齿数Zv1\r\n\t\tZv1=z1/cos(β)^3=20/0.965926^3="));
    }
    // The two reports differ by one blank before αt' in this line, so the literals must not be
    // made alike.
    EXPECT_TRUE(Has(new2008, L"      啮合角 αt'="));
    EXPECT_FALSE(Has(new2008, L"端面齿形角"));
    EXPECT_TRUE(Has(old1988, L"      啮合角αt'="));
    // The 1988 report gives this angle a second time, just before item (13); its item (21) is in
    // both.
    EXPECT_TRUE(Has(old1988, L"         端面齿形角 αt=atan(tan(αn)/cos(β))=atan(0.36397/0.965926)=20.647°\r\n"
                             L"    (13)中心距 \r\n"));
}

TEST(InvoluteReportBuilder, The2008ReportRecordsTheValuesItShows) {
    g_strUpDev1 = g_strUpDev2 = L"F", g_strLowDev1 = g_strLowDev2 = L"J";
    Pair spur = Computed(0, 0, 0);
    // A value from before the build, which must be gone afterwards; otherwise the count would be
    // 91 and index 0 wrong.
    RecordReportValue(L"left over", L"1");
    BuildReport2008(spur.given, spur.solution);
    ASSERT_EQ(g_arrReportSymbols.size(), g_arrReportValues.size());
    ASSERT_EQ(g_arrReportSymbols.size(), 90u) << "16 given, 20 geometry, 34 tolerance, 20 measuring";
    EXPECT_EQ(g_arrReportSymbols[0], CString(L"m(mn)")) << "the list starts anew";
    // The 16 given values come first, so the 20 geometry values take the indices 16 to 35.
    const std::vector<CString> geometry(g_arrReportSymbols.begin() + 16, g_arrReportSymbols.begin() + 36);
    const std::vector<CString> expected = {L"d1",  L"d2",  L"ha1", L"ha2", L"hf1", L"hf2", L"h1",  L"h2",  L"da1", L"da2",
                                           L"df1", L"df2", L"a",   L"db1", L"db2", L"αa1", L"αa2", L"Σα",  L"Σβ",  L"Σγ"};
    EXPECT_EQ(geometry, expected);
    EXPECT_EQ(g_arrReportValues[16], CString(L"40"));
    // αa1 is the sixteenth geometry value, hence index 16 + 15 = 31.
    EXPECT_EQ(g_arrReportValues[31], CString(L"31.321")) << "angles in degrees, rounded";
    EXPECT_EQ(g_arrReportSymbols.back(), CString(L"M2"));

    Pair helical = Computed(0.3, 0.5, 15);
    BuildReport2008(helical.given, helical.solution);
    // The shift values follow d1 and d2 at 16 and 17 and fill 18 to 23. The other 18 geometry
    // values run from 24 to 41, which puts αt at 42 and Zv2 at 44.
    const std::vector<CString> shifted(g_arrReportSymbols.begin() + 18, g_arrReportSymbols.begin() + 24);
    const std::vector<CString> shiftSymbols = {L"xn2", L"invαt'", L"αt'", L"yt", L"yn", L"Δyn"};
    EXPECT_EQ(shifted, shiftSymbols);
    EXPECT_EQ(g_arrReportSymbols[42], CString(L"αt"));
    EXPECT_EQ(g_arrReportSymbols[44], CString(L"Zv2"));

    Pair angleSpur = Computed(0.3, 0.5, 0);
    BuildReport2008(angleSpur.given, angleSpur.solution);
    // A spur pair with an angle shift also has its shift values after d1 and d2, with the involute
    // here and the working angle next.
    EXPECT_EQ(g_arrReportSymbols[19], CString(L" invα'")) << "with its leading blank";
    // inv α' is 2 * 0.5 * 0.36397 / 60 + 0.01490 = 0.02097, which belongs to about 22.317°.
    EXPECT_EQ(g_arrReportValues[20], CString(L"22.317")) << "the working angle of the involute table";
}

}  // namespace
