// The rules behind the module's controls and table settings: the number field's keys, the
// multi-column combo's cells, the up-down step and the row-spacing check of the table
// settings dialog, and table layouts in trev.cfg (the installed one and a round trip).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cogsheet/controls/cogsheet_test_paths.h"
#include "cogsheet/controls/column_cells.h"
#include "cogsheet/controls/number_keys.h"
#include "cogsheet/controls/table_layout.h"
#include "win/file_system.h"

namespace {

// Checks the rules by direct calls, with no dialog or window: a table row gives the inputs and the
// expected result, and the failure text names the row. The layout tests go through real files
// instead: one reads the installed trev.cfg, found through SUITE_INSTALL_DIR, the other writes a
// file of its own in the temporary folder and reads it back. The tests share no state, so their
// order does not matter.
TEST(NumberFieldKeys, OnlyTheKeysOfADecimalNumberPass) {
    // For '.', only an exponent before the caret counts: at index 1 of "15e" it passes, at index 3
    // of "1e5" it does not. The control characters are what Ctrl+C and Ctrl+V send as WM_CHAR.
    const struct {
        wchar_t key;
        const wchar_t* text;
        int caret;
        bool passes;
    } cases[] = {
        {L'7', L"", 0, true},       {L'\b', L"12", 2, true},   {L'-', L"", 0, true},    {L'-', L"-1", 0, false},
        {L'-', L"12", 1, false},    {L'-', L"1e", 2, true},    {L'-', L"1E", 2, true},  {L'.', L"12", 2, true},
        {L'.', L"1.2", 3, false},   {L'.', L"1e5", 3, false},  {L'.', L"15e", 1, true}, {L'e', L"1", 1, false},
        {L'E', L"1", 1, false},     {L'+', L"", 0, false},     {L'\x03', L"1", 1, false}, {L'\x16', L"1", 1, false},
        {L'a', L"", 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberFieldAcceptsKey(c.key, c.text, c.caret), c.passes)
            << static_cast<int>(c.key) << " in '" << CString(c.text).GetString() << "' at " << c.caret;
}

TEST(ColumnCells, SplitAndLeadingNumbers) {
    const struct {
        const wchar_t* text;
        std::vector<std::wstring> cells;
    } cases[] = {{L"a,b", {L"a", L"b"}},     {L"a,", {L"a", L""}},       {L",b", {L",b"}},
                 {L"a,,b", {L"a", L",b"}},   {L"70,80,90", {L"70", L"80", L"90"}}, {L"", {L""}}};
    for (const auto& c : cases) {
        CStringArray cells;
        SplitColumnCells(c.text, cells);
        std::vector<std::wstring> got;
        // Copied into a standard vector so that one comparison covers the number of cells, their
        // texts and their order.
        for (int i = 0; i < cells.GetSize(); ++i) got.push_back(cells[i].GetString());
        EXPECT_EQ(got, c.cells) << CString(c.text).GetString();
    }
    EXPECT_EQ(LeadingCellNumber(L"70"), 70);
    EXPECT_EQ(LeadingCellNumber(L"DT_LEDT"), 0);
    EXPECT_EQ(LeadingCellNumber(L"12px"), 12);
}

TEST(TableSettingsRules, StepsAndRowSpacing) {
    // The step is subtracted: 1 - 1 = 0 and 0.5 - 1 = -0.5 both end at 1, while 2.5 - (-1) = 3.5
    // stands.
    EXPECT_EQ(StepLayoutValue(1, 1), 1) << "a width of 1 stepped down stays 1";
    EXPECT_EQ(StepLayoutValue(0.5, 1), 1) << "-0.5 becomes 1";
    EXPECT_EQ(StepLayoutValue(2.5, -1), 3.5) << "the upper arrow adds 1";
    TableLayout layout;
    // A spacing equal to a text height still passes, here 5 against 5.
    layout.offSet = 5;
    layout.txtH1 = 5;
    EXPECT_TRUE(RowSpacingHoldsTextHeights(layout));
    // Of the heights set here only txtH3 exceeds 4.99, so the check has to look beyond the first
    // one.
    layout.offSet = 4.99;
    layout.txtH1 = 3;
    layout.txtH3 = 5;
    EXPECT_FALSE(RowSpacingHoldsTextHeights(layout));
}

TEST(TableLayoutFile, TheInstalledTablesHaveAUsableLayout) {
    for (const wchar_t* section : {L"Jkxcl", L"Worm"}) {
        TableLayout layout;
        ReadTableLayout(InstalledFile("UserDef/UserData/trev.cfg").c_str(), section, layout,
                        {std::wstring(section) == L"Jkxcl"});
        for (double value : {layout.w1, layout.w2, layout.w3, layout.offSet, layout.txtH1, layout.txtH2, layout.txtH3})
            EXPECT_GT(value, 0) << CString(section).GetString();
        EXPECT_TRUE(RowSpacingHoldsTextHeights(layout));
    }
}

TEST(TableLayoutFile, WrittenAndReadBack) {
    // The process id keeps test processes that run at the same time from sharing one file.
    const std::filesystem::path path = std::filesystem::temp_directory_path() / ("trev_" + std::to_string(::getpid()) + ".cfg");
    // The temporary stream closes at the end of this statement, so the foreign section is on disk
    // before the layout is written beside it.
    std::ofstream(path) << "[绘制图框]\r\nTfFlag=A3\r\n";
    const CString file = winPathFromNative(path.string()).c_str();
    TableLayout layout;
    layout.tableColor = -1;
    layout.txtColor = 256;
    layout.w1 = 2.5;
    layout.align3 = 2;
    WriteTableLayout(file, L"ChainParamTable", layout);
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    EXPECT_NE(text.str().find("W1=2.500000"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("TableColor=-1"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("TfFlag=A3"), std::string::npos) << "another module's section stays";

    TableLayout read;
    ReadTableLayout(file, L"ChainParamTable", read);
    EXPECT_EQ(read.tableColor, -1);
    EXPECT_EQ(read.txtColor, 256);
    EXPECT_EQ(read.w1, 2.5);
    EXPECT_EQ(read.align3, 2);

    // Hand-edited values: a real with a comma or a unit counts as missing, an integer
    // keeps its leading number.
    std::ofstream(path) << "[T]\r\nW1=2,5\r\nW2=2.5mm\r\nTxtColor=12abc\r\n";
    TableLayout edited;
    // Preset to values the file does not hold: 9 and 8 surviving the read shows that a missing
    // value leaves its field as it was.
    edited.w1 = 9;
    edited.w2 = 8;
    ReadTableLayout(file, L"T", edited);
    EXPECT_EQ(edited.w1, 9);
    EXPECT_EQ(edited.w2, 8);
    EXPECT_EQ(edited.txtColor, 12);
    // A failed EXPECT does not end the test, so the file is removed in that case too.
    std::filesystem::remove(path);
}

}  // namespace
