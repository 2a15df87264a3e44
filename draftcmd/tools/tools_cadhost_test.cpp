// The drafting utilities in cadhost, loaded from an install copy as the host loads the
// module, their drawings read back by ezdxf.
#include <gtest/gtest.h>

#include "app/install_copy_fixture.h"
#include "db/testing/python_check.h"

namespace {

// The tests here run a drafting script through cadhost in the install copy, save the drawing as
// DXF, and let a Python check print what it reads from that file. The printed text is compared as
// a whole, so surplus entities or rows in another order fail as well. The host's status is
// asserted first because the DXF means nothing after a failed run. The host's own output is
// attached to the failures, since a script error shows up there and not in the DXF.
class ToolsCadhost : public InstallCopyTest {};

// Starts at 0, 30, 60 and 90 fit within the hundred; the next step would land on 120.
TEST_F(ToolsCadhost, CopiesAlongADirectionEveryThirtyWithinAHundred) {
    const std::string dxf = File("copies.dxf");
    const CadhostOutcome run =
        runCadhostWith(install, SourceText("draftcmd/tools/testdata/copy_along.scr"), {"--save", dxf});
    ASSERT_EQ(run.status, 0) << run.output;
    const PythonCheckRun read = runPythonCheck(SourceFile("draftcmd/tools/testdata/line_starts_check.py"), {dxf});
    // The skip stands before the exit code check, so that a machine without ezdxf skips the test
    // and does not report a wrong drawing.
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    EXPECT_EQ(read.code, 0) << read.output;
    EXPECT_EQ(read.output, "0,0\n30,0\n60,0\n90,0\n") << run.output;
}

TEST_F(ToolsCadhost, FourTouchingLinesJoinIntoOneClosedPolyline) {
    const std::string dxf = File("joined.dxf");
    const CadhostOutcome run =
        runCadhostWith(install, SourceText("draftcmd/tools/testdata/join_lines.scr"), {"--save", dxf});
    ASSERT_EQ(run.status, 0) << run.output;
    const PythonCheckRun read = runPythonCheck(SourceFile("draftcmd/tools/testdata/polylines_check.py"), {dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    EXPECT_EQ(read.code, 0) << read.output;
    // A count of 0 lines shows that the four sources were used up and not left lying under the new
    // polyline.
    EXPECT_EQ(read.output, "LINES 0\nclosed 4 800\n") << run.output;
}

TEST_F(ToolsCadhost, PickedLineMovesSidewaysByTheOffsetDistance) {
    const std::string dxf = File("moved.dxf");
    const CadhostOutcome run =
        runCadhostWith(install, SourceText("draftcmd/tools/testdata/offset_move.scr"), {"--save", dxf});
    ASSERT_EQ(run.status, 0) << run.output;
    const PythonCheckRun read = runPythonCheck(SourceFile("draftcmd/tools/testdata/line_starts_check.py"), {dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    EXPECT_EQ(read.code, 0) << read.output;
    // One start point is expected, not two: the line is moved, and a copy left at the old place
    // would add a row.
    EXPECT_EQ(read.output, "0,20\n") << run.output;
}

TEST_F(ToolsCadhost, TwoCrossingLinesTrimAtATemporaryLine) {
    const std::string dxf = File("trimmed.dxf");
    const CadhostOutcome run =
        runCadhostWith(install, SourceText("draftcmd/tools/testdata/trim_at_line.scr"), {"--save", dxf});
    ASSERT_EQ(run.status, 0) << run.output;
    // Both ends are read here, because trimming the far half leaves the starts 0,0 and 0,100 as
    // they were; the cut shows just in the ends at 50,50.
    const PythonCheckRun read = runPythonCheck(SourceFile("draftcmd/tools/testdata/line_ends_check.py"), {dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    EXPECT_EQ(read.code, 0) << read.output;
    // Both keep their left half; the temporary line is gone.
    EXPECT_EQ(read.output, "0,0 50,50\n0,100 50,50\n") << run.output;
}

TEST_F(ToolsCadhost, ALineSentToTheBackIsWrittenFirst) {
    const std::string dxf = File("order.dxf");
    const CadhostOutcome run =
        runCadhostWith(install, SourceText("draftcmd/tools/testdata/send_back.scr"), {"--save", dxf});
    ASSERT_EQ(run.status, 0) << run.output;
    const PythonCheckRun read = runPythonCheck(SourceFile("draftcmd/tools/testdata/line_order_check.py"), {dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    EXPECT_EQ(read.code, 0) << read.output;
    // The order of the rows is what is tested: the same two rows swapped would mean that the line
    // had not gone to the back.
    EXPECT_EQ(read.output, "20\n0\n") << run.output;
}

// The copy of a screw hole is taken apart and erased again without a selection made on
// pieces already gone (the boundary's members are pieces too, an exploded polyline is gone).
TEST_F(ToolsCadhost, HidingBehindScrewHolesLeavesOnlyTheHolesAndTheLine) {
    const std::string dxf = File("hidden.dxf");
    const CadhostOutcome run =
        runCadhostWith(install, SourceText("draftcmd/tools/testdata/hole_hiding.scr"), {"--save", dxf});
    ASSERT_EQ(run.status, 0) << run.output;
    // The transcript is checked ahead of the DXF, so these three expectations still count where
    // ezdxf is missing and the rest is skipped.
    EXPECT_EQ(run.output.find("*Invalid selection*"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("遮挡: 边界 2, 1 个实体"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("遮挡: 边界 4, 1 个实体"), std::string::npos) << run.output;
    const PythonCheckRun read = runPythonCheck(SourceFile("draftcmd/tools/testdata/entity_kinds_check.py"), {dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    EXPECT_EQ(read.code, 0) << read.output;
    // Two inserts and the line are all that may remain; a piece of an exploded hole copy would add
    // another kind or raise a count.
    EXPECT_EQ(read.output, "INSERT 2\nLINE 1\n") << run.output;
}

}  // namespace
