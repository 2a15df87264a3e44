// MTEXT from the command line: the options J, H and W before the contents, a stacked
// fraction kept as given, paragraphs joined, an opposite corner as the width, and no
// entity for an empty text or a cancel.
#include <gtest/gtest.h>

#include "ads/commands/command_test_fixture.h"
#include "db/entities/mtext.h"

namespace {

using MTextCommandTest = CommandTest;

TEST_F(MTextCommandTest, OptionsThenContentsMakeOneMText) {
    const ads_point at = {10, 20, 0};
    ASSERT_EQ(acedCommandS(RTSTR, L"_MTEXT", RTPOINT, at, RTSTR, L"J", RTSTR, L"MC", RTSTR, L"H", RTREAL, 3.5, RTSTR,
                           L"W", RTREAL, 0.0, RTSTR, L"%%c20{\\H0.7x;\\S+0.021^-0.005;}", RTSTR, L"第二行", RTSTR, L"",
                           RTNONE),
              RTNORM);
    ASSERT_EQ(entitiesOf<AcDbMText>().size(), 1u);
    inspect<AcDbMText>(entitiesOf<AcDbMText>()[0], [](AcDbMText* text) {
        EXPECT_EQ(text->location(), AcGePoint3d(10, 20, 0));
        EXPECT_EQ(text->attachment(), AcDbMText::kMiddleCenter);
        EXPECT_DOUBLE_EQ(text->textHeight(), 3.5);
        EXPECT_DOUBLE_EQ(text->width(), 0.0);
        ACHAR* contents = text->contents();
        EXPECT_STREQ(contents, L"%%c20{\\H0.7x;\\S+0.021^-0.005;}\\P第二行");
        acutDelString(contents);
    });
}

TEST_F(MTextCommandTest, AnOppositeCornerGivesTheWidth) {
    const ads_point first = {0, 10, 0}, second = {40, 0, 0};
    ASSERT_EQ(acedCommandS(RTSTR, L"MTEXT", RTPOINT, first, RTPOINT, second, RTSTR, L"AB", RTSTR, L"", RTNONE), RTNORM);
    ASSERT_EQ(entitiesOf<AcDbMText>().size(), 1u);
    inspect<AcDbMText>(entitiesOf<AcDbMText>()[0], [](AcDbMText* text) {
        EXPECT_DOUBLE_EQ(text->width(), 40.0);
        EXPECT_EQ(text->attachment(), AcDbMText::kTopLeft);
    });
}

TEST_F(MTextCommandTest, NoTextOrACancelMakesNothing) {
    const ads_point at = {0, 0, 0};
    acedCommandS(RTSTR, L"_MTEXT", RTPOINT, at, RTSTR, L"W", RTREAL, 10.0, RTSTR, L"", RTNONE);
    EXPECT_TRUE(entitiesOf<AcDbMText>().empty());
    // The contents answered from the queue, then a cancel: nothing either.
    currentInputQueue().push(InputEntry::makeText(L"abc"));
    acedCommandS(RTSTR, L"_MTEXT", RTPOINT, at, RTSTR, L"W", RTREAL, 10.0, RTNONE);
    EXPECT_TRUE(entitiesOf<AcDbMText>().empty());
}

}  // namespace
