// The steel parts in cadhost, loaded from an install copy as the host loads the module:
// the weight update called from LISP as the parts list calls it, an angle placed through
// its dialog and taken into a parts list by the parts-list module's standard-part pick,
// and channel and I-steel sections and views drawn and rendered.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/install_copy_fixture.h"
#include "win/code_pages.h"

namespace {

class SteelCadhost : public InstallCopyTest {};

// The printed line of the script that begins with the label.
std::string PrintedLine(const std::string& output, const std::string& label) {
    // The label is matched with ")(" before it and a space after it, so only the head of a printed
    // list counts and "a6" does not find "a63". A missing label returns an empty text, which makes
    // the caller's search for its items fail.
    const size_t at = output.find(")(" + label + " ");
    if (at == std::string::npos) return "";
    const size_t end = output.find('\n', at);
    // Skipping the two characters of ")(" lets the result start at the label; the length gives
    // those two back, so the text stops just before the line break.
    return output.substr(at + 2, end == std::string::npos ? std::string::npos : end - at - 2);
}

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The weight must fit the length in the name: 6.8652 for 1200 is 5.721 for each 1000. The script's
// own "a63" and "a40" lines are compared, so both angles are checked from one run.
TEST_F(SteelCadhost, AngleMainViewsGetTheirWeightOnceAfterTwoRuns) {
    const CadhostOutcome run = runCadhostWith(install, SourceText("draftcmd/parts/steel/testdata/steel_weight.scr"));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("(first nil)"), std::string::npos) << run.output;
    const std::string a63 = PrintedLine(run.output, "a63");
    EXPECT_NE(a63.find("(-3 (NUTGB (1070 . 1000) (1000 . 热轧等边角钢 63×63×6—1200) (1000 . GB/T 9787-1988) "
                       "(1000 . 6.8652) (1000 . 6.8652) (1000 . 1) (1000 . 1)"),
              std::string::npos)
        << run.output;
    // The search above would also succeed on a list holding the data twice; the count is what
    // shows that a second run replaced the first run's items.
    EXPECT_EQ(Occurrences(a63, "NUTGB"), 1u) << a63;
    const std::string a40 = PrintedLine(run.output, "a40");
    EXPECT_NE(a40.find("(1000 . 热轧等边角钢 40×40×4—1500) (1000 . GB/T 9787-1988) (1000 . 3) (1000 . 3)"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(Occurrences(a40, "NUTGB"), 1u) << a40;
}

TEST_F(SteelCadhost, AnAngleChosenInTheDialogIsOnePartWeighedFromItsRow) {
    const CadhostOutcome run = runCadhostWith(install, SourceText("draftcmd/parts/steel/testdata/angle_steel.scr"));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("(parts 1)"), std::string::npos) << run.output;
    // An anonymous block's name begins with *U, so this shows that the angle ended as a block
    // reference and not as loose lines.
    EXPECT_NE(PrintedLine(run.output, "kind").find("(2 . *U"), std::string::npos) << run.output;
    EXPECT_NE(PrintedLine(run.output, "kind").find("(-3 (qdn_part_id (1000 . angle_steel_main)))"), std::string::npos)
        << run.output;
    EXPECT_NE(PrintedLine(run.output, "weight").find("(1000 . 热轧等边角钢 63×63×6—1200) (1000 . GB/T 9787-1988) "
                                                     "(1000 . 6.8652) (1000 . 6.8652)"),
              std::string::npos)
        << run.output;
}

TEST_F(SteelCadhost, ThePartsListsStandardPartPickTakesTheAnglesNameCodeAndWeight) {
    std::string script = SourceText("draftcmd/parts/steel/testdata/steel_parts_list.scr");
    const std::string folder = "@FOLDER@";
    // The script needs the real folder of this install copy for its export. Only the first marker
    // is replaced, and a script without one makes replace throw std::out_of_range, which fails the
    // test before the host starts.
    script.replace(script.find(folder), folder.size(), install.string());
    const CadhostOutcome run = runCadhostWith(install, script);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("<list exported>"), std::string::npos) << run.output;
    std::ifstream file(install / "angle.mxb", std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    // The list is written in the ANSI code page while the expected text is UTF-8, so the bytes are
    // converted before comparing. If the file could not be opened the text is empty and the
    // expectation below fails.
    const std::string list = winWideToUtf8(winAnsiToWide(bytes.str()));
    // Number, code, name, quantity, material, unit weight, total, remark.
    EXPECT_NE(list.find("\tGB/T 9787-1988\t热轧等边角钢 63×63×6—1200\t1\t\t6.8652\t"), std::string::npos)
        << list << run.output;
}

TEST_F(SteelCadhost, ChannelAndIsteelSectionsAndAMainViewAreThreePartsAndRender) {
    const std::filesystem::path png = install / "channel.png";
    const CadhostOutcome run = runCadhostWith(install, SourceText("draftcmd/parts/steel/testdata/channel_steel.scr"),
                                              {"--png", png.string()});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("(parts 3)"), std::string::npos) << run.output;
    const std::string kinds = PrintedLine(run.output, "kinds");
    // The closing parentheses belong to the searched text, so a longer kind that merely begins
    // with the same words does not pass. The order of the three parts is left open.
    for (const char* kind : {"channel_steel_side", "channel_steel_main", "I_steel_side"})
        EXPECT_NE(kinds.find(std::string("(-3 (qdn_part_id (1000 . ") + kind + ")))"), std::string::npos)
            << kind << "\n" << run.output;
    EXPECT_NE(run.output.find("(loose none)"), std::string::npos) << run.output;
    // Only the picture's existence is checked, not what it shows.
    EXPECT_TRUE(std::filesystem::exists(png)) << run.output;
}

}  // namespace
