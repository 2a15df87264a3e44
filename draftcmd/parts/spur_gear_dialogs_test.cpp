// The spur gear functions through the loaded module: a type 4 gear from its dialogs into
// one block with the "pkvgear" values and loose dimensions, the helix angle, remembered
// texts, the refused presses and the texts of the helpers.
#include "draftcmd/parts/spur_gear_dialogs.h"

#include <gtest/gtest.h>

#include <cmath>

#include "draftcmd/parts/part_drawing_fixture.h"

namespace {

TEST(SpurGearTexts, AngleTextsAndTheModuleSeries) {
    EXPECT_EQ(NormalizeAngleText(L"15d0'0''"), L"15d0'0\"");
    EXPECT_EQ(NormalizeAngleText(L"''"), L"''") << "two characters stay";
    EXPECT_EQ(NormalizeAngleText(L"20"), L"20");
    EXPECT_EQ(StandardModule(0), L"0.1");
    EXPECT_EQ(StandardModule(6), L"0.35(二系列)");
    EXPECT_EQ(StandardModule(48), L"50");
    EXPECT_EQ(StandardModule(49), L"");
}

class SpurGearDialogsTest : public PartDrawingTest {
protected:
    // The structure dialog of type 4 filled and accepted.
    static void answerStructure4() {
        answer({dialog(L"click", L"structure")});
        const wchar_t* values[] = {L"30", L"50", L"8", L"50", L"10", L"1", L"1.5", L"2", L"3.3", L"8"};
        for (int i = 0; i < 10; ++i)
            answer({dialog(L"set", (L"edit_box" + std::to_wstring(i + 1)).c_str(), values[i])});
        answer({dialog(L"accept")});
    }
    static std::vector<std::wstring> gearXData() { return lastEntityXData(L"pkvgear"); }
};

TEST_F(SpurGearDialogsTest, TypeFourBecomesOneBlockWithItsValuesAndLooseDimensions) {
    answerStructure4();
    answer({dialog(L"set", L"edit_box8", L"25"), dialog(L"accept"), InputEntry::makePoint(100, 100),
            InputEntry::makeEnter(), InputEntry::makeEnter(), InputEntry::makeNumber(0)});
    ASSERT_FALSE(LispHolds(L"(qdngear4 \"gear\" 1 2 3)"));
    EXPECT_EQ(count(L"INSERT"), 1) << transcript();
    EXPECT_EQ(count(L"DIMENSION"), 8) << "hub 5 and rim 3, beside the block";
    EXPECT_EQ(count(L"LINE") + count(L"HATCH") + count(L"LWPOLYLINE"), 0) << "the rest went into the block";
    EXPECT_EQ(gearXData(), (std::vector<std::wstring>{L"{", L"3", L"30", L"1", L"0.25", L"0", L"7", L"0", L"25", L"1",
                                                       L"0", L"}"}));
    EXPECT_EQ(groupValues(L"DIMENSION", 1),
              (std::vector<std::wstring>{L"%%c30", L"%%c50", L"%%c90", L"%%c96", L"10", L"25", L"50", L"M8"}));
    EXPECT_NE(transcript().find(L"输入齿轮旋转角?:"), std::wstring::npos);

    // The next call offers the remembered texts: accepted as they stand they give the same
    // values.
    answerStructure4();
    answer({dialog(L"accept"), InputEntry::makePoint(300, 100), InputEntry::makeEnter(), InputEntry::makeEnter(),
            InputEntry::makeNumber(0)});
    lispEvaluate(L"(qdngear4 \"gear\" 1 2 3)", nullptr);
    EXPECT_EQ(gearXData()[8], L"25");
}

TEST_F(SpurGearDialogsTest, HelixAngleGivesTheTransverseDiameters) {
    answerStructure4();
    answer({dialog(L"set", L"edit_box5", L"20"), dialog(L"accept"), InputEntry::makePoint(0, 0),
            InputEntry::makeEnter(), InputEntry::makeEnter(), InputEntry::makeNumber(0)});
    lispEvaluate(L"(qdngear4 \"gear\" 1 2 3)", nullptr);
    const std::vector<std::wstring> texts = groupValues(L"DIMENSION", 1);
    EXPECT_NE(std::find(texts.begin(), texts.end(), L"%%c95.776"), texts.end()) << "d";
    EXPECT_NE(std::find(texts.begin(), texts.end(), L"%%c101.776"), texts.end()) << "da";
}

TEST_F(SpurGearDialogsTest, PressesRefusedWithTheDialogOpen) {
    // OK before the structure dialog, then an angle that reads as none, then cancel.
    answer({dialog(L"accept"), dialog(L"set", L"edit_box5", L"abc"), dialog(L"accept"), dialog(L"cancel")});
    lispEvaluate(L"(qdngear4 \"gear\" 1 2 3)", nullptr);
    EXPECT_NE(transcript().find(L"您没有输入齿轮的结构数据,或有的数据等于零, 请重新输入."), std::wstring::npos);
    EXPECT_NE(transcript().find(L"数据错误."), std::wstring::npos);
    EXPECT_EQ(count(L"INSERT") + count(L"LINE"), 0);
    // No arguments: the usage line names the function.
    lispEvaluate(L"(qdngear6)", nullptr);
    EXPECT_NE(transcript().find(L"(qdngear6 layer_name layer_color cu_color thin_color p)."), std::wstring::npos);
    EXPECT_NE(transcript().find(L"all color must be intgers."), std::wstring::npos);
}

// A text that reads as no finite number keeps either dialog open with an alert naming the
// field by its label: nothing with "inf" or "nan" is drawn.
TEST_F(SpurGearDialogsTest, ValuesThatAreNoNumberAreRefusedByTheirLabel) {
    answer({dialog(L"click", L"structure"), dialog(L"set", L"edit_box1", L"inf"), dialog(L"accept"),
            dialog(L"cancel")});
    answerStructure4();
    answer({dialog(L"set", L"edit_box1", L"1e999"), dialog(L"accept"), dialog(L"set", L"edit_box1", L"3"),
            dialog(L"set", L"edit_box8", L"nan"), dialog(L"accept"), dialog(L"cancel")});
    lispEvaluate(L"(qdngear4 \"gear\" 1 2 3)", nullptr);
    for (const wchar_t* message :
         {L"轴孔直径 d的值不是可用的数。", L"模数 m (法向)的值不是可用的数。", L"齿宽 b的值不是可用的数。"})
        EXPECT_NE(transcript().find(message), std::wstring::npos) << transcript();
    EXPECT_EQ(transcript().find(L"点取齿轮位置"), std::wstring::npos);
    EXPECT_EQ(count(L"INSERT") + count(L"LINE"), 0);
}

TEST_F(SpurGearDialogsTest, StandardModuleAndToothRimForm) {
    // The popup writes the text with its series mark; the module read is 0.35. The tooth
    // rim with four arguments takes thin_color 1 as its form: the outside view.
    answer({dialog(L"set", L"select_Mn", L"6"), dialog(L"accept"), InputEntry::makePoint(0, 0),
            InputEntry::makeNumber(0)});
    lispEvaluate(L"(qdngear_tooth \"gear\" 1 2 1)", nullptr);
    EXPECT_EQ(gearXData()[1], L"0.35(二系列)");
    EXPECT_TRUE(LispHolds(L"(equal (cadr pkvgearlist) \"0.35(二系列)\")"));
}

}  // namespace
