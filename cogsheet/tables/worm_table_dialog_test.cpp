// The worm-gear dialog (222) in the process: result rows taken into the parameter grid by
// a double-click (a duplicate refused, a focused row overwritten), rows moved within the
// data rows, deleted and cleared with the numbers following, the decimals kept within 1 to
// 6, an input change emptying the result column, the report shown over the dialog and
// restored by closing, and OK refusing an empty grid and keeping the rows for the table.
#include "cogsheet/tables/worm_table_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/input_queue.h"
#include "cogsheet/controls/cogsheet_test_paths.h"
#include "cogsheet/tables/worm_table_state.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "mfc/dialog_actions.h"
#include "mfc/window_painter.h"
#include "win/code_pages.h"

namespace {

// Tests drive the real window through Act and then read back the grid, the result list or the
// transcript. Targets are control numbers from WormTableResource, so L"5024" is the result list
// and L"5555" the parameter grid.
class WormDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        acDocManager->createDocument(L"Drawing1.dwg");
        // The layout and the rows are globals that outlive a dialog, so rows kept by OK in one
        // test would otherwise reach the next.
        g_wormLayout = TableLayout();
        g_arrWormRows.clear();
    }
    void TearDown() override {
        // m_hWnd is null when the window was never created. The window goes before the documents,
        // so its teardown still runs with a document present.
        if (dialog.m_hWnd) dialog.DestroyWindow();
        currentInputQueue().clear();
        acDocManager->destroyAllDocuments();
    }
    // The dialog with these grid rows (the rows of trev.cfg are read by the cadhost checks).
    void Open(const std::vector<WormParamRow>& rows = {}) {
        ASSERT_TRUE(dialog.Create(IDD_DLG_WORM));
        dialog.m_strCfgFile = winPathFromNative((PictureFolder() / "worm_dialog_trev.cfg").string()).c_str();
        // This replaces whatever rows the grid held after Create; with the default empty vector a
        // test starts without data rows.
        dialog.ShowGridRows(rows);
        dialog.ShowWindow(SW_SHOW);
    }
    void Act(const wchar_t* verb, const std::wstring& target, const std::wstring& value = L"") {
        applyDialogAction(&dialog, InputEntry::makeDialogAction(verb, target, value));
    }
    // The grid's data rows as "number name code value".
    std::vector<std::wstring> Grid() const {
        std::vector<std::wstring> rows;
        // Grid row 0 is the header, so data rows start at 1, and row r of the grid is element r -
        // 1 of the returned vector.
        for (int r = 1; r < dialog.m_pParamGrid->GetRowCount(); ++r) {
            std::wstring row;
            for (int c = 0; c < 4; ++c) row += (c ? L" " : L"") + std::wstring(dialog.m_pParamGrid->GetItemText(r, c).GetString());
            rows.push_back(row);
        }
        return rows;
    }
    void RightClickGrid() {
        // The notification is built by hand and carries no cell, so a test must first focus the
        // row it wants deleted.
        NMHDR header{dialog.m_pParamGrid->m_hWnd, IDC_WM_GRID, static_cast<UINT>(NM_RCLICK)};
        dialog.SendMessage(WM_NOTIFY, IDC_WM_GRID, reinterpret_cast<LPARAM>(&header));
    }
    size_t Count(const std::wstring& text) const {
        const std::wstring all = currentTranscript().text();
        size_t n = 0;
        // The transcript keeps earlier notices, so tests compare the count before and after an
        // action instead of searching for the text once.
        for (size_t at = all.find(text); at != std::wstring::npos; at = all.find(text, at + 1)) ++n;
        return n;
    }
    void TypeInputs() {
        Act(L"set", L"1216", L"4");
        Act(L"set", L"202", L"40");
        Act(L"set", L"1229", L"1");
        Act(L"set", L"1230", L"40");
        Act(L"set", L"1235", L"1");
        Act(L"set", L"1236", L"0.2");
        Act(L"set", L"5006", L"30");
        Act(L"set", L"5000", L"2");
        // Calculate comes last because a changed input empties the result column. The fields for
        // type (231) and x2 (1232) are not typed and keep what the dialog opened with.
        Act(L"click", L"5026");
    }
    CDlgWorm dialog;
};

TEST_F(WormDialogTest, ResultRowsComeIntoTheGridOnceAndOverwriteTheFocusedRow) {
    Open();
    TypeInputs();
    // Column 2 of the list is the value. List rows count from 0 with no header, so "#0" is the
    // module, "#1" is d1 and "#3" is Z2.
    EXPECT_EQ(dialog.m_listResult.GetItemText(0, 2), L"4");
    Act(L"dclick", L"5024", L"#0");
    Act(L"dclick", L"5024", L"#1");
    EXPECT_EQ(Grid(), (std::vector<std::wstring>{L"1 模数 m 4", L"2 蜗杆分度圆直径 d1 40"}));
    const size_t before = Count(L"[提示] 此记录已存在");
    Act(L"dclick", L"5024", L"#1");
    EXPECT_EQ(Count(L"[提示] 此记录已存在"), before + 1);
    EXPECT_EQ(Grid().size(), 2u) << "a duplicate changes nothing";
    // Without a focused data row the two double-clicks above appended. With grid row 1 focused,
    // the next one overwrites the name, code and value there, and the number stays 1.
    Act(L"focus", L"5555", L"1,2");
    Act(L"dclick", L"5024", L"#3");
    EXPECT_EQ(Grid(), (std::vector<std::wstring>{L"1 蜗轮齿数 Z2 40", L"2 蜗杆分度圆直径 d1 40"})) << "the focused row replaced";

    // A changed input empties the result column but leaves the grid's values.
    Act(L"set", L"1230", L"41");
    EXPECT_EQ(dialog.m_listResult.GetItemText(3, 2), L"");
    EXPECT_EQ(Grid()[0], L"1 蜗轮齿数 Z2 40");
    // The list shows 41 only after a new calculation; the grid row taken earlier is a copy of the
    // text and still read 40 above.
    Act(L"click", L"5026");
    EXPECT_EQ(dialog.m_listResult.GetItemText(3, 2), L"41");
    EXPECT_TRUE(renderWindowToPng(dialog.m_hWnd, (PictureFolder() / "dialog_222.png").string()));
}

