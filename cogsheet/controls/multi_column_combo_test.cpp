// The multi-column combo: items of the shown column, rows kept with them, the drop-down
// width from the column widths, and ResetContent emptying both.
#include "cogsheet/controls/multi_column_combo.h"

#include <gtest/gtest.h>

#include "ed/document.h"
#include "mfc/cdialog.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/win_styles.h"

namespace {

// Runs the combo inside a real dialog, since its sizes and drawing need a window. DDX_Control
// attaches the member to control 100 while the dialog is created, so the combo can be used only
// after Create. The steps build on each other: items and rows left by one are counted by the next.
constexpr UINT kTestDialog = 9302;
const DialogTemplate kTemplate = {
    L"精度", 200, 100, L"宋体", 9, 0,
    {{100, DialogControlKind::ComboBox, L"", 5, 5, 60, 80, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS}}};
DialogTemplateRegistration registerTemplate(kTestDialog, kTemplate);

class ComboDialog : public CDialog {
public:
    ComboDialog() : CDialog(kTestDialog) {}
    CMultiColumnComboBox combo;

protected:
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, 100, combo); }
};

TEST(MultiColumnCombo, ItemsShowTheShownColumn) {
    acDocManager->createDocument(L"Drawing1.dwg");
    ComboDialog dialog;
    ASSERT_TRUE(dialog.Create(kTestDialog));
    dialog.combo.SetColumnCount(3, 1);
    dialog.combo.SetColumnWidths(L"70,80,0");
    // These cells start with no number, so they count as format 0 and the text is drawn with the
    // common cell flags alone.
    dialog.combo.SetColumnFormats(L"DT_LEDT,DT_LEDT,DT_LEDT");
    EXPECT_EQ(dialog.combo.GetDroppedWidth(), 150);
    dialog.combo.AddRow(L"Fp,30,齿距累积总偏差");
    dialog.combo.AddRow(L"a,,b");  // two cells: a and ",b"
    ASSERT_EQ(dialog.combo.GetCount(), 2);
    CString text;
    dialog.combo.GetLBText(0, text);
    EXPECT_EQ(text, CString(L"30"));
    dialog.combo.GetLBText(1, text);
    EXPECT_EQ(text, CString(L",b"));
    EXPECT_EQ(dialog.combo.Rows().GetSize(), 2);
    dialog.combo.SetCurSel(0);
    dialog.combo.Invalidate();
    // Paints at once instead of waiting for the message loop; the test checks no pixels, only that
    // drawing runs through.
    dialog.combo.UpdateWindow();  // draws through DrawItem

    // The rows are emptied but the two items stay, and column 2 of 2 lies outside the count, so
    // AddRow stores its row without an item.
    dialog.combo.SetColumnCount(2, 2);
    dialog.combo.AddRow(L"x,y");
    EXPECT_EQ(dialog.combo.GetCount(), 2) << "a shown column beyond the count adds no item";
    dialog.combo.ResetContent();
    EXPECT_EQ(dialog.combo.GetCount(), 0);
    EXPECT_EQ(dialog.combo.Rows().GetSize(), 0);
    dialog.DestroyWindow();
    acDocManager->destroyAllDocuments();
}

}  // namespace
