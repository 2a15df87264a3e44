// Vectors and points: angle conventions, rotations, projections and tolerances.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ge/geometry.h"

namespace {
// Pins down the conventions that callers of the vector and point classes depend on: the sense and
// range of angles, rotation about unnormalised axes, and what zero-length input does. Expected
// values are worked out by hand and compared within tight bounds. One test changes the global
// tolerance and has to put it back, since the other tests share it.
constexpr double kPi = std::numbers::pi;

// Compares each coordinate within 1e-12 instead of using isEqualTo, so the check does not depend
// on the tolerance under test.
void expectNear(const AcGeVector3d& actual, const AcGeVector3d& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-12);
    EXPECT_NEAR(actual.y, expected.y, 1e-12);
    EXPECT_NEAR(actual.z, expected.z, 1e-12);
}
}  // namespace

TEST(Vector3d, AngleToWithReferenceRunsCounterClockwiseFromZeroUpToTwoPi) {
    struct Case {
        AcGeVector3d to;
        double expected;
    };
    // The direction just below the X axis must come out just under 2pi, not as a small negative
    // angle. The last entry is not a unit vector and shows that length plays no part.
    const Case cases[] = {
        {{1, 0, 0}, 0.0},          {{1, 1, 0}, kPi / 4},     {{0, 1, 0}, kPi / 2},
        {{-1, 0, 0}, kPi},         {{0, -1, 0}, 3 * kPi / 2}, {{1, -1e-9, 0}, 2 * kPi - 1e-9},
        {{3, 3 * std::sqrt(3.0), 0}, kPi / 3},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(AcGeVector3d::kXAxis.angleTo(c.to, AcGeVector3d::kZAxis), c.expected, 1e-12)
            << c.to.x << "," << c.to.y;
        // Looking from below, the turn runs the other way.
        const double fromBelow = AcGeVector3d::kXAxis.angleTo(c.to, -AcGeVector3d::kZAxis);
        // Reversing the reference turns an angle a into 2pi - a, but 0 stays 0 because the range
        // excludes 2pi.
        EXPECT_NEAR(fromBelow, c.expected == 0.0 ? 0.0 : 2 * kPi - c.expected, 1e-9) << c.to.x << "," << c.to.y;
    }
}

TEST(Vector3d, TwoPiMinusAngleToXAxisGivesTheDirectionAngle) {
    // The idiom that turns angleTo into the angle of a direction: a horizontal direction
    // gets 2pi, a direction at 30 degrees gets 30 degrees.
    const AcGeVector3d d30(std::cos(kPi / 6), std::sin(kPi / 6), 0);
    // Turning from 30 degrees to the X axis counter-clockwise takes 330 degrees, and 360 - 330
    // gives back 30.
    EXPECT_NEAR(2 * kPi - d30.angleTo(AcGeVector3d::kXAxis, AcGeVector3d::kZAxis), kPi / 6, 1e-12);
    EXPECT_NEAR(2 * kPi - AcGeVector3d::kXAxis.angleTo(AcGeVector3d::kXAxis, AcGeVector3d::kZAxis), 2 * kPi, 0);
}

TEST(Vector3d, UnsignedAngleToIsAccurateNearZeroAndPi) {
    // The cosine of 1e-9 rounds to 1 in a double, so an acos version would return 0 and fail here.
    EXPECT_NEAR(AcGeVector3d(1, 0, 0).angleTo({1, 1e-9, 0}), 1e-9, 1e-18);
    EXPECT_NEAR(AcGeVector3d(1, 0, 0).angleTo({-1, 1e-9, 0}), kPi - 1e-9, 1e-15);
    EXPECT_NEAR(AcGeVector3d(0, 0, 2).angleTo({0, 3, 0}), kPi / 2, 1e-15);
}

TEST(Vector3d, RotateByTurnsCounterClockwiseAboutTheAxis) {
    expectNear(AcGeVector3d(1, 0, 0).rotateBy(kPi / 2, AcGeVector3d::kZAxis), {0, 1, 0});
    expectNear(AcGeVector3d(1, 0, 0).rotateBy(-kPi / 2, AcGeVector3d::kZAxis), {0, -1, 0});
    expectNear(AcGeVector3d(0, 1, 0).rotateBy(kPi / 2, AcGeVector3d::kXAxis), {0, 0, 1});
    // The axis need not be a unit vector; the component along it stays.
    expectNear(AcGeVector3d(1, 0, 5).rotateBy(kPi, {0, 0, 7}), {-1, 0, 5});
    const AcGeVector3d diag(1, 1, 1);
    // A third of a turn about the diagonal (1, 1, 1) carries X to Y, Y to Z and Z to X.
    expectNear(AcGeVector3d(1, 0, 0).rotateBy(2 * kPi / 3, diag), {0, 1, 0});
}

