// The ball (pin) deviation section of the calculation report: an odd pinion with the
// factor cos(90°/z) and an even mating gear without it, line by line.
#include "cogsheet/involute/pin_deviation_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks the section in two ways: the deviations against a separate calculation with the standard
// cosine and sine, and the text against lines written out by hand. The result globals are read
// after BuildPinDeviationText, since that call sets them.
constexpr double kDegree = 3.141592653589793 / 180;

TEST(InvolutePinDeviations, OddAndEvenToothCountsLineByLine) {
    PinDeviationInputs in;
    // One odd and one even count, so a single call covers both forms of the text.
    in.z1 = 21, in.z2 = 40;
    in.ess1 = -40, in.esi1 = -100, in.ess2 = -48, in.esi2 = -120;
    // Whole and half degrees print short with %g after the way through radians, as 20, 25 and
    // 22.5. A βb of 0 gives a cosine of 1, which is why the bases below leave it out.
    in.alphaT = 20 * kDegree, in.alphaM1 = 25 * kDegree, in.alphaM2 = 22.5 * kDegree, in.betaB = 0;
    const CString text = BuildPinDeviationText(in);
    const double base1 = std::cos(20 * kDegree) / std::sin(25 * kDegree) * std::cos(90.0 / 21 * kDegree);
    const double base2 = std::cos(20 * kDegree) / std::sin(22.5 * kDegree);
    EXPECT_DOUBLE_EQ(g_dEyns1, -40 * base1);
    EXPECT_DOUBLE_EQ(g_dEyni1, -100 * base1);
    EXPECT_DOUBLE_EQ(g_dEyns2, -48 * base2);
    EXPECT_DOUBLE_EQ(g_dEyni2, -120 * base2);
    CString n1, n2, n3, n4;
    // The left side of each line is fixed text and only the result comes from the globals, whose
    // values are checked above; a mismatch here therefore points to the wording or the number
    // format.
    n1.Format(L"\t\t=-40*cos(20)/(sin(25)*cos(0))*cos(90/21)=%g μm\r\n", g_dEyns1);
    n2.Format(L"\t\t=-100*cos(20)/(sin(25)*cos(0))*cos(90/21)=%g μm\r\n", g_dEyni1);
    n3.Format(L"\t\t=-48*cos(20)/(sin(22.5)*cos(0))=%g μm\r\n", g_dEyns2);
    n4.Format(L"\t\t=-120*cos(20)/(sin(22.5)*cos(0))=%g μm\r\n", g_dEyni2);
    const CString expected = CString(L"跨球（圆柱）尺寸上下偏差\r\n") +
                             L"    (1)小轮跨球（圆柱）尺寸上偏差\r\n\t\tEyns1≈:Esns1*cos(αt)/(sin(αMt1)*cos(βb))*cos(90/Z)\r\n" +
                             n1 +
                             L"       小轮跨球（圆柱）尺寸下偏差\r\n\t\tEyni1≈:Esni1*cos(αt)/(sin(αMt1)*cos(βb))*cos(90/Z)\r\n" +
                             n2 + L"    (2)大轮跨球（圆柱）尺寸上偏差\r\n\t\tEyns2≈:Esns2*cos(αt)/(sin(αMt2)*cos(βb))\r\n" +
                             n3 + L"       大轮跨球（圆柱）尺寸下偏差\r\n\t\tEyni2≈:Esni2*cos(αt)/(sin(αMt2)*cos(βb))\r\n" + n4;
    // Compares the whole section, so an extra line or a wrong order fails as well.
    EXPECT_STREQ(text.GetString(), expected.GetString());
}

TEST(InvolutePinDeviations, AnOddMatingGearCarriesTheFactorInBothBlocks) {
    PinDeviationInputs in;
    in.z1 = 20, in.z2 = 41;
    // The pinion's deviations stay 0; its blocks are still written, in the even form.
    in.ess2 = -48, in.esi2 = -120;
    // A βb other than 0 brings cos(βb) into the value, which the first test cannot show.
    in.alphaT = 20 * kDegree, in.alphaM1 = 25 * kDegree, in.alphaM2 = 22 * kDegree, in.betaB = 10 * kDegree;
    const CString text = BuildPinDeviationText(in);
    EXPECT_NE(text.Find(L"Eyns2≈:Esns2*cos(αt)/(sin(αMt2)*cos(βb))*cos(90/Z)\r\n"), -1);
    EXPECT_NE(text.Find(L"Eyni2≈:Esni2*cos(αt)/(sin(αMt2)*cos(βb))*cos(90/Z)\r\n"), -1) << "sin(αMt2), not sin(αMt)";
    EXPECT_NE(text.Find(L"=-120*cos(20)/(sin(22)*cos(10))*cos(90/41)="), -1);
    // The search text ends within the extra factor, so it would match the odd form alone.
    EXPECT_EQ(text.Find(L"Eyns1≈:Esns1*cos(αt)/(sin(αMt1)*cos(βb))*cos"), -1) << "even pinion: no factor";
    EXPECT_DOUBLE_EQ(g_dEyni2,
                     -120 * std::cos(20 * kDegree) / (std::sin(22 * kDegree) * std::cos(10 * kDegree)) *
                         std::cos(90.0 / 41 * kDegree));
}

}  // namespace
