// ZRV_WLWG in cadhost, loaded from an install copy: three result rows taken into the grid,
// OK and a click place the table, read back by ezdxf (a picture of the dialog in
// build/cogsheet_pictures); trev.cfg holds section Worm in its order; the activation save
// keeps the inputs and rows through Cancel, and the next run starts from them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/install_copy_fixture.h"
#include "cogsheet/controls/cogsheet_test_paths.h"
#include "db/testing/python_check.h"
#include "win/code_pages.h"

namespace {

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

class WormTableCadhost : public InstallCopyTest {
protected:
    PythonCheckRun Run(const std::string& scriptFile, std::string* output = nullptr) {
        const std::string dxf = File("table.dxf");
        const std::string script = Replaced(SourceText(scriptFile), "@FOLDER@", PictureFolder().string());
        const CadhostOutcome outcome = runCadhostWith(install, script, {"--save", dxf});
        EXPECT_EQ(outcome.status, 0) << outcome.output;
        if (output) *output = outcome.output;
        return runPythonCheck(SourceFile("cogsheet/tables/testdata/worm_table_check.py"), {dxf});
    }
    // "key=value" lines of section Worm of the copy's trev.cfg (ANSI text), in file order.
    std::vector<std::string> Section() const {
        std::ifstream in(install / "UserDef" / "UserData" / "trev.cfg");
        std::vector<std::string> lines;
        bool inside = false;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty() && line[0] == '[') inside = line == "[Worm]";
            else if (inside && line.find('=') != std::string::npos) lines.push_back(winWideToUtf8(winAnsiToWide(line)));
        }
        return lines;
    }
    static std::string Key(const std::string& line) { return line.substr(0, line.find('=')); }
};

TEST_F(WormTableCadhost, ThreeChosenRowsMakeTheTable) {
    const PythonCheckRun read = Run("cogsheet/tables/testdata/worm_table.scr");
    std::vector<std::string> keys;
    for (const std::string& line : Section()) keys.push_back(Key(line));
    const std::vector<std::string> expected = {
        "TableColor", "TxtColor", "W1", "W2", "W3", "OffSet", "TxtH1", "TxtH2", "TxtH3",  // the shipped layout first
        "DriveType", "Ms", "d1", "Z1", "Z2", "Bwxs", "Cdgxs", "Dxxs", "B", "Xsw", "GridRowCount", "Param1", "Param2",
        "Param3"};
    EXPECT_EQ(keys, expected);
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    EXPECT_EQ(read.code, 0) << read.output;
    // The shipped layout: widths 45, 20, 45, rows 7 high; the top-right corner at the click.
    EXPECT_EQ(read.output,
              "HORIZONTAL 4 VERTICAL 4 X -10..100 Y 29..50\n"
              "ROW 模数 | m | 4\n"
              "ROW 蜗杆分度圆直径 | d1 | 40\n"
              "ROW 蜗轮齿数 | Z2 | 40\n");
}

TEST_F(WormTableCadhost, CancelAfterTheActivationSaveKeepsTheInputsForTheNextRun) {
    std::string output;
    const PythonCheckRun read = Run("cogsheet/tables/testdata/worm_table_cancel.scr", &output);
    const std::vector<std::string> section = Section();
    for (const char* line : {"Z2=88", "GridRowCount=1", "Param1=蜗轮齿数,Z2,88"})
        EXPECT_NE(std::find(section.begin(), section.end(), line), section.end()) << line;
    EXPECT_NE(output.find("show 1230: \"88\""), std::string::npos) << output;
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    EXPECT_NE(read.output.find("ROW 蜗轮齿数 | Z2 | 88\n"), std::string::npos) << read.output;
}

}  // namespace
