// The spline views and c:ZRVhj through the loaded module on an install copy: every tooth
// from one polar array, the dimensions and their question, hidden lines, the series
// switch, and the refusals of the command.
#include "draftcmd/parts/spline_drawings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "draftcmd/parts/part_drawing_fixture.h"

namespace {

class SplineCommandTest : public PartDrawingTest {
};

TEST_F(SplineCommandTest, SectionDrawsEveryToothByOneArrayAndItsDimensions) {
    const ads_point centre = {50, 50, 0};
    ads_name minor = {0, 0}, major = {0, 0}, width = {0, 0};
    DrawSplineSection(centre, 23, 6, 26, 6, L"spline", 4, 1, 1, 0, minor, major, width);
    EXPECT_EQ(count(L"LINE"), 6 * 2 + 2) << "two flanks a tooth and the centre-line cross";
    EXPECT_EQ(count(L"ARC"), 6 * 2);
    EXPECT_EQ(count(L"DIMENSION"), 3);
    int arrays = 0;
    for (const CommandRunRecord& run : hostCommandRuns()) arrays += run.text().find(L"\"._ARRAY\"") == 0;
    EXPECT_EQ(arrays, 1);
    EXPECT_NE(minor[0], 0);
    EXPECT_NE(major[0], minor[0]);
    EXPECT_NE(width[0], major[0]);
    EXPECT_TRUE(LispHolds(L"(= (getvar \"CLAYER\") \"spline\")"));
}

TEST_F(SplineCommandTest, AskedDimensionsFollowEnterOrYesAndStopAtNo) {
    const ads_point centre = {0, 0, 0};
    for (auto [reply, dimensions] : {std::pair{L"", 3}, std::pair{L"y", 6}, std::pair{L"n", 6}}) {
        answer({*reply ? InputEntry::makeText(reply) : InputEntry::makeEnter()});
        DrawSplineSection(centre, 23, 6, 26, 6, L"0", 0, 1, 1, 1, nullptr, nullptr, nullptr);
        EXPECT_EQ(count(L"DIMENSION"), dimensions) << "reply '" << reply << "'";
    }
    EXPECT_EQ(count(L"ARC"), 3 * 12) << "the outline stays when the dimensions are refused";
}

TEST_F(SplineCommandTest, HiddenVariantDrawsEveryLineDashedInTheHiddenLineColour) {
    const ads_point centre = {0, 0, 0};
    DrawSplineSection(centre, 23, 6, 26, 6, L"0", 0, 0, 1, 0, nullptr, nullptr, nullptr);
    // "虚线层" has colour 2 in the shipped player.dat.
    for (const wchar_t* type : {L"LINE", L"ARC"}) {
        EXPECT_EQ(groupValues(type, 62), std::vector<std::wstring>(type[0] == L'L' ? 14 : 12, L"2")) << type;
        for (const std::wstring& linetype : groupValues(type, 6)) EXPECT_EQ(linetype, L"DASHED") << type;
    }
}

TEST_F(SplineCommandTest, CommandDrawsTheChosenSizeAndTurnsItIntoPlace) {
    // Row 4 of the light series is 36 8 40 7: eight teeth; the section is turned 90 degrees.
    answer({dialog(L"pick", L"list_box", L"4"), dialog(L"accept"), InputEntry::makePoint(100, 100),
            InputEntry::makeNumber(90)});
    ASSERT_TRUE(LispHolds(L"(null (c:ZRVhj))"));
    EXPECT_EQ(count(L"ARC"), 16);
    EXPECT_EQ(count(L"LINE"), 18);
    EXPECT_EQ(count(L"DIMENSION"), 3);
    // The tooth width dimension, horizontal before the turn, now measures along Y.
    EXPECT_TRUE(LispHolds(L"(progn (setq ss (ssget \"X\" '((0 . \"DIMENSION\") (1 . \"7*\"))) "
                          L"e (entget (ssname ss 0))) "
                          L"(equal (car (cdr (assoc 13 e))) (car (cdr (assoc 14 e))) 1e-6))"))
        << transcript();
    EXPECT_NE(transcript().find(L"输入花键旋转角度:"), std::wstring::npos);
}

TEST_F(SplineCommandTest, SeriesSwitchLoadsTheMediumTable) {
    answer({dialog(L"set", L"gb", L"1"), dialog(L"pick", L"list_box", L"0"), dialog(L"click", L"image3"),
            dialog(L"accept"), InputEntry::makePoint(0, 0), InputEntry::makeNumber(0)});
    ASSERT_TRUE(LispHolds(L"(null (c:ZRVhj))"));
    // 11 6 14 3 as two circles and a centre-line cross.
    EXPECT_EQ(count(L"CIRCLE"), 2);
    EXPECT_TRUE(LispHolds(L"(progn (setq ss (ssget \"X\" '((0 . \"CIRCLE\")))) "
                          L"(equal (+ (cdr (assoc 40 (entget (ssname ss 0)))) (cdr (assoc 40 (entget (ssname ss 1))))) "
                          L"12.5 1e-9))"));
    EXPECT_EQ(count(L"LINE"), 2);
}

TEST_F(SplineCommandTest, CommandRefusesWhatGivesNoSpline) {
    // No tooth count, with the simplified view that does not need it.
    answer({dialog(L"click", L"image3"), dialog(L"set", L"edit_box2", L"0"), dialog(L"accept")});
    lispEvaluate(L"(c:ZRVhj)", nullptr);
    // The shaft end without a length: refused after the point.
    answer({dialog(L"click", L"image2"), dialog(L"set", L"edit_box5", L"0"), dialog(L"accept"),
            InputEntry::makePoint(0, 0)});
    lispEvaluate(L"(c:ZRVhj)", nullptr);
    // A tooth as wide as the minor diameter.
    answer({dialog(L"set", L"edit_box4", L"23"), dialog(L"accept")});
    lispEvaluate(L"(c:ZRVhj)", nullptr);
    // Cancelled dialog.
    answer({dialog(L"cancel")});
    lispEvaluate(L"(c:ZRVhj)", nullptr);
    EXPECT_EQ(count(L"LINE") + count(L"ARC") + count(L"CIRCLE"), 0) << transcript();
    std::wstring text = transcript();
    int refusals = 0;
    for (size_t at = text.find(L"数据不能小于等于零."); at != std::wstring::npos; at = text.find(L"数据不能小于等于零.", at + 1))
        ++refusals;
    EXPECT_EQ(refusals, 2) << text;
    EXPECT_NE(text.find(L"数据错误."), std::wstring::npos);

    std::filesystem::remove(support() / "mspline.dcl");
    lispEvaluate(L"(c:ZRVhj)", nullptr);
    EXPECT_NE(transcript().find(L"找不到对话文件mspline.dcl."), std::wstring::npos);
}

TEST_F(SplineCommandTest, ShaftEndWithItsLengthDimension) {
    answer({dialog(L"click", L"image2"), dialog(L"set", L"edit_box5", L"30"), dialog(L"set", L"edit_box6", L"0"),
            dialog(L"accept"), InputEntry::makePoint(0, 0), InputEntry::makeText(L""), InputEntry::makeNumber(0)});
    ASSERT_TRUE(LispHolds(L"(null (c:ZRVhj))"));
    EXPECT_EQ(count(L"DIMENSION"), 1);
    EXPECT_EQ(groupValues(L"DIMENSION", 1), std::vector<std::wstring>{L"30"});
}

// A size that reads as no finite number keeps the dialog open, named by its label; the
// length and chamfer count only for the shaft end, whose tiles are off otherwise.
TEST_F(SplineCommandTest, SizesThatAreNoNumberAreRefusedByTheirLabel) {
    answer({dialog(L"set", L"edit_box3", L"inf"), dialog(L"accept"), dialog(L"set", L"edit_box3", L"26"),
            dialog(L"set", L"edit_box2", L"nan"), dialog(L"accept"), dialog(L"cancel")});
    lispEvaluate(L"(c:ZRVhj)", nullptr);
    answer({dialog(L"click", L"image2"), dialog(L"set", L"edit_box5", L"1e309"), dialog(L"accept"),
            dialog(L"cancel")});
    lispEvaluate(L"(c:ZRVhj)", nullptr);
    for (const wchar_t* said : {L"大径 D的值不是可用的数。", L"键数 N的值不是可用的数。", L"花键长度 L的值不是可用的数。"})
        EXPECT_NE(transcript().find(said), std::wstring::npos) << transcript();
    EXPECT_EQ(transcript().find(L"点取花键插入位置"), std::wstring::npos);
    EXPECT_EQ(count(L"LINE") + count(L"ARC") + count(L"CIRCLE"), 0);
}

}  // namespace
