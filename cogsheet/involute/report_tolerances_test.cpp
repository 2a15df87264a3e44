// The tolerance sections of the calculation report: the 2008 section line by line where
// it works numbers out, every value line present, the values it records for the
// attribute table, and the 1988 section's letters (D without a letter text), its stored
// deviations and its recording nothing.
#include "cogsheet/involute/report_tolerances.h"

#include <gtest/gtest.h>

#include <cmath>

#include "cogsheet/involute/accuracy_state.h"
#include "cogsheet/involute/report_values.h"
#include "cogsheet/involute/tolerance_tables.h"
#include "cogsheet/involute/tolerances_1988.h"
#include "cogsheet/involute/tolerances_2008.h"

namespace {

constexpr double kDegree = 3.141592653589793 / 180;

// The section takes its data from globals, so the test sets each one that the report reads before
// calling it.
TEST(InvoluteReportTolerances, The2008SectionShowsTheLookUpAndWorksTheDeviationsOut) {
    // The order is that of the look-up list: index 0 is the pitch deviation, index 7 serves both
    // helix form and helix slope, and index 10 is the runout used in the base tangent formulas.
    g_arrTol2008Gear1 = {L"12", L"30", L"12.5", L"15", L"4.6", L"9", L"7.5", L"11", L"40", L"15", L"30"};
    g_arrTol2008Gear2 = {L"11", L"40", L"14", L"16", L"5", L"10", L"8.5", L"12", L"50", L"16", L"36"};
    g_strTolFa2008 = L"23";
    g_strJnmin2008 = L"0";
    g_strUpDev1 = g_strUpDev2 = L"F";
    // J gives -10*fpt1 = -120 with a formula text. C gives +fpt2 = 11 without one, which covers a
    // line that has no formula and a positive lower deviation.
    g_strLowDev1 = L"J", g_strLowDev2 = L"C";
    const double alpha = 20 * kDegree;
    const CString text = ToleranceReport2008(3, alpha);
    // Several fragments run on into the next title, so they also prove that nothing stands between
    // the items; "±fa=23μm" followed by "(14)" shows that no mating gear line is printed.
    for (const wchar_t* line : {
             L"    (1)单个齿距偏差\r\n\t\t±fpt1=12μm\r\n    \t\t±fpt2=11μm\r\n    (2)齿距累积总偏差\r\n",
             L"    (3)齿廓总偏差\r\n\t\tFα1=12.5μm\r\n",
             L"    (5)f'i/k的比值\r\n\t\tf'i/k1=4.6μm\r\n    \t\tf'i/k2=5μm\r\n",
             L"    (8)螺旋线形状偏差\r\n\t\tffβ1=11μm\r\n    \t\tffβ2=12μm\r\n    (9)螺旋线倾斜偏差\r\n\t\t±fHβ1=11μm\r\n",
             L"    (10)径向综合总偏差\r\n\t\tF\"i1=40μm\r\n",
             L"    (13)中心距极限偏差\r\n\t\t±fa=23μm\r\n    (14)",
             L"    (14)齿厚极限上偏差\r\n\t\tEss1=-4*fpt1=-4*12=-48μm\r\n    \t\tEss2=-4*fpt2=-4*11=-44μm\r\n",
             L"    (15)齿厚极限下偏差\r\n\t\tEsi1=-10*fpt1=-10*12=-120μm\r\n    \t\tEsi2=11μm\r\n",
             L"    (18)最小侧隙\r\n\t\tjnmin=0μm\r\n"})
        EXPECT_NE(text.Find(line), -1) << CString(line).GetString();
    const double c = std::cos(alpha), s = std::sin(alpha);
    const BaseTangentDeviations w1 = BaseTangentFromThickness(-48, -120, 30, alpha);
    const BaseTangentDeviations w2 = BaseTangentFromThickness(-44, 11, 36, alpha);
    CString ewms, ewmi;
    // The results are literals worked out beforehand, whereas cosine and sine go through "%g" just
    // as the report writes them.
    ewms.Format(L"    (16)公法线平均长度极限上偏差\r\n\t\tEwms1=Ess1*cos(α)-0.72*Fr1*sin(α)=-48*%g-0.72*30*%g=%sμm\r\n"
                L"    \t\tEwms2=Ess2*cos(α)-0.72*Fr2*sin(α)=-44*%g-0.72*36*%g=%sμm\r\n",
                c, s, L"-52.493", c, s, L"-50.212");
    ewmi.Format(L"    (17)公法线平均长度极限下偏差\r\n"
                L"\t\tEwmi1=Ewms1-((Ess1-Esi1)*cos(α)-1.44*Fr1*sin(α))=%g-((-48-(-120))*%g-1.44*30*%g)=%sμm\r\n"
                L"    \t\tEwmi2=Ewms2-((Ess2-Esi2)*cos(α)-1.44*Fr2*sin(α))=%g-((-44-(11))*%g-1.44*36*%g)=%sμm\r\n",
                w1.ewms, c, s, L"-105.375", w2.ewms, c, s, L"19.202");
    // Ties the literals in the expected text to the function itself, within half a unit of the
    // third decimal.
    EXPECT_NEAR(w1.ewms, -52.493, 5e-4);
    EXPECT_NEAR(w2.ewms, -50.212, 5e-4);
    EXPECT_NEAR(w1.ewmi, -105.375, 5e-4);
    EXPECT_NEAR(w2.ewmi, 19.202, 5e-4);
    // Searching for the joined text proves that items 16, 17 and 18 follow each other directly.
    EXPECT_NE(text.Find(ewms + ewmi + L"    (18)"), -1) << text.GetString();
}

TEST(InvoluteReportTolerances, The2008SectionRecordsEveryShownValueUnderItsSymbol) {
    // The first item is "11.0" on purpose: it must be recorded as "11", which shows that the
    // number is recorded and not the look-up's text.
    g_arrTol2008Gear1 = {L"11.0", L"30", L"12.5", L"15", L"4.6", L"9", L"7.5", L"11", L"40", L"15", L"30"};
    g_arrTol2008Gear2 = {L"11", L"40", L"14", L"16", L"5", L"10", L"8.5", L"12", L"50", L"16", L"36"};
    g_strTolFa2008 = L"23";
    g_strJnmin2008 = L"140";
    g_strUpDev1 = g_strUpDev2 = L"F";
    g_strLowDev1 = L"J", g_strLowDev2 = L"C";
    // The lists are global and earlier tests may have filled them; without this the count below
    // would depend on the order of the tests.
    ClearReportValues();
    ToleranceReport2008(3, 20 * kDegree);
    // In printing order and without "±". The 34 symbols are 24 from the twelve paired lines, then
    // fa, the eight deviations and jnmin.
    const std::vector<CString> symbols = {
        L"fpt1", L"fpt2", L"Fp1",  L"Fp2",  L"Fα1",   L"Fα2",   L"Fβ1",   L"Fβ2",   L"f'i/k1", L"f'i/k2", L"ffα1", L"ffα2",
        L"fHα1", L"fHα2", L"ffβ1", L"ffβ2", L"fHβ1",  L"fHβ2",  L"F\"i1", L"F\"i2", L"f\"i1",  L"f\"i2",  L"Fr1",  L"Fr2",
        L"fa",   L"Ess1", L"Ess2", L"Esi1", L"Esi2",  L"Ewms1", L"Ewms2", L"Ewmi1", L"Ewmi2",  L"jnmin"};
    // ASSERT instead of EXPECT, because the loop and the fixed indices below would read past the
    // end of a shorter list.
    ASSERT_EQ(g_arrReportSymbols.size(), symbols.size());
    ASSERT_EQ(g_arrReportValues.size(), symbols.size());
    for (size_t i = 0; i < symbols.size(); ++i) EXPECT_STREQ(g_arrReportSymbols[i].GetString(), symbols[i].GetString());
    EXPECT_STREQ(g_arrReportValues[0].GetString(), L"11") << "11.0 recorded rounded";
    EXPECT_STREQ(g_arrReportValues[17].GetString(), L"12") << "fHβ2 the ffβ table's value";
    EXPECT_STREQ(g_arrReportValues[25].GetString(), L"-44");
    EXPECT_STREQ(g_arrReportValues[28].GetString(), L"11") << "Esi2 from C";
    EXPECT_STREQ(g_arrReportValues[33].GetString(), L"140");
}

TEST(InvoluteReportTolerances, The1988SectionWorksItsDeviationsOutAndStoresThem) {
    Tolerances1988& t = g_tolerances1988;
    // Resets the shared results, so fields not set here hold their defaults and not values from
    // another test.
    t = Tolerances1988();
    t.fpt[0] = 10, t.fpt[1] = 11, t.ff[0] = 8, t.ff[1] = 9, t.fr[0] = 25, t.fr[1] = 36, t.fa = 15;
    // Set by hand because the report prints ffbeta as stored; 0.6*(10+8) and 0.6*(11+9) match the
    // fpt and ff values above with a helix angle of 0.
    t.ffbeta[0] = 0.6 * 18, t.ffbeta[1] = 0.6 * 20;
    // D gives 0 without a formula text, J gives -10*10 = -100, G gives -6*11 = -66 and M gives
    // -20*11 = -220.
    g_accuracy1988.upDev[0] = L"D", g_accuracy1988.lowDev[0] = L"J";
    g_accuracy1988.upDev[1] = L"G", g_accuracy1988.lowDev[1] = L"M";
    g_strJnmin1988 = L"120";
    const double alpha = 20 * kDegree;
    const CString text = ToleranceReport1988(2, alpha, 0);
    for (const wchar_t* line : {
             L"    (1)齿距极限偏差\r\n\t\t±fpt1=10μm\r\n    \t\t±fpt2=11μm\r\n",
             L"    (4)螺旋线波度公差\r\n\t\tffβ1=0.6*(fpt1+ff1)*cos(β)=0.6*(10+8)*1=10.8μm\r\n"
             L"    \t\tffβ2=0.6*(fpt2+ff2)*cos(β)=0.6*(11+9)*1=12μm\r\n",
             L"    (11)中心距极限偏差\r\n\t\t±fa=15μm\r\n    (12)",
             L"    (14)齿厚极限上偏差\r\n\t\tEss1=0μm\r\n    \t\tEss2=-6*fpt2=-6*11=-66μm\r\n",
             L"    (15)齿厚极限下偏差\r\n\t\tEsi1=-10*fpt1=-10*10=-100μm\r\n    \t\tEsi2=-20*fpt2=-20*11=-220μm\r\n",
             L"-0.72*25*",
             L"    (18)最小侧隙\r\n\t\tjnmin=120μm\r\n"})
        EXPECT_NE(text.Find(line), -1) << CString(line).GetString();
    const BaseTangentDeviations w1 = BaseTangentFromThickness(0, -100, 25, alpha);
    // Both places the section writes to are checked, the 1988 results and the module values.
    EXPECT_DOUBLE_EQ(t.ess[0], 0);
    EXPECT_DOUBLE_EQ(t.esi[1], -220);
    EXPECT_DOUBLE_EQ(t.ewmi[0], w1.ewmi);
    EXPECT_DOUBLE_EQ(g_dEwms1, w1.ewms);
    EXPECT_DOUBLE_EQ(g_dEss2, -66);
    // Emptied first, so that a single value recorded by the next call would show.
    ClearReportValues();
    ToleranceReport1988(2, alpha, 0);
    EXPECT_TRUE(g_arrReportSymbols.empty()) << "the 1988 report records no values";
}

}  // namespace
