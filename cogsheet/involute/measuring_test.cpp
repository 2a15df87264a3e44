// The measuring parameters against the worked spur gear (m 3, 20°, z 20, ha 3), the
// measuring dialog's rules for span teeth and pin factors, the four cases' texts, and
// pairs whose formulas are undefined.
#include "cogsheet/involute/measuring.h"

#include <gtest/gtest.h>

#include <cmath>

#include "cogsheet/controls/cogsheet_test_paths.h"
#include "cogsheet/frame/number_helpers.h"
#include "cogsheet/involute/calculation_state.h"
#include "cogsheet/involute/value_formatting.h"

namespace {

// Drives the measuring calculations through global state and compares the texts they leave there.
// Pair writes the module, helix angle, virtual tooth counts and addenda into globals and returns
// the other inputs for CalcSpanTeeth. That step fills the raw K values, ProposeSpanTeeth turns
// them into span tooth counts, and CalcMeasurements needs those counts and the pin diameters.
// Tests that skip a step write its globals by hand.
constexpr double kDegree = 3.141592653589793 / 180;

class Measuring : public ::testing::Test {
protected:
    // These globals outlive a test, so a leftover pin diameter or span count would change the next
    // one. -1 in g_nZjNum means no listed factor is chosen. Index 0 is gear 1.
    void SetUp() override {
        g_strInvPath = InstalledFile("base/2008/UsefulPart/cogsheet/Jkxcl/Inv.dat").c_str();
        BeginInvoluteTableRun();
        for (int g = 0; g < 2; ++g) {
            g_strKcs[g].Empty();
            g_nZjNum[g] = -1;
            g_strZj[g].Empty();
            g_strDp[g].Empty();
        }
        g_measuringResults = MeasuringResults();
    }
    // The calculation state of a pair of module m without shift, z1 and z2, helix angle.
    static SpanTeethInputs Pair(double m, int z1, int z2, double x1 = 0, double xSum = 0, double betaDegrees = 0) {
        g_dMn = m;
        g_dBeta = betaDegrees * kDegree;
        // The virtual tooth count is z/cos³β: equal to z for a spur gear, and 20/0.935865 =
        // 21.3706 for z = 20 at 12°.
        const double cube = std::pow(std::cos(g_dBeta), 3);
        g_dZv1 = z1 / cube;
        g_dZv2 = z2 / cube;
        g_dHa1 = (1 + x1) * m;
        // Gear 2 takes the rest of the total shift, x2 = xΣ − x1. With m = 2, x1 = 0 and xΣ = 0.5
        // its addendum is 1.5·2 = 3.
        g_dHa2 = (1 + xSum - x1) * m;
        SpanTeethInputs in;
        in.z1 = z1;
        in.z2 = z2;
        in.x1 = x1;
        in.xSum = xSum;
        in.alphaN = 20 * kDegree;
        in.decimals = 4;
        return in;
    }
    static const MeasuringResults& r() { return g_measuringResults; }
};

TEST_F(Measuring, WorkedSpurGearFromProposalToResults) {
    CalcSpanTeeth(Pair(3, 20, 41));
    // 20·20/180 + 0.5 = 2.7222, which the proposal shortens to 2.72 and rounds to 3 teeth.
    EXPECT_NEAR(CStringToDouble(r().kValue[0]), 2.7222, 5e-5);
    EXPECT_EQ(r().kFormula[0], CString(L" K1=α*Z1/180°+0.5=20/180°*20=2.7222"));
    ProposeSpanTeeth();
    EXPECT_EQ(r().kValue[0], CString(L"2.72"));
    EXPECT_EQ(g_strKcs[0], CString(L"3"));
    CalcMeasurements();
    // 0.939693·(2.5π + 20·0.0149044)·3 = 22.9813. The 2.5 is the proposed K of 3 less 0.5, so a
    // wrong proposal shows up here too.
    EXPECT_EQ(r().wk[0], CString(L"22.9813"));
    EXPECT_EQ(r().chordS[0], CString(L"4.7075"));
    EXPECT_EQ(r().chordH[0], CString(L"3.0925"));
    EXPECT_EQ(r().constChordS[0], CString(L"4.1611"));
    EXPECT_EQ(r().constChordH[0], CString(L"2.2427"));
    EXPECT_EQ(r().wkFormula[0], CString(L"cosα*(π(k1-0.5)+Z1*invα)*m=0.939693*(π(3-0.5)+20*0.0149044)*3"));
    // Pins of 1.68 × m: gear 1 even (no odd factor), gear 2 odd.
    FactorChosen(0, 0, 3);
    FactorChosen(1, 0, 3);
    EXPECT_EQ(g_strDp[0], CString(L"5.0400"));
    CalcMeasurements();
    // With an odd tooth count no tooth space lies exactly opposite another, so the distance over
    // pins carries cos(π/2z). z1 = 20 must not have it, z2 = 41 must.
    EXPECT_EQ(r().mFormula[0].Find(L"cos(π/2z1)"), -1);
    EXPECT_NE(r().mFormula[1].Find(L"cos(π/2z2)"), -1);
    // inv αM = 0.01490 + 5.04/(60·0.939693) − π/40 = 0.02576 exceeds inv 20°, so the pin centres
    // lie outside the pitch circle of 60.
    EXPECT_GT(CStringToDouble(r().m[0]), 60 + 5.04);
    EXPECT_NEAR(g_measuringResults.alphaM[0],
                InverseInvolute(CStringToDouble(r().invAlphaM[0]), g_strInvPath), 1e-15);
    EXPECT_NE(r().invAlphaMFormula[0].Find(L"\r\n" + CString(L' ', 23) + L"="), -1);
}

TEST_F(Measuring, PinFactorsChosenOrTypedAndTheirTexts) {
    EXPECT_EQ(FactorChosen(0, 0, 3), CString(L"1.68"));
    EXPECT_EQ(g_strDp[0], CString(L"5.0400"));
    EXPECT_EQ(r().dpFormula[0], CString(L"1.68*m=1.68*3"));
    g_strDp[1] = L"6";
    EXPECT_EQ(FactorTyped(1, L"1.68", 3), CString(L"5.04"));
    EXPECT_EQ(g_strDp[1], CString(L"6")) << "typing a factor keeps the pin diameter";
    EXPECT_EQ(r().dpFormula[1], CString(L"1.68*m=1.68*3"));
    EXPECT_EQ(g_strZj[1], CString(L"1.68"));

    // OK: a factor of exactly "1" stores both with one decimal.
    const CString kcs[2] = {L"3", L"5"};
    const int none[2] = {-1, -1};
    const CString one[2] = {L"1", L"1.68"};
    AcceptMeasuringChoice(kcs, none, one);
    EXPECT_EQ(g_strZj[0], CString(L"1.0"));
    EXPECT_EQ(g_strZj[1], CString(L"1.7"));
    EXPECT_EQ(g_nZjNum[0], -1);
    const CString kept[2] = {L"1.732", L"1.68"};
    AcceptMeasuringChoice(kcs, none, kept);
    EXPECT_EQ(g_strZj[0], CString(L"1.732"));

    EXPECT_EQ(FactorIndexOfText(L"1.7"), 1);
    EXPECT_EQ(FactorIndexOfText(L""), -1);
    EXPECT_EQ(FactorIndexOfText(L"2"), -1);

    // A helical pair's next span-teeth step gives the chosen factor its "mn" text.
    g_nZjNum[0] = 2;
    CalcSpanTeeth(Pair(3, 20, 40, 0, 0, 10));
    EXPECT_EQ(r().dpFormula[0], CString(L"1.732*mn=1.732*3"));
}

TEST_F(Measuring, ProposalFromTheTwoDecimalValueAndTheHiddenRun) {
    // Rounding happens twice: 3.4951 becomes 3.50 and then 4, although 3.4951 itself is nearer to
    // 3. 3.4940 becomes 3.49 and gives 3.
    g_measuringResults.kValue[0] = L"3.49510000000000000000";
    g_measuringResults.kValue[1] = L"3.49400000000000000000";
    ProposeSpanTeeth();
    EXPECT_EQ(r().kValue[0], CString(L"3.50"));
    EXPECT_EQ(g_strKcs[0], CString(L"4"));
    EXPECT_EQ(g_strKcs[1], CString(L"3"));

    // Pressing "计算" without the dialog: K proposed afresh, pin diameters kept.
    CalcSpanTeeth(Pair(3, 20, 40));
    // The 9 is a stale count that must be overwritten, while 5.5 must survive although 1.68·3
    // gives 5.04. The text 1.68 is matched back to index 0.
    g_strKcs[0] = L"9";
    g_strDp[0] = L"5.5";
    g_strZj[0] = L"1.68";
    RunHiddenMeasuringChoice(3);
    EXPECT_EQ(g_strKcs[0], CString(L"3"));
    EXPECT_EQ(g_strDp[0], CString(L"5.5"));
    EXPECT_EQ(g_nZjNum[0], 0);
    EXPECT_EQ(r().dpFormula[0], CString(L"1.68*m=1.68*3"));
}

TEST_F(Measuring, ShiftedAndHelicalCasesAndTheirTexts) {
    // x1 = 0 with a total shift is the shifted case, with x2 = xΣ.
    CalcSpanTeeth(Pair(2, 20, 40, 0, 0.5));
    EXPECT_DOUBLE_EQ(g_measuringInputs.shift[1], 0.5);
    EXPECT_EQ(r().kFormula[1].Left(4), CString(L"K2=Z"));
    EXPECT_DOUBLE_EQ(g_measuringInputs.zPrime[0], 20) << "a spur gear's Z′ is z";
    g_strKcs[1] = L"5";
    CalcMeasurements();
    // The constant-chord height's text evaluates to its result: ha − m·(π/8·sin 2α + x·sin²α).
    const double ha2 = 1.5 * 2, x = 0.5, a = 20 * kDegree;
    // 3 − 2·(0.25242 + 0.05849) = 2.3782. The shift term belongs inside the bracket that m
    // multiplies.
    const double constH = ha2 - 2 * (3.141592653589793 / 8 * std::sin(2 * a) + x * std::sin(a) * std::sin(a));
    CString want;
    want.Format(L"%.4f", constH);
    EXPECT_EQ(r().constChordH[1], want);
    EXPECT_NE(r().constChordHFormula[1].Find(L"=3-2*(π/8*"), -1) << r().constChordHFormula[1].GetString();

    // Helical and shifted: balanced brackets in the span measurement's text; zv for the
    // chordal values, Z′ for the span.
    CalcSpanTeeth(Pair(2, 20, 40, 0.2, 0.4, 12));
    g_strKcs[0] = L"3";
    g_strDp[0] = L"3.456";
    CalcMeasurements();
    int depth = 0;
    for (int i = 0; i < r().wkFormula[0].GetLength(); ++i) {
        if (r().wkFormula[0][i] == L'(') ++depth;
        if (r().wkFormula[0][i] == L')') --depth;
        // A closing bracket ahead of its opening one could still end at depth 0, so the depth is
        // checked at each character too.
        EXPECT_GE(depth, 0);
    }
    EXPECT_EQ(depth, 0) << r().wkFormula[0].GetString();
    EXPECT_NE(r().chordSFormula[0].Find(L"sn1¨=mn*Zv1*sin(π/2Zv1 +2*xn1*tan(αn)/zv1)="), -1);
    CString zv;
    // %g prints six significant digits, here 21.3706. Finding it between asterisks shows that the
    // virtual count, not z1 = 20, went into the numbers.
    zv.Format(L"*%g*", g_dZv1);
    EXPECT_NE(r().chordSFormula[0].Find(zv), -1) << r().chordSFormula[0].GetString();
    EXPECT_NE(r().invAlphaMFormula[0].Find(L"\r\n" + CString(L' ', 24) + L"="), -1);
}

TEST_F(Measuring, NoPinDiameterChosenGivesNoValuesOverPins) {
    CalcSpanTeeth(Pair(3, 20, 41));
    ProposeSpanTeeth();
    // Gear 1 keeps the empty diameter from SetUp, so one calculation covers a gear with a pin and
    // one without.
    g_strDp[1] = L"5.04";
    CalcMeasurements();
    EXPECT_TRUE(r().measDp[0].IsEmpty());
    EXPECT_TRUE(r().invAlphaM[0].IsEmpty());
    EXPECT_TRUE(r().invAlphaMFormula[0].IsEmpty());
    EXPECT_TRUE(r().m[0].IsEmpty());
    EXPECT_TRUE(r().mFormula[0].IsEmpty());
    EXPECT_TRUE(std::isnan(r().alphaM[0])) << "not the angle of dp = 0";
    EXPECT_FALSE(r().wk[0].IsEmpty()) << "the span measurement needs no pin";
    EXPECT_EQ(r().measDp[1], CString(L"5.04"));
    EXPECT_FALSE(r().m[1].IsEmpty()) << "the mating gear has its pin";
    EXPECT_GT(r().alphaM[1], 0);
}

TEST_F(Measuring, UndefinedPairsShowNoNumbers) {
    CalcSpanTeeth(Pair(0, 0, 0, 0.3, 0.5));
    ProposeSpanTeeth();
    CalcMeasurements();
    for (int g = 0; g < 2; ++g)
        for (const CString* text : {&r().kFormula[g], &r().wk[g], &r().wkFormula[g], &r().m[g], &r().mFormula[g],
                                    &r().chordS[g], &r().chordH[g], &r().invAlphaMFormula[g]}) {
            EXPECT_EQ(text->Find(L"nan"), -1) << text->GetString();
            EXPECT_EQ(text->Find(L"inf"), -1) << text->GetString();
        }
    // A shift that takes the acos beyond ±1.
    CalcSpanTeeth(Pair(2, 10, 12, -6, -6));
    EXPECT_TRUE(r().kValue[0].IsEmpty());
    EXPECT_TRUE(r().kFormula[0].IsEmpty());
}

}  // namespace
