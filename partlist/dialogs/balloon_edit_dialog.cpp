// The balloon edit dialog: its template, the item grid, the type pictures and the
// handlers that keep the selected item's fields and its grid row in step.
#include "partlist/dialogs/balloon_edit_dialog.h"

#include <cwchar>

#include "ads/commands/command_processor.h"
#include "draftlib/string_split.h"
#include "mfc/controls.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/gdi_objects.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "partlist/dialogs/balloon_settings_dialog.h"
#include "partlist/dialogs/dialog_pictures.h"
#include "widgets/image_button_setup.h"
#include "win/message_box.h"
#include "win/system_metrics.h"

namespace {

// Edits a balloon's items in a grid whose column 1 holds the number and whose detail column holds
// parts joined by '|'. Selecting a row loads it into the edit fields, and typing there writes back
// to the focused row, so the focus cell decides which item changes. Rows come in through
// m_itemNumbers and m_itemDetails, live in the grid while the dialog is open, and return to the
// two arrays in OnOK. The arrangement and order handlers read the controls, set their members and
// then call ShowMembers to write everything back.
constexpr DWORD kPicture = SS_BITMAP | SS_NOTIFY;
// WS_GROUP on each radio makes it a group of its own, so checking one does not clear its partner;
// the handlers do that through a pair of members, 0 for chosen and -1 for not.
constexpr DWORD kRadio = WS_GROUP | WS_TABSTOP;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

enum BalloonEditIcon : unsigned { IDI_XHEDIT_SETTINGS = 208, IDI_XHEDIT_ADD = 238, IDI_XHEDIT_DELETE = 239 };

// The pictures need SS_NOTIFY, because a static control sends no click without it. The five type
// pictures must keep consecutive ids from IDC_XHEDIT_TYPE1, as the message map and
// HighlightStyleButtons compute them by adding 0 to 4.
const DialogTemplate kBalloonEditDialog = {
    L"序号编辑", 300, 242, L"宋体", 9, 0,
    {
        {-1, DialogControlKind::LText, L"序号分类:", 6, 8, 40, 9},
        {IDC_XHEDIT_CLASS, DialogControlKind::Edit, L"", 48, 6, 90, 12, ES_READONLY | ES_AUTOHSCROLL | WS_BORDER},
        {IDC_XHEDIT_LINE, DialogControlKind::CheckBox, L"标注引线", 150, 7, 60, 10, WS_TABSTOP},
        {-1, DialogControlKind::GroupBox, L"序号类型", 6, 22, 288, 54},
        {IDC_XHEDIT_TYPE1, DialogControlKind::Picture, L"#212", 16, 34, 42, 38, kPicture},
        {IDC_XHEDIT_TYPE1 + 1, DialogControlKind::Picture, L"#213", 72, 34, 42, 38, kPicture},
        {IDC_XHEDIT_TYPE1 + 2, DialogControlKind::Picture, L"#214", 128, 34, 42, 38, kPicture},
        {IDC_XHEDIT_TYPE1 + 3, DialogControlKind::Picture, L"#215", 184, 34, 42, 38, kPicture},
        {IDC_XHEDIT_TYPE1 + 4, DialogControlKind::Picture, L"#216", 240, 34, 42, 38, kPicture},
        {-1, DialogControlKind::GroupBox, L"多序号排列", 6, 80, 140, 76},
        {IDC_XHEDIT_SIDE_PICTURE, DialogControlKind::Picture, L"#217", 14, 92, 32, 32, kPicture},
        {IDC_XHEDIT_STACK_PICTURE, DialogControlKind::Picture, L"#225", 56, 92, 32, 32, kPicture},
        {IDC_XHEDIT_SIDE, DialogControlKind::RadioButton, L"水平排列", 96, 94, 46, 10, kRadio},
        {IDC_XHEDIT_STACK, DialogControlKind::RadioButton, L"垂直排列", 96, 108, 46, 10, kRadio},
        {IDC_XHEDIT_ORDER_UP, DialogControlKind::RadioButton, L"从下(左)到上(右)递增", 12, 129, 128, 10, kRadio},
        {IDC_XHEDIT_ORDER_DOWN, DialogControlKind::RadioButton, L"从上(右)到下(左)递增", 12, 142, 128, 10, kRadio},
        {-1, DialogControlKind::GroupBox, L"序号标注", 152, 80, 142, 76},
        {-1, DialogControlKind::LText, L"序号值:", 158, 94, 30, 9},
        {IDC_XHEDIT_NUMBER, DialogControlKind::Edit, L"", 190, 92, 40, 12, kEdit},
        {IDC_XHEDIT_SHOW, DialogControlKind::CheckBox, L"标注序号", 236, 93, 54, 10, WS_TABSTOP},
        {-1, DialogControlKind::LText, L"前缀:", 158, 112, 24, 9},
        {IDC_XHEDIT_PREFIX, DialogControlKind::Edit, L"", 186, 110, 38, 12, kEdit},
        {-1, DialogControlKind::LText, L"后缀:", 226, 112, 26, 9},
        {IDC_XHEDIT_SUFFIX, DialogControlKind::Edit, L"", 252, 110, 38, 12, kEdit},
        {-1, DialogControlKind::LText, L"上标A:", 158, 132, 28, 9},
        {IDC_XHEDIT_UPPER, DialogControlKind::Edit, L"", 186, 130, 38, 12, kEdit},
        {-1, DialogControlKind::LText, L"下标B:", 226, 132, 26, 9},
        {IDC_XHEDIT_LOWER, DialogControlKind::Edit, L"", 252, 130, 38, 12, kEdit},
        {-1, DialogControlKind::LText, L"序号明细:", 6, 160, 40, 9},
        {IDC_XHEDIT_GRID_PLACE, DialogControlKind::LText, L"Static", 6, 171, 274, 46},
        {IDC_XHEDIT_MOVE, DialogControlKind::Spin, L"", 282, 171, 12, 46, UDS_ARROWKEYS},
        {IDC_XHEDIT_SETTINGS, DialogControlKind::PushButton, L"参数设置", 6, 222, 54, 16, BS_OWNERDRAW | WS_TABSTOP},
        {IDC_XHEDIT_ADD, DialogControlKind::PushButton, L"添加行", 64, 222, 54, 16, BS_OWNERDRAW | WS_TABSTOP},
        {IDC_XHEDIT_DELETE, DialogControlKind::PushButton, L"删除行", 122, 222, 54, 16, BS_OWNERDRAW | WS_TABSTOP},
        {IDC_XHEDIT_UPDATE, DialogControlKind::PushButton, L"更新序号", 180, 222, 56, 16, BS_OWNERDRAW | WS_TABSTOP},
        {IDCANCEL, DialogControlKind::PushButton, L"放弃", 240, 222, 54, 16, BS_OWNERDRAW | WS_TABSTOP},
    }};
DialogTemplateRegistration registerBalloonEditDialog(IDD_DLG_XH_EDIT, kBalloonEditDialog);

// Reads the leading digits only: "12a" gives 12, while an empty text or "A3" gives 0.
int IntegerOf(const CString& text) { return static_cast<int>(std::wcstol(text.GetString(), nullptr, 10)); }

}  // namespace

