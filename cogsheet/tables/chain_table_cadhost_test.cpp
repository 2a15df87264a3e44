// ZRVLLCSB in cadhost, loaded from an install copy: chain 08A and 25 teeth chosen in dialog
// 237, OK, and the table placed by a click, read back by ezdxf (a picture of the dialog in
// build/cogsheet_pictures); every length doubles at the drawing scale 2; trev.cfg holds the
// table's keys in order.
#include <gtest/gtest.h>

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

}  // namespace
