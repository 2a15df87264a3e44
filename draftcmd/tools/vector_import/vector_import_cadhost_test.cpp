// C:HDPTX in cadhost on a sample file written by the format's sample script, the drawing
// read back by ezdxf.
#include <gtest/gtest.h>

#include "app/install_copy_fixture.h"
#include "db/testing/python_check.h"

namespace {

class VectorImportCadhost : public InstallCopyTest {};

TEST_F(VectorImportCadhost, SampleFileGivesPenColouredLinesAndOneSolidTriangle) {
    const std::string sample = File("sample.vec"), dxf = File("imported.dxf");
    const PythonCheckRun made =
        runPythonCheck(SourceFile("draftcmd/tools/vector_import/testdata/make_vector_sample.py"), {sample});
    ASSERT_EQ(made.code, 0) << made.output;
    const CadhostOutcome run = runCadhostWith(install, "> " + sample + "\n(C:HDPTX)\n", {"--save", dxf});
    ASSERT_EQ(run.status, 0) << run.output;
    const PythonCheckRun read =
        runPythonCheck(SourceFile("draftcmd/tools/vector_import/testdata/vector_import_check.py"), {dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    EXPECT_EQ(read.code, 0) << read.output;
    // The repeated point draws nothing; the polygon's outline takes the colour the last
    // point list set.
    EXPECT_EQ(read.output,
              "0,0 100,0 1\n"
              "100,0 100,50 1\n"
              "100,50 0,50 3\n"
              "300,0 200,0 3\n"
              "300,100 200,0 3\n"
              "300,100 300,0 3\n"
              "HATCH SOLID solid=1 loops=1 area=5000\n")
        << run.output;
}

}  // namespace
