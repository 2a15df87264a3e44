// The grid control kit: rows, columns and cells with their fields, the focus cell, in-place
// editing driven by the dialog runner's cell actions (edit box and drop-down list), and
// the grid painted into the dialog's picture.
#include "mfc/grid_ctrl.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ads/input_queue.h"
#include "ed/transcript.h"
#include "mfc/cdialog.h"
#include "mfc/dialog_actions.h"
#include "mfc/dialog_template.h"
#include "mfc/scroll_bars.h"
#include "mfc/window_painter.h"
#include "win/system_metrics.h"

namespace {

// IDC_GRID is also spelled out as the text "101" in the dialog actions below, so a new value here
// has to be carried into each of those strings.
enum { IDD_GRID = 9301, IDC_PLACE = 1001, IDC_GRID = 101 };

// The IDC_PLACE label has no text and serves as a placeholder: OnInitDialog reads its rectangle
// and creates the grid over it.
const DialogTemplate kGridDialog = {
    L"表格", 200, 120, L"宋体", 9, 0,
    {
        {IDC_PLACE, DialogControlKind::LText, L"", 4, 4, 192, 90},
        {IDOK, DialogControlKind::DefPushButton, L"确定", 86, 100, 50, 14},
        {IDCANCEL, DialogControlKind::PushButton, L"取消", 143, 100, 50, 14},
    }};
DialogTemplateRegistration registerGridDialog(IDD_GRID, kGridDialog);

// A grid whose column 2 is edited with a drop-down list.
class ListColumnGrid : public CGridCtrl {
protected:
    // Gives column 2 a drop-down of three fixed choices and leaves the other columns to the base
    // class's edit box. The caller's style is not passed to the list, which takes CBS_DROPDOWNLIST
    // instead, so its text can be chosen but not typed.
    void CreateInPlaceEditControl(CRect& rect, DWORD style, UINT id, int row, int column, LPCTSTR text,
                                  int startChar) override {
        if (column != 2) return CGridCtrl::CreateInPlaceEditControl(rect, style, id, row, column, text, startChar);
        CStringArray items;
        items.Add(L"不设置");
        items.Add(L"开");
        items.Add(L"关");
        // No pointer is kept and nothing here deletes the list: CInPlaceList deletes itself in
        // PostNcDestroy, once its window is gone.
        new CInPlaceList(this, rect, CBS_DROPDOWNLIST, id, row, column, items, text, static_cast<UINT>(startChar));
    }
};

class GridDialog : public CDialog {
public:
    GridDialog() : CDialog(IDD_GRID) {}
    ListColumnGrid grid;
    // Counts the GVN_ENDLABELEDIT notifications that reach the dialog, whether or not the edit
    // changed the text.
    int endEdits = 0;

protected:
    // Builds a grid of 3 rows by 3 columns with one fixed row and one fixed column. The base call
    // comes first because it creates the controls that GetDlgItem looks up.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        CRect place;
        GetDlgItem(IDC_PLACE)->GetWindowRect(&place);
        // GetWindowRect answers in screen coordinates, while a child window is placed in its
        // parent's client coordinates.
        ScreenToClient(&place);
        grid.Create(place, this, IDC_GRID);
        grid.SetFont(GetFont());
        // The first heading also creates row 0, since the grid has no rows yet. The fixed counts
        // can be set to 1 only after this, because they never exceed the real counts.
        for (const wchar_t* heading : {L"序号", L"名称", L"方式"}) grid.InsertColumn(heading);
        grid.SetFixedRowCount(1);
        grid.SetFixedColumnCount(1);
        grid.SetColumnWidth(1, 120);
        // The count includes the heading row, so this adds rows 1 and 2. At the default 20 pixels
        // each, the grid is then 60 pixels high and 64 + 120 + 64 = 248 wide.
        grid.SetRowCount(3);
        grid.SetItemText(1, 1, L"螺栓");
        // The text is one of the drop-down's items, so a refused choice in this cell can be told
        // apart from an accepted one.
        grid.SetItemText(2, 2, L"开");
        return TRUE;
    }
    void OnGridEndEdit(NMHDR*, LRESULT*) { ++endEdits; }
    void OnGridSelChanged(NMHDR* header, LRESULT*) {
        // The cast holds because hdr is the first member of NM_GRIDVIEW.
        auto* nm = reinterpret_cast<NM_GRIDVIEW*>(header);
        // Shift is read while the notification is being handled, since it is released again before
        // DoModal returns. The high bit of GetKeyState means that the key is down.
        selections.push_back({CCellID(nm->iRow, nm->iColumn), (GetKeyState(VK_SHIFT) & 0x8000) != 0});
    }
    void OnGridEditDblClk(NMHDR* header, LRESULT*) {
        auto* nm = reinterpret_cast<NM_GRIDVIEW*>(header);
        editDoubleClicks.push_back(CCellID(nm->iRow, nm->iColumn));
    }
    void OnGridRightClick(NMHDR* header, LRESULT*) {
        auto* nm = reinterpret_cast<NM_GRIDVIEW*>(header);
        rightClicks.push_back(CCellID(nm->iRow, nm->iColumn));
    }
    DECLARE_MESSAGE_MAP()

public:
    std::vector<CCellID> editDoubleClicks;
    std::vector<CCellID> rightClicks;
    std::vector<std::pair<CCellID, bool>> selections;  // the cell and whether Shift was down
};

