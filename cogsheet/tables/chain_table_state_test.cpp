// Section "ChainParamTable" of trev.cfg: read from no file, written in its key order and
// read back, and the value texts OK prepares for the table.
#include "cogsheet/tables/chain_table_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cogsheet/controls/cogsheet_test_paths.h"
#include "win/file_system.h"

namespace {

// Each test works in a folder named after itself, so a trev.cfg written by one test is not read by
// another.
class ChainSettings : public ::testing::Test {
protected:
    void SetUp() override {
        folder = PictureFolder() / "chain_settings" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Leftovers of an earlier run are removed, because one test relies on the file not
        // existing.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        file = winPathFromNative((folder / "trev.cfg").string()).c_str();
        // The layout is a global that outlives a test, so it is reset here.
        g_chainLayout = TableLayout();
    }
    // Returns the key names in file order. Lines without an equals sign, such as the section
    // header, are passed over.
    std::vector<std::string> keys() const {
        std::vector<std::string> found;
        std::ifstream in(folder / "trev.cfg");
        for (std::string line; std::getline(in, line);)
            if (const size_t eq = line.find('='); eq != std::string::npos) found.push_back(line.substr(0, eq));
        return found;
    }
    std::filesystem::path folder;
    CString file;
};

// The inputs and the layout start with values that differ from the defaults, so the test tells a
// field that was reset from one that was left alone: w1 goes from 99 to 30, while the colours stay
// 3 and 5.
TEST_F(ChainSettings, NoFileGivesDefaultsAndKeepsTheColours) {
    g_chainLayout.tableColor = 3;
    g_chainLayout.txtColor = 5;
    g_chainLayout.w1 = 99;
    ChainTableInputs in;
    in.cs = L"stale";
    in.p = 7;
    LoadChainSettings(file, in);
    EXPECT_TRUE(in.cs.IsEmpty());
    EXPECT_EQ(in.xhSel, 0);
    EXPECT_EQ(in.p, 0);
    const TableLayout& l = g_chainLayout;
    EXPECT_EQ(l.tableColor, 3);
    EXPECT_EQ(l.txtColor, 5);
    EXPECT_EQ(l.w1, 30);
    EXPECT_EQ(l.w3, 30);
    EXPECT_EQ(l.offSet, 5);
    EXPECT_EQ(l.txtH2, 2.5);
    EXPECT_EQ(l.align3, 0);
}

TEST_F(ChainSettings, WrittenInOrderAndReadBack) {
    ChainTableInputs in;
    in.cs = L"25";
    in.xhSel = 2;
    in.p = 12.7;
    in.d1 = 7.92;
    in.mr = 109.05;
    in.mrUp = L"0";
    in.mrDown = L"-0.25";
    in.dr = 7.92;
    in.drUp = L"+0.01";
    in.drDown = L"0";
    g_chainLayout.tableColor = 1;
    g_chainLayout.txtColor = 2;
    // 44 and 2 differ from the defaults 30 and 0 that loading sets first, so finding them again
    // proves they were read from the file.
    g_chainLayout.w2 = 44;
    g_chainLayout.align2 = 2;
    SaveChainSettings(file, in);
    const std::vector<std::string> expected = {
        "Cs",     "XhSel", "P",     "d1",    "Mr",      "Mr_Up",   "Mr_Down", "Dr",
        "Dr_Up",  "Dr_Down", "TableColor", "TxtColor", "TxtH1", "TxtH2", "TxtH3", "OffSet",
        "W1",     "W2",    "W3",    "Align_1", "Align_2", "Align_3"};
    // Comparing the whole list catches a missing, additional or misplaced key at once.
    EXPECT_EQ(keys(), expected);

    // Without this reset the layout checks below would pass on the values still in memory.
    g_chainLayout = TableLayout();
    ChainTableInputs back;
    LoadChainSettings(file, back);
    EXPECT_EQ(back.cs, CString(L"25"));
    EXPECT_EQ(back.xhSel, 2);
    EXPECT_DOUBLE_EQ(back.d1, 7.92);
    EXPECT_DOUBLE_EQ(back.mr, 109.05);
    EXPECT_EQ(back.mrDown, CString(L"-0.25"));
    EXPECT_EQ(back.drUp, CString(L"+0.01"));
    EXPECT_EQ(g_chainLayout.tableColor, 1);
    EXPECT_EQ(g_chainLayout.w2, 44);
    EXPECT_EQ(g_chainLayout.align2, 2);
}

// The deviations are typed without signs here, so the signs in the expected stacks come from
// PrepareChainCells: minus for MR and plus for dr. The zeros are given a blank.
TEST(ChainCells, ValueTextsOfTheTable) {
    ChainTableInputs in;
    in.cs = L" 25";
    in.p = 12.7;
    in.d1 = 7.92;
    in.mr = 109.05;
    in.mrUp = L"0";
    in.mrDown = L"0.25";
    in.dr = 7.92;
    in.drUp = L"0.01";
    in.drDown = L"0";
    const ChainTableCells cells = PrepareChainCells(in);
    EXPECT_EQ(cells.pitch, CString(L"12.7"));
    EXPECT_EQ(cells.rollerDiameter, CString(L"7.92"));
    EXPECT_EQ(cells.teeth, CString(L" 25")) << "the tooth count stays as typed";
    EXPECT_EQ(cells.mrStack, CString(L"\\A1;109.05{\\H0.6x;\\S 0^-0.25;}"));
    EXPECT_EQ(cells.drStack, CString(L"\\A1;7.92{\\H0.6x;\\S+0.01^ 0;}"));
}

}  // namespace
