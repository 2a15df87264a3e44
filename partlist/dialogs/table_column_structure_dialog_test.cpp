// The column-structure dialog: what it shows from the module folder's settings (missing,
// out of range, split), the rows' up-down (delta -1 adds a row, +1 takes one while more
// than one is left, other deltas nothing), what OK writes and that Exit
// writes nothing; its picture.
#include "partlist/dialogs/table_column_structure_dialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "draftlib/profile_settings.h"
#include "partlist/dialogs/dialog_command_test_fixture.h"
#include "partlist/frame/partlist_folders.h"
#include "partlist/frame/partlist_module.h"
#include "win/code_pages.h"
#include "win/profile.h"

namespace {

// Drives the dialog through queued input entries and checks what it shows and what it leaves in
// the ini section. The subclass copies the dialog's state into public fields while its window
// exists, because the controls can no longer be asked once the modal run is over. The fixture
// empties the section before each test, Run queues the actions and enters the modal loop, and Key
// reads a number back from the file. Within one test the file carries over from one dialog to the
// next unless it is cleared on purpose.
class SeenColumnStructure : public CDLGXHTableColumn {
public:
    // No combo selection is -9, so a run that never reached OnInitDialog can't pass for one with
    // an empty or first choice.
    int split = 0, rows = 0, side = -9;
    bool rowsEnabled = false, sideEnabled = false, spinEnabled = false;

protected:
    BOOL OnInitDialog() override {
        // The base class has to run first: the values and enabled states copied below are the ones
        // it sets up.
        const BOOL done = CDLGXHTableColumn::OnInitDialog();
        split = m_iSplit;
        rows = m_iRows;
        side = m_sideList.GetCurSel();
        rowsEnabled = GetDlgItem(IDC_XTC_ROWS)->IsWindowEnabled() != FALSE;
        sideEnabled = GetDlgItem(IDC_XTC_SIDE)->IsWindowEnabled() != FALSE;
        spinEnabled = GetDlgItem(IDC_XTC_SPIN)->IsWindowEnabled() != FALSE;
        return done;
    }
};

class ColumnStructureDialogTest : public DialogCommandTest {
protected:
    void SetUp() override {
        DialogCommandTest::SetUp();
        UseModuleImages();
        ini = GetSupportFolderPart() + L"\\ZRVKavel.ini";
        // A null key name deletes the whole section, so keys written by an earlier test can't
        // reach this one.
        WritePrivateProfileStringW(L"XHTableColumn", nullptr, nullptr, ini);
    }
    int Key(const wchar_t* key) {
        // No test expects -99, and it differs from the -1 that stands for "not split" in Column.
        int value = -99;
        ReadProfileInt(ini, L"XHTableColumn", key, value);
        return value;
    }
    static int Run(SeenColumnStructure& dialog, const std::vector<InputEntry>& actions) {
        // The queue is filled before DoModal because that call returns only when the dialog
        // closes. An action list therefore has to end with a click that closes it, here IDOK or
        // IDCANCEL.
        for (const InputEntry& e : actions) currentInputQueue().push(e);
        return static_cast<int>(dialog.DoModal());
    }
    CString ini;
    PartlistResourceScope resources;
};

TEST_F(ColumnStructureDialogTest, OpensFromTheModuleFoldersSettings) {
    // A null pointer means that the key is not written. In the second case Rows 0 and Side 5 are
    // refused and the defaults 20 and 0 appear, while Column 0 still counts as split.
    struct Case {
        const char* name;
        const wchar_t *column, *rows, *side;
        int split, shownRows, shownSide;
    } cases[] = {
        {"no settings", nullptr, nullptr, nullptr, -1, 20, 0},
        {"split, rows and side out of range", L"0", L"0", L"5", 0, 20, 0},
        {"kept values", L"0", L"12", L"2", 0, 12, 2},
        {"any other column value: not split", L"1", L"7", L"-1", -1, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed for each case, since a null entry writes nothing and would otherwise inherit the
        // value of the case before.
        WritePrivateProfileStringW(L"XHTableColumn", nullptr, nullptr, ini);
        if (c.column) WriteProfileString(ini, L"XHTableColumn", L"Column", c.column);
        if (c.rows) WriteProfileString(ini, L"XHTableColumn", L"Rows", c.rows);
        if (c.side) WriteProfileString(ini, L"XHTableColumn", L"Side", c.side);
        SeenColumnStructure dialog;
        ASSERT_EQ(Run(dialog, {Action(L"click", L"IDCANCEL")}), IDCANCEL);
        EXPECT_EQ(dialog.split, c.split);
        EXPECT_EQ(dialog.rows, c.shownRows);
        EXPECT_EQ(dialog.side, c.shownSide);
        // The edit, the combo and the up-down are expected to follow the split radio together:
        // enabled at 0, disabled at -1.
        const bool enabled = c.split == 0;
        EXPECT_EQ(dialog.rowsEnabled, enabled);
        EXPECT_EQ(dialog.sideEnabled, enabled);
        EXPECT_EQ(dialog.spinEnabled, enabled);
    }
    // With the section emptied, a Column key found after the run could only have been written by
    // this dialog, which was switched to split and then left with Exit.
    WritePrivateProfileStringW(L"XHTableColumn", nullptr, nullptr, ini);
    SeenColumnStructure left;
    ASSERT_EQ(Run(left, {Action(L"click", L"261"), Action(L"click", L"IDCANCEL")}), IDCANCEL);
    CString value;
    EXPECT_NE(ReadProfileString(ini, L"XHTableColumn", L"Column", value), 0) << "Exit writes nothing";
}

TEST_F(ColumnStructureDialogTest, TheUpDownStopsAtOneRowAndHasNoUpperLimit) {
    struct Case {
        const wchar_t *rows, *press;
        int written;
    } cases[] = {{L"1", L"1", 1}, {L"20", L"-1", 21}, {L"2", L"1", 1}, {L"5", L"3", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(winWideToUtf8(c.press));
        SeenColumnStructure dialog;
        // The first case opens not split, with the rows edit and the up-down disabled, so 261 is
        // clicked before they are used. Later cases open with the Column 0 and the Rows that the
        // case before wrote, hence each sets its own count.
        ASSERT_EQ(Run(dialog, {Action(L"click", L"261"), Action(L"set", L"263", c.rows), Action(L"spin", L"247", c.press),
                               Action(L"click", L"IDOK")}),
                  IDOK);
        EXPECT_EQ(Key(L"Rows"), c.written);
        EXPECT_EQ(Key(L"Column"), 0);
    }
}

TEST_F(ColumnStructureDialogTest, OkWritesTheChoices) {
    SeenColumnStructure split;
    // SUITE_BINARY_DIR has to be set in the environment when the test runs; the picture is written
    // there.
    const std::string file = std::string(std::getenv("SUITE_BINARY_DIR")) + "/dialog245.png";
    ASSERT_EQ(Run(split, {Action(L"click", L"261"), Action(L"set", L"263", L"15"), Action(L"select", L"264", L"向右"),
                          Action(L"picture", L"", winUtf8ToWide(file).c_str()), Action(L"click", L"IDOK")}),
              IDOK);
    EXPECT_EQ(Key(L"Column"), 0);
    EXPECT_EQ(Key(L"Rows"), 15);
    // Side holds the position in the list 向左, 向右, 自定义, counted from 0, so 向右 is 1.
    EXPECT_EQ(Key(L"Side"), 1);

    SeenColumnStructure notSplit;
    // This run builds on the one before: Column turns to -1, while Rows and Side still read 15 and
    // 1.
    ASSERT_EQ(Run(notSplit, {Action(L"click", L"262"), Action(L"click", L"IDOK")}), IDOK);
    EXPECT_EQ(Key(L"Column"), -1);
    EXPECT_EQ(Key(L"Rows"), 15);
    EXPECT_EQ(Key(L"Side"), 1);

    SeenColumnStructure refused;
    // The second click is what ends the loop. Had IDOK closed the dialog with "x" in the edit, Run
    // would return IDOK and the check would fail.
    ASSERT_EQ(Run(refused, {Action(L"click", L"261"), Action(L"set", L"263", L"x"), Action(L"click", L"IDOK"),
                            Action(L"click", L"IDCANCEL")}),
              IDCANCEL)
        << "a count that is no integer keeps the dialog open";
}

}  // namespace