// Each entry matches both the notification code and the grid's control id, so the grid has to be
// created with IDC_GRID for these handlers to run.
BEGIN_MESSAGE_MAP(GridDialog, CDialog)
    ON_NOTIFY(GVN_ENDLABELEDIT, IDC_GRID, &GridDialog::OnGridEndEdit)
    ON_NOTIFY(GVN_EDITDBLCLK, IDC_GRID, &GridDialog::OnGridEditDblClk)
    ON_NOTIFY(NM_RCLICK, IDC_GRID, &GridDialog::OnGridRightClick)
    ON_NOTIFY(GVN_SELCHANGED, IDC_GRID, &GridDialog::OnGridSelChanged)
END_MESSAGE_MAP()

class GridCtrlTest : public ::testing::Test {
protected:
    // The queue outlives a single test, so entries left by one that stopped early would otherwise
    // be played into the next dialog.
    void SetUp() override { currentInputQueue().clear(); }
    // Only queues the action; it is carried out later, while DoModal runs. The tests that work on
    // a modeless dialog call applyDialogAction instead, which acts at once.
    static void act(const wchar_t* verb, const wchar_t* target, const wchar_t* value) {
        currentInputQueue().push(InputEntry::makeDialogAction(verb, target, value));
    }
};

// The grid is never given a window here: rows, cells, focus and geometry have to work on the
// stored data alone.
TEST_F(GridCtrlTest, RowsColumnsAndCellFields) {
    CGridCtrl grid;
    EXPECT_EQ(grid.InsertColumn(L"A"), 0);
    EXPECT_EQ(grid.GetRowCount(), 1) << "a heading needs a row";
    EXPECT_EQ(grid.InsertColumn(L"C"), 1);
    // Inserting at index 1 moves column C with its heading to index 2.
    EXPECT_EQ(grid.InsertColumn(L"B", DT_LEFT, 1), 1);
    EXPECT_EQ(grid.GetItemText(0, 1), L"B");
    EXPECT_EQ(grid.GetItemText(0, 2), L"C");
    EXPECT_EQ(grid.GetItemFormat(0, 1), static_cast<UINT>(DT_LEFT));
    grid.SetFixedRowCount(1);
    EXPECT_EQ(grid.InsertRow(L"1"), 1);
    // Row 0 came with the first heading, so the row headed "1" was appended as row 1; inserting at
    // 1 pushes it down to row 2.
    EXPECT_EQ(grid.InsertRow(L"0", 1), 1);
    EXPECT_EQ(grid.GetItemText(2, 0), L"1");
    EXPECT_TRUE(grid.SetItemText(2, 2, L"x"));
    EXPECT_FALSE(grid.SetItemText(3, 0, L"x")) << "no such row";

    GV_ITEM item;
    item.row = 2;
    item.col = 1;
    // The mask decides what SetItem copies. The green background is filled in but GVIF_BKCLR is
    // left out, so the cell has to keep CLR_DEFAULT.
    item.mask = GVIF_TEXT | GVIF_FGCLR | GVIF_PARAM;
    item.strText = L"螺母";
    item.crFgClr = RGB(255, 0, 0);
    item.crBkClr = RGB(0, 255, 0);  // not in the mask
    item.lParam = 42;
    EXPECT_TRUE(grid.SetItem(&item));
    EXPECT_EQ(grid.GetItemText(2, 1), L"螺母");
    EXPECT_EQ(grid.GetItemFgColour(2, 1), RGB(255, 0, 0));
    EXPECT_EQ(grid.GetItemBkColour(2, 1), CLR_DEFAULT);
    EXPECT_EQ(grid.GetItemData(2, 1), 42);
    GV_ITEM read;
    read.row = 2;
    read.col = 1;
    read.mask = GVIF_TEXT;
    EXPECT_TRUE(grid.GetItem(&read));
    EXPECT_EQ(read.strText, L"螺母");
    item.row = 9;
    EXPECT_FALSE(grid.SetItem(&item));
    EXPECT_FALSE(grid.SetItem(nullptr));

    grid.SetRowHeight(1, 27);
    grid.SetColumnWidth(0, 40);
    CRect rect;
    ASSERT_TRUE(grid.GetCellRect(2, 1, &rect));
    // Left is column 0's width, 40, and right is 40 + 64 = 104. Top is row 0's 20 plus row 1's 27
    // = 47, and bottom is 47 + 20 = 67. The point (41, 50) below therefore falls in this cell.
    EXPECT_EQ(rect, CRect(40, 47, 104, 67));
    EXPECT_EQ(grid.GetCellFromPt(CPoint(41, 50)), CCellID(2, 1));

    grid.SetFocusCell(2, 1);
    EXPECT_TRUE(grid.DeleteRow(1));
    EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 1)) << "the focus moves up with its row";
    // This time the deleted row is the one that holds the focus, so no focus cell remains instead
    // of the focus passing to a neighbour.
    EXPECT_TRUE(grid.DeleteRow(1));
    EXPECT_FALSE(grid.GetFocusCell().IsValid());
    EXPECT_FALSE(grid.IsCellEditable(0, 1)) << "fixed cells are not edited";
}

