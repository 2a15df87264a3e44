// The involute gear pair's geometry against worked pairs: spur without shift, with a
// height shift, with an angle shift (through the installed Inv.dat), helical; the module
// text of a second-series module; and a pair whose formulas are undefined.
#include "cogsheet/involute/gear_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "cogsheet/controls/cogsheet_test_paths.h"
#include "cogsheet/frame/number_helpers.h"
#include "cogsheet/involute/calculation_state.h"

namespace {

// Checks the computed geometry against numbers worked out beforehand. The tests start from one
// spur pair and change its shift, helix angle or tooth count, with the inverse involute read from
// the installed table. Values that pass through the table get a loose tolerance, while those from
// plain arithmetic are compared almost exactly.
constexpr double kDegree = 3.141592653589793 / 180;

// The base pair has d1 = 40, d2 = 80 and a = 60 when unshifted. The face widths differ so that a
// test can tell which one is used.
GearPairInputs SpurPair(double x1, double xSum) {
    GearPairInputs in;
    in.mn = 2;
    in.alphaN = 20 * kDegree;
    in.z1 = 20;
    in.z2 = 40;
    in.x1 = x1;
    in.xSum = xSum;
    in.b1 = 30;
    in.b2 = 25;
    return in;
}

double FromTable(double x) {
    return InverseInvolute(x, InstalledFile("base/2008/UsefulPart/cogsheet/Jkxcl/Inv.dat").c_str());
}

TEST(GearPairGeometry, SpurPairsWithoutWithHeightAndWithAngleShift) {
    struct Case {
        double x1, xSum;
        double a, ha1, ha2, hf1, hf2, alphaTwDegrees;
    };
    // Row two has x2 = -0.3, so ha2 = 0.7 · 2 = 1.4 and hf2 = 1.55 · 2 = 3.1. Row three has x2 =
    // 0.2, so ha1 = 1.3 · 2 - 0.0535 = 2.5465, while hf2 = 1.05 · 2 = 2.1 takes no such
    // correction.
    const Case cases[] = {
        {0, 0, 60, 2, 2, 2.5, 2.5, 20},
        {0.3, 0, 60, 2.6, 1.4, 1.9, 3.1, 20},
        {0.3, 0.5, 60.9465, 2.5465, 2.3465, 1.9, 2.1, 22.3167},
    };
    for (const Case& c : cases) {
        const GearPairGeometry g = ComputeGearPairGeometry(SpurPair(c.x1, c.xSum), FromTable);
        EXPECT_NEAR(g.a, c.a, 5e-5) << c.x1 << " " << c.xSum;
        EXPECT_NEAR(g.ha1, c.ha1, 5e-5);
        EXPECT_NEAR(g.ha2, c.ha2, 5e-5);
        EXPECT_NEAR(g.hf1, c.hf1, 1e-12);
        EXPECT_NEAR(g.hf2, c.hf2, 1e-12);
        EXPECT_NEAR(g.alphaTw / kDegree, c.alphaTwDegrees, 5e-5);
        EXPECT_DOUBLE_EQ(g.d1, 40);
        EXPECT_DOUBLE_EQ(g.d2, 80);
        // yt follows the total shift, so the height-shifted row must leave it empty although x1 is
        // 0.3.
        EXPECT_EQ(g.yt.has_value(), c.xSum != 0);
    }
    const GearPairGeometry plain = ComputeGearPairGeometry(SpurPair(0, 0), FromTable);
    EXPECT_DOUBLE_EQ(plain.h1, 4.5);
    EXPECT_DOUBLE_EQ(plain.da1, 44);
    EXPECT_DOUBLE_EQ(plain.df1, 35);
    EXPECT_DOUBLE_EQ(plain.db1, 40 * std::cos(20 * kDegree));
    EXPECT_DOUBLE_EQ(plain.zv1, 20);
    EXPECT_DOUBLE_EQ(plain.betaB, 0);
    EXPECT_DOUBLE_EQ(plain.u, 2);
    EXPECT_DOUBLE_EQ(plain.epsBeta, 0);

    const GearPairGeometry shifted = ComputeGearPairGeometry(SpurPair(0.3, 0.5), FromTable);
    EXPECT_NEAR(*shifted.yt, 0.47325, 5e-6);
    EXPECT_NEAR(2 * 0.5 - 2 * *shifted.yt, 0.05349, 5e-6) << "Δy × m";
}

TEST(GearPairGeometry, HelicalPairOfFifteenDegrees) {
    GearPairInputs in = SpurPair(0, 0);
    in.beta = 15 * kDegree;
    const GearPairGeometry g = ComputeGearPairGeometry(in, FromTable);
    const double cosB = std::cos(15 * kDegree);
    const double alphaT = std::atan(std::tan(20 * kDegree) / cosB);
    EXPECT_DOUBLE_EQ(g.d1, 20 * 2 / cosB);
    EXPECT_DOUBLE_EQ(g.alphaT, alphaT);
    EXPECT_DOUBLE_EQ(g.alphaTw, alphaT);
    EXPECT_DOUBLE_EQ(g.zv1, 20 / (cosB * cosB * cosB));
    EXPECT_DOUBLE_EQ(g.a, 60 / cosB);
    // With faces 30 and 25 the smaller counts: 0.2588 · 25 / 6.2832 is about 1.03.
    EXPECT_NEAR(g.epsBeta, std::sin(15 * kDegree) * 25 / (2 * 3.141592653589793), 1e-12) << "the narrower face";
    // sin βb = sin β · cos αn, so the base helix angle is a little below 15°, near 14.08°.
    EXPECT_GT(g.betaB, 0);
    EXPECT_LT(g.betaB, 15 * kDegree);
}

TEST(GearPairGeometry, AngleTextsModuleTextsAndUndefinedPairs) {
    // 36 seconds are 0.6 minutes, and 30.6 minutes are 0.51°, giving 20.51° in all.
    EXPECT_NEAR(AngleFromDms(L"20", L"30", L"36"), (20 + 30.6 / 60) * kDegree, 1e-15);
    EXPECT_EQ(ModuleTextWithoutParentheses(L"(6.5)"), CString(L"6.5"));
    GearPairInputs none = SpurPair(0, 0);
    none.z1 = 0;
    const GearPairGeometry g = ComputeGearPairGeometry(none, FromTable);
    // u is 40 / 0 in floating point, which gives infinity rather than stopping the program.
    EXPECT_FALSE(std::isfinite(g.u));
    // Stored as it is: the rows that read it show empty cells.
    StoreCalculationState(none, g);
    EXPECT_DOUBLE_EQ(g_dMn, 2);
}

}  // namespace
