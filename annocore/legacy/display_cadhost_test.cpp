// Older symbols, balloons and rows compute their layout as they are displayed, and a
// transform works from that layout: through cadhost, a drawing opened is displayed and
// each command's changes are displayed when it ends, so moving by nothing (or moving and
// undoing the move) leaves the picture as it was.
#include <gtest/gtest.h>

#include <string>

#include "annocore/frame/annocore_module_fixture.h"
#include "annocore/legacy/legacy_test_support.h"

namespace {

using OlderSymbolsDisplay = InstallCopyTest;

TEST_F(OlderSymbolsDisplay, MovingByNothingLeavesThePictureAsItWas) {
    const char* move = "(command \"_.MOVE\" (ssget \"X\") \"\" \"0,0\" \"0,0\")\n";
    for (const char* name : {"welds.dwg", "mxbline_rows.dwg", "mxbline_v2_rows.dwg", "dorev_balloons.dwg",
                             "dorev_v2_balloons.dwg", "jizhun_datums.dwg", "xingwei_frames.dwg", "cucao_symbols.dwg"}) {
        const std::string drawing = legacytest::FixtureDrawingPath(name);
        const std::string before = File("before.png"), after = File("after.png");
        ASSERT_EQ(runCadhostWith(install, "", {"--open", drawing, "--png", before}).status, 0) << name;
        for (const std::string& script : {std::string(move), std::string(move) + "U\n"}) {
            const CadhostOutcome run = runCadhostWith(install, script, {"--open", drawing, "--png", after});
            ASSERT_EQ(run.status, 0) << name << "\n" << run.output;
            EXPECT_TRUE(FileBytes(before) == FileBytes(after)) << name << " after " << script;
        }
    }
}

}  // namespace