// The actions are queued before the dialog exists and are played in order once DoModal runs. The
// click on IDOK has to come last, as it closes the dialog.
TEST_F(GridCtrlTest, CellActionsEditThroughTheInPlaceEditors) {
    act(L"set", L"101", L"1,1 六角螺栓");
    act(L"set", L"101", L"2,1");            // clears the cell
    act(L"select", L"101", L"1,2 关");
    act(L"select", L"101", L"2,2 半开");     // not in the list: noted, unchanged
    act(L"set", L"101", L"0,1 标题");        // a fixed cell: noted
    act(L"set", L"101", L"7,1 x");           // no such cell: noted
    act(L"focus", L"101", L"2,2");
    act(L"click", L"IDOK", L"");
    GridDialog dlg;
    // Drops what was written earlier, so that the text taken after DoModal holds this dialog's
    // notes alone.
    currentTranscript().takeNew();
    ASSERT_EQ(dlg.DoModal(), IDOK);
    std::wstring said = currentTranscript().takeNew();
    EXPECT_EQ(dlg.grid.GetItemText(1, 1), L"六角螺栓");
    EXPECT_EQ(dlg.grid.GetItemText(2, 1), L"");
    EXPECT_EQ(dlg.grid.GetItemText(1, 2), L"关");
    EXPECT_EQ(dlg.grid.GetItemText(2, 2), L"开");
    EXPECT_EQ(dlg.grid.GetItemText(0, 1), L"名称");
    EXPECT_EQ(dlg.grid.GetFocusCell(), CCellID(2, 2));
    // The four are the two sets in column 1 and the two selects in column 2. The fixed cell and
    // the missing cell never open an editor, so they add nothing.
    EXPECT_EQ(dlg.endEdits, 4) << "each finished edit tells the dialog, the refused choice too";
    EXPECT_NE(said.find(L"no item \"半开\""), std::wstring::npos);
    EXPECT_NE(said.find(L"the cell 0,1 cannot be edited"), std::wstring::npos);
    EXPECT_NE(said.find(L"no cell \"7,1 x\""), std::wstring::npos);
}

