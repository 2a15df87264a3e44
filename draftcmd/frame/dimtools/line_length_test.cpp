// c:zrvgbzxcd through the loaded module: a pick beyond the end lengthens the line to it,
// a typed length measures from the other end.
#include <gtest/gtest.h>

#include "draftcmd/frame/dimdrive/dimension_drive_fixture.h"

TEST_F(DimensionDriveTest, LineLengthByPickAndByTypedLength) {
    const DrawnEntity line = Line(0, 0, 50, 0);
    answer({pick(line, 40, 0), at(70, 5), InputEntry::makeEnter(), InputEntry::makeNumber(25)});
    Run(L"c:zrvgbzxcd");
    EXPECT_NE(transcript().find(L"直线长度70.00."), std::wstring::npos);
    EXPECT_TRUE(Near2d(PointOf(line, 10), 0, 0));
    EXPECT_TRUE(Near2d(PointOf(line, 11), 25, 0));

    const DrawnEntity circle = Circle(200, 0, 5);
    answer({pick(circle, 205, 0)});
    Run(L"c:zrvgbzxcd");
    EXPECT_NE(transcript().find(L"选择的实体不是直线，是CIRCLE"), std::wstring::npos);
}

TEST_F(DimensionDriveTest, LineLengthCancelTakesBackOnlyTheTrialStep) {
    const DrawnEntity kept = Line(0, 20, 10, 20);
    const DrawnEntity line = Line(0, 0, 50, 0);
    answer({pick(line, 40, 0), at(70, 5), InputEntry::makeEnter(), InputEntry::makeCancel()});
    Run(L"c:zrvgbzxcd");
    EXPECT_TRUE(Near2d(PointOf(line, 11), 50, 0)) << PointOf(line, 11).x;
    EXPECT_TRUE(Near2d(PointOf(kept, 11), 10, 20)) << "earlier work stays";
}
