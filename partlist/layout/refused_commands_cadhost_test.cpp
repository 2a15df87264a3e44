// Commands refused for a locked layer, through cadhost on one A3 frame: the drawing saved
// before the command and the one saved after it (the host's own drawing file, which keeps
// the links between balloons and rows) hold the same records, not only the same balloons
// and rows. Each case was found by the generated sequences of frames.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "db/testing/drawing_file_records.h"
#include "partlist/layout/frames_side_by_side_test_support.h"

namespace {

using namespace frames_test;

const std::string kBalloons = "(setq zidur_scale 1.0)\n" + BalloonRow(5, 30, 6, 120, "甲件", "a");
const std::string kLockRows = "(command \"_.-LAYER\" \"_N\" \"明细表\" \"_LO\" \"明细表\" \"\")\n";

// The script with the drawing saved before and after `command`, each step marked.
std::string AroundCommand(const std::string& before, const std::string& command) {
    return before + "(command \"_.SAVEAS\" \"\" \"@/before.dwg\")\n(princ \"\\n<before>\")\n" + command +
           "(princ \"\\n<after>\")\n(command \"_.SAVEAS\" \"\" \"@/after.dwg\")\n";
}

// The command refused, naming the layer, and the drawing as it was. A command refused
// before its prompts leaves their answers unused, which is no failure here.
void ExpectRefusedAndUnchanged(const FramesRun& run, const std::string& layer) {
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);)
        EXPECT_TRUE(line.find("test_script.scr:") == std::string::npos || line.find(": left unused: ") != std::string::npos)
            << line;
    ASSERT_NE(run.output.find("<listed>"), std::string::npos) << run.output;
    const std::string step = transcriptBetween(run.output, "<before>", "<after>");
    EXPECT_NE(step.find("图层\"" + layer + "\"已锁定,序号和明细表未作修改。"), std::string::npos) << step;
    ASSERT_FALSE(drawing_file_records::ReadRecords(run.files.at("before.dwg")).byHandle.empty()) << "a drawing saved";
    EXPECT_EQ(drawing_file_records::ChangedRecords(run.files.at("before.dwg"), run.files.at("after.dwg")),
              std::vector<std::string>());
}

// EXPLODE of a balloon whose row stands on a locked layer drew the balloon as a block for
// its pieces before the erase of the balloon was refused, and left the block behind.
TEST(RefusedCommandsCadhost, ExplodeOfABalloonWithALockedRowLeavesNoBlock) {
    const FramesRun run = RunOnFrames(
        {"A3@0,0"}, AroundCommand(kBalloons + ">> click 260\nZrvVHMXB\n(command \"_.-LAYER\" \"_LO\" \"明细表\" \"\")\n",
                                  "(command \"_.EXPLODE\" a3)\n"),
        {"before.dwg", "after.dwg"}, {}, {"--keep-going"});
    if (run.ezdxfMissing) GTEST_SKIP() << "ezdxf is missing";
    ExpectRefusedAndUnchanged(run, "明细表");
}

// A balloon placed while the rows' layer was locked was drawn on the balloons' layer, made
// for it, and taken back when the placement refused: the layer stayed.
TEST(RefusedCommandsCadhost, APlacementWhileTheRowsLayerIsLockedMakesNoLayer) {
    const FramesRun run = RunOnFrames(
        {"A3@0,0"}, AroundCommand(kBalloons + kLockRows, "> \"\" 80,180 80,210 \"\"\n(C:ZrvVHXH1)\n"),
        {"before.dwg", "after.dwg"}, {}, {"--keep-going"});
    if (run.ezdxfMissing) GTEST_SKIP() << "ezdxf is missing";
    ExpectRefusedAndUnchanged(run, "明细表");
}

}  // namespace
