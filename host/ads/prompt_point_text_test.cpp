// Typed points: absolute, relative and polar forms in the drawing's units and angle
// convention.
#include "ads/prompt_point_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Feeds typed text and hand-made PointTextSettings to parsePointText and compares the coordinates
// within 1e-9, so the rules for points are checked without a document, a queue or a prompt.
constexpr double kPi = 3.14159265358979323846;

TEST(PointText, ReadsEachFormRelativeToTheLastPointAndElevation) {
    PointTextSettings s;
    s.lastPoint[0] = 10; s.lastPoint[1] = 20; s.lastPoint[2] = 5;
    s.elevation = 2;
    struct Case { const wchar_t* text; double x, y, z; };
    // A polar entry without @ is measured from the origin, so 10<90 gives 0,10 at elevation 2.
    // With @ it starts at the last point: @10<180 goes from 10,20 to 0,20 and keeps Z 5.
    const Case cases[] = {
        {L"1,2", 1, 2, 2},          // 2D: the current elevation
        {L"1,2,3", 1, 2, 3},
        {L" -1.5 , 2 ", -1.5, 2, 2},
        {L"@1,2", 11, 22, 5},       // relative 2D: the last point's Z
        {L"@1,2,3", 11, 22, 8},
        {L"@", 10, 20, 5},
        {L"10<90", 0, 10, 2},
        {L"@10<180", 0, 20, 5},
        {L"2<45d", std::sqrt(2.0), std::sqrt(2.0), 2},
    };
    for (const auto& c : cases) {
        auto p = parsePointText(c.text, s);
        ASSERT_TRUE(p.has_value()) << c.x << "," << c.y;
        EXPECT_NEAR((*p)[0], c.x, 1e-9);
        EXPECT_NEAR((*p)[1], c.y, 1e-9);
        EXPECT_NEAR((*p)[2], c.z, 1e-9);
    }
    // A lone number is no point, and an entry with a missing, extra or non-numeric part is
    // rejected whole.
    for (const wchar_t* bad : {L"", L"12", L"1,2,3,4", L"a,b", L"1,", L"10<", L"<30", L"1<2<3"}) {
        EXPECT_FALSE(parsePointText(bad, s).has_value());
    }
}

TEST(PointText, PolarAnglesFollowAngbaseAndAngdirAndUnits) {
    PointTextSettings s;
    s.angleBase = kPi / 2;  // zero points north
    s.clockwise = true;
    auto p = parsePointText(L"10<90", s);  // 90 degrees clockwise from north: east
    ASSERT_TRUE(p.has_value());
    EXPECT_NEAR((*p)[0], 10, 1e-9);
    EXPECT_NEAR((*p)[1], 0, 1e-9);

    PointTextSettings feet;
    feet.linearUnits = 4;
    // Feet and inches come back as inches: 1'-6" is 12 + 6 = 18 and 2' is 24.
    auto q = parsePointText(L"1'-6\",2'", feet);
    ASSERT_TRUE(q.has_value());
    EXPECT_DOUBLE_EQ((*q)[0], 18);
    EXPECT_DOUBLE_EQ((*q)[1], 24);
}

}  // namespace
