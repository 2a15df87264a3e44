// The balloon commands in cadhost on balloons the parts-list module draws: the row of
// three moves with its head, the start dot stays, two numbers swap; read back by ezdxf.
#include <gtest/gtest.h>

#include "app/install_copy_fixture.h"
#include "db/testing/python_check.h"

namespace {

class BalloonsCadhost : public InstallCopyTest {};

TEST_F(BalloonsCadhost, RowOfThreeMovedAndRenumberedThroughItsLinks) {
    const std::string dxf = File("balloons.dxf");
    const CadhostOutcome run =
        runCadhostWith(install, SourceText("draftcmd/frame/balloons/testdata/balloon_moves.scr"), {"--save", dxf});
    ASSERT_EQ(run.status, 0) << run.output;
    const PythonCheckRun read = runPythonCheck(SourceFile("draftcmd/frame/balloons/testdata/balloon_moves_check.py"), {dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    EXPECT_EQ(read.code, 0) << read.output;
    EXPECT_EQ(read.output,
              "LINE 10,10 60,40\n"
              "INSERT at 10,10\n"
              "LINE 60,40 67,40\n"
              "TEXT '3' at 62.275,40.5\n"
              "LINE 68,40 67.5,39\n"
              "LINE 67,40 67.5,39\n"
              "LINE 68,40 75,40\n"
              "TEXT '2' at 70.275,40.5\n"
              "LINE 76,40 75.5,39\n"
              "LINE 75,40 75.5,39\n"
              "LINE 76,40 83,40\n"
              "TEXT '1' at 78.275,40.5\n")
        << run.output;
}

}  // namespace