BEGIN_MESSAGE_MAP(CDLGXHEdit, CDialog)
    ON_WM_PAINT()
    ON_WM_DESTROY()
    ON_STN_CLICKED(IDC_XHEDIT_TYPE1, &CDLGXHEdit::OnType1)
    ON_STN_CLICKED(IDC_XHEDIT_TYPE1 + 1, &CDLGXHEdit::OnType2)
    ON_STN_CLICKED(IDC_XHEDIT_TYPE1 + 2, &CDLGXHEdit::OnType3)
    ON_STN_CLICKED(IDC_XHEDIT_TYPE1 + 3, &CDLGXHEdit::OnType4)
    ON_STN_CLICKED(IDC_XHEDIT_TYPE1 + 4, &CDLGXHEdit::OnType5)
    ON_STN_CLICKED(IDC_XHEDIT_SIDE_PICTURE, &CDLGXHEdit::OnChooseHorizontal)
    ON_BN_CLICKED(IDC_XHEDIT_SIDE, &CDLGXHEdit::OnChooseHorizontal)
    ON_STN_CLICKED(IDC_XHEDIT_STACK_PICTURE, &CDLGXHEdit::OnChooseVertical)
    ON_BN_CLICKED(IDC_XHEDIT_STACK, &CDLGXHEdit::OnChooseVertical)
    ON_BN_CLICKED(IDC_XHEDIT_ORDER_UP, &CDLGXHEdit::OnOrderUpward)
    ON_BN_CLICKED(IDC_XHEDIT_ORDER_DOWN, &CDLGXHEdit::OnOrderDownward)
    ON_EN_CHANGE(IDC_XHEDIT_NUMBER, &CDLGXHEdit::OnNumberChange)
    ON_EN_CHANGE(IDC_XHEDIT_PREFIX, &CDLGXHEdit::OnPrefixChange)
    ON_EN_CHANGE(IDC_XHEDIT_SUFFIX, &CDLGXHEdit::OnSuffixChange)
    ON_EN_CHANGE(IDC_XHEDIT_UPPER, &CDLGXHEdit::OnUpperChange)
    ON_EN_CHANGE(IDC_XHEDIT_LOWER, &CDLGXHEdit::OnLowerChange)
    ON_NOTIFY(GVN_SELCHANGED, IDC_XHEDIT_GRID, &CDLGXHEdit::OnGridSelChanged)
    ON_BN_CLICKED(IDC_XHEDIT_SETTINGS, &CDLGXHEdit::OnSettings)
    ON_NOTIFY(UDN_DELTAPOS, IDC_XHEDIT_MOVE, &CDLGXHEdit::OnMoveRow)
    ON_BN_CLICKED(IDC_XHEDIT_ADD, &CDLGXHEdit::OnAddRow)
    ON_BN_CLICKED(IDC_XHEDIT_DELETE, &CDLGXHEdit::OnDeleteRow)
    ON_BN_CLICKED(IDC_XHEDIT_UPDATE, &CDLGXHEdit::OnOK)
