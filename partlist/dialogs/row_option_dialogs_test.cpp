// The insert-rows dialog (the place list, the preselection, the paired radios, the count
// taken at every keystroke and its refusal) and the delete-row option dialog (deleting
// balloons keeps the table update on), with their pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ed/transcript.h"
#include "partlist/dialogs/add_table_rows_dialog.h"
#include "partlist/dialogs/delete_row_option_dialog.h"
#include "partlist/dialogs/dialog_command_test_fixture.h"
#include "partlist/dialogs/dialog_seams.h"
#include "partlist/frame/partlist_module.h"
#include "win/code_pages.h"

namespace {

// Runs the two row dialogs modally on queued actions and compares the members they leave behind.
// Each test fills the queue first, because DoModal does not return until the dialog has closed.
// The Seen classes override the closing handlers to note what the controls show, since the control
// windows are gone once DoModal returns. Dialogs opened directly need a PartlistResourceScope that
// outlives them; the test of the seam opens none itself. Pictures go to the folder named by
// SUITE_BINARY_DIR.
std::wstring Picture(const char* name) {
    return winUtf8ToWide(std::string(std::getenv("SUITE_BINARY_DIR")) + "/" + name);
}

class SeenAddTableRows : public CDLGAddTableRows {
public:
    std::vector<std::wstring> places;
    // -2 is no answer of GetCurSel, which gives -1 for no selection, so a Look that did not run
    // can be told from an empty choice.
    int shownPlace = -2;

protected:
    void OnCancel() override {
        Look();
        CDLGAddTableRows::OnCancel();
    }
    void OnOK() override {
        Look();
        CDLGAddTableRows::OnOK();
    }

private:
    void Look() {
        // OK can be pressed again after a refusal, and each press looks anew.
        places.clear();
        for (int i = 0; i < m_placeList.GetCount(); ++i) {
            CString text;
            m_placeList.GetLBText(i, text);
            places.emplace_back(text.GetString());
        }
        shownPlace = m_placeList.GetCurSel();
    }
};

class RowOptionDialogsTest : public DialogCommandTest {
protected:
    void SetUp() override {
        DialogCommandTest::SetUp();
        UseModuleImages();
    }
    static void Queue(const std::vector<InputEntry>& actions) {
        for (const InputEntry& e : actions) currentInputQueue().push(e);
    }
};

TEST_F(RowOptionDialogsTest, InsertRowsOffersTheTableEndFirstAndReturnsThePlaceChosen) {
    struct Case {
        const char* name;
        std::vector<const wchar_t*> rows;
        int preselected;
        std::vector<InputEntry> actions;
        int place, shown;
        size_t offered;
    };
    // Index 0 is the table's end, so a row's place is its position in rows plus one and offered is
    // the row count plus one: with [1], <空行1>, [2], place 2 is <空行1>. A preselection of 5 in a
    // list of two selects nothing and comes back as -1.
    const Case cases[] = {
        {"no rows: only the table's end", {}, 0, {Action(L"click", L"IDOK")}, 0, 0, 1},
        {"the preselected row", {L"[1]", L"<空行1>", L"[2]"}, 2, {Action(L"click", L"IDOK")}, 2, 2, 4},
        {"a preselection beyond the list leaves none", {L"[1]"}, 5, {Action(L"click", L"IDOK")}, -1, -1, 2},
        {"the place picked", {L"[1]", L"[2]"}, 0, {Action(L"select", L"200", L"[2]"), Action(L"click", L"IDOK")}, 2, 2, 3},
    };
    PartlistResourceScope resources;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeenAddTableRows dialog;
        CStringArray rows;
        for (const wchar_t* r : c.rows) rows.Add(r);
        dialog.SetRowList(rows);
        dialog.m_nInsertPos = c.preselected;
        Queue(c.actions);
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_nInsertPos, c.place);
        EXPECT_EQ(dialog.shownPlace, c.shown);
        ASSERT_EQ(dialog.places.size(), c.offered);
        EXPECT_EQ(dialog.places[0], L"表格末尾");
        EXPECT_EQ(dialog.m_nRowCount, 1);
        // 0 marks the chosen radio of the pair, -1 the other.
        EXPECT_EQ(dialog.m_nRenumber, 0);
        EXPECT_EQ(dialog.m_nKeepNumbers, -1);
    }
}

