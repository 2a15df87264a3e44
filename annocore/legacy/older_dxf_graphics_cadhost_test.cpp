// Older symbols opened from DXF with the module loaded: the classes file no DXF fields,
// so each symbol draws and explodes to nothing, but the proxy graphics the file held are
// written back by the next save, unchanged, and go with the symbol through copies, moves
// and undo.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "annocore/frame/annocore_module_fixture.h"
#include "annocore/legacy/legacy_test_support.h"
#include "db/testing/python_check.h"

namespace {

// The lines of a text, sorted.
std::vector<std::string> SortedLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

using OlderDxfGraphicsCadhost = InstallCopyTest;

// One run per drawing of older symbols, side by side.
class OlderDxfGraphicsOfEachDrawing : public InstallCopyTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(OlderDxfGraphicsOfEachDrawing, SymbolsReadFromDxfKeepTheirGraphicsAndExplodeToNothing) {
    const char* drawing = GetParam();
    const std::string first = File("first.dxf"), again = File("again.dxf"), exploded = File("exploded.dxf");
    const std::string fixture = legacytest::FixtureDrawingPath(drawing);
    ASSERT_EQ(runCadhostWith(install, "", {"--open", fixture, "--save", first}).status, 0);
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

    // Copied onto themselves, then moved with the move taken back: each copy carries
    // its source's graphics, and the undo puts every graphic back.
    const std::string copied = File("copied.dxf");
    const CadhostOutcome copy = runCadhostWith(install, SourceText("annocore/legacy/testdata/copy_from_dxf.scr"),
                                               {"--open", first, "--save", copied});
    ASSERT_EQ(copy.status, 0) << copy.output;
    EXPECT_EQ(SortedLines(runPythonCheck(SourceFile("annocore/legacy/proxy_graphics_check.py"), {copied}).output),
              SortedLines(read.output + read.output));
}

INSTANTIATE_TEST_SUITE_P(Drawings, OlderDxfGraphicsOfEachDrawing,
                         ::testing::Values("legacy.dwg", "dorev_balloons.dwg", "dorev_v2_balloons.dwg",
                                           "mxbline_v2_rows.dwg", "hanjie_welds.dwg", "hanjie_v2_welds.dwg",
                                           "hanjie_v3_welds.dwg", "xingwei_frames.dwg", "jizhun_datums.dwg",
                                           "cucao_symbols.dwg"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             name = name.substr(0, name.find('.'));
                             name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
                             return name;
                         });

// An older symbol read from a drawing file and given another layer through its entity
// list is no symbol read from DXF: it keeps its values and draws as before.
TEST_F(OlderDxfGraphicsCadhost, AnEntityListChangeKeepsTheSymbolsValues) {
    for (const char* drawing : {"legacy.dwg", "hanjie_welds.dwg", "hanjie_v3_welds.dwg", "xingwei_frames.dwg"}) {
        SCOPED_TRACE(drawing);
        const std::string before = File("before.png"), after = File("after.png");
        ASSERT_EQ(runCadhostWith(install, "", {"--open", legacytest::FixtureDrawingPath(drawing), "--png", before})
                      .status,
                  0);
        const CadhostOutcome run = runCadhostWith(install, SourceText("annocore/legacy/testdata/entmod_layers.scr"),
                                                  {"--open", legacytest::FixtureDrawingPath(drawing), "--png", after});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("<moved to layer 0>"), std::string::npos) << run.output;
        ASSERT_NO_FATAL_FAILURE(legacytest::ExpectInkKept(before, after, std::string(drawing) + ": "));
    }
}

}  // namespace