END_MESSAGE_MAP()

CDLGXHEdit::CDLGXHEdit(CWnd* parent) : CDialog(IDD_DLG_XH_EDIT, parent) {
    SetUpImageButton(m_cancelButton, IDI_PARTLIST_CANCEL);
    SetUpImageButton(m_updateButton, IDI_PARTLIST_OK);
    SetUpImageButton(m_settingsButton, IDI_XHEDIT_SETTINGS);
    SetUpImageButton(m_addButton, IDI_XHEDIT_ADD);
    SetUpImageButton(m_deleteButton, IDI_XHEDIT_DELETE);
}

CDLGXHEdit::~CDLGXHEdit() {
    // Matters when OnDestroy has not run; after it the pointer is null and the delete does
    // nothing.
    delete m_pGrid;
    if (m_hSmallIcon) DestroyIcon(m_hSmallIcon);
}

void CDLGXHEdit::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDCANCEL, m_cancelButton);
    DDX_Control(dx, IDC_XHEDIT_UPDATE, m_updateButton);
    DDX_Control(dx, IDC_XHEDIT_SETTINGS, m_settingsButton);
    DDX_Control(dx, IDC_XHEDIT_ADD, m_addButton);
    DDX_Control(dx, IDC_XHEDIT_DELETE, m_deleteButton);
    DDX_Text(dx, IDC_XHEDIT_CLASS, m_sClassName);
    DDX_Text(dx, IDC_XHEDIT_NUMBER, m_iNumber);
    DDX_Text(dx, IDC_XHEDIT_PREFIX, m_sDimHead);
    DDX_Text(dx, IDC_XHEDIT_SUFFIX, m_sDimLast);
    DDX_Text(dx, IDC_XHEDIT_UPPER, m_sDimUp);
    DDX_Text(dx, IDC_XHEDIT_LOWER, m_sDimDown);
    DDX_Radio(dx, IDC_XHEDIT_ORDER_DOWN, m_iOrderDown);
    DDX_Radio(dx, IDC_XHEDIT_SIDE, m_iArray);
    DDX_Radio(dx, IDC_XHEDIT_STACK, m_iArrayV);
    DDX_Radio(dx, IDC_XHEDIT_ORDER_UP, m_iOrder);
    DDX_Check(dx, IDC_XHEDIT_LINE, m_bLine);
    DDX_Check(dx, IDC_XHEDIT_SHOW, m_bShowXH);
}