TEST_F(GridCtrlTest, ClicksInCellsMoveTheFocusWithShiftHeldOnlyForAShiftClick) {
    act(L"click", L"101", L"1,2");
    act(L"shiftclick", L"101", L"2,2");
    act(L"click", L"101", L"0,1");  // a fixed cell: no focus change
    act(L"click", L"101", L"9,1");  // no such cell: noted
    act(L"click", L"IDOK", L"");
    GridDialog dlg;
    currentTranscript().takeNew();
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // Four clicks in the grid give two entries: the fixed cell and the missing cell leave the
    // focus where it was and send no GVN_SELCHANGED.
    ASSERT_EQ(dlg.selections.size(), 2u);
    EXPECT_EQ(dlg.selections[0], std::make_pair(CCellID(1, 2), false));
    EXPECT_EQ(dlg.selections[1], std::make_pair(CCellID(2, 2), true));
    EXPECT_EQ(GetKeyState(VK_SHIFT), 0) << "Shift is let go after the click";
    EXPECT_NE(currentTranscript().takeNew().find(L"no cell \"9,1\""), std::wstring::npos);
}

TEST_F(GridCtrlTest, ColumnsFitTheirTextsAndTheEditorPassesDoubleClicksOn) {
    GridDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_GRID));
    dlg.grid.SetItemText(2, 1, L"六角头螺栓 GB/T 5782 M12×80");
    // These are the 120 pixels set in OnInitDialog and the default 64 of column 2.
    int before = dlg.grid.GetColumnWidth(1), empty = dlg.grid.GetColumnWidth(2);
    // The heading counts as a cell text of its column, so it has to be emptied as well before
    // column 2 is without text.
    dlg.grid.SetItemText(0, 2, L"");
    dlg.grid.SetItemText(2, 2, L"");
    dlg.grid.AutoSizeColumns();
    CClientDC dc(&dlg.grid);
    // The text must be measured in the grid's own font, the one AutoSizeColumns uses; another font
    // would give a width that cannot be compared.
    dc.SelectObject(dlg.grid.GetFont());
    int text = dc.GetTextExtent(CString(L"六角头螺栓 GB/T 5782 M12×80")).cx;
    EXPECT_GT(dlg.grid.GetColumnWidth(1), text);
    // Together with the check above, this bounds the margins: more than 0 and less than 20 pixels
    // in all.
    EXPECT_LT(dlg.grid.GetColumnWidth(1), text + 20);
    EXPECT_NE(dlg.grid.GetColumnWidth(1), before);
    EXPECT_LT(dlg.grid.GetColumnWidth(2), empty) << "a column without text keeps the margins only";
    EXPECT_GT(dlg.grid.GetColumnWidth(2), 0);
    EXPECT_EQ(dlg.grid.GetScrollBarMode(), 0);
    dlg.grid.SetScrollBarMode(3);
    EXPECT_EQ(dlg.grid.GetScrollBarMode(), 3);

    // The arguments are first row, first column, last row, last column, so the range is rows 1 to
    // 2 of column 1.
    dlg.grid.SetSelectedRange(1, 1, 2, 1);
    EXPECT_TRUE(dlg.grid.GetItemState(2, 1) & GVIS_SELECTED);
    EXPECT_FALSE(dlg.grid.GetItemState(2, 2) & GVIS_SELECTED);

    dlg.grid.EditCell(2, 1);
    CWnd* editor = dlg.grid.GetInPlaceEditor();
    ASSERT_NE(editor, nullptr);
    // Sent straight to the edit box, which notifies the grid; the grid passes it on to the dialog
    // with the row and column of the edited cell.
    editor->SendMessage(WM_LBUTTONDBLCLK, 0, 0);
    ASSERT_EQ(dlg.editDoubleClicks.size(), 1u);
    EXPECT_EQ(dlg.editDoubleClicks[0], CCellID(2, 1));
    // The edit box closes and deletes itself when the edit ends, so the editor pointer must not be
    // used after this.
    dlg.grid.EndEditing();

    // A right click on a cell moves the focus there and tells the parent; on the header it
    // only tells.
    dlg.ShowWindow(SW_SHOW);
    CRect cell;
    dlg.grid.GetCellRect(1, 2, &cell);
    // This action takes a client point "x,y", not a cell "row,column". It is computed from the
    // cell's rectangle because AutoSizeColumns has changed the widths.
    const std::wstring inCell = std::to_wstring(cell.left + 2) + L"," + std::to_wstring(cell.top + 2);
    applyDialogAction(&dlg, InputEntry::makeDialogAction(L"rbutton", L"101", inCell));
    dlg.grid.GetCellRect(0, 1, &cell);
    const std::wstring inHeader = std::to_wstring(cell.left + 2) + L"," + std::to_wstring(cell.top + 2);
    applyDialogAction(&dlg, InputEntry::makeDialogAction(L"rbutton", L"101", inHeader));
    // The heading cell is reported too, but being fixed it does not take the focus, which stays at
    // row 1, column 2.
    EXPECT_EQ(dlg.rightClicks, (std::vector<CCellID>{CCellID(1, 2), CCellID(0, 1)}));
    EXPECT_EQ(dlg.grid.GetFocusCell(), CCellID(1, 2));

    // A user's double-click on a cell opens its editor; one inside the editor, a window of
    // the grid reached by its id, is passed on as before.
    dlg.grid.GetCellRect(2, 1, &cell);
    const std::wstring inEdited = std::to_wstring(cell.left + 2) + L"," + std::to_wstring(cell.top + 2);
    applyDialogAction(&dlg, InputEntry::makeDialogAction(L"ldouble", L"101", inEdited));
    ASSERT_NE(dlg.grid.GetInPlaceEditor(), nullptr);
    // Here "2,2" is a point inside the edit box, not a cell.
    applyDialogAction(&dlg, InputEntry::makeDialogAction(L"ldouble", std::to_wstring(IDC_INPLACE_CONTROL), L"2,2"));
    // One entry comes from the message sent to the editor earlier and one from the action just
    // above. The double-click that opened the editor adds none, as the grid reports it with
    // NM_DBLCLK, which this dialog does not handle.
    EXPECT_EQ(dlg.editDoubleClicks, (std::vector<CCellID>{CCellID(2, 1), CCellID(2, 1)}));
    dlg.DestroyWindow();
}

