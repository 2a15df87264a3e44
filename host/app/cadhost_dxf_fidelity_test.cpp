// DXF files written by another program come back the same from cadhost: a drawing made
// by ezdxf (true colours, rotated multiline text, dimensions with their arrow blocks, a
// spline by fit points, block attributes, extended data, a paper-space layout with a
// viewport, header variables) is opened and saved by cadhost, directly or through the
// stand-in's own drawing file, and ezdxf compares the result entity by entity and audits
// it (no errors, no fixes).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/cadhost_capture.h"
#include "db/testing/python_check.h"
#include "win/test_folder.h"

namespace {

int cadhost(const std::vector<std::string>& args) { return runCadhost(args).status; }

TEST(CadhostDxfFidelity, DrawingsOfAnotherProgramComeBackTheSame) {
    const std::string script = std::string(std::getenv("SUITE_SOURCE_DIR")) + "/host/db/files/dxf_fidelity_check.py";
    TestFolder folder;
    for (const std::string version : {"R2000", "R2010", "R2018"}) {
        for (bool throughDrawingFile : {false, true}) {
            SCOPED_TRACE(version + (throughDrawingFile ? " through a drawing file" : ""));
            const std::string in = folder.native() + "/in.dxf", out = folder.native() + "/out.dxf";
            const PythonCheckRun made = runPythonCheck(script, {"make", in, version});
            if (made.ezdxfMissing()) GTEST_SKIP() << made.output;
            ASSERT_EQ(made.code, 0) << made.output;
            if (throughDrawingFile) {
                const std::string middle = folder.native() + "/middle.dwg";
                ASSERT_EQ(cadhost({"--open", in, "--save", middle}), 0);
                ASSERT_EQ(cadhost({"--open", middle, "--save", out}), 0);
            } else {
                ASSERT_EQ(cadhost({"--open", in, "--save", out}), 0);
            }
            const PythonCheckRun compared = runPythonCheck(script, {"compare", in, out});
            EXPECT_EQ(compared.code, 0) << compared.output;
        }
    }
}

// Small files as other programs write them (host/db/files/foreign): every entity comes back
// with its content, in a file ezdxf reads without complaint.
TEST(CadhostDxfFidelity, FilesOfOtherWritersComeBackWhole) {
    const std::string source = std::getenv("SUITE_SOURCE_DIR");
    const std::string script = source + "/host/db/files/dxf_fidelity_check.py";
    TestFolder folder;
    for (const char* name : {"hatch-written-by-dxflib.dxf", "texts-with-unicode-escapes-ac1015.dxf"}) {
        SCOPED_TRACE(name);
        const std::string in = source + "/host/db/files/foreign/" + name, out = folder.native() + "/out.dxf";
        const CadhostRun run = runCadhost({"--open", in, "--save", out});
        ASSERT_EQ(run.status, 0) << run.output << run.errors;
        EXPECT_EQ((run.output + run.errors).find("could not be read"), std::string::npos) << run.output << run.errors;
        const PythonCheckRun compared = runPythonCheck(script, {"compare", in, out});
        if (compared.ezdxfMissing()) GTEST_SKIP() << compared.output;
        EXPECT_EQ(compared.code, 0) << compared.output;
    }
}

}  // namespace