void CDLGXHEdit::ShowMembers() {
    // Filling the edits sends change notices back to this dialog, and m_showing marks that time.
    // The earlier value is restored, not cleared, so a nested call does not end the outer one's
    // marking.
    const bool was = m_showing;
    m_showing = true;
    UpdateData(FALSE);
    m_showing = was;
}

BOOL CDLGXHEdit::OnInitDialog() {
    CDialog::OnInitDialog();
    m_hSmallIcon = LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL));
    SetIcon(m_hSmallIcon, FALSE);
    // An opener may supply its own title; otherwise the template's is taken over, so that the
    // message boxes of OnDeleteRow have one either way.
    if (m_sCaption.IsEmpty())
        GetWindowText(m_sCaption);
    else
        SetWindowText(m_sCaption);
    // Column 0 is the fixed column; the number in 1, the detail in the detail column (an
    // opener's further columns between them).
    m_pGrid = new CGridCtrl;
    CreateGridInPlaceOf(this, *m_pGrid, IDC_XHEDIT_GRID_PLACE, IDC_XHEDIT_GRID, {{L"", 20}, {L"序号", 60}});
    // Columns 0 and 1 exist by now. With m_iDetailColumn at 4, this adds 2 and 3 untitled and 60
    // wide, then 4 as the detail column, 300 wide.
    for (int c = 2; c <= m_iDetailColumn; ++c) {
        m_pGrid->InsertColumn(c == m_iDetailColumn ? L"明细" : L"");
        m_pGrid->SetColumnWidth(c, c == m_iDetailColumn ? 300 : 60);
    }
    const int columns = m_pGrid->GetColumnCount();
    for (INT_PTR i = 0; i < m_itemNumbers.GetSize(); ++i) {
        const int row = m_pGrid->InsertRow(L"");
        m_pGrid->SetRowHeight(row, m_pGrid->GetRowHeight(0));
        m_pGrid->SetItemText(row, 1, m_itemNumbers[i]);
        // There may be fewer details than numbers; the rows beyond them keep an empty detail cell.
        if (i < m_itemDetails.GetSize()) m_pGrid->SetItemText(row, m_iDetailColumn, m_itemDetails[i]);
        for (int c = 1; c < columns; ++c) m_pGrid->SetItemFgColour(row, c, GetSysColor(COLOR_WINDOWTEXT));
    }
    // Needed even though the style is not changing: it enables the fields that belong to the type
    // and draws the frames.
    OnChooseType(m_iStyle);
    // Set last, when the grid exists and holds its rows.
    m_ready = true;
    return TRUE;
}

void CDLGXHEdit::OnOK() {
    // A failed exchange keeps the dialog open and leaves both arrays as they were.
    if (!UpdateData(TRUE)) return;
    m_itemNumbers.RemoveAll();
    m_itemDetails.RemoveAll();
    // Row 0 is the heading. Reading the grid from top to bottom returns moved, added and edited
    // rows in the order shown, and gives both arrays the same length.
    for (int row = 1; row < m_pGrid->GetRowCount(); ++row) {
        m_itemNumbers.Add(m_pGrid->GetItemText(row, 1));
        m_itemDetails.Add(m_pGrid->GetItemText(row, m_iDetailColumn));
    }
    CDialog::OnOK();
}

void CDLGXHEdit::OnDestroy() {
    CDialog::OnDestroy();
    delete m_pGrid;
    // Nulled so that the destructor does not delete the grid a second time.
    m_pGrid = nullptr;
}

