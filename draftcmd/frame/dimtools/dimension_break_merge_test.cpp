// Break, merge and text merge through the loaded module: a linear dimension broken at a
// point measures up to it and its copy from it; an angular one splits its angle; two
// abutting dimensions merge into one; texts are appended.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ads/selection/selection_sets.h"
#include "draftcmd/frame/dimdrive/dimension_drive_fixture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Adds a count over the whole drawing, which shows whether a command left or erased an entity, and
// a right-angled angular dimension with known points.
class BreakMergeTest : public DimensionDriveTest {
protected:
    static long Count(const wchar_t* type) {
        ads_name ss;
        resbuf* filter = acutBuildList(RTDXF0, type, 0);
        // Stays 0 when the search finds nothing, because then there is no set to measure or free.
        int32_t n = 0;
        if (acedSSGet(L"X", nullptr, nullptr, filter, ss) == RTNORM) {
            acedSSLength(ss, &n);
            acedSSFree(ss);
        }
        acutRelRb(filter);
        return n;
    }
    static std::wstring TextOf(const DrawnEntity& e) {
        resbuf* list = acdbEntGet(e.name);
        const resbuf* item = FindResbufByCode(list, 1);
        std::wstring text = item && item->resval.rstring ? item->resval.rstring : L"";
        acutRelRb(list);
        return text;
    }
    static DrawnEntity Angular90() {
        const ads_point v = {0, 0, 0}, a = {10, 0, 0}, b = {0, 10, 0}, arc = {5, 5, 0};
        // The empty answer after "ang" skips picking an object and leads to the vertex prompt,
        // which makes a three-point dimension. Each "_non" keeps running snaps from moving the
        // point after it.
        EXPECT_EQ(acedCommandS(RTSTR, L"_DIM1", RTSTR, L"ang", RTSTR, L"", RTSTR, L"_non", RT3DPOINT, v, RTSTR, L"_non",
                               RT3DPOINT, a, RTSTR, L"_non", RT3DPOINT, b, RTSTR, L"_non", RT3DPOINT, arc, RTSTR, L"",
                               RTSTR, L"", RTNONE),
                  RTNORM);
        return Last();
    }
};

}  // namespace

TEST_F(BreakMergeTest, LinearDimensionBreaksAtThePointAndMergesBack) {
    const DrawnEntity dim = LinearDimension(0, 0, 100, 0, 50, 20);
    // The break point lies 15 above the dimension line, so the test also covers its projection:
    // (40,35) falls on (40,20) and splits 100 into 40 and 60.
    answer({pick(dim, 50, 20), at(40, 35)});
    Run(L"c:ZRVccdk");
    const DrawnEntity copy = Last();
    // A handle equal to the original's would mean that no copy was made and the checks below would
    // read one dimension twice.
    ASSERT_NE(copy.handle, dim.handle);
    EXPECT_NEAR(Measured(dim), 40, 1e-9);
    EXPECT_NEAR(Measured(copy), 60, 1e-9);
    EXPECT_NEAR(PointOf(dim, 10).y, 20, 1e-9);
    EXPECT_NEAR(PointOf(copy, 10).y, 20, 1e-9);
    EXPECT_TRUE(Near2d(PointOf(copy, 13), 40, 0)) << "the new extension line as long as the other of its piece";

    // The farthest ends of the two pieces are 0 and 100, so the first has to span both and the
    // copy has to be gone.
    answer({pick(dim, 20, 20), pick(copy, 70, 20)});
    Run(L"c:ZRVcchb");
    EXPECT_NEAR(Measured(dim), 100, 1e-9);
    EXPECT_EQ(Count(L"DIMENSION"), 1);

    // The same dimension twice is refused; a merge of identical ones keeps the first.
    answer({pick(dim, 20, 20), pick(dim, 70, 20)});
    Run(L"c:ZRVcchb");
    EXPECT_NE(transcript().find(L"您选择的是同一个尺寸。"), std::wstring::npos);
    // The twin has the same origins and another line height. Both cross distances are 100, a tie,
    // so the first keeps its points and only the twin disappears.
    const DrawnEntity twin = LinearDimension(0, 0, 100, 0, 50, 30);
    answer({pick(dim, 20, 20), pick(twin, 20, 30)});
    Run(L"c:ZRVcchb");
    EXPECT_NEAR(Measured(dim), 100, 1e-9);
    EXPECT_EQ(Count(L"DIMENSION"), 1);
}