TEST_F(GridCtrlTest, GridPaintsItsCellsIntoTheDialogPicture) {
    GridDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_GRID));
    dlg.ShowWindow(SW_SHOW);
    dlg.grid.SetItemBkColour(1, 2, RGB(0, 0, 255));
    dlg.grid.SetFocusCell(2, 1);
    std::string path = ::testing::TempDir() + "/grid_dialog.png";
    ASSERT_TRUE(renderWindowToPng(dlg.m_hWnd, path));
    CClientDC dc(&dlg);
    // Reads a pixel at an offset from a cell's top left corner. The device context belongs to the
    // dialog, so the point goes from the grid's client area through screen coordinates to the
    // dialog's.
    auto pixelInGrid = [&](int row, int column, int dx, int dy) {
        CRect cell;
        dlg.grid.GetCellRect(row, column, &cell);
        CPoint at(cell.left + dx, cell.top + dy);
        dlg.grid.ClientToScreen(&at);
        dlg.ScreenToClient(&at);
        return dc.GetPixel(at.x, at.y);
    };
    EXPECT_EQ(pixelInGrid(0, 2, 30, 3), GetSysColor(COLOR_BTNFACE)) << "the header row";
    EXPECT_EQ(pixelInGrid(1, 2, 30, 3), RGB(0, 0, 255)) << "a cell's own background";
    EXPECT_EQ(pixelInGrid(2, 2, 30, 3), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(pixelInGrid(2, 1, 1, 10), GetSysColor(COLOR_WINDOWTEXT)) << "the focus frame";
    dlg.DestroyWindow();
}

