// The balloon number edit dialog: template, grid of items, checks of the new numbers.
#include "partlist/dialogs/number_edit_dialog.h"

#include "annocore/entity/dim_entity.h"
#include "draftlib/number_text.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "partlist/model/detail_text.h"
#include "widgets/grid_options.h"
#include "widgets/image_button_setup.h"
#include "win/message_box.h"
#include "win/system_metrics.h"

namespace {

// Runs the renumbering dialog of one balloon. FillGrid loads the record of m_balloon and gives
// each item a row with its current number, an editable new number, a prefix and a suffix. OnOK
// reads the grid back, refuses bad entries while the dialog stays open, and fills the result
// lists. The caller sets m_balloon before the dialog opens and fetches the lists after OK; they
// are plain members, so they outlive the grid, which is deleted with the window.
const DialogTemplate kNumberEditDialog = {
    L"修改序号", 278, 89, L"宋体", 9, 0,
    {
        {IDC_NUM_EDIT_GRID_PLACE, DialogControlKind::LText, L"Static", 4, 4, 270, 50},
        {IDC_NUM_EDIT_ADJUST, DialogControlKind::CheckBox, L"自动调整其它序号(同名的序号会自动更改)", 4, 58, 200, 10},
        {IDC_NUM_EDIT_SWAP_DETAILS, DialogControlKind::CheckBox, L"新序号已存在时，交换明细内容", 4, 58, 150, 10},
        {IDC_NUM_EDIT_SAME_NAMES, DialogControlKind::CheckBox, L"同时修改同名序号", 4, 58, 150, 10},
        {IDC_NUM_EDIT_SWAP_NUMBERS, DialogControlKind::CheckBox, L"新序号已存在时，交换两个序号值", 4, 58, 150, 10},
        {IDOK, DialogControlKind::PushButton, L"确定", 170, 70, 50, 16, BS_OWNERDRAW},
        {IDCANCEL, DialogControlKind::PushButton, L"放弃", 224, 70, 50, 16, BS_OWNERDRAW},
    }};
// Must stay below the template: objects of one source file are constructed in the order they are
// defined, and this one takes the template as its argument.
DialogTemplateRegistration registerNumberEditDialog(IDD_DLG_NUM_EDIT, kNumberEditDialog);

constexpr const wchar_t* kCaption = L"修改序号";

// Column 0 is the fixed margin, so the data columns start at 1. The numbers must match the order
// of the InsertColumn calls in FillGrid.
enum Column { kOldColumn = 1, kNewColumn = 2, kPrefixColumn = 3, kSuffixColumn = 4 };

}  // namespace

BEGIN_MESSAGE_MAP(CDLGXUNumEdit, CDialog)
    ON_WM_DESTROY()
    ON_BN_CLICKED(IDC_NUM_EDIT_SWAP_NUMBERS, &CDLGXUNumEdit::OnSwapNumbersClicked)
END_MESSAGE_MAP()

CDLGXUNumEdit::CDLGXUNumEdit(CWnd* parent) : CDialog(IDD_DLG_NUM_EDIT, parent) {
    SetUpImageButton(m_okButton, IDI_PARTLIST_OK);
    SetUpImageButton(m_cancelButton, IDI_PARTLIST_CANCEL_RING);
}

// Covers a dialog whose window was never destroyed through OnDestroy. After OnDestroy the pointer
// is null and the delete does nothing.
CDLGXUNumEdit::~CDLGXUNumEdit() { delete m_pGrid; }

// The three lists run in parallel and hold only rows whose number changed, so they can be shorter
// than the prefix and suffix lists.
void CDLGXUNumEdit::GetNumberLists(CStringArray& oldNumbers, CStringArray& newNumbers, CUIntArray& items) const {
    oldNumbers.Copy(m_oldNumbers);
    newNumbers.Copy(m_newNumbers);
    items.Copy(m_items);
}

// Indexed by item, changed or not, unlike the number lists.
void CDLGXUNumEdit::GetPrefixSuffixLists(CStringArray& prefixes, CStringArray& suffixes) const {
    prefixes.Copy(m_prefixes);
    suffixes.Copy(m_suffixes);
}

