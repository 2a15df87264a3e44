// The grid with drop-down columns: lists only on non-fixed columns, the checked item
// setter against the unchecked text setters, removal of one column's list, and which
// in-place editor a cell gets.
#include "widgets/combo_grid_ctrl.h"

#include <gtest/gtest.h>

#include "ads/input_queue.h"
#include "mfc/cdialog.h"
#include "mfc/dialog_template.h"

namespace {

enum { IDD_COMBO_GRID = 9401, IDC_GRID = 101 };
const DialogTemplate kComboGridDialog = {L"列表", 200, 120, L"宋体", 9, 0,
                                         {{IDOK, DialogControlKind::DefPushButton, L"确定", 86, 100, 50, 14}}};
DialogTemplateRegistration registerComboGridDialog(IDD_COMBO_GRID, kComboGridDialog);

CStringArray Strings(std::initializer_list<const wchar_t*> texts) {
    CStringArray items;
    for (const wchar_t* t : texts) items.Add(t);
    return items;
}

// Four columns (one fixed), three rows (one fixed); columns 2 and 3 have lists.
void Prepare(CComboGridCtrl& grid) {
    grid.SetRowCount(3);
    grid.SetColumnCount(4);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    CStringArray modes = Strings({L"不设置", L"开", L"关"});
    ASSERT_FALSE(grid.SetColumnList(0, modes)) << "a fixed column takes no list";
    ASSERT_TRUE(grid.SetColumnList(2, modes));
    ASSERT_TRUE(grid.SetColumnList(3, Strings({})));
    modes.RemoveAll();  // the grid keeps its own copy
}

GV_ITEM TextItem(int row, int column, const wchar_t* text, UINT extraMask = 0) {
    GV_ITEM item;
    item.row = row;
    item.col = column;
    item.mask = GVIF_TEXT | extraMask;
    item.strText = text;
    item.crFgClr = RGB(255, 0, 0);
    return item;
}

TEST(ComboGridCtrl, ItemSetterChecksListColumnsAndTextSettersDoNot) {
    CComboGridCtrl grid;
    Prepare(grid);
    EXPECT_EQ(grid.FindColumnList(2), 0);
    EXPECT_EQ(grid.FindColumnList(1), -1);
    struct Case {
        int row, column;
        const wchar_t* text;
        BOOL accepted;
    } cases[] = {
        {1, 2, L"开", TRUE},      {1, 2, L"半开", FALSE},  {1, 1, L"任意", TRUE},  // list and free columns
        {0, 2, L"标题", TRUE},                                                      // a fixed row is not checked
        {2, 3, L"", FALSE},       {2, 3, L"开", FALSE},                             // an empty list refuses all
        {9, 1, L"x", FALSE},
    };
    for (const Case& c : cases) {
        GV_ITEM item = TextItem(c.row, c.column, c.text, GVIF_FGCLR);
        EXPECT_EQ(grid.SetCellItem(&item), c.accepted) << c.row << "," << c.column << " " << c.text;
        if (c.accepted) {
            EXPECT_EQ(grid.GetItemText(c.row, c.column), c.text);
            EXPECT_EQ(grid.GetItemFgColour(c.row, c.column), RGB(255, 0, 0));
        }
    }
    EXPECT_EQ(grid.GetItemFgColour(2, 3), CLR_DEFAULT) << "a refused record sets nothing";
    EXPECT_FALSE(grid.SetCellItem(nullptr));

    EXPECT_FALSE(grid.SetCellTextFromList(1, 2, 3)) << "index past the list";
    EXPECT_TRUE(grid.SetCellTextFromList(1, 2, 2));
    EXPECT_EQ(grid.GetItemText(1, 2), L"关");
    EXPECT_FALSE(grid.SetCellTextFromList(1, 1, 0)) << "no list";
    EXPECT_TRUE(grid.SetCellText(1, 2, L"不在列表中"));
    EXPECT_EQ(grid.GetItemText(1, 2), L"不在列表中");
    EXPECT_FALSE(grid.SetCellText(5, 2, L"x"));
}

TEST(ComboGridCtrl, ListsAreComparedExactly) {
    CComboGridCtrl grid;
    grid.SetRowCount(2);
    grid.SetColumnCount(2);
    grid.SetFixedRowCount(1);
    ASSERT_TRUE(grid.SetColumnList(1, Strings({L"Left", L"Right"})));
    GV_ITEM lower = TextItem(1, 1, L"left");
    EXPECT_FALSE(grid.SetCellItem(&lower)) << "case matters";
    GV_ITEM exact = TextItem(1, 1, L"Left");
    EXPECT_TRUE(grid.SetCellItem(&exact));
}

TEST(ComboGridCtrl, RemovingOneListKeepsTheOthersInOrder) {
    CComboGridCtrl grid;
    Prepare(grid);
    ASSERT_TRUE(grid.SetColumnList(1, Strings({L"甲"})));
    EXPECT_FALSE(grid.RemoveColumnList(0));
    EXPECT_TRUE(grid.RemoveColumnList(3));
    EXPECT_EQ(grid.FindColumnList(3), -1);
    EXPECT_EQ(grid.FindColumnList(2), 0);
    EXPECT_EQ(grid.FindColumnList(1), 1);
    grid.ClearColumnLists();
    EXPECT_EQ(grid.FindColumnList(2), -1);
}

class EditorDialog : public CDialog {
public:
    EditorDialog() : CDialog(IDD_COMBO_GRID) {}
    CComboGridCtrl grid;
    bool listEditor[4] = {};
    DWORD listStyle = CBS_DROPDOWN;
    DWORD editorStyle = 0;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        grid.Create(CRect(0, 0, 300, 100), this, IDC_GRID);
        Prepare(grid);
        grid.SetListStyle(listStyle);
        grid.RemoveColumnList(3);
        for (int column = 1; column <= 3; ++column) {
            grid.EditCell(1, column);
            listEditor[column] = dynamic_cast<CInPlaceList*>(grid.GetInPlaceEditor()) != nullptr;
            if (listEditor[column]) editorStyle = grid.GetInPlaceEditor()->GetStyle() & 3;
            grid.EndEditing();
        }
        return TRUE;
    }
};