// A long grid scrolled part of a row down paints the rows that show: the row half under
// the fixed row shows below it, the header covers what scrolled under it, and the row cut
// by the bottom edge shows above that edge.
TEST_F(GridCtrlTest, AScrolledLongGridPaintsTheRowsThatShow) {
    GridDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_GRID));
    dlg.ShowWindow(SW_SHOW);
    CGridCtrl& grid = dlg.grid;
    grid.SetRowCount(200);
    // The red part of each colour is the row number, so a sampled pixel names the row it came
    // from. This works up to row 255, the largest value a colour part can hold.
    for (int r = 1; r < 200; ++r) grid.SetItemBkColour(r, 2, RGB(r, 100, 200));
    // 30 is not a multiple of the row height 20, which is what leaves a row half covered by the
    // header: row 1 lies from -10 to 10 and row 2 from 10 to 30.
    applyDialogAction(&dlg, InputEntry::makeDialogAction(L"scroll", L"101", L"v=30"));
    ASSERT_EQ(::GetScrollPos(grid.m_hWnd, SB_VERT), 30);
    ASSERT_TRUE(renderWindowToPng(dlg.m_hWnd, ::testing::TempDir() + "/grid_long_scrolled.png"));
    CRect cell, client;
    // Only the left edge is used, to find column 2; the heights to sample are given to pixelAt
    // directly.
    grid.GetCellRect(0, 2, &cell);
    grid.GetClientRect(&client);
    CClientDC dc(&dlg);
    auto pixelAt = [&](int y) {
        CPoint at(cell.left + 30, y);
        grid.ClientToScreen(&at);
        dlg.ScreenToClient(&at);
        return dc.GetPixel(at.x, at.y);
    };
    // Row r lies from 20 r - 30 to 20 r - 10, its grid line on its last pixel.
    EXPECT_EQ(pixelAt(5), GetSysColor(COLOR_BTNFACE)) << "the header over row 1";
    EXPECT_EQ(pixelAt(25), RGB(2, 100, 200)) << "row 2, its top under the header";
    // Goes up from the last client pixel to the middle of a row, where (y + 30) % 20 is 10, away
    // from the grid line at remainder 19. At y = 80, for example, 110 / 20 gives row 5.
    int y = client.bottom - 1;
    while ((y + 30) % 20 != 10) --y;
    EXPECT_EQ(pixelAt(y), RGB((y + 30) / 20, 100, 200)) << "the row cut by the bottom edge";
    dlg.DestroyWindow();
}

