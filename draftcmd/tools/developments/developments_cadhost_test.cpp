// The development commands in cadhost, loaded from an install copy as the host loads the
// module, their drawings read back by ezdxf.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/install_copy_fixture.h"
#include "db/testing/python_check.h"

namespace {

class DevelopmentsCadhost : public InstallCopyTest {};

TEST_F(DevelopmentsCadhost, CylinderIsAFiftyByOneCircumferenceRectangleWithItsDimensions) {
    const std::string dxf = File("cylinder.dxf");
    const CadhostOutcome run = runCadhostWith(
        install, SourceText("draftcmd/tools/developments/testdata/cylinder_development.scr"), {"--save", dxf});
    ASSERT_EQ(run.status, 0) << run.output;
    const PythonCheckRun read =
        runPythonCheck(SourceFile("draftcmd/tools/developments/testdata/cylinder_development_check.py"), {dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    EXPECT_EQ(read.code, 0) << read.output;
    EXPECT_EQ(read.output,
              "EDGES 4 BOX 50.00 x 314.16 MIDDLE 20.00\n"
              "CENTRE 7.5,20 62.5,20\n"
              "DIMENSIONS HOR 50.00 | VER 314.16\n")
        << run.output;
}

TEST_F(DevelopmentsCadhost, IntersectionLineAtRightAnglesIsSymmetricAboutThePick) {
    // The record-text editor is a LISP stand-in: the gear-table module, whose function
    // would be found first, stays out of this install copy.
    std::filesystem::remove(install / "support" / "cogsheet24.arx");
    const std::string dxf = File("intersection.dxf");
    const CadhostOutcome run = runCadhostWith(
        install, SourceText("draftcmd/tools/developments/testdata/intersection_line.scr"), {"--save", dxf});
    ASSERT_EQ(run.status, 0) << run.output;
    const PythonCheckRun read =
        runPythonCheck(SourceFile("draftcmd/tools/developments/testdata/polyline_vertices_check.py"), {dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    EXPECT_EQ(read.code, 0) << read.output;
    // Ends at -b and +b, the middle at the depth 50 - sqrt(2100) below the top generator.
    EXPECT_EQ(read.output, "-20.00,0.00 -14.14,2.04 0.00,4.17 14.14,2.04 20.00,0.00\n")
        << run.output;
}

}  // namespace