// The hidden check boxes take part as well: they are hidden, not destroyed, so the exchange still
// finds their windows.
void CDLGXUNumEdit::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_okButton);
    DDX_Control(dx, IDCANCEL, m_cancelButton);
    DDX_Check(dx, IDC_NUM_EDIT_ADJUST, m_autoAdjust);
    DDX_Check(dx, IDC_NUM_EDIT_SAME_NAMES, m_sameNames);
    DDX_Check(dx, IDC_NUM_EDIT_SWAP_DETAILS, m_swapDetails);
    DDX_Check(dx, IDC_NUM_EDIT_SWAP_NUMBERS, m_swapNumbers);
}

BOOL CDLGXUNumEdit::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL)), FALSE);
    // These three boxes share the top left corner (4, 58) with the visible adjust box and would
    // overlap it if they were shown.
    for (UINT hidden : {IDC_NUM_EDIT_SWAP_DETAILS, IDC_NUM_EDIT_SAME_NAMES, IDC_NUM_EDIT_SWAP_NUMBERS})
        GetDlgItem(hidden)->ShowWindow(SW_HIDE);
    // The static control only marks where the grid goes. Its rectangle comes in screen coordinates
    // and must be converted before it can place a child window, and it must be read before the
    // placeholder is destroyed.
    CWnd* place = GetDlgItem(IDC_NUM_EDIT_GRID_PLACE);
    CRect rect;
    place->GetWindowRect(&rect);
    ScreenToClient(&rect);
    m_pGrid = new CGridCtrl;
    m_pGrid->Create(rect, this, IDC_NUM_EDIT_GRID, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    SetGridOptionAndRefresh(m_pGrid, 0);
    m_pGrid->SetFont(GetFont());
    place->DestroyWindow();
    FillGrid();
    return TRUE;
}

// Row 0 is the header, so item i lands in row i + 1; OnOK relies on this when it turns a row back
// into an item index. If the record cannot be loaded, only the header remains and OK returns empty
// lists.
void CDLGXUNumEdit::FillGrid() {
    m_rowHeight = GetSystemMetrics(SM_CYCAPTION);
    const UINT header = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    m_pGrid->InsertColumn(L"", header);
    m_pGrid->InsertColumn(L"原序号", header);
    m_pGrid->InsertColumn(L"新序号", header);
    m_pGrid->InsertColumn(L"前缀", header);
    m_pGrid->InsertColumn(L"后缀", header);
    const int widths[] = {10, 50, 50, 100, 100};
    for (int c = 0; c < 5; ++c) m_pGrid->SetColumnWidth(c, widths[c]);
    m_pGrid->SetFixedRowCount(1);
    m_pGrid->SetFixedColumnCount(1);
    m_pGrid->SetRowHeight(0, m_rowHeight);
    if (m_record.LoadFromId(m_balloon) == RTNORM) {
        // In this style the two texts are shown as superscript and subscript, so only the headings
        // change; the columns and their data stay the same.
        if (m_record.iDoRevStyle == 5) {
            m_pGrid->SetItemText(0, kPrefixColumn, L"上标");
            m_pGrid->SetItemText(0, kSuffixColumn, L"下标");
        }
        for (int i = 0; i < m_record.iItemCount; ++i) {
            const int row = m_pGrid->InsertRow(L"");
            m_pGrid->SetRowHeight(row, m_rowHeight);
            m_pGrid->SetItemText(row, kOldColumn, m_record.asItemNumber[i]);
            // The new number starts equal to the old one, and OnOK takes an equal pair as "not
            // changed".
            m_pGrid->SetItemText(row, kNewColumn, m_record.asItemNumber[i]);
            m_pGrid->SetItemText(row, kPrefixColumn, m_record.asItemUpper[i]);
            m_pGrid->SetItemText(row, kSuffixColumn, m_record.asItemLower[i]);
            // OnOK compares against this cell, so it has to keep the number the balloon had on
            // opening.
            m_pGrid->SetItemState(row, kOldColumn, GVIS_READONLY);
            m_pGrid->SetItemFgColour(row, kOldColumn, GetSysColor(COLOR_GRAYTEXT));
            for (int c = kNewColumn; c <= kSuffixColumn; ++c)
                m_pGrid->SetItemFgColour(row, c, GetSysColor(COLOR_WINDOWTEXT));
        }
    }
    m_pGrid->Invalidate();
}