void CDLGXHEdit::HighlightStyleButtons() {
    // All frames are first drawn black, which wipes the blue one of an earlier choice; the current
    // type and arrangement are then framed over that.
    for (UINT id = IDC_XHEDIT_TYPE1; id <= IDC_XHEDIT_TYPE1 + 4; ++id) FrameControlOutside(this, id, RGB(0, 0, 0));
    FrameControlOutside(this, IDC_XHEDIT_SIDE_PICTURE, RGB(0, 0, 0));
    FrameControlOutside(this, IDC_XHEDIT_STACK_PICTURE, RGB(0, 0, 0));
    // A style outside 2 to 5 counts as type 1, so 0 or 7 frames the first picture and the id
    // computed below stays within the five.
    const int type = m_iStyle >= 2 && m_iStyle <= 5 ? m_iStyle : 1;
    // A COLORREF keeps blue in its high byte, so 0xFF0000 is blue, not red. Type 3 frames
    // IDC_XHEDIT_TYPE1 + 2.
    FrameControlOutside(this, IDC_XHEDIT_TYPE1 + type - 1, 0xFF0000);
    FrameControlOutside(this, m_iArray == 0 ? IDC_XHEDIT_SIDE_PICTURE : IDC_XHEDIT_STACK_PICTURE, 0xFF0000);
}

void CDLGXHEdit::OnPaint() {
    // The standard painting has to come first; the frames are plain drawing, not controls, so they
    // must be drawn again after each repaint.
    Default();
    HighlightStyleButtons();
}

void CDLGXHEdit::OnChooseType(int type) {
    m_iStyle = type;
    HighlightStyleButtons();
    // These types always have a leader: the box is checked and locked. Types 2 and 3 leave the
    // choice to the user.
    const bool forced = type == 1 || type == 4 || type == 5;
    if (forced) m_bLine = 1;
    auto enable = [&](UINT id, bool on) {
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(on ? TRUE : FALSE);
    };
    enable(IDC_XHEDIT_LINE, !forced);
    // Type 5 takes the upper and lower texts, the other types prefix and suffix, so one pair is
    // always disabled. ShowRowInFields makes the same split and must change along with this one.
    enable(IDC_XHEDIT_UPPER, type == 5);
    enable(IDC_XHEDIT_LOWER, type == 5);
    enable(IDC_XHEDIT_PREFIX, type != 5);
    enable(IDC_XHEDIT_SUFFIX, type != 5);
    // The leader was switched on in the member only; this carries it to the check box. The other
    // types changed no exchanged member.
    if (forced) ShowMembers();
}

void CDLGXHEdit::OnChooseHorizontal() {
    // Reached from the picture as well as the radio. A click on the picture checks no radio by
    // itself, so both members are set here and shown; reading the controls first keeps what was
    // entered elsewhere.
    UpdateData(TRUE);
    m_iArray = 0;
    m_iArrayV = -1;
    ShowMembers();
    HighlightStyleButtons();
}

void CDLGXHEdit::OnChooseVertical() {
    UpdateData(TRUE);
    m_iArray = -1;
    m_iArrayV = 0;
    ShowMembers();
    HighlightStyleButtons();
}

void CDLGXHEdit::OnOrderUpward() {
    // Takes in the other controls before ShowMembers overwrites them, then sets both order
    // members, since neither radio clears the other.
    UpdateData(TRUE);
    m_iOrder = 0;
    m_iOrderDown = -1;
    ShowMembers();
}

void CDLGXHEdit::OnOrderDownward() {
    UpdateData(TRUE);
    m_iOrder = -1;
    m_iOrderDown = 0;
    ShowMembers();
}

void CDLGXHEdit::OnNumberChange() {
    // The check must come before any use of the grid: the base class's OnInitDialog fills this
    // edit before the grid has been created. A number that fails to parse leaves the row alone.
    if (!Reading() || !UpdateData(TRUE)) return;
    const CCellID focus = m_pGrid->GetFocusCell();
    // Row 0 is the heading and a negative row means no focus cell; neither is an item to write to.
    if (focus.row <= 0) return;
    CString number;
    // The cell gets the parsed number, not the typed text, so "007" is stored as "7".
    number.Format(L"%d", m_iNumber);
    m_pGrid->SetItemText(focus.row, 1, number);
    m_pGrid->Invalidate();
    m_pGrid->UpdateWindow();
}

