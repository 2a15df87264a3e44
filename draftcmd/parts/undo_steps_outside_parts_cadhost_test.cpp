// One U takes back one part drawn by the outside part library's commands or the channel
// steel, typed or as a LISP line (undo_step_cases.h). The library and its drawing plug-in
// are the tests' stand-ins; each part's drawing function is a LISP stand-in that draws a
// line, so what the command and the drawing do is one step.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/undo_step_cases.h"
#include "draftcmd/frame/undo_step_drawings.h"

namespace {

class DraftOutsidePartUndoSteps : public UndoStepCaseTest {};

TEST_F(DraftOutsidePartUndoSteps, ChannelAndISteel) {
    Expect({{"(qdn_channel_steel ...) section",
             ">> pick list_box 4\n>> set a 28\n>> set a1 30\n>> set d1 11\n>> accept\n> 0,0 \"\" \"\" 0\n"
             "(qdn_channel_steel 0 \"29\" 1 1 \"0\" 7 7 7)\n",
             EmptiedDrawing()},
            {"(qdn_channel_steel ...) main view",
             ">> pick list_box 4\n>> set length 300\n>> accept\n> 100,0 0\n(qdn_channel_steel 0 \"1\" 1 1 \"0\" 7 7 7)\n"},
            {"(qdn_channel_steel ...) I-steel",
             ">> pick list_box 6\n>> accept\n> 500,0 \"\" \"\" 0\n(qdn_channel_steel 1 \"7\" 1 1 \"0\" 7 7 7)\n"}});
}

// Each command with the drawing function it calls.
const std::vector<std::pair<std::string, std::string>> kOutsideParts = {
    {"ZrvJlsj", "ZRV_RatchetWheel"},
    {"ZrvClsj", "ZRV_SlotWheel"},
    {"ZrvLsth", "ZRV_ExtSpring"},
    {"ZrvYsth", "ZRV_ComSpring"},
    {"ZrvVDLC", "ZRV_VBeltWheelGroove"},
    {"ZrvSXV2", "ZRV_VBeltWheel1"},
    {"ZrvSXV1", "ZRV_VBeltWheel_VH"},
    {"ZrvVXDL", "ZRV_VBeltWheel"},
    {"ZrvTBDL", "ZRV_SynchroBeltWheel"},
    {"ZrvTBDL1", "ZRV_SynchroBeltWheel_Straight_MS"},
    {"ZrvTBDL2", "ZRV_SynchroBeltWheel_StraightRing"},
    {"ZrvTBDL3", "ZRV_SynchroBeltArcWheel"},
    {"ZrvJZCL", "ZRV_BevelGear"},
    {"ZrvDZCL", "ZRV_BevelGear_SingleStep"},
    {"ZrvSZCL", "ZRV_BevelGear_DoubleStep"},
    {"ZrvFZCL", "ZRV_BevelGear_Board"},
    {"ZrvJBYHCL", "ZRV_ARC_Gear_Teeth"},
    {"ZrvSXYHCL", "ZRV_ARC_Gear_Solid"},
    {"ZrvFBYHCL", "ZRV_Arc_Gear_Board"},
    {"ZrvJBCL", "ZRV_Gear_Teeth"},
    {"ZrvSXCL", "ZRV_Gear_Solid"},
    {"ZrvFBCL", "ZRV_Gear_Board"},
    {"ZrvJBWL", "ZRV_WormWheelTeeth"},
    {"ZrvSXWL", "ZRV_WormWheel"},
    {"ZrvJBLL", "ZRV_ChainWheelTeeth"},
    {"ZrvDCLL", "ZRV_ChainWheel_SingleStep"},
    {"ZrvSCLL", "ZRV_ChainWheel_DoubleStep"},
    {"ZrvJBLL1", "ZRV_ChainWheelTeeth_Mult"},
    {"ZrvDCLL1", "ZRV_ChainWheel_SingleStep"},
    {"ZrvLLCK", "ZRV_ChainWheel_Contour"},
    {"ZrvNLJ", "ZRV_Chain_Inner"},
    {"ZrvWLJ", "ZRV_Chain_Outer"},
};

class OutsidePartRuns : public DraftOutsidePartUndoSteps, public ::testing::WithParamInterface<int> {};

// The commands in two runs side by side.
TEST_P(OutsidePartRuns, EachTakenBackByOneU) {
    for (const char* name : {"VelmoraWin.dll"})
        std::filesystem::copy_file(SHAFT_OUTSIDE_STAND_IN, install / "support" / name,
                                   std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(OUTSIDE_PLUGIN_STAND_IN, install / "support" / "VelmoraCAD24.arx",
                               std::filesystem::copy_options::overwrite_existing);
    std::vector<UndoStepCase> cases;
    const size_t half = kOutsideParts.size() / 2, first = GetParam() * half;
    for (size_t i = first; i < first + half; ++i) {
        const auto& [command, drawing] = kOutsideParts[i];
        cases = cases + TypedAndAsLispLine(command, "",
                                           "(defun " + drawing + " () (entmake '((0 . \"LINE\") (10 0.0 0.0 0.0)"
                                                                 " (11 10.0 10.0 0.0))))\n");
    }
    cases.front().setup = EmptiedDrawing() + cases.front().setup;
    Expect(cases);
}

INSTANTIATE_TEST_SUITE_P(Parts, OutsidePartRuns, ::testing::Range(0, 2));

}  // namespace
