// The development commands in cadhost, loaded from an install copy as the host loads the
// module, their drawings read back by ezdxf.
#include <gtest/gtest.h>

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

}  // namespace