void CDLGXHEdit::OnDetailChange(int part, const CString& value) {
    if (!Reading()) return;
    // Runs before value is used: as value is a reference, a caller that passes an exchanged member
    // gets its fresh text stored.
    UpdateData(TRUE);
    const CCellID focus = m_pGrid->GetFocusCell();
    if (focus.row <= 0) return;
    CStringArray parts;
    SplitString(m_pGrid->GetItemText(focus.row, m_iDetailColumn), L'|', parts);
    if (parts.IsEmpty()) return;
    // Replaces one part and keeps the rest: part 1 set to "x" turns "A|B|C|P_7" into "A|x|C|P_7".
    // An index past the end changes nothing, so no parts are added here.
    if (part < parts.GetSize()) parts[part] = value;
    CString joined;
    for (INT_PTR i = 0; i < parts.GetSize(); ++i) joined += (i ? CString(L"|") : CString()) + parts[i];
    m_pGrid->SetItemText(focus.row, m_iDetailColumn, joined);
    m_pGrid->Invalidate();
    m_pGrid->UpdateWindow();
}

void CDLGXHEdit::ShowRowInFields(int row) {
    // Turned away before any member changes, so selecting the heading leaves the fields showing
    // the previous item.
    if (row <= 0 || row >= m_pGrid->GetRowCount()) return;
    m_iNumber = IntegerOf(m_pGrid->GetItemText(row, 1));
    CStringArray parts;
    SplitString(m_pGrid->GetItemText(row, m_iDetailColumn), L'|', parts);
    // Fewer than three parts count as no texts at all: a detail of just "5" empties both fields
    // and does not show 5 as the prefix.
    const CString first = parts.GetSize() > 2 ? parts[0] : CString();
    const CString second = parts.GetSize() > 2 ? parts[1] : CString();
    // Fills the pair of fields that is enabled for the type; the other pair keeps its earlier
    // texts.
    if (m_iStyle == 5) {
        m_sDimUp = first;
        m_sDimDown = second;
    } else {
        m_sDimHead = first;
        m_sDimLast = second;
    }
    ShowMembers();
}

void CDLGXHEdit::OnGridSelChanged(NMHDR*, LRESULT* result) {
    ShowRowInFields(m_pGrid->GetFocusCell().row);
    *result = 0;
}

void CDLGXHEdit::OnSettings() {
    CDLGXHSet settings(this);
    settings.DoModal();
}

void CDLGXHEdit::OnMoveRow(NMHDR* header, LRESULT* result) {
    const NMUPDOWN* updown = reinterpret_cast<const NMUPDOWN*>(header);
    *result = 0;
    const int row = m_pGrid->GetFocusCell().row;
    const int rows = m_pGrid->GetRowCount();
    // Stays -1 when there is no neighbour to swap with. With a heading and three items, row 1
    // cannot go up into the heading and row 3 cannot go down, because 3 < 4 - 1 is false.
    int other = -1;
    if (updown->iDelta < 0 && row > 1) other = row - 1;
    if (updown->iDelta > 0 && row >= 1 && row < rows - 1) other = row + 1;
    if (other < 0) return;
    const int last = m_pGrid->GetColumnCount() - 1;
    // Starts at 1 to leave the fixed column alone. Only texts are swapped; colours and heights
    // stay with their positions.
    for (int c = 1; c <= last; ++c) {
        const CString mine = m_pGrid->GetItemText(row, c);
        m_pGrid->SetItemText(row, c, m_pGrid->GetItemText(other, c));
        m_pGrid->SetItemText(other, c, mine);
    }
    m_pGrid->Invalidate();
    m_pGrid->UpdateWindow();
    // Selection and focus follow the item, so pressing the same arrow again carries it on instead
    // of swapping it back.
    m_pGrid->SetSelectedRange(other, 1, other, last);
    m_pGrid->SetFocusCell(other, 1);
}

