// The curtain-wall commands in cadhost, loaded from an install copy as the host loads the
// module, their drawings read back by ezdxf and pictured.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/install_copy_fixture.h"
#include "db/testing/python_check.h"

namespace {

class ProjectsCadhost : public InstallCopyTest {};

TEST_F(ProjectsCadhost, FrameGridOfThreeByTwoAndAFilledRegionWithAnOpening) {
    const std::string dxf = File("grid.dxf"), png = File("grid.png");
    const CadhostOutcome run =
        runCadhostWith(install, SourceText("draftcmd/projects/testdata/frame_grid.scr"), {"--save", dxf, "--png", png});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(png), 0u);
    const PythonCheckRun read = runPythonCheck(SourceFile("draftcmd/projects/testdata/frame_grid_check.py"), {dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    EXPECT_EQ(read.code, 0) << read.output;
    // Grid: four columns, the base line and two beams, three spacings and the width, two
    // spacings and the height. Region: border, two horizontal lines of which the one
    // through the opening in two parts, two vertical lines of which one in two parts; its
    // left chain dimensioned.
    EXPECT_EQ(read.output,
              "LINE 0 7\nLINE OTHER1 10\n"
              "DIM 1000 0,0\nDIM 1000 0,1000\nDIM 1000 6000,0\nDIM 1000 6000,1000\n"
              "DIM 1500 0,0\nDIM 1500 1500,0\nDIM 1500 3000,0\nDIM 2000 0,0\nDIM 4500 0,0\nDIM 500 6000,2000\n")
        << run.output;
}

TEST_F(ProjectsCadhost, PanelOutlineOfACellInsetByHalfTheJoint) {
    const std::string dxf = File("panel.dxf"), png = File("panel.png");
    const CadhostOutcome run = runCadhostWith(install, SourceText("draftcmd/projects/testdata/panel_outline.scr"),
                                              {"--save", dxf, "--png", png});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(png), 0u);
    const PythonCheckRun read = runPythonCheck(SourceFile("draftcmd/projects/testdata/polyline_boxes_check.py"), {dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    EXPECT_EQ(read.code, 0) << read.output;
    // The cell's outline and the panel 10 inside it; the construction lines are gone.
    EXPECT_EQ(read.output, "closed 4 1180x580 at 10,10\nclosed 4 1200x600 at 0,0\nLINES 5\n") << run.output;
}

}  // namespace
