// Construction points of the spline views: the flanks and root arc of one tooth, the
// shaft end's tail and where its minor-diameter lines end.
#include "draftcmd/parts/spline_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(SplineGeometry, ToothFlanksLieOnBothCirclesAndTheRootFillsTheRest) {
    const SplineToothPoints t = SplineTooth(23, 6, 26, 6);
    EXPECT_NEAR(t.rootAngle, 29.757, 1e-3) << "60 - 2 asin(3/11.5)";
    EXPECT_NEAR(t.p1.x, -3, 1e-12);
    EXPECT_NEAR(t.p2.x, 3, 1e-12);
    EXPECT_NEAR(std::hypot(t.p2.x, t.p2.y), 13, 1e-12);
    EXPECT_NEAR(std::hypot(t.p3.x, t.p3.y), 11.5, 1e-12);
    EXPECT_NEAR(t.p3.y, t.p4.y, 1e-12);
    // The tooth's own arc and the root arc make up one pitch of 360/N on the minor circle.
    const double toothOnMinor = 2 * std::asin(3 / 11.5) * 180 / 3.14159265358979323846;
    EXPECT_NEAR(SplineTooth(36, 8, 40, 7).rootAngle + 2 * std::asin(3.5 / 18) * 180 / 3.14159265358979323846, 45,
                1e-9);
    EXPECT_NEAR(t.rootAngle + toothOnMinor, 60, 1e-9);
}

TEST(SplineGeometry, OnlySizesWithTheToothInsideTheMinorCircleAreDrawable) {
    struct Case {
        double d, n, D, B;
        bool drawable;
    } cases[] = {
        {23, 6, 26, 6, true},  {36, 8, 40, 7, true},  {6, 6, 26, 6, false},  // B = d
        {26, 6, 26, 6, false}, {30, 6, 26, 6, false}, {23, 0, 26, 6, false}, {23, 6, 26, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplineSizesDrawable(c.d, c.n, c.D, c.B), c.drawable) << c.d << " " << c.n << " " << c.D << " " << c.B;
}

TEST(SplineGeometry, ShaftEndTailAndMinorDiameterLines) {
    // 23 x 26, chamfer 1, length 30: the minor diameter lies below the chamfer and its
    // lines run to the end face; the tail rises at 30 degrees from the minor diameter.
    SplineShaftEndPoints s = SplineShaftEnd(23, 26, 1, 30);
    EXPECT_NEAR(s.e1.y, 12, 1e-12);
    EXPECT_NEAR(s.c1.x, -1, 1e-12);
    EXPECT_NEAR(s.c1.y, 13, 1e-12);
    EXPECT_NEAR(s.t1.x, -30 - 1.5 / std::tan(3.14159265358979323846 / 6), 1e-12);
    EXPECT_NEAR(s.t1.y, 13, 1e-12);
    EXPECT_NEAR(s.t2.y, -13, 1e-12);
    EXPECT_NEAR(s.v1.x, 0, 1e-12);
    EXPECT_NEAR(s.v1.y, 11.5, 1e-12);

    // No chamfer: the chamfer ends are the end face's, the lines still end on the face.
    s = SplineShaftEnd(23, 26, 0, 30);
    EXPECT_NEAR(s.c1.x, 0, 1e-12);
    EXPECT_NEAR(s.e1.y, 13, 1e-12);
    EXPECT_NEAR(s.v2.x, 0, 1e-12);

    // A chamfer of 2.5 reaches below the minor diameter (11.5 > 13 - 2.5): the lines end on
    // the chamfer, 1 to the left of the end face.
    s = SplineShaftEnd(23, 26, 2.5, 30);
    EXPECT_NEAR(s.v1.x, -1, 1e-12);
    EXPECT_NEAR(s.v2.x, -1, 1e-12);
    EXPECT_NEAR(s.v2.y, -11.5, 1e-12);
}

}  // namespace