TEST_F(BreakMergeTest, AngularDimensionSplitsItsAngle) {
    const DrawnEntity dim = Angular90();
    ASSERT_NEAR(Measured(dim), 90, 1e-9);  // in degrees
    // The point lies at 30° and 20 from the vertex, well outside the arc of about 7.07; only its
    // direction may matter.
    answer({pick(dim, 5, 5), at(20 * std::cos(kPi / 6), 20 * std::sin(kPi / 6))});
    Run(L"c:ZRVccdk");
    const DrawnEntity copy = Last();
    ASSERT_NE(copy.handle, dim.handle);
    EXPECT_NEAR(Measured(dim), 30, 1e-9);
    EXPECT_NEAR(Measured(copy), 60, 1e-9);
    // Both pieces must keep the old arc radius, with their arc points in the middle of 0° to 30°
    // and of 30° to 90°, at 15° and 60°.
    const double r = std::hypot(5.0, 5.0);
    EXPECT_TRUE(Near2d(PointOf(dim, 10), r * std::cos(kPi / 12), r * std::sin(kPi / 12)));
    EXPECT_TRUE(Near2d(PointOf(copy, 10), r * std::cos(kPi / 3), r * std::sin(kPi / 3)));

    // Merged back the first measures 90° again; an angular and a linear one stay.
    answer({pick(dim, r * std::cos(kPi / 12), r * std::sin(kPi / 12)),
            pick(copy, r * std::cos(kPi / 3), r * std::sin(kPi / 3))});
    Run(L"c:ZRVcchb");
    EXPECT_NEAR(Measured(dim), 90, 1e-9);
    // Two different kinds cannot be merged, so both must still be there afterwards.
    const DrawnEntity linear = LinearDimension(50, 0, 80, 0, 65, -10);
    answer({pick(dim, r * std::cos(kPi / 12), r * std::sin(kPi / 12)), pick(linear, 65, -10)});
    Run(L"c:ZRVcchb");
    EXPECT_EQ(Count(L"DIMENSION"), 2);
}

TEST_F(BreakMergeTest, WhatIsNotADimensionOrCannotBeBrokenStays) {
    const DrawnEntity line = Line(0, 50, 10, 50);
    answer({pick(line, 5, 50)});
    Run(L"c:ZRVccdk");
    EXPECT_NE(transcript().find(L"您选择的不是尺寸。"), std::wstring::npos);
    // The diameter dimension passes the entity test but is neither linear nor angular, which
    // reaches the early return ahead of the copy.
    const DrawnEntity circle = Circle(100, 0, 10);
    const ads_point outside = {120, 10, 0};
    ASSERT_EQ(acedCommandS(RTSTR, L"._dimdiameter", RTENAME, circle.name, RT3DPOINT, outside, RTNONE), RTNORM);
    const DrawnEntity diameter = Last();
    answer({pick(diameter, 120, 10), at(100, 10)});
    Run(L"c:ZRVccdk");
    EXPECT_EQ(Count(L"DIMENSION"), 1) << "no copy either";
}

TEST_F(BreakMergeTest, TextsAreAppended) {
    const DrawnEntity ab = Make(L"(0 . \"TEXT\") (10 0 0 0) (40 . 2.5) (1 . \"AB\")");
    const DrawnEntity cd = Make(L"(0 . \"TEXT\") (10 0 10 0) (40 . 2.5) (1 . \"CD\")");
    // The first pick supplies the text to append, so its string ends up behind that of the second,
    // and it is then erased.
    answer({pick(ab, 1, 1), pick(cd, 1, 11)});
    Run(L"C:ZRVhbl");
    EXPECT_EQ(TextOf(cd), L"CDAB");
    EXPECT_EQ(Count(L"TEXT"), 1);

    // A first text inside a block reference gives its string and stays.
    Make(L"(0 . \"BLOCK\") (2 . \"LABEL\") (70 . 0) (10 0 0 0)");
    Make(L"(0 . \"TEXT\") (10 0 0 0) (40 . 2.5) (1 . \"EF\")");
    Make(L"(0 . \"ENDBLK\")");
    Make(L"(0 . \"INSERT\") (2 . \"LABEL\") (10 50 0 0)");
    // The pick at (51,1) falls on the text shown by the reference at (50,0), so it enters the
    // block and does not select the reference itself.
    answer({InputEntry::makePickAt(51, 1), pick(cd, 1, 11)});
    Run(L"C:ZRVhbl");
    EXPECT_EQ(TextOf(cd), L"CDABEF");
    EXPECT_EQ(Count(L"INSERT"), 1);

    // Only one answer is queued, because the line must already be refused at the first prompt.
    answer({pick(Line(0, 50, 10, 50), 5, 50)});
    Run(L"C:ZRVhbl");
    EXPECT_NE(transcript().find(L"您选择的不是TEXT文字."), std::wstring::npos);
}
