// Basic data that give no real gear pair are refused by the field at fault; the pairs
// accepted give reports without "inf" or "nan", with or without pins and tolerances.
#include "cogsheet/involute/gear_input_checks.h"

#include <gtest/gtest.h>

#include "cogsheet/controls/cogsheet_test_paths.h"
#include "cogsheet/involute/calculation_state.h"
#include "cogsheet/involute/measuring.h"
#include "cogsheet/involute/report_builder.h"
#include "cogsheet/involute/value_formatting.h"

namespace {

// Runs the input check on a sound spur pair with one field spoiled at a time, then follows
// accepted pairs through to the text of their report. The report path works through shared global
// state, so each step has to run in the order calculation, span teeth, measurements, report. The
// fixture points that state at the installed involute table before each test.
constexpr double kDegree = 3.141592653589793 / 180;

// The module and both tooth counts equal the usual values the check substitutes. When another
// field is spoiled, trying those three first leaves the pair unchanged, so the blame moves on to
// the field really at fault.
GearPairInputs Spur() {
    GearPairInputs in;
    in.mn = 2, in.z1 = 20, in.z2 = 40, in.alphaN = 20 * kDegree, in.b1 = 30, in.b2 = 25;
    return in;
}

class GearInputChecks : public ::testing::Test {
protected:
    // InverseInvoluteOfRun takes no path, so the table's path is set here before the run begins.
    void SetUp() override {
        g_strInvPath = InstalledFile("base/2008/UsefulPart/cogsheet/Jkxcl/Inv.dat").c_str();
        BeginInvoluteTableRun();
    }
};

TEST_F(GearInputChecks, EachFieldThatGivesNoRealPairIsNamed) {
    // Two kinds of message are expected. A value wrong in itself, such as z1 = 0, gets its field's
    // own text. A value that passes that test but ruins the geometry is found by substitution:
    // module 1e308 is finite and positive, yet 20 · 1e308 overflows, and ha -50 gives da1 = 40 -
    // 200 = -160, below the base circle of 37.59.
    struct Case {
        const char* what;
        void (*change)(GearPairInputs&);
        const wchar_t* message;
    } cases[] = {
        {"module abc", [](GearPairInputs& in) { in.mn = CStringToDouble(L"abc"); }, L"模数必须是大于0的数。"},
        {"negative module", [](GearPairInputs& in) { in.mn = -2; }, L"模数必须是大于0的数。"},
        {"module 1e308", [](GearPairInputs& in) { in.mn = 1e308; }, L"模数的值不能得到齿轮的几何尺寸,请重新输入。"},
        {"z1 0", [](GearPairInputs& in) { in.z1 = 0; }, L"齿数(小)必须是大于0的整数。"},
        {"z2 -3", [](GearPairInputs& in) { in.z2 = -3; }, L"配对轮齿数必须是大于0的整数。"},
        {"x1 1e308", [](GearPairInputs& in) { in.x1 = 1e308; }, L"变位系数的值不能得到齿轮的几何尺寸,请重新输入。"},
        {"xSum 1e308", [](GearPairInputs& in) { in.xSum = 1e308; }, L"总变位系数的值不能得到齿轮的几何尺寸,请重新输入。"},
        {"ha -50", [](GearPairInputs& in) { in.haCoef = -50; }, L"齿顶高系数的值不能得到齿轮的几何尺寸,请重新输入。"},
        {"c 1e308", [](GearPairInputs& in) { in.cCoef = 1e308; }, L"顶隙系数的值不能得到齿轮的几何尺寸,请重新输入。"},
    };
    for (const Case& c : cases) {
        GearPairInputs in = Spur();
        c.change(in);
        const auto refusal = GearInputRefusal(in, InverseInvoluteOfRun);
        // The message is read through the optional on the next line, so an empty result has to end
        // the test here.
        ASSERT_TRUE(refusal.has_value()) << c.what;
        EXPECT_STREQ(refusal->GetString(), c.message) << c.what;
    }
    // The total shift of 0.5 makes both the spur and the helical pair go through the involute
    // table.
    for (double beta : {0.0, 15.0}) {
        GearPairInputs in = Spur();
        in.beta = beta * kDegree, in.x1 = 0.3, in.xSum = 0.5;
        EXPECT_FALSE(GearInputRefusal(in, InverseInvoluteOfRun).has_value()) << beta;
    }
}

// The report of an accepted pair as the dialog makes it: calculation, measuring, report.
CString Report(const GearPairInputs& in, const wchar_t* pinDiameter) {
    StoreCalculationState(in, ComputeGearPairGeometry(in, InverseInvoluteOfRun));
    SpanTeethInputs span;
    span.z1 = in.z1, span.z2 = in.z2, span.x1 = in.x1, span.xSum = in.xSum, span.alphaN = in.alphaN, span.decimals = 3;
    CalcSpanTeeth(span);
    // Both gears get the same pin diameter; an empty text stands for none chosen. This must
    // precede CalcMeasurements, which has no parameters and can take its data only from shared
    // state.
    for (int g = 0; g < 2; ++g) g_strKcs[g] = L"3", g_strDp[g] = pinDiameter;
    CalcMeasurements();
    ReportGivenData given;
    given.m = in.mn, given.z1 = in.z1, given.z2 = in.z2, given.x1 = in.x1, given.xSum = in.xSum;
    // The given data hold the helix angle in degrees, whereas the solution inputs below take it in
    // radians.
    given.haCoef = in.haCoef, given.cCoef = in.cCoef, given.betaDegrees = in.beta / kDegree;
    ReportSolutionInputs s;
    s.m = in.mn, s.z1 = in.z1, s.z2 = in.z2, s.x1 = in.x1, s.xSum = in.xSum, s.haCoef = in.haCoef, s.cCoef = in.cCoef;
    s.alpha = in.alphaN, s.beta = in.beta, s.b1 = in.b1, s.b2 = in.b2, s.decimals = 3;
    return BuildReport2008(given, s).text;
}

TEST_F(GearInputChecks, AcceptedPairsReportNoInfOrNan) {
    // Extreme but real pairs: one tooth, a large shift, a large module.
    GearPairInputs oneTooth = Spur(), shifted = Spur(), large = Spur();
    // One tooth gives d1 = 2 and df1 = 2 - 5 = -3. The pair is still accepted, because the check
    // compares tip and base circles and asks of the root circle only that it be finite.
    oneTooth.z1 = 1;
    // hf1 becomes (1.25 - 3) · 2 = -3.5, which is finite and therefore passes too.
    shifted.x1 = 3, shifted.xSum = 3;
    large.mn = 1e6;
    for (const GearPairInputs* in : {&oneTooth, &shifted, &large}) {
        ASSERT_FALSE(GearInputRefusal(*in, InverseInvoluteOfRun).has_value());
        for (const wchar_t* pin : {L"3.456", L""}) {
            const CString text = Report(*in, pin);
            EXPECT_EQ(text.Find(L"inf"), -1) << text.GetString();
            EXPECT_EQ(text.Find(L"nan"), -1) << text.GetString();
        }
    }
}

TEST_F(GearInputChecks, NoPinDiameterChosenSaysSoInsteadOfValuesOverPins) {
    const CString text = Report(Spur(), L"");
    // Item 10 follows item 7 directly: without a pin, the items between them are left out.
    EXPECT_NE(text.Find(L"    (7)小齿轮量柱(球)直径\r\n\t\t未选择量柱(球)直径\r\n    (10)大齿轮跨测齿数\r\n"), -1)
        << text.GetString();
    EXPECT_NE(text.Find(L"    (16)大齿轮量柱(球)直径\r\n\t\t未选择量柱(球)直径\r\n"), -1) << text.GetString();
    EXPECT_NE(text.Find(L"    (1)小轮跨球（圆柱）尺寸上下偏差\r\n\t\t未选择量柱(球)直径\r\n"
                        L"    (2)大轮跨球（圆柱）尺寸上下偏差\r\n\t\t未选择量柱(球)直径\r\n"),
              -1)
        << text.GetString();
    for (const wchar_t* computedFromNoPin : {L"αM1=", L"αM2=", L"M1=", L"Eyns1", L"Eyni2"})
        EXPECT_EQ(text.Find(computedFromNoPin), -1) << CStringA(computedFromNoPin).GetString();
    // The same pair with a pin does print these labels, which shows that their absence above comes
    // from the empty diameter.
    const CString withPins = Report(Spur(), L"3.456");
    EXPECT_NE(withPins.Find(L"\t\tdp1="), -1);
    EXPECT_NE(withPins.Find(L"Eyns1≈"), -1);
}

}  // namespace