TEST(ComboGridCtrl, ListColumnsAreEditedWithADropDownThatTakesTypedText) {
    currentInputQueue().clear();
    currentInputQueue().push(InputEntry::makeDialogAction(L"select", L"101", L"1,2 开"));
    currentInputQueue().push(InputEntry::makeDialogAction(L"set", L"101", L"2,2 自动"));
    currentInputQueue().push(InputEntry::makeDialogAction(L"set", L"101", L"2,3 自由"));
    currentInputQueue().push(InputEntry::makeDialogAction(L"click", L"IDOK"));
    EditorDialog dlg;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(dlg.listEditor[1]);
    EXPECT_TRUE(dlg.listEditor[2]);
    EXPECT_FALSE(dlg.listEditor[3]) << "its list was removed";
    EXPECT_EQ(dlg.grid.GetItemText(1, 2), L"开");
    EXPECT_EQ(dlg.grid.GetItemText(2, 2), L"自动") << "typed into the drop-down, outside the list";
    EXPECT_EQ(dlg.grid.GetItemText(2, 3), L"自由");
    EXPECT_EQ(dlg.editorStyle, static_cast<DWORD>(CBS_DROPDOWN));
}

TEST(ComboGridCtrl, AListStyleOfPickingOnlyReachesTheDropDown) {
    currentInputQueue().clear();
    currentInputQueue().push(InputEntry::makeDialogAction(L"click", L"IDOK"));
    EditorDialog dlg;
    dlg.listStyle = CBS_DROPDOWNLIST;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(dlg.listEditor[2]);
    EXPECT_EQ(dlg.editorStyle, static_cast<DWORD>(CBS_DROPDOWNLIST));
}

}  // namespace