TEST_F(WormDialogTest, RowsMoveWithinTheDataRowsAndNumbersFollowDeletion) {
    Open({{L"甲", L"A", L"1"}, {L"乙", L"B", L"2"}, {L"丙", L"C", L"3"}});
    EXPECT_EQ(Grid(), (std::vector<std::wstring>{L"1 甲 A 1", L"2 乙 B 2", L"3 丙 C 3"}));
    const size_t before = Count(L"[提示] 请选择一条记录。");
    // The spin acts on the focused row, so with no focus it just gives the notice and the order
    // stays.
    Act(L"spin", L"208", L"up");
    EXPECT_EQ(Count(L"[提示] 请选择一条记录。"), before + 1) << "no focused row";
    Act(L"focus", L"5555", L"1,1");
    Act(L"spin", L"208", L"up");
    EXPECT_EQ(Grid()[0], L"1 甲 A 1") << "not above the first row";
    Act(L"spin", L"208", L"down");
    EXPECT_EQ(Grid(), (std::vector<std::wstring>{L"1 乙 B 2", L"2 甲 A 1", L"3 丙 C 3"}));
    EXPECT_EQ(dialog.m_pParamGrid->GetFocusCell().row, 2) << "the focus moves with the row";
    // Because the focus travels with the row, repeated spins carry the same one: 甲 went from 1 to
    // 2 above, goes to 3 here, and the next spin leaves it at 3.
    Act(L"spin", L"208", L"down");
    Act(L"spin", L"208", L"down");
    EXPECT_EQ(Grid(), (std::vector<std::wstring>{L"1 乙 B 2", L"2 丙 C 3", L"3 甲 A 1"})) << "not below the last row";

    // Row 2 is now 丙. Deleting it moves 甲 up, and its number changes from 3 to 2.
    Act(L"focus", L"5555", L"2,1");
    RightClickGrid();
    EXPECT_EQ(Grid(), (std::vector<std::wstring>{L"1 乙 B 2", L"2 甲 A 1"}));
    Act(L"click", L"242");
    EXPECT_TRUE(Grid().empty());
}

TEST_F(WormDialogTest, TheDecimalsStayWithinOneToSix) {
    Open();
    Act(L"set", L"5000", L"6");
    Act(L"spin", L"5001", L"up");
    EXPECT_EQ(dialog.m_nXsw, 6);
    Act(L"set", L"5000", L"1");
    Act(L"spin", L"5001", L"down");
    EXPECT_EQ(dialog.m_nXsw, 1);
    // A step that does take effect shows that the limits hold the value at 6 and 1, not that the
    // spin is dead.
    Act(L"spin", L"5001", L"up");
    EXPECT_EQ(dialog.m_nXsw, 2);
}

TEST_F(WormDialogTest, TheReportCoversTheDialogUntilItIsClosed) {
    Open({{L"甲", L"A", L"1"}});
    TypeInputs();
    Act(L"click", L"230");
    EXPECT_TRUE(dialog.m_editReport.IsWindowVisible());
    EXPECT_FALSE(dialog.GetDlgItem(IDOK)->IsWindowVisible());
    CString report;
    dialog.m_editReport.GetWindowText(report);
    // The expected text is built afresh from the same inputs, so the test checks that the dialog
    // shows the current report without fixing its wording here.
    EXPECT_EQ(report, BuildWormReport(dialog.Inputs(), CalculateWorm(dialog.Inputs())));
    EXPECT_TRUE(renderWindowToPng(dialog.m_hWnd, (PictureFolder() / "dialog_222_report.png").string()));

    // While the report is shown, WM_CLOSE hides it and brings the controls back; the dialog itself
    // must stay open.
    dialog.SendMessage(WM_CLOSE);
    EXPECT_FALSE(dialogHasEnded(dialog.m_hWnd)) << "closing first restores the dialog";
    EXPECT_FALSE(dialog.m_editReport.IsWindowVisible());
    EXPECT_TRUE(dialog.GetDlgItem(IDOK)->IsWindowVisible());
    EXPECT_FALSE(dialog.m_bReportShown);
}

TEST_F(WormDialogTest, OkRefusesAnEmptyGridAndKeepsTheRowsForTheTable) {
    Open();
    Act(L"click", L"IDOK");
    EXPECT_FALSE(dialogHasEnded(dialog.m_hWnd));
    EXPECT_NE(currentTranscript().text().find(L"[提示] 还没有添加标准参数"), std::wstring::npos);
    TypeInputs();
    Act(L"dclick", L"5024", L"#0");
    Act(L"focus", L"5555", L"1,3");
    // The value means grid row 1, column 3, then the new text. "4.0" differs from the calculated
    // "4", so the final check proves that OK takes the cell's text as it stands. The number column
    // is dropped from the kept row.
    Act(L"set", L"5555", L"1,3 4.0");
    Act(L"click", L"IDOK");
    EXPECT_TRUE(dialogHasEnded(dialog.m_hWnd));
    EXPECT_EQ(g_arrWormRows, (std::vector<CString>{L"模数,m,4.0"})) << "the grid's text as edited";
}

}  // namespace