TEST_F(GridCtrlTest, CellImagesComeFromTheGridsImageList) {
    GridDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_GRID));
    dlg.ShowWindow(SW_SHOW);
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 1, 1));
    // A 32-bit bitmap pixel is 0x00RRGGBB, so this is red. A COLORREF has red in the lowest byte,
    // which is why the check below uses RGB(255, 0, 0).
    std::vector<uint32_t> red(16 * 16, 0x00FF0000);
    CBitmap picture;
    ASSERT_TRUE(picture.CreateBitmap(16, 16, 1, 32, red.data()));
    ASSERT_EQ(images.Add(&picture, CLR_INVALID), 0);
    // The grid keeps the bare pointer and does not own the list, so the list has to exist for as
    // long as the grid may paint from it.
    dlg.grid.SetImageList(&images);
    EXPECT_TRUE(dlg.grid.SetItemImage(2, 2, 0));
    // SetItemImage accepts an index beyond the single image in the list and fails only for a
    // missing cell, as with row 99 below. The bad index shows up in painting, where the cell stays
    // plain.
    EXPECT_TRUE(dlg.grid.SetItemImage(1, 2, 5));  // past the list: no image drawn
    EXPECT_EQ(dlg.grid.GetItemImage(2, 2), 0);
    EXPECT_EQ(dlg.grid.GetItemImage(2, 1), -1);
    EXPECT_FALSE(dlg.grid.SetItemImage(99, 0, 0));
    // An image is centred only in a cell without text; with text it is drawn before it, and the
    // centre pixel would prove nothing.
    dlg.grid.SetItemText(2, 2, L"");
    dlg.grid.SetItemText(1, 2, L"");
    ASSERT_TRUE(renderWindowToPng(dlg.m_hWnd, ::testing::TempDir() + "/grid_images.png"));
    CClientDC dc(&dlg);
    auto centreOf = [&](int row, int column) {
        CRect cell;
        dlg.grid.GetCellRect(row, column, &cell);
        CPoint at = cell.CenterPoint();
        dlg.grid.ClientToScreen(&at);
        dlg.ScreenToClient(&at);
        return dc.GetPixel(at.x, at.y);
    };
    EXPECT_EQ(centreOf(2, 2), RGB(255, 0, 0)) << "the image, centred in a cell without text";
    EXPECT_EQ(centreOf(1, 2), GetSysColor(COLOR_WINDOW));
    dlg.DestroyWindow();
}

