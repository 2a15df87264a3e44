// arx_wl and arx_yzcl through the loaded module: the worm wheel of the dialog's defaults
// as one block with its record and fifteen dimensions, or turned by the user without
// them; the bevel gear command without its picture chooser.
#include "draftcmd/parts/gear_pair_commands.h"

#include <gtest/gtest.h>

#include "draftcmd/parts/part_drawing_fixture.h"

namespace {

class GearPairCommandsTest : public PartDrawingTest {};

TEST_F(GearPairCommandsTest, WormWheelOfTheDefaultsWithItsDimensions) {
    answer({dialog(L"click", L"add_dim"), dialog(L"accept"), InputEntry::makePoint(0, 0), InputEntry::makeEnter(),
            InputEntry::makeEnter()});
    lispEvaluate(L"(arx_wl)", nullptr);
    EXPECT_EQ(count(L"INSERT"), 1) << transcript();
    EXPECT_EQ(count(L"DIMENSION"), 15);
    EXPECT_EQ(count(L"LINE") + count(L"ARC") + count(L"HATCH"), 0) << "the section is in the block";
    const std::vector<std::wstring> texts = groupValues(L"DIMENSION", 1);
    for (const wchar_t* t : {L"R50", L"R40", L"R80", L"90", L"%%c400", L"%%c420", L"%%c376", L"%%c435"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
}

TEST_F(GearPairCommandsTest, WormWheelWithoutDimensionsIsTurnedAndOsnapComesBack) {
    hostSetVarInt(L"OSMODE", 5);
    answer({dialog(L"accept"), InputEntry::makePoint(100, 0), InputEntry::makeEnter(), InputEntry::makeEnter(),
            InputEntry::makeNumber(90)});
    lispEvaluate(L"(arx_wl)", nullptr);
    EXPECT_EQ(count(L"DIMENSION"), 0);
    EXPECT_EQ(groupValues(L"INSERT", 50), std::vector<std::wstring>{L"1.5708"}) << transcript();
    EXPECT_NE(transcript().find(L"输入蜗轮的旋转角度:"), std::wstring::npos);
    // The record: the structure and gear items (21 texts) follow point, direction and kind.
    const std::vector<std::wstring> record = lastEntityXData(L"qdn_worm_wheel");
    ASSERT_EQ(record.size(), 15u + 6u);
    EXPECT_EQ(record.front(), L"d1 70");
    EXPECT_EQ(record.back(), L"蜗杆分度圆直径 100");
    EXPECT_TRUE(LispHolds(L"(= (getvar \"OSMODE\") 5)"));
}

TEST_F(GearPairCommandsTest, BevelGearWithoutThePictureChooserSaysSo) {
    lispEvaluate(L"(arx_yzcl)", nullptr);
    EXPECT_NE(transcript().find(L"Don't load Ostrel.arx."), std::wstring::npos);
    EXPECT_EQ(count(L"INSERT"), 0);
}

}  // namespace
