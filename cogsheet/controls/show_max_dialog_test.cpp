// The enlarged result list (dialog 218): its rows and columns (rendered to
// build/cogsheet_pictures/dialog_218.png), a double-click on the third row picks row 2,
// a right click closes without a pick, and an empty row list opens an empty list.
#include "cogsheet/controls/show_max_dialog.h"

#include <gtest/gtest.h>

#include "cogsheet/controls/cogsheet_test_paths.h"

#include <cstdlib>
#include <filesystem>

#include "ads/input_queue.h"
#include "ed/document.h"
#include "mfc/window_painter.h"

namespace {

// g_arrZoomRows is global, so it is emptied before and after a test; otherwise leftover rows would
// show up in the next dialog.
class ShowMaxDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        acDocManager->createDocument(L"Drawing1.dwg");
        g_arrZoomRows.RemoveAll();
        // Fifteen texts make three rows of five. The empty ones hold the place of a missing unit
        // or remark; dropping one would shift the later texts a column to the left.
        for (const wchar_t* text : {L"模数", L"m", L"3", L"mm", L"", L"齿数", L"z1", L"20", L"", L"小齿轮", L"分度圆直径",
                                    L"d1", L"60.000", L"mm", L"小齿轮"})
            g_arrZoomRows.Add(text);
    }
    void TearDown() override {
        g_arrZoomRows.RemoveAll();
        acDocManager->destroyAllDocuments();
    }
};

TEST_F(ShowMaxDialogTest, RowsInFiveColumns) {
    CDlgShowMax dialog;
    ASSERT_TRUE(dialog.Create(IDD_DLG_SHOW_MAX));
    dialog.ShowWindow(SW_SHOW);
    ASSERT_EQ(dialog.m_list.GetItemCount(), 3);
    EXPECT_EQ(dialog.m_list.GetItemText(2, 0), CString(L"分度圆直径"));
    // Row 2, column 4 is text 14, the last one, so a wrong step through the array would show here.
    EXPECT_EQ(dialog.m_list.GetItemText(2, 4), CString(L"小齿轮"));
    const std::filesystem::path pictures = PictureFolder();
    EXPECT_TRUE(renderWindowToPng(dialog.m_hWnd, (pictures / "dialog_218.png").string()));
    dialog.DestroyWindow();
}

TEST_F(ShowMaxDialogTest, ADoubleClickPicksARightClickCloses) {
    CDlgShowMax pick;
    // Rows are counted from 0 in the action as well: "#2" is the third row, and 206 is the list's
    // control id.
    currentInputQueue().push(InputEntry::makeDialogAction(L"dclick", L"206", L"#2"));
    EXPECT_EQ(pick.DoModal(), IDOK);
    EXPECT_EQ(pick.m_nSelected, 2);

    CDlgShowMax close;
    currentInputQueue().push(InputEntry::makeDialogAction(L"rclick", L"206", L"#1"));
    EXPECT_EQ(close.DoModal(), IDCANCEL);
    // The right click lands on a row, yet the selection must keep its initial -1, because only the
    // double-click handler sets it.
    EXPECT_EQ(close.m_nSelected, -1);

    // The fixture has filled the array, so it must be emptied before Create reads it.
    g_arrZoomRows.RemoveAll();
    CDlgShowMax empty;
    ASSERT_TRUE(empty.Create(IDD_DLG_SHOW_MAX));
    EXPECT_EQ(empty.m_list.GetItemCount(), 0);
    empty.DestroyWindow();
}

}  // namespace