// What does not fit scrolls under the fixed row and column: the bars show as the content
// needs them, and the bars, the wheel and the keys scroll; the focus cell comes into view.
TEST_F(GridCtrlTest, CellsThatDoNotFitScrollByTheBarsTheWheelAndTheKeys) {
    GridDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_GRID));
    dlg.ShowWindow(SW_SHOW);
    CGridCtrl& grid = dlg.grid;
    const DWORD bars = WS_VSCROLL | WS_HSCROLL;
    CRect whole;
    grid.GetClientRect(&whole);
    EXPECT_EQ(grid.GetStyle() & bars, 0u) << "three rows fit";

    grid.SetRowCount(30);
    // 30 rows need 600 pixels, while the 248 pixels of columns still fit beside the new bar.
    EXPECT_EQ(grid.GetStyle() & bars, static_cast<DWORD>(WS_VSCROLL));
    // Column 2 alone is now as wide as the whole client area, so with the other two columns a
    // horizontal bar is needed as well.
    grid.SetColumnWidth(2, whole.Width());
    EXPECT_EQ(grid.GetStyle() & bars, bars) << "the column no longer fits beside the vertical bar";
    CRect client;
    grid.GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, whole.Width() - kScrollBarSize, whole.Height() - kScrollBarSize));
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    ASSERT_TRUE(::GetScrollInfo(grid.m_hWnd, SB_VERT, &info));
    // Only the 29 rows that are not fixed scroll: 29 * 20 = 580 pixels, and the range starts at 0,
    // so its last value is 579.
    EXPECT_EQ(info.nMax, 29 * 20 - 1) << "the rows that scroll";
    EXPECT_EQ(info.nPage, static_cast<UINT>(client.Height() - 20)) << "less the fixed row";
    // The largest position the bar can reach, where the last page ends at nMax. With a page of 100
    // it would be 579 - 100 + 1 = 480.
    const int lastTop = info.nMax - static_cast<int>(info.nPage) + 1;

    // Carries out one action on the grid and returns the vertical position after it. The calls
    // build on each other, so their order matters.
    auto scrolledTo = [&](const wchar_t* verb, const wchar_t* value) {
        applyDialogAction(&dlg, InputEntry::makeDialogAction(verb, L"101", value));
        return ::GetScrollPos(grid.m_hWnd, SB_VERT);
    };
    EXPECT_EQ(scrolledTo(L"scroll", L"down"), 20);
    CRect cell;
    grid.GetCellRect(2, 1, &cell);
    EXPECT_EQ(cell.top, 20) << "row 2 right under the fixed row";
    // At y = 5 the heading row and the scrolled row 1, now from 0 to 20, overlap; the fixed row
    // wins, as it is painted on top.
    EXPECT_EQ(grid.GetCellFromPt(CPoint(cell.left + 5, 5)), CCellID(0, 1)) << "row 1 lies under the fixed row";
    EXPECT_EQ(grid.GetTopleftNonFixedCell(), CCellID(2, 1));
    // A delta of -120 is one notch towards the user: 20 + 3 * 20 = 80.
    EXPECT_EQ(scrolledTo(L"wheel", L"-120"), 80) << "three rows a notch";
    EXPECT_EQ(scrolledTo(L"scroll", L"pagedown"), 80 + static_cast<int>(info.nPage));
    EXPECT_EQ(scrolledTo(L"scroll", L"v=100000"), lastTop);
    // The bottom position need not fall on a row edge, so "up" goes to the nearest row start above
    // it. From 485 that is 484 / 20 * 20 = 480; from 480 it is 460.
    EXPECT_EQ(scrolledTo(L"scroll", L"up"), (lastTop - 1) / 20 * 20);
    EXPECT_EQ(scrolledTo(L"scroll", L"top"), 0);
    applyDialogAction(&dlg, InputEntry::makeDialogAction(L"scroll", L"101", L"rightmost"));
    EXPECT_GT(::GetScrollPos(grid.m_hWnd, SB_HORZ), 0);
    applyDialogAction(&dlg, InputEntry::makeDialogAction(L"scroll", L"101", L"leftmost"));
    EXPECT_EQ(::GetScrollPos(grid.m_hWnd, SB_HORZ), 0);

    // The keys move the focus cell, and it is scrolled into view.
    grid.SetFocusCell(1, 1);
    applyDialogAction(&dlg, InputEntry::makeDialogAction(L"key", L"101", L"End"));
    EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 2));
    grid.GetCellRect(1, 2, &cell);
    // A column wider than the view cannot show whole, so its left edge is put right beside the
    // fixed column.
    EXPECT_EQ(cell.left, grid.GetColumnWidth(0)) << "the column wider than the view scrolled to its start";
    applyDialogAction(&dlg, InputEntry::makeDialogAction(L"key", L"101", L"PageDown"));
    applyDialogAction(&dlg, InputEntry::makeDialogAction(L"key", L"101", L"Down"));
    // The rows that fit whole in a page. PageDown moves the focus by this many and Down by one
    // more, hence 1 + shown + 1.
    const int shown = static_cast<int>(info.nPage) / 20;
    EXPECT_EQ(grid.GetFocusCell(), CCellID(1 + shown + 1, 2));
    grid.SetFocusCell(25, 1);
    grid.GetCellRect(25, 1, &cell);
    // The view starts below the fixed row, so a top under 20 would mean that the cell is partly
    // hidden by it.
    EXPECT_GE(cell.top, 20);
    EXPECT_LE(cell.bottom, client.bottom) << "a focus cell set below the view";

    // The picture shows the bars: the vertical one's thumb at the bottom of its track.
    EXPECT_EQ(scrolledTo(L"scroll", L"bottom"), lastTop);
    ASSERT_TRUE(renderWindowToPng(dlg.m_hWnd, ::testing::TempDir() + "/grid_scrolled.png"));
    CRect frame;
    grid.GetWindowRect(&frame);
    dlg.ScreenToClient(&frame);
    CClientDC dc(&dlg);
    // The 1 is the grid's border, inside which the bars lie; half the bar's size then gives its
    // middle.
    const int barX = frame.right - 1 - kScrollBarSize / 2;
    // The track starts below the upper arrow button. At the bottom two bar sizes are taken off,
    // one for the lower arrow and one for the horizontal bar under it.
    const int trackTop = frame.top + 1 + kScrollBarSize, trackBottom = frame.bottom - 1 - 2 * kScrollBarSize;
    EXPECT_EQ(dc.GetPixel(barX, trackTop + 2), RGB(233, 233, 233)) << "the track";
    EXPECT_EQ(dc.GetPixel(barX, trackBottom - 2), RGB(193, 193, 193)) << "the thumb";
    dlg.DestroyWindow();
}

}  // namespace