TEST_F(RowOptionDialogsTest, InsertRowsKeepsOneRadioChosenAndTakesTheCountAtEveryKeystroke) {
    PartlistResourceScope resources;
    CDLGAddTableRows dialog;
    // 305 is clicked on both sides of 304, so each radio has to clear the other; the last click
    // leaves 305 chosen, which m_nKeepNumbers = 0 reports.
    Queue({Action(L"click", L"305"), Action(L"click", L"304"), Action(L"click", L"305"), Action(L"set", L"201", L"3")});
    Queue({Action(L"picture", L"", Picture("dialog284.png").c_str()), Action(L"click", L"IDCANCEL")});
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_nRenumber, -1);
    EXPECT_EQ(dialog.m_nKeepNumbers, 0);
    EXPECT_EQ(dialog.m_nRowCount, 3) << "the count follows the edit even when the dialog is cancelled";

    CDLGAddTableRows again;
    Queue({Action(L"click", L"305"), Action(L"click", L"304"), Action(L"set", L"201", L"-2"), Action(L"click", L"IDOK")});
    ASSERT_EQ(again.DoModal(), IDOK);
    EXPECT_EQ(again.m_nRenumber, 0);
    EXPECT_EQ(again.m_nKeepNumbers, -1);
    EXPECT_EQ(again.m_nRowCount, -2) << "a count below 1 is handed back unchanged";
}

TEST_F(RowOptionDialogsTest, AClearedCountIsRefusedAtOnceAndOkWaitsForAnInteger) {
    PartlistResourceScope resources;
    CDLGAddTableRows dialog;
    // The first OK meets an empty count and must leave the dialog open; had it closed, the 4 would
    // not be taken.
    Queue({Action(L"set", L"201", L""), Action(L"click", L"IDOK"), Action(L"set", L"201", L"4"),
           Action(L"click", L"IDOK")});
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nRowCount, 4);
    EXPECT_TRUE(Printed(L"请输入一个整数。")) << winWideToUtf8(currentTranscript().text());
}

TEST_F(RowOptionDialogsTest, TheEditorsSeamHandsTheAnswerBack) {
    AddTableRowsRun run;
    run.places.Add(L"[1]");
    run.places.Add(L"[2]");
    run.place = 1;
    Queue({Action(L"set", L"201", L"2"), Action(L"click", L"305"), Action(L"click", L"IDOK")});
    ASSERT_EQ(Seams().addTableRowsDialog(run), IDOK);
    EXPECT_EQ(run.place, 1);
    EXPECT_EQ(run.count, 2);
    // 305 was clicked, so the numbers are kept and renumber comes back false.
    EXPECT_FALSE(run.renumber);
    EXPECT_FALSE(Printed(L"尚未提供"));
}

class SeenDelRowOption : public CDLGDelRowOption {
public:
    // One entry when the dialog opens and one at each OK, so {false, true} means the box was
    // enabled in between.
    std::vector<bool> updateEnabled;

protected:
    BOOL OnInitDialog() override {
        // The base sets the boxes first; read earlier, the state would be the template's.
        const BOOL done = CDLGDelRowOption::OnInitDialog();
        updateEnabled.push_back(GetDlgItem(IDC_DRO_UPDATE_TABLE)->IsWindowEnabled() != FALSE);
        return done;
    }
    void OnOK() override {
        updateEnabled.push_back(GetDlgItem(IDC_DRO_UPDATE_TABLE)->IsWindowEnabled() != FALSE);
        CDLGDelRowOption::OnOK();
    }
};

TEST_F(RowOptionDialogsTest, DeletingBalloonsKeepsTheTableUpdateOnAndDisabled) {
    PartlistResourceScope resources;
    SeenDelRowOption preset;
    preset.m_bDelDoRev = 1;
    // A contradictory preset: deleting balloons on, table update off. The dialog has to turn the
    // update on by itself, as 303 is disabled and cannot be clicked.
    preset.m_bUpdateTable = 0;
    preset.m_strMessage = L"已生成的明细表行会一起删除。";
    Queue({Action(L"show", L"361"), Action(L"picture", L"", Picture("dialog278.png").c_str()),
           Action(L"click", L"IDOK")});
    ASSERT_EQ(preset.DoModal(), IDOK);
    EXPECT_EQ(preset.m_bUpdateTable, 1);
    EXPECT_EQ(preset.updateEnabled, (std::vector<bool>{false, false}));
    EXPECT_TRUE(Printed(L"已生成的明细表行会一起删除。"));

    SeenDelRowOption cleared;
    cleared.m_bDelDoRev = 1;
    Queue({Action(L"uncheck", L"302"), Action(L"click", L"IDOK")});
    ASSERT_EQ(cleared.DoModal(), IDOK);
    EXPECT_EQ(cleared.m_bDelDoRev, 0);
    EXPECT_EQ(cleared.updateEnabled, (std::vector<bool>{false, true})) << "303 enabled again (it stays hidden)";
}

}  // namespace
