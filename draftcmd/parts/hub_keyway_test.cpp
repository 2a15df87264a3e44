// The hub keyway: the sub-dialog on the shipped key table (rows by diameter, offered
// lengths, the returned values, refusals) and the keyway drawing.
#include "draftcmd/parts/hub_key_dialog.h"
#include "draftcmd/parts/hub_keyway.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "draftcmd/parts/part_drawing_fixture.h"

namespace {

TEST(HubKeyRows, OfferedLengthsStopShortOfTheLargest) {
    const std::wstring series = L"6 8 10 12 14 16 18 20 22 25 28 32 36 40 45";
    const std::vector<std::wstring> offered = OfferedKeyLengths(series, 10, 40);
    ASSERT_FALSE(offered.empty());
    EXPECT_EQ(offered.front(), L"10");
    EXPECT_EQ(offered.back(), L"36");
    EXPECT_EQ(offered.size(), 11u);
    EXPECT_TRUE(OfferedKeyLengths(L"", 10, 40).empty()) << "an empty series offers nothing";
    EXPECT_TRUE(OfferedKeyLengths(series, 40, 40).empty());
}

TEST(HubKeyRows, ATypedDiameterFindsTheFirstRowReachingIt) {
    const std::vector<std::wstring> rows = {L"17 22 6 2.8 6", L"22 30 7 3.3 8", L"30 38 8 3.3 10"};
    struct Case {
        double typed;
        int row;
    } cases[] = {{23, 1}, {22.00005, 0}, {22, 0}, {5, 0}, {38, 2}, {38.1, -1}};
    for (const Case& c : cases) EXPECT_EQ(FindKeyRowIndexByDiameter(rows, c.typed), c.row) << c.typed;
}

TEST(HubKeyRows, KeywayPointsAndWhatCannotBeDrawn) {
    const HubKeywayPoints p = HubKeyway(40, 3.3, 12, 1);
    EXPECT_NEAR(p.k.y, 23.3, 1e-12);
    EXPECT_NEAR(p.kl.x, -6, 1e-12);
    EXPECT_NEAR(p.wr.y, std::sqrt(400.0 - 36.0), 1e-12);
    EXPECT_NEAR(std::hypot(p.cl.x, p.cl.y), 21, 1e-12) << "the chamfer's outer edge lies at r + c";
    EXPECT_TRUE(HubKeywayDrawable(40, 12));
    EXPECT_FALSE(HubKeywayDrawable(40, 40));
    EXPECT_FALSE(HubKeywayDrawable(40, 41));
    EXPECT_FALSE(HubKeywayDrawable(0, 5));
    EXPECT_FALSE(HubKeywayDrawable(-10, 5));
}

class HubKeywayTest : public PartDrawingTest {
protected:
    // The three reals the sub-dialog hands back, or empty.
    static std::vector<double> run() {
        resbuf* args = acutBuildList(RTSTR, L"gear", RTSHORT, 1, RTSHORT, 2, RTSHORT, 3, 0);
        resbuf* result = RunHubKeyDialogWithArgs(args);
        acutRelRb(args);
        std::vector<double> values;
        for (const resbuf* rb = result; rb; rb = rb->rbnext)
            if (rb->restype == RTREAL) values.push_back(rb->resval.rreal);
        acutRelRb(result);
        return values;
    }
};

TEST_F(HubKeywayTest, DialogHandsBackTheKeyOfATypedDiameter) {
    // 23 lies in 22-30: key 8 x 7, hub depth 3.3.
    answer({dialog(L"set", L"edit_box1", L"23"), dialog(L"accept")});
    EXPECT_EQ(run(), (std::vector<double>{7, 3.3, 8}));

    // Row 5 (22-30) offers 18 to 80; the third length is 22. A hand-edited depth that is
    // no number comes back as 0.
    answer({dialog(L"click", L"image3"), dialog(L"pick", L"list_box", L"5"), dialog(L"pick", L"list_box1", L"2"),
            dialog(L"set", L"edit_box3", L"abc"), dialog(L"accept")});
    EXPECT_EQ(run(), (std::vector<double>{7, 0, 8}));
    EXPECT_EQ(CurrentHubKeyDialog().values[4], 22);
    EXPECT_EQ(CurrentHubKeyDialog().offeredLengths, L"18 20 22 25 28 32 36 40 45 50 56 63 70 80 ");

    answer({dialog(L"cancel")});
    EXPECT_TRUE(run().empty());
}

// A size that reads as no finite number keeps the dialog open, named by its label.
TEST_F(HubKeywayTest, SizesThatAreNoNumberAreRefusedByTheirLabel) {
    answer({dialog(L"set", L"edit_box3", L"nan"), dialog(L"accept"), dialog(L"cancel")});
    EXPECT_TRUE(run().empty());
    answer({dialog(L"click", L"image3"), dialog(L"set", L"edit_box5", L"inf"), dialog(L"accept"), dialog(L"cancel")});
    EXPECT_TRUE(run().empty());
    for (const wchar_t* said : {L"毂槽深 t2的值不是可用的数。", L"键长 L的值不是可用的数。"})
        EXPECT_NE(transcript().find(said), std::wstring::npos) << transcript();
}

TEST_F(HubKeywayTest, ThinKeysSwitchAndBack) {
    // The thin-key table is not shipped: the list stays; back to ordinary keys row 0 shows.
    answer({dialog(L"pick", L"list_box", L"3"), dialog(L"set", L"gb", L"1"), dialog(L"set", L"gb", L"0"),
            dialog(L"accept")});
    EXPECT_EQ(run(), (std::vector<double>{2, 1, 2}));
    EXPECT_NE(transcript().find(L"找不到文件mspline2.dat."), std::wstring::npos);
}

TEST_F(HubKeywayTest, WrongCallsShowNoDialog) {
    EXPECT_EQ(RunHubKeyDialogWithArgs(nullptr), nullptr);
    EXPECT_NE(transcript().find(L"layer_name layer_color cu_color thin_color p)."), std::wstring::npos);
    EXPECT_NE(transcript().find(L"all color must be intgers."), std::wstring::npos);
    resbuf* args = acutBuildList(RTSHORT, 1, 0);
    EXPECT_EQ(RunHubKeyDialogWithArgs(args), nullptr);
    acutRelRb(args);
    EXPECT_NE(transcript().find(L"The first argument must be a string."), std::wstring::npos);
    EXPECT_EQ(transcript().find(L"[Dialog] mspline3"), std::wstring::npos);
}

TEST_F(HubKeywayTest, KeywayDrawingWithChamferCentreLinesAndDimensions) {
    const ads_point centre = {100, 0, 0};
    DrawHubKeyway(centre, 40, 3.3, 12, 0, L"gear", 5, 1, 1, 1);
    EXPECT_EQ(count(L"ARC"), 1) << "no chamfer: the bore alone";
    EXPECT_EQ(count(L"LINE"), 3 + 2);
    EXPECT_EQ(count(L"DIMENSION"), 2);
    EXPECT_EQ(groupValues(L"DIMENSION", 1), (std::vector<std::wstring>{L"12", L"43.3"}))
        << "width and bore plus depth, up to three places, no diameter sign";
    // The horizontal centre line: at least r + m to the right and 0.6 D + m to the left,
    // on to where the chain line's pattern (long dash 8.4, a period of 10.5) puts the
    // middle of a long dash on the centre: 25.2 and 35.7.
    EXPECT_TRUE(hasLine(125.2, 0, 64.3, 0)) << transcript();
    EXPECT_TRUE(LispHolds(L"(= (strcase (getvar \"CLAYER\")) \"尺寸\")")) << "the dimension layer stays current";

    DrawHubKeyway(centre, 40, 3.3, 12, 1, L"gear", 5, 1, 0, 0);
    EXPECT_EQ(count(L"ARC"), 1 + 2) << "a chamfer adds the open circle of r + c";

    DrawHubKeyway(centre, 12, 3, 12, 0, L"gear", 5, 1, 1, 1);
    DrawHubKeyway(centre, 0, 3, 4, 0, L"gear", 5, 1, 1, 1);
    EXPECT_EQ(count(L"ARC"), 3) << "a keyway as wide as the bore, or no bore, draws nothing";
    EXPECT_NE(transcript().find(L"数据不能小于等于零."), std::wstring::npos);
}

}  // namespace
