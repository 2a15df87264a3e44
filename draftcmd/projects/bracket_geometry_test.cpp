// Corner-bracket angles, curve distances and hole distances, without a host.
#include "draftcmd/projects/bracket_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace curtainwall {
namespace {

// Checks the bracket arithmetic on hand-worked numbers. The first test crosses both pick ends with
// both sides of a horizontal edge and adds one steep edge; the second compares whole distance
// lists, so their order is checked too. Angles that pass through radians are compared with a
// tolerance.
TEST(BracketGeometry, BaseEndAndAnglesOfAStraightEdge) {
    struct Case {
        Point s, e, pick, side;
        Point base;
        double dAngle2, dAngle4;
    } cases[] = {
        {{0, 0}, {100, 0}, {90, 0}, {50, 20}, {100, 0}, 180, 90},
        {{0, 0}, {100, 0}, {10, 0}, {50, 20}, {0, 0}, 0, 90},
        {{0, 0}, {100, 0}, {10, 0}, {50, -20}, {0, 0}, 180, 270},
        {{0, 0}, {100, 0}, {90, 0}, {50, -20}, {100, 0}, 0, 270},
    };
    for (const Case& c : cases) {
        const LineBracket b = PrepareBracket(c.s, c.e, c.pick, c.side);
        EXPECT_DOUBLE_EQ(b.base.x, c.base.x);
        // The pick's x and the side's y together identify the failing case.
        EXPECT_DOUBLE_EQ(b.dAngle2, c.dAngle2) << c.pick.x << " " << c.side.y;
        EXPECT_NEAR(b.dAngle4, c.dAngle4, 1e-9) << c.pick.x << " " << c.side.y;
        EXPECT_DOUBLE_EQ(b.length, 100);
    }
    // A line of direction 300 degrees with the side point on its left: 390.
    const double a = 300 * 3.14159265358979323846 / 180;
    // Seen from the start, the side point lies at 0 degrees: 0 - 300 + 360 = 60, hence left. The
    // result 300 + 90 is not folded back below 360.
    const LineBracket steep = PrepareBracket({0, 0}, {100 * std::cos(a), 100 * std::sin(a)}, {1, -1}, {50, 0});
    EXPECT_NEAR(steep.dAngle4, 390, 1e-9);
}

TEST(BracketGeometry, BracketsAlongACurveAndHolesAlongALine) {
    EXPECT_EQ(CurveBracketDistances(1000, false, 50, 150, 200), (std::vector<double>{50, 150, 350, 550, 750, 950}));
    // Each distance is subtracted from 1000 without reordering, so the list still starts at the
    // picked end.
    EXPECT_EQ(CurveBracketDistances(1000, true, 50, 150, 200), (std::vector<double>{950, 850, 650, 450, 250, 50}));
    EXPECT_EQ(CurveBracketDistances(100, false, 50, 150, 200), (std::vector<double>{50})) << "n = -1: the first only";
    // ceil(200 / 40) = 5 equal parts have four inner division points; the two end distances of 20
    // play no part here.
    EXPECT_EQ(BracketHoleDistances(200, 20, 20, 40, true), (std::vector<double>{40, 80, 120, 160}));
    EXPECT_EQ(BracketHoleDistances(200, 20, 20, 40, false), (std::vector<double>{20, 60, 100, 140, 180}));
    EXPECT_EQ(BracketHoleDistances(170, 20, 20, 40, false), (std::vector<double>{20, 60, 100, 150}));
    // (50 - 20 - 20) / 40 truncates to 0, so only the hole measured from the far end remains, at
    // 50 - 20 = 30.
    EXPECT_EQ(BracketHoleDistances(50, 20, 20, 40, false), (std::vector<double>{30}));
}

}  // namespace
}  // namespace curtainwall