void CDLGXHEdit::OnAddRow() {
    const int rows = m_pGrid->GetRowCount();
    // Counts on from the last row, not from the highest number: after rows 3, 9, 7 the new one is
    // 8. With only the heading left it is 1.
    const int number = (rows > 1 ? IntegerOf(m_pGrid->GetItemText(rows - 1, 1)) : 0) + 1;
    CString text;
    text.Format(L"%d", number);
    const int row = m_pGrid->InsertRow(L"");
    m_pGrid->SetItemText(row, 1, text);
    for (int c = 1; c < m_pGrid->GetColumnCount(); ++c) m_pGrid->SetItemFgColour(row, c, GetSysColor(COLOR_WINDOWTEXT));
    m_pGrid->SetRowHeight(row, m_pGrid->GetRowHeight(0));
    // The detail starts as the bare number, a single part without '|', so selecting the new row
    // shows empty text fields.
    m_pGrid->SetItemText(row, m_iDetailColumn, text);
    m_pGrid->Invalidate();
    m_pGrid->UpdateWindow();
}

// Splits a row into its fields and returns 5100, or returns 5000 with item at its defaults; all
// checks come before the first assignment, so item is never half filled.
int CDLGXHEdit::ParseItemRow(int row, BalloonEditItem& item) const {
    item = BalloonEditItem();
    if (m_pGrid == nullptr || row <= 0 || row >= m_pGrid->GetRowCount()) return 5000;
    CStringArray parts;
    SplitString(m_pGrid->GetItemText(row, m_iDetailColumn), L'|', parts);
    // Exactly four parts are required: prefix, suffix, a third text, and a name joined to an
    // integer by an underscore.
    if (parts.GetSize() != 4) return 5000;
    const int mark = parts[3].Find(L'_');
    // Refuses a missing underscore (-1) and an empty name (0). "ab_12" gives name "ab" and integer
    // 12, "_12" is refused; the first underscore is the one that splits.
    if (mark < 1) return 5000;
    item.prefix = parts[0];
    item.suffix = parts[1];
    item.third = parts[2];
    item.name = parts[3].Left(mark);
    item.integer = IntegerOf(parts[3].Mid(mark + 1));
    item.number = IntegerOf(m_pGrid->GetItemText(row, 1));
    // Joins the cells from the number up to the one before the detail: with the detail in column 2
    // that is the number alone, with it in column 4 three cells.
    for (int c = 1; c < m_iDetailColumn; ++c) item.cells += (c > 1 ? CString(L"|") : CString()) + m_pGrid->GetItemText(row, c);
    return 5100;
}

// A confirmed deletion shows the drawing once (zoomed to its extents and back); the grid
// and the drawing stay as they are.
void CDLGXHEdit::OnDeleteRow() {
    // A count of 2 is the heading and one item, and that last item may not go.
    if (m_pGrid->GetRowCount() <= 2) {
        ::MessageBoxW(m_hWnd, L"最后一行明细不能删除。", m_sCaption, MB_OK);
        return;
    }
    const int row = m_pGrid->GetFocusCell().row;
    // With the focus on the heading or nowhere, the question shows an empty number, and
    // ParseItemRow then turns the row away.
    const CString number = row > 0 ? m_pGrid->GetItemText(row, 1) : CString();
    if (::MessageBoxW(m_hWnd, L"是否要删除序号[" + number + L"]?", m_sCaption, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    BalloonEditItem item;
    // Comes before any window is touched, so a row that cannot be split ends here with the dialog
    // still in view.
    if (ParseItemRow(row, item) != 5100) return;
    CWnd* parent = GetParent();
    // A modal dialog keeps its parent disabled. The parent is enabled and focused before this
    // dialog hides, as Windows could otherwise activate a window of another program.
    if (parent) {
        parent->EnableWindow(TRUE);
        parent->SetFocus();
        ::SetActiveWindow(parent->m_hWnd);
    }
    ShowWindow(SW_HIDE);
    // acedCommandS returns when the command is done, so both zooms finish before the dialog comes
    // back. The underscore makes the command name work in any language of AutoCAD.
    acedCommandS(RTSTR, L"_ZOOM", RTSTR, L"E", RTNONE);
    acedCommandS(RTSTR, L"_ZOOM", RTSTR, L"P", RTNONE);
    // Disabled again before the dialog reappears, so that it is modal to its parent as before.
    if (parent) parent->EnableWindow(FALSE);
    EnableWindow(TRUE);
    ::SetActiveWindow(m_hWnd);
    ShowWindow(SW_SHOW);
}
