// Angle folding, which the prompts, jigs, snaps and curves all use.
#include <gtest/gtest.h>

#include <numbers>

#include "ge/circle_math.h"

namespace {

constexpr double kPi = std::numbers::pi;

TEST(CircleMath, FoldAngleStaysInHalfOpenTurn) {
    struct Case {
        double angle;
        double folded;
    };
    const Case cases[] = {
        {0.0, 0.0},
        {kPi / 2, kPi / 2},
        {2 * kPi, 0.0},
        {-kPi / 2, 1.5 * kPi},
        {5 * kPi, kPi},
        {-7 * kPi, kPi},
        // A hair below zero would come back as a whole turn if added to 2pi naively.
        {-1e-17, 0.0},
    };
    for (const Case& c : cases) {
        const double folded = ge_circle::foldAngle(c.angle);
        EXPECT_NEAR(folded, c.folded, 1e-12) << c.angle;
        EXPECT_GE(folded, 0.0) << c.angle;
        EXPECT_LT(folded, 2 * kPi) << c.angle;
    }
}

}  // namespace