TEST(Vector3d, NormalizeLeavesAZeroVectorAlone) {
    AcGeVector3d zero;
    // Dividing by the zero length would give NaN, for which this comparison is false.
    EXPECT_TRUE(zero.normalize().isEqualTo(AcGeVector3d::kIdentity));
    expectNear(AcGeVector3d(3, 0, 4).normal(), {0.6, 0, 0.8});
    // Together with the next check this brackets the default vector tolerance between 1e-11 and
    // 1e-9.
    EXPECT_TRUE(AcGeVector3d(0, 0, 1e-11).isZeroLength());
    EXPECT_FALSE(AcGeVector3d(0, 0, 1e-9).isZeroLength());
}

TEST(Vector3d, PerpVectorTurnsPlanarVectorsByAQuarterAndHandlesTheZAxis) {
    expectNear(AcGeVector3d(2, 0, 0).perpVector(), {0, 2, 0});
    expectNear(AcGeVector3d(1, 1, 0).perpVector(), {-1, 1, 0});
    // Tilted by about 0.001, this vector falls under the 1/64 limit. Z x v would have length
    // 0.001, so the length check below proves that the Y branch was taken.
    const AcGeVector3d nearZ(0.001, 0, 1);
    const AcGeVector3d p = nearZ.perpVector();
    EXPECT_GT(p.length(), 0.5);
    EXPECT_NEAR(p.dotProduct(nearZ), 0.0, 1e-15);
}

TEST(Vector3d, OrthoProjectDropsTheNormalComponent) {
    expectNear(AcGeVector3d(1, 2, 3).orthoProject({0, 0, 5}), {1, 2, 0});
    const AcGeVector3d n(1, 1, 0);
    // The normal is not of unit length. The projection is (2.5, -2.5, 2), whose dot product with
    // (1, 1, 0) is 0.
    EXPECT_NEAR(AcGeVector3d(4, -1, 2).orthoProject(n).dotProduct(n), 0.0, 1e-12);
}

TEST(Vector3d, ParallelAndPerpendicularTests) {
    EXPECT_TRUE(AcGeVector3d(1, 2, 3).isParallelTo({-2, -4, -6}));
    EXPECT_FALSE(AcGeVector3d(1, 2, 3).isCodirectionalTo({-2, -4, -6}));
    EXPECT_TRUE(AcGeVector3d(1, 2, 3).isCodirectionalTo({2, 4, 6}));
    EXPECT_TRUE(AcGeVector3d(1, 1, 0).isPerpendicularTo({-3, 3, 7}));
    // The zero vector has no direction, so it is parallel to nothing.
    EXPECT_FALSE(AcGeVector3d(1, 0, 0).isParallelTo(AcGeVector3d::kIdentity));
}

TEST(Point3d, EqualityFollowsTheGlobalPointTolerance) {
    const AcGePoint3d p(1, 2, 3);
    EXPECT_TRUE(p.isEqualTo({1, 2, 3 + 5e-11}));
    EXPECT_FALSE(p.isEqualTo({1, 2, 3 + 1e-9}));
    EXPECT_TRUE(p.isEqualTo({1, 2, 3.001}, AcGeTol(0.01, 0.01)));
    // The tolerance is global state. EXPECT macros let the test carry on after a failure, so the
    // restoring line below is still reached.
    const AcGeTol saved = AcGeContext::gTol;
    AcGeContext::gTol.setEqualPoint(1e-3);
    EXPECT_TRUE(p == AcGePoint3d(1, 2, 3.0005));
    AcGeContext::gTol = saved;
    EXPECT_FALSE(p == AcGePoint3d(1, 2, 3.0005));
}

TEST(Point3d, RotateAndScaleAboutAPoint) {
    AcGePoint3d p(2, 1, 0);
    // The offset (1, 0, 0) from the base turns into (0, 1, 0), which puts the point at (1, 2, 0);
    // scaling that offset by 3 then gives (1, 4, 0).
    p.rotateBy(kPi / 2, AcGeVector3d::kZAxis, {1, 1, 0});
    EXPECT_TRUE(p.isEqualTo({1, 2, 0}, AcGeTol(1e-12, 1e-12)));
    p.scaleBy(3, {1, 1, 0});
    EXPECT_TRUE(p.isEqualTo({1, 4, 0}, AcGeTol(1e-12, 1e-12)));
    EXPECT_DOUBLE_EQ(AcGePoint3d(1, 1, 1).distanceTo({4, 5, 1}), 5.0);
}

TEST(Vector2d, AngleAndRotation) {
    // atan2 yields -pi/2 here, and folding it into [0, 2pi) gives 3pi/2.
    EXPECT_NEAR(AcGeVector2d(0, -1).angle(), 3 * kPi / 2, 1e-15);
    EXPECT_NEAR(AcGeVector2d(1, 0).angle(), 0.0, 0);
    EXPECT_NEAR(AcGeVector2d(1, 0).angleTo({0, -1}), kPi / 2, 1e-15);
    AcGePoint2d p(2, 0);
    p.rotateBy(kPi / 2, {1, 0});
    EXPECT_TRUE(p.isEqualTo({1, 1}, AcGeTol(1e-12, 1e-12)));
}
