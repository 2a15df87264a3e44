// One U takes back one gear or sprocket drawn from its dialogs, the outlines, the block
// made of them and its values (undo_step_cases.h); each kind with structure values that
// fit the default tooth data of its main dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/undo_step_cases.h"
#include "draftcmd/frame/undo_step_drawings.h"

namespace {

class DraftGearUndoSteps : public UndoStepCaseTest {};

// Dialog actions that set the tiles to the values, in order.
std::string Tiles(const std::vector<std::pair<std::string, std::string>>& values) {
    std::string text;
    // Each pair becomes one script line, so {"D", "30"} gives ">> set D 30"; a vector of pairs
    // keeps the order in which the caller lists the tiles.
    for (const auto& [key, value] : values) text += ">> set " + key + " " + value + "\n";
    return text;
}

// The structure dialog's numbered edit boxes.
std::string StructureBoxes(const std::vector<std::string>& values) {
    std::vector<std::pair<std::string, std::string>> boxes;
    // Box numbers start at 1 and follow the position in the list: for {"30", "1", "3.3", "8"}
    // edit_box1 gets 30 and edit_box4 gets 8, so a value inserted in the middle shifts the later
    // ones to other boxes.
    for (size_t i = 0; i < values.size(); ++i) boxes.emplace_back("edit_box" + std::to_string(i + 1), values[i]);
    // This accept ends the structure dialog; the callers append another one for the main dialog it
    // was opened from.
    return ">> click structure\n" + Tiles(boxes) + ">> accept\n";
}

const std::string kScale = Lines({}) + "(setvar \"DIMTXT\" 2.5)\n";

// The dialog actions and the answer line stand before the LISP line that uses them, so the call
// has to come last in the script.
UndoStepCase Gear(const std::string& function, const std::string& dialogs, const std::string& answers) {
    return {"(" + function + " ...)", dialogs + "> " + answers + "\n(" + function + " \"gear\" 1 2 3)\n", kScale};
}

TEST_F(DraftGearUndoSteps, SpurGears) {
    // The tooth case is written out because its call ends in 1, not 3, and it has no structure
    // dialog.
    Expect({{"(qdngear_tooth ...)", ">> set select_Mn 6\n>> accept\n> 0,0 0\n(qdngear_tooth \"gear\" 1 2 1)\n", kScale},
            Gear("qdngear3", StructureBoxes({"30", "50", "40", "1", "1.5", "2"}) + ">> accept\n",
                 "100,100 \"\" \"\" 0"),
            Gear("qdngear5", StructureBoxes({"30", "50", "8", "50", "10", "1", "1.5", "2"}) + ">> accept\n",
                 "100,100 \"\" \"\" 0"),
            Gear("qdngear6",
                 StructureBoxes({"20", "35", "52", "70", "40", "10", "4", "8", "1", "1.5", "1.5", "2", "2.8", "6"}) +
                     ">> accept\n",
                 "100,100 \"\" \"\" 0"),
            Gear("qdngear7", StructureBoxes({"30", "1", "3.3", "8"}) + ">> accept\n", "100,100 \"\" \"\" 0")});
}

const std::string kSprocketChain = ">> set m 15.875\n>> set z 20\n>> set dr 10.16\n>> set h1 15.09\n>> accept\n";

// Unlike the gears, the structure values are accepted first and the chain values follow in a
// dialog of their own, so kSprocketChain has to come after the structure text.
UndoStepCase Sprocket(const std::string& function, const std::string& structure) {
    return {"(" + function + " ...)", structure + ">> accept\n" + kSprocketChain +
                                          "> 100,0 \"\" \"\" \"\" \"\" 0\n(" + function + " \"chain\" 1 2 3)\n",
            kScale};
}

TEST_F(DraftGearUndoSteps, Sprockets) {
    // Some tile keys differ by case alone: D1 gets 50 here while d1 gets 1.
    const std::string screwHub = Tiles({{"D", "30"}, {"D1", "50"}, {"D2", "60"}, {"L", "40"}, {"L1", "10"},
                                        {"d1", "1"}, {"d2", "1.5"}, {"r1", "2"}, {"t1", "3.3"}, {"b", "8"}});
    Expect({{"(qdnsprocket_tooth ...)", ">> click main_detail\n>> accept\n> 0,0 5\n(qdnsprocket_tooth \"chain\" 1 2 1)\n",
             kScale},
            Sprocket("qdnsprocket4", screwHub), Sprocket("qdnsprocket5", screwHub),
            Sprocket("qdnsprocket6", Tiles({{"D0", "20"}, {"D", "30"}, {"D1", "45"}, {"D2", "70"}, {"L", "40"},
                                            {"C", "10"}, {"d0", "8"}, {"d1", "1"}, {"d2", "1.5"}, {"d3", "1"},
                                            {"r1", "2"}, {"t1", "3.3"}, {"b", "8"}, {"N", "4"}}))});
}

}  // namespace
