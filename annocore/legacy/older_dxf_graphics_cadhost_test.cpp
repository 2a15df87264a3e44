// Older symbols opened from DXF with the module loaded: the classes file no DXF fields,
// so each symbol draws and explodes to nothing, but the proxy graphics the file held are
// written back by the next save, unchanged.
#include <gtest/gtest.h>

#include <string>

#include "annocore/frame/annocore_module_fixture.h"
#include "annocore/legacy/legacy_test_support.h"
#include "db/testing/python_check.h"

namespace {

using OlderDxfGraphicsCadhost = InstallCopyTest;

TEST_F(OlderDxfGraphicsCadhost, SymbolsReadFromDxfKeepTheirGraphicsAndExplodeToNothing) {
    for (const char* drawing : {"legacy.dwg", "dorev_balloons.dwg", "dorev_v2_balloons.dwg", "mxbline_v2_rows.dwg",
                                "hanjie_welds.dwg", "hanjie_v2_welds.dwg", "hanjie_v3_welds.dwg",
                                "xingwei_frames.dwg", "jizhun_datums.dwg", "cucao_symbols.dwg"}) {
        SCOPED_TRACE(drawing);
        const std::string first = File("first.dxf"), again = File("again.dxf"), exploded = File("exploded.dxf");
        ASSERT_EQ(runCadhostWith(install, "", {"--open", legacytest::FixtureDrawingPath(drawing), "--save", first})
                      .status,
                  0);
        const CadhostOutcome saved = runCadhostWith(install, "", {"--open", first, "--save", again});
        ASSERT_EQ(saved.status, 0) << saved.output;
        const PythonCheckRun read = runPythonCheck(SourceFile("annocore/legacy/proxy_graphics_check.py"), {first});
        if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
        ASSERT_EQ(read.code, 0) << read.output;
        ASSERT_NE(read.output.find("POLYLINE"), std::string::npos) << read.output;
        const PythonCheckRun readAgain = runPythonCheck(SourceFile("annocore/legacy/proxy_graphics_check.py"), {again});
        EXPECT_EQ(readAgain.output, read.output) << "the graphics written back as read";

        const CadhostOutcome run = runCadhostWith(install, SourceText("annocore/legacy/testdata/explode_from_dxf.scr"),
                                                  {"--open", first, "--save", exploded});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("<read 0>"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("<pieces 0>"), std::string::npos) << run.output;
    }
}

}  // namespace
