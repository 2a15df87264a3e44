// The involute gear dialog (214) in the process: the rows of its parameter grid.
#include "cogsheet/involute/gear_table_dialog.h"

#include <gtest/gtest.h>

#include "ads/input_queue.h"
#include "cogsheet/involute/table_state.h"
#include "ed/document.h"
#include "mfc/cdc.h"

namespace {

class GearTableDialogTest : public ::testing::Test {
protected:
    void SetUp() override { acDocManager->createDocument(L"Drawing1.dwg"); }
    void TearDown() override {
        if (dialog.m_hWnd) dialog.DestroyWindow();
        currentInputQueue().clear();
        acDocManager->destroyAllDocuments();
    }
    CDlgJkxcl dialog;
};

// Every row, the header included, is as high as a blank written on the dialog's own
// device context, not the grid's default height: the rows the table writes and a row the
// row menu adds.
TEST_F(GearTableDialogTest, EveryGridRowIsAsHighAsABlankOnTheDialog) {
    ASSERT_TRUE(dialog.Create(IDD_DLG_JKXCL));
    CClientDC dc(&dialog);
    const int blank = dc.GetTextExtent(L" ").cy;
    ASSERT_GT(blank, 0);
    CGridCtrl grid;  // a grid's own row height, which the dialog's rows must not keep
    grid.SetRowCount(1);
    ASSERT_NE(grid.GetRowHeight(0), blank);

    ParameterTable table;
    table.rows = {{L"模数", L"m", L"2", L""}, {L"齿数", L"z", L"30", L""}};
    dialog.TableToGrid(table);
    dialog.SendMessage(WM_COMMAND, ID_JK_ADD_ROW, 0);
    ASSERT_EQ(dialog.m_pParamGrid->GetRowCount(), 4);
    for (int r = 0; r < dialog.m_pParamGrid->GetRowCount(); ++r)
        EXPECT_EQ(dialog.m_pParamGrid->GetRowHeight(r), blank) << "row " << r;
    EXPECT_EQ(g_nGridRowHeight, blank);
}

}  // namespace
