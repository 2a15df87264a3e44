// The gear pair dialogs: the bevel and worm calculations against worked values, values
// typed one after another, OK that calculates, cancel that forgets, refused data.
#include "draftcmd/parts/gear_pair_dialog.h"

#include <gtest/gtest.h>

#include "draftcmd/parts/part_drawing_fixture.h"

namespace {

void ExpectValues(const std::optional<std::vector<double>>& got, const std::vector<std::pair<size_t, double>>& want) {
    ASSERT_TRUE(got.has_value());
    for (auto [index, value] : want) EXPECT_NEAR((*got)[index], value, 5e-5) << "result " << index;
}

TEST(GearPairCalculation, BevelGearsOfBothBodyTypesAndOtherShaftAngles) {
    // Type 1 defaults: 38 and 20 teeth, module 7, 90 degrees, c* 0.2, face 0.3, no shift.
    ExpectValues(ComputeBevelGear(38, 20, 7, 90, 0.2, 0.3, 0, false),
                 {{0, 62.2415}, {1, 27.7585}, {2, 266}, {3, 226.1}, {4, 5.95}, {5, 150.2964}, {6, 45.0889}, {7, 7},
                  {8, 8.4}, {9, 3.1989}, {10, 2.6666}, {11, 64.9081}, {12, 59.0426}, {13, 272.5205}});
    ExpectValues(ComputeBevelGear(38, 20, 7, 90, 0.2, 0.3, 0, true), {{10, 3.1989}, {11, 65.4404}, {13, 272.5205}});
    ExpectValues(ComputeBevelGear(20, 38, 7, 90, 0.2, 0.3, 0, false),
                 {{0, 27.7585}, {2, 140}, {11, 30.4251}, {12, 24.5596}, {13, 152.3889}});
    ExpectValues(ComputeBevelGear(38, 20, 7, 60, 0.2, 0.3, 0, false), {{0, 40.1583}, {5, 206.2329}});
    ExpectValues(ComputeBevelGear(38, 20, 7, 120, 0.2, 0.3, 0, false), {{0, 88.2595}, {5, 133.0614}});
    ExpectValues(ComputeBevelGear(38, 20, 7, 90.005, 0.2, 0.3, 0, false), {{0, 62.2415}});
    // A large gear on a small mate with a shaft angle far past 90: its cone angle turns
    // negative and there is no gear.
    EXPECT_FALSE(ComputeBevelGear(40, 10, 7, 170, 0.2, 0.3, 0, false).has_value());
    EXPECT_FALSE(ComputeBevelGear(0, 20, 7, 90, 0.2, 0.3, 0, false).has_value());
}

TEST(GearPairCalculation, WormWheelDefaultsAndNoWheel) {
    ExpectValues(ComputeWormWheel(40, 10, 1, 0.2, 0, 100),
                 {{0, 400}, {1, 420}, {2, 376}, {3, 435}, {4, 90}, {5, 40}, {6, 62}});
    EXPECT_FALSE(ComputeWormWheel(40, 10, 1, 0.2, 0, 20).has_value()) << "a worm no wider than twice the module";
    EXPECT_FALSE(ComputeWormWheel(1, 10, 1, 0.2, 0, 100).has_value()) << "a root below the axis";
}

class GearPairDialogTest : public PartDrawingTest {
protected:
    void SetUp() override {
        PartDrawingTest::SetUp();
        ClearGearPairDialog();
    }
};

TEST_F(GearPairDialogTest, ValuesTypedOneAfterAnotherAndOkCalculates) {
    // The shaft angle (item 4) to 120, then Enter on the last result item goes back to the
    // first; OK without "cal" still calculates.
    answer({dialog(L"pick", L"list_box2", L"3"), dialog(L"enter", L"va2", L"120"), dialog(L"pick", L"list_box3", L"13"),
            dialog(L"enter", L"va3", L"1"), dialog(L"accept")});
    ASSERT_TRUE(RunBevelGearDialog(1));
    const GearPairDialogState& s = CurrentGearPairDialog();
    EXPECT_EQ(s.gearItems[3], L"轴线交角 120");
    EXPECT_EQ(s.resultItems[0], L"当前齿轮分锥角 88.2595");
    EXPECT_EQ(s.resultItems[5], L"外锥距 133.0614");
    EXPECT_DOUBLE_EQ(s.largeEndAddendum, 7);
    EXPECT_EQ(s.structureItems.size(), 10u);
}

TEST_F(GearPairDialogTest, RefusedValuesKeepTheDialogAndCancelForgets) {
    answer({dialog(L"pick", L"list_box2", L"1"), dialog(L"enter", L"va2", L"x"), dialog(L"accept"), dialog(L"cancel")});
    EXPECT_FALSE(RunBevelGearDialog(2));
    EXPECT_NE(transcript().find(L"没有输入配合轮齿数."), std::wstring::npos);
    EXPECT_TRUE(CurrentGearPairDialog().structureItems.empty());
    // The worm wheel's defaults pass.
    answer({dialog(L"click", L"add_dim"), dialog(L"accept")});
    ASSERT_TRUE(RunWormWheelDialog());
    EXPECT_EQ(CurrentGearPairDialog().resultItems[1], L"喉圆直径(da) 420");
    EXPECT_EQ(CurrentGearPairDialog().addDims, 1);
}

// An item whose value reads as no finite number, as no number the host takes as typed, or
// as one the calculation cannot take keeps either dialog open, named by its item: the worm
// wheel took a module of "nan" and drew nothing, "0x10" as 16 and "1,5" as 1.
TEST_F(GearPairDialogTest, ValuesThatAreNoNumberAreRefusedByTheirName) {
    struct Case {
        bool bevel;
        const wchar_t* list;  // "1" the structure list, "2" the gear list
        const wchar_t* row;
        const wchar_t* typed;
        const wchar_t* said;
    };
    const Case cases[] = {
        {false, L"2", L"1", L"nan", L"模数的值不是可用的数。"},
        {false, L"1", L"0", L"-inf", L"d1的值不是可用的数。"},
        {true, L"2", L"2", L"inf", L"大端模数的值不是可用的数。"},
        {true, L"2", L"3", L"1e309", L"轴线交角的值不是可用的数。"},
        {true, L"1", L"4", L"nan", L"l3的值不是可用的数。"},
        // Texts the host takes as no typed number: a structure item names itself, a gear
        // item says it was not given.
        {false, L"1", L"0", L"", L"d1的值不是可用的数。"},
        {false, L"1", L"2", L"0x10", L"d3的值不是可用的数。"},
        {true, L"1", L"1", L"1,5", L"d2的值不是可用的数。"},
        {true, L"1", L"0", L"2 3", L"d1的值不是可用的数。"},
        {false, L"2", L"1", L"0x10", L"没有输入模数."},
        {true, L"2", L"2", L"", L"没有输入大端模数."},
        {true, L"2", L"3", L"2 3", L"没有输入轴线交角."},
        // Numbers the calculation or the drawing cannot take: a count past the whole
        // numbers, and values whose sizes pass what the drawing's numbers hold.
        {true, L"2", L"1", L"1e22", L"配偶齿轮齿数的值不是可用的数。"},
        {false, L"2", L"0", L"1e22", L"蜗轮齿数的值不是可用的数。"},
        {false, L"2", L"1", L"1e308", L"模数的值不是可用的数。"},
        {true, L"2", L"2", L"1e308", L"大端模数的值不是可用的数。"},
        {true, L"2", L"3", L"1e300", L"轴线交角的值不是可用的数。"},
        {false, L"2", L"5", L"1e300", L"蜗杆分度圆直径的值不是可用的数。"},
        {true, L"1", L"2", L"1e300", L"l1的值不是可用的数。"},
    };
    for (const Case& c : cases) {
        ClearGearPairDialog();
        const std::wstring list = std::wstring(L"list_box") + c.list, value = std::wstring(L"va") + c.list;
        // An empty text is typed over the value shown, then entered.
        if (*c.typed)
            answer({dialog(L"pick", list.c_str(), c.row), dialog(L"enter", value.c_str(), c.typed),
                    dialog(L"accept"), dialog(L"cancel")});
        else
            answer({dialog(L"pick", list.c_str(), c.row), dialog(L"set", value.c_str(), L""),
                    dialog(L"enter", value.c_str()), dialog(L"accept"), dialog(L"cancel")});
        EXPECT_FALSE(c.bevel ? RunBevelGearDialog(1) : RunWormWheelDialog()) << CStringA(c.said).GetString();
        EXPECT_NE(transcript().find(c.said), std::wstring::npos) << CStringA(c.said).GetString();
    }
    EXPECT_EQ(transcript().find(L"数据错误."), std::wstring::npos);
}

}  // namespace
