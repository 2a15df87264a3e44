// c:BLHY through the loaded module: lengths doubled about INSBASE, every used dimension
// style saved with DIMLFAC 1.
#include <gtest/gtest.h>

#include "draftcmd/frame/dimdrive/dimension_drive_fixture.h"

TEST_F(DimensionDriveTest, ScaleRestoreDoublesAndResetsTheLengthFactor) {
    const DrawnEntity line = Line(10, 0, 20, 0);
    hostSetVarReal(L"DIMLFAC", 0.5);
    ASSERT_EQ(acedCommandS(RTSTR, L"-DIMSTYLE", RTSTR, L"S", RTSTR, L"HALF", RTNONE), RTNORM);
    const DrawnEntity dim = LinearDimension(0, 0, 20, 0, 10, -10);
    const double base[3] = {10, 0, 0};
    resbuf point;
    point.restype = RT3DPOINT;
    point.rbnext = nullptr;
    for (int i = 0; i < 3; ++i) point.resval.rpoint[i] = base[i];
    acedSetVar(L"INSBASE", &point);
    hostSetVarReal(L"DIMLFAC", 0.75);

    answer({InputEntry::makeNumber(2)});
    Run(L"c:BLHY");
    EXPECT_TRUE(Near2d(PointOf(line, 10), 10, 0));
    EXPECT_TRUE(Near2d(PointOf(line, 11), 30, 0));
    EXPECT_NEAR(Measured(dim), 40, 1e-6);
    EXPECT_DOUBLE_EQ(hostGetVarReal(L"DIMLFAC"), 1.0);
    EXPECT_EQ(hostGetVarString(L"DIMSTYLE"), L"HALF");
    // Restoring the style gives its saved factor: 1 now.
    hostSetVarReal(L"DIMLFAC", 0.3);
    ASSERT_EQ(acedCommandS(RTSTR, L"-DIMSTYLE", RTSTR, L"R", RTSTR, L"HALF", RTNONE), RTNORM);
    EXPECT_DOUBLE_EQ(hostGetVarReal(L"DIMLFAC"), 1.0);
}