// Shows the warning and returns false. It does not close the dialog; the caller has to return
// before CDialog::OnOK.
bool CDLGXUNumEdit::Refuse(const wchar_t* text) {
    ::MessageBoxW(m_hWnd, text, kCaption, MB_OK | MB_ICONWARNING);
    return false;
}

void CDLGXUNumEdit::OnOK() {
    UpdateData(TRUE);
    CZRVDimEntity* balloon = nullptr;
    if (acdbOpenObject(balloon, m_balloon, AcDb::kForRead) == Acad::eOk) {
        // Read before the rows are checked, so it is set even when a row is refused afterwards. If
        // the balloon cannot be opened, m_position keeps its former value.
        m_position = balloon->GetPosition();
        balloon->close();
    }
    // A refused attempt can leave the lists partly filled, so each attempt starts from empty ones.
    m_oldNumbers.RemoveAll();
    m_newNumbers.RemoveAll();
    m_items.RemoveAll();
    m_prefixes.RemoveAll();
    m_suffixes.RemoveAll();
    // With numbers 1, 2, 3 and the second changed to 5, the loop gives old {2}, new {5}, items
    // {1}, and three prefixes and suffixes.
    for (int r = 1; r < m_pGrid->GetRowCount(); ++r) {
        const CString prefix = m_pGrid->GetItemText(r, kPrefixColumn), suffix = m_pGrid->GetItemText(r, kSuffixColumn);
        // The texts are stored between braces and bars of the balloon's items.
        if (!IsStorableField(prefix) || !IsStorableField(suffix)) {
            // Mid(1) drops the first character of the shared message before it goes into the
            // message box.
            Refuse(CString(kRefusedTextMessage).Mid(1));
            return;
        }
        // Added before the number checks, because the continue below skips rows whose number stays
        // and every item still needs its entry.
        m_prefixes.Add(prefix);
        m_suffixes.Add(suffix);
        const CString oldNumber = m_pGrid->GetItemText(r, kOldColumn), newNumber = m_pGrid->GetItemText(r, kNewColumn);
        double value = 0;
        // A row whose old number is not numeric is skipped whatever was typed as its new number.
        if (!TextToDouble(oldNumber, value) || newNumber == oldNumber) continue;
        if (!TextToDouble(newNumber, value)) {
            Refuse(L"序号应该为数字。");
            return;
        }
        // The value is cut to a whole number first, so 0.5 becomes 0 and is refused, while 1.5
        // passes and is stored as typed.
        if (static_cast<int>(value) <= 0) {
            Refuse(L"序号应该为大于0的数字。");
            return;
        }
        m_oldNumbers.Add(oldNumber);
        m_newNumbers.Add(newNumber);
        // Row 1 is item 0.
        m_items.Add(static_cast<UINT>(r - 1));
    }
    CDialog::OnOK();
}

void CDLGXUNumEdit::OnDestroy() {
    CDialog::OnDestroy();
    // Everything needed from the grid must have been read by now; OnOK does so before it closes
    // the dialog.
    delete m_pGrid;
    m_pGrid = nullptr;
}

void CDLGXUNumEdit::OnSwapNumbersClicked() {
    // Fetches all boxes first, so that UpdateData(FALSE) at the end does not overwrite the user's
    // other choices with old values.
    UpdateData(TRUE);
    if (m_swapNumbers) {
        m_swapDetails = m_swapNumbers;
        GetDlgItem(IDC_NUM_EDIT_SAME_NAMES)->EnableWindow(TRUE);
    } else {
        m_swapDetails = 0;
        // Without swapping, same-named numbers are set to change together and the box is locked on
        // that choice.
        m_sameNames = 1;
        GetDlgItem(IDC_NUM_EDIT_SAME_NAMES)->EnableWindow(FALSE);
    }
    UpdateData(FALSE);
}
