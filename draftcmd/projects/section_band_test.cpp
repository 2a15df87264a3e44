// The section band, its brackets and dimensions, without a host.
#include "draftcmd/projects/section_band.h"

#include <gtest/gtest.h>

#include <cmath>

namespace section {
namespace {

TEST(SectionBand, SideFlagFromTheFirstTwoDirections) {
    struct Case {
        Variant variant;
        int direction;
        double a1, a2;
        int flag;
    } cases[] = {
        {Variant::Fs, 1, 90, 0, 2},    // d = 270
        {Variant::Fs, 1, 90, 180, 1},  // d = 90
        {Variant::Fs, 2, 90, 180, 2},
        {Variant::Fs, 1, 0, 90, 1},    // a left and a right turn there give the same d
        {Variant::Fs, 1, 0, 270, 1},
        {Variant::Fs, 1, 180, 90, 1},  // a1' = 0: d = 90
        {Variant::Cs, 1, 180, 90, 2},  // a1' = 360: d = 270
        {Variant::Fs, 1, 180, 0, 0},   // runs back on itself
        {Variant::Cs, 1, 180, 0, 0},   // d = 360
        {Variant::Fs, 1, 0, 0, 0},     // runs on
    };
    for (const Case& c : cases)
        EXPECT_EQ(SideFlag(c.variant, c.direction, c.a1, c.a2), c.flag) << c.a1 << " " << c.a2;
}

TEST(SectionBand, BandOfAnLSection) {
    // Right 100, then up 50; outward from the fs side rules: the band lies below/right.
    const auto band = LayOutSectionBand({{100, 0}, {50, 90}}, Variant::Fs, 1, 2, 20);
    ASSERT_TRUE(band);
    ASSERT_EQ(band->flag, 1);
    EXPECT_DOUBLE_EQ(band->totalLength, 150);
    ASSERT_EQ(band->sectionLines.size(), 2u);
    // Offsets to theta - 90: below the first line, right of the second; the corner of the
    // band at (120, -20).
    bool corner = false;
    for (const Segment& s : band->bandLines)
        corner = corner || (std::fabs(s.start.x - 120) < 1e-9 && std::fabs(s.start.y + 20) < 1e-9) ||
                 (std::fabs(s.end.x - 120) < 1e-9 && std::fabs(s.end.y + 20) < 1e-9);
    EXPECT_TRUE(corner);
    EXPECT_EQ(band->bandLines.size(), 4u) << "start end line, two band lines, end end line";
    EXPECT_EQ(band->hiddenLines.size(), 2u);
    EXPECT_EQ(band->segmentList.size(), 5u);
    ASSERT_EQ(band->dimensions.size(), 2u);
    EXPECT_STREQ(band->dimensions[0].kind, L"HOR");
    EXPECT_STREQ(band->dimensions[1].kind, L"VER");
    EXPECT_DOUBLE_EQ(band->dimensions[0].location.y, 40) << "direction 1: 40 to the left of the line";
    // Fold length 0: the end lines have no length and go; the band lies on the section.
    const auto flat = LayOutSectionBand({{100, 0}, {50, 90}}, Variant::Fs, 1, 2, 0);
    EXPECT_EQ(flat->bandLines.size(), 2u);
    EXPECT_FALSE(LayOutSectionBand({{100, 0}}, Variant::Fs, 1, 2, 20)) << "fewer than two steps";
}

TEST(SectionBand, DimensionsToOneDecimalAndBracketThresholds) {
    const auto band = LayOutSectionBand({{123.45, 0}, {99.96, 90}}, Variant::Cs, 2, 2, 20);
    ASSERT_TRUE(band);
    EXPECT_DOUBLE_EQ(band->dimensions[0].value, 123.5);
    EXPECT_DOUBLE_EQ(band->dimensions[1].value, 100.0);
    // One band segment of length R: fs places one bracket when A0 < R <= A0 + 25, cs none;
    // R = A0 + 25 + 2.5 L0 gives two more after the first.
    SectionBand one;
    one.flag = 1;
    one.outline = {{{0, 0}, {110, 0}}};
    EXPECT_EQ(SectionBrackets(one, Variant::Fs, 100, 50).size(), 1u);
    EXPECT_EQ(SectionBrackets(one, Variant::Cs, 100, 50).size(), 0u);
    one.outline = {{{0, 0}, {250, 0}}};
    const std::vector<Bracket> three = SectionBrackets(one, Variant::Fs, 100, 50);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_DOUBLE_EQ(three[2].at.x, 200);
    EXPECT_DOUBLE_EQ(three[0].degrees, 180) << "fs, flag 1: the line's direction plus 180";
    EXPECT_EQ(SectionBrackets(one, Variant::Fs, 100, 0).size(), 1u) << "a zero spacing: no further brackets";
}

}  // namespace
}  // namespace section
