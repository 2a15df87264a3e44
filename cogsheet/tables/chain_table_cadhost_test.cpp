// ZRVLLCSB in cadhost, loaded from an install copy: chain 08A and 25 teeth chosen in dialog
// 237, OK, and the table placed by a click, read back by ezdxf (a picture of the dialog in
// build/cogsheet_pictures); every length doubles at the drawing scale 2; trev.cfg holds the
// table's keys in order; the recomputation field by field, with and without data.dat, and
// Cancel saving nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/install_copy_fixture.h"
#include "cogsheet/controls/cogsheet_test_paths.h"
#include "db/testing/python_check.h"

namespace {

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

class ChainTableCadhost : public InstallCopyTest {
protected:
    PythonCheckRun run(int scale) {
        const std::string dxf = File("table.dxf");
        const std::string script = "(setq zidur_scale " + std::to_string(scale) + ")\n" +
                                   Replaced(SourceText("cogsheet/tables/testdata/chain_table.scr"), "@FOLDER@",
                                            PictureFolder().string());
        const CadhostOutcome outcome = runCadhostWith(install, script, {"--save", dxf});
        EXPECT_EQ(outcome.status, 0) << outcome.output;
        return runPythonCheck(SourceFile("cogsheet/tables/testdata/chain_table_check.py"),
                              {dxf, std::to_string(90 * scale)});
    }
    // The keys of section ChainParamTable of the copy's trev.cfg, in file order.
    std::vector<std::string> SectionKeys() const {
        std::ifstream in(install / "UserDef" / "UserData" / "trev.cfg");
        std::vector<std::string> keys;
        bool inside = false;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty() && line[0] == '[') inside = line == "[ChainParamTable]";
            else if (const size_t eq = line.find('='); inside && eq != std::string::npos) keys.push_back(line.substr(0, eq));
        }
        return keys;
    }
};

TEST_F(ChainTableCadhost, ChainTypeAndToothCountGiveTheTable) {
    const PythonCheckRun read = run(1);
    const std::vector<std::string> expected = {
        "Cs",    "XhSel",   "P",          "d1",       "Mr",    "Mr_Up", "Mr_Down", "Dr",      "Dr_Up",   "Dr_Down", "TableColor",
        "TxtColor", "TxtH1", "TxtH2",    "TxtH3",    "OffSet", "W1",   "W2",      "W3",      "Align_1", "Align_2", "Align_3"};
    EXPECT_EQ(SectionKeys(), expected);
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    EXPECT_EQ(read.code, 0) << read.output;
    // 08A: P 12.7, d1 7.92; 25 teeth give MR 109.05 with the smallest class's deviation.
    EXPECT_EQ(read.output,
              "HORIZONTAL 7 of 7 VERTICAL 4\n"
              "MTEXT \\A1;109.05{\\H0.6x;\\S 0^-0.25;} height 2.5\n"
              "MTEXT \\A1;7.92{\\H0.6x;\\S+0.01^ 0;} height 2.5\n"
              "CAPTION 按GB/T1243-2006制造 factor 1 height 2.5\n");
}

TEST_F(ChainTableCadhost, EveryLengthDoublesAtDrawingScaleTwo) {
    const PythonCheckRun read = run(2);
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    EXPECT_NE(read.output.find("HORIZONTAL 7 of 7 VERTICAL 4\n"), std::string::npos) << read.output;
    EXPECT_NE(read.output.find("CAPTION 按GB/T1243-2006制造 factor 1 height 5\n"), std::string::npos) << read.output;
}

TEST_F(ChainTableCadhost, FieldsFollowTheInputsAndCancelSavesNothing) {
    const std::string script = SourceText("cogsheet/tables/testdata/chain_table_inputs.scr");
    const CadhostOutcome outcome = runCadhostWith(install, script, {});
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    const std::vector<std::string> shown = {
        // 08A looked up; typing the pitch and diameter recomputes at once (26 teeth: d + d1).
        "show 5073: \"12.7\"", "show 5346: \"7.92\"", "show 253: \"113.282\"", "show 255: \"-0.25\"",
        "show 256: \"7.92\"",
        // A tooth count that is not a number leaves MR and its deviation empty.
        "show 253: \"\"", "show 255: \"\"",
        // Closing the list looks 08B up and recomputes over the typed deviation.
        "show 5346: \"8.51\"", "show 255: \"-0.25\""};
    size_t at = 0;
    for (const std::string& line : shown) {
        at = outcome.output.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << outcome.output;
        at += line.size();
    }
    EXPECT_TRUE(SectionKeys().empty()) << "Cancel saves nothing";
}

TEST_F(ChainTableCadhost, WithoutTheDataFileTheChainTypeLeavesPitchAndDiameter) {
    std::filesystem::remove(install / "base" / "2008" / "UsefulPart" / "cogsheet" / "ChainTable" / "data.dat");
    const CadhostOutcome outcome = runCadhostWith(install, SourceText("cogsheet/tables/testdata/chain_table_inputs.scr"), {});
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_NE(outcome.output.find("show 5073: \"0\""), std::string::npos) << outcome.output;
    // The typed values stay through the second choice; the recomputation still runs.
    EXPECT_NE(outcome.output.find("show 5346: \"7.92\"\n[Dialog] show 255: \"-0.25\""), std::string::npos) << outcome.output;
}

}  // namespace
