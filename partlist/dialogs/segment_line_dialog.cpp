// The segment-line dialog: its template, the remembered texts, the controls that follow
// the pattern and the text, and the drawing loop with the point prompts.
#include "partlist/dialogs/segment_line_dialog.h"

#include <cwchar>

#include "ads/print.h"
#include "ads/prompts.h"
#include "draftlib/plane_vectors.h"
#include "ed/host_windows.h"
#include "ge/ads_conversions.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "partlist/frame/partlist_module.h"
#include "widgets/image_button_setup.h"

namespace {

// Sets up one segment line after another and draws each between two picked points. The edits write
// their text into both a member and the module's SegmentLineMemory as they change, and
// OnInitDialog reads that memory back at the next opening. PickAndDrawSegmentLine gathers the
// members and combos into the shared SegmentLineState, prompts with the dialog hidden and hands
// the state to DrawSegmentLine. OK and Enter lead to a drawing, and the modal loop ends through
// OnCancel.
constexpr DWORD kOwnerDrawnList = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL;

// The check box and the second pair of buttons lie on the row of the text content. They start
// disabled and OnInitDialog hides them, so that they neither cover that row nor take input.
const DialogTemplate kDrawLineDialog = {
    L"绘制线段", 177, 203, L"宋体", 9, 0,
    {
        {-1, DialogControlKind::LText, L"线段类型：", 4, 7, 41, 8},
        {IDC_LINE_PATTERN, DialogControlKind::ComboBox, L"", 45, 4, 128, 65, kOwnerDrawnList},
        {-1, DialogControlKind::LText, L"间距值d：", 4, 29, 37, 8},
        {IDC_LINE_SPACING_D, DialogControlKind::Edit, L"", 45, 27, 128, 13, ES_AUTOHSCROLL},
        {IDC_LINE_SPACING_L_LABEL, DialogControlKind::LText, L"间距值l：", 4, 49, 37, 8},
        {IDC_LINE_SPACING_L, DialogControlKind::Edit, L"", 46, 47, 127, 13, ES_AUTOHSCROLL},
        {-1, DialogControlKind::LText, L"线颜色：", 5, 70, 33, 8},
        {IDC_LINE_COLOUR, DialogControlKind::ComboBox, L"", 45, 66, 128, 87, kOwnerDrawnList},
        {IDC_LINE_ADD_TEXT, DialogControlKind::CheckBox, L"添加文字", 4, 91, 48, 10, WS_DISABLED},
        {-1, DialogControlKind::LText, L"文字内容：", 4, 91, 41, 8},
        {IDC_LINE_TEXT, DialogControlKind::Edit, L"", 46, 87, 127, 13, ES_AUTOHSCROLL},
        {IDC_LINE_DRAW_SECOND, DialogControlKind::PushButton, L"绘制线段", 59, 87, 50, 17, BS_OWNERDRAW | WS_DISABLED},
        {IDC_LINE_CANCEL_SECOND, DialogControlKind::PushButton, L"取消", 123, 87, 50, 17, BS_OWNERDRAW | WS_DISABLED},
        {-1, DialogControlKind::LText, L"文字位置：", 4, 109, 41, 8},
        {IDC_LINE_TEXT_POSITION, DialogControlKind::ComboBox, L"", 46, 107, 127, 122, CBS_DROPDOWNLIST | WS_VSCROLL},
        {-1, DialogControlKind::LText, L"文字颜色：", 4, 129, 41, 8},
        {IDC_LINE_TEXT_COLOUR, DialogControlKind::ComboBox, L"", 46, 126, 127, 105, kOwnerDrawnList},
        {-1, DialogControlKind::LText, L"文字高度：", 4, 147, 41, 8},
        {IDC_LINE_TEXT_HEIGHT, DialogControlKind::Edit, L"", 46, 145, 127, 13, ES_AUTOHSCROLL},
        {-1, DialogControlKind::LText, L"偏移量：", 4, 167, 33, 8},
        {IDC_LINE_OFFSET, DialogControlKind::Edit, L"", 46, 164, 127, 13, ES_AUTOHSCROLL},
        {IDOK, DialogControlKind::PushButton, L"绘制线段", 34, 182, 50, 17, BS_OWNERDRAW},
        {IDCANCEL, DialogControlKind::PushButton, L"取消", 94, 182, 50, 17, BS_OWNERDRAW},
    }};
DialogTemplateRegistration registerDrawLineDialog(IDD_DLG_DRAW_LINE, kDrawLineDialog);

const UINT kTextFields[] = {IDC_LINE_TEXT_HEIGHT, IDC_LINE_OFFSET, IDC_LINE_TEXT_POSITION, IDC_LINE_TEXT_COLOUR};

// A spacing that is not a number counts as 0.
double NumberOf(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

}  // namespace

SegmentLineMemory& SegmentLineModuleState() {
    // Made at the first call and kept until the module is unloaded. Callers get a reference to
    // this one object, so a change made by one dialog is seen by the next.
    static SegmentLineMemory memory;
    return memory;
}

int RunDrawLineDlg() {
    // Must come before the dialog, whose constructor already loads its icon and button images, and
    // be destroyed after it.
    PartlistResourceScope resources;
    CDrawLineDlg dialog(CWnd::FromHandle(adsw_acadMainWnd()));
    dialog.DoModal();
    return 5100;
}

BEGIN_MESSAGE_MAP(CDrawLineDlg, CDialog)
    ON_EN_CHANGE(IDC_LINE_SPACING_D, &CDrawLineDlg::OnSpacingDChanged)
    ON_EN_CHANGE(IDC_LINE_SPACING_L, &CDrawLineDlg::OnSpacingLChanged)
    ON_EN_CHANGE(IDC_LINE_TEXT_HEIGHT, &CDrawLineDlg::OnTextHeightChanged)
    ON_EN_CHANGE(IDC_LINE_OFFSET, &CDrawLineDlg::OnOffsetChanged)
    ON_EN_CHANGE(IDC_LINE_TEXT, &CDrawLineDlg::SwitchTextFields)
    ON_CBN_CLOSEUP(IDC_LINE_PATTERN, &CDrawLineDlg::OnPatternCloseUp)
    ON_CBN_CLOSEUP(IDC_LINE_TEXT_POSITION, &CDrawLineDlg::OnTextPositionCloseUp)
    ON_BN_CLICKED(IDC_LINE_DRAW_SECOND, &CDrawLineDlg::OnDraw)
    ON_BN_CLICKED(IDC_LINE_CANCEL_SECOND, &CDrawLineDlg::OnCancelSecond)
END_MESSAGE_MAP()

CDrawLineDlg::CDrawLineDlg(CWnd* parent) : CDialog(IDD_DLG_DRAW_LINE, parent) {
    m_hSmallIcon = LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL));
    SetUpImageButton(m_btnCancel, IDI_PARTLIST_CANCEL);
    SetUpImageButton(m_btnCancelSecond, IDI_PARTLIST_CANCEL);
}

CDrawLineDlg::~CDrawLineDlg() {
    if (m_hSmallIcon) DestroyIcon(m_hSmallIcon);
}

void CDrawLineDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_LINE_COLOUR, m_comboLineColour);
    DDX_Control(dx, IDC_LINE_TEXT_COLOUR, m_comboTextColour);
    DDX_Control(dx, IDC_LINE_CANCEL_SECOND, m_btnCancelSecond);
    DDX_Control(dx, IDC_LINE_DRAW_SECOND, m_btnDrawSecond);
    DDX_Control(dx, IDC_LINE_ADD_TEXT, m_checkAddText);
    DDX_Control(dx, IDC_LINE_TEXT_POSITION, m_comboTextPosition);
    DDX_Control(dx, IDC_LINE_SPACING_D, m_editSpacing);
    DDX_Control(dx, IDC_LINE_PATTERN, m_comboPattern);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    // Filling an edit sends EN_CHANGE, so during the first exchange the change handlers run
    // between these lines.
    DDX_Text(dx, IDC_LINE_SPACING_D, m_strSpacingD);
    DDX_Text(dx, IDC_LINE_SPACING_L, m_strSpacingL);
    DDX_Text(dx, IDC_LINE_TEXT, m_strText);
    DDX_Text(dx, IDC_LINE_TEXT_HEIGHT, m_strTextHeight);
    DDX_Text(dx, IDC_LINE_OFFSET, m_strOffset);
}

BOOL CDrawLineDlg::OnInitDialog() {
    // The remembered texts are taken before the first exchange shows the strings, whose
    // change notifications remember what the edits show.
    SegmentLineMemory& memory = SegmentLineModuleState();
    for (auto [remembered, shown] : {std::pair{&memory.d, &m_strSpacingD}, std::pair{&memory.l, &m_strSpacingL},
                                     std::pair{&memory.text, &m_strText}, std::pair{&memory.height, &m_strTextHeight},
                                     std::pair{&memory.offset, &m_strOffset}}) {
        // An empty remembered text leaves the member's default: a cleared d shows 5 again at the
        // next opening.
        if (!remembered->IsEmpty()) *shown = *remembered;
    }
    const int rememberedPosition = memory.textPosition;
    CDialog::OnInitDialog();

    CStringArray captions;
    captions.Add(L"下滑线");
    captions.Add(L"点画线");
    CUIntArray bitmaps;
    bitmaps.Add(IDB_LINE_UNDERLINE);
    bitmaps.Add(IDB_LINE_DOT_DASH);
    m_comboPattern.SetItems(0, captions, bitmaps);
    // Filling the list by code sends no CBN_CLOSEUP, so the handler is called by hand to set the
    // pattern and switch spacing l off for the underline.
    OnPatternCloseUp();

    EnableTextFields(FALSE);
    m_comboLineColour.FillColors(0);
    m_comboTextColour.FillColors(0);
    m_checkAddText.ShowWindow(SW_HIDE);
    m_btnDrawSecond.ShowWindow(SW_HIDE);
    m_btnCancelSecond.ShowWindow(SW_HIDE);

    // The order fixes the indices kept as textPosition: 靠上 0, 居中 1, 靠下 2. OnTextPositionCloseUp
    // compares them with kTextCentred.
    for (const wchar_t* position : {L"靠上", L"居中", L"靠下"}) m_comboTextPosition.AddString(position);
    m_comboTextPosition.SetCurSel(rememberedPosition);
    memory.textPosition = rememberedPosition;
    // Settles the text fields: a remembered text turns on all four, the offset included, whatever
    // the position.
    SwitchTextFields();
    SetIcon(m_hSmallIcon, FALSE);
    return TRUE;
}

void CDrawLineDlg::EnableTextFields(BOOL enable) {
    for (UINT id : kTextFields) {
        if (CWnd* field = GetDlgItem(id)) field->EnableWindow(enable);
    }
}

// Each edit's change reads that edit alone, so that the change notifications of the
// first exchange, which fills the edits one by one, do not read the edits not yet filled.
void CDrawLineDlg::RememberEdit(UINT id, CString& shown, CString& remembered) {
    GetDlgItemText(id, shown);
    remembered = shown;
}

void CDrawLineDlg::OnSpacingDChanged() { RememberEdit(IDC_LINE_SPACING_D, m_strSpacingD, SegmentLineModuleState().d); }
void CDrawLineDlg::OnSpacingLChanged() { RememberEdit(IDC_LINE_SPACING_L, m_strSpacingL, SegmentLineModuleState().l); }
void CDrawLineDlg::OnTextHeightChanged() {
    RememberEdit(IDC_LINE_TEXT_HEIGHT, m_strTextHeight, SegmentLineModuleState().height);
}
void CDrawLineDlg::OnOffsetChanged() { RememberEdit(IDC_LINE_OFFSET, m_strOffset, SegmentLineModuleState().offset); }

void CDrawLineDlg::SwitchTextFields() {
    SegmentLineMemory& memory = SegmentLineModuleState();
    RememberEdit(IDC_LINE_TEXT, m_strText, memory.text);
    // A single space already counts as text; textMode and the fields follow the edit at every
    // change.
    memory.drawing.textMode = !m_strText.IsEmpty();
    EnableTextFields(memory.drawing.textMode ? TRUE : FALSE);
}

void CDrawLineDlg::OnPatternCloseUp() {
    const int selected = m_comboPattern.GetCurSel();
    // No selection (-1) counts as DotDash, as does any index but 0.
    SegmentLineModuleState().drawing.pattern = selected == 0 ? SegmentPattern::Underline : SegmentPattern::DotDash;
    for (UINT id : {IDC_LINE_SPACING_L_LABEL, IDC_LINE_SPACING_L}) {
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(selected != 0);
    }
}

void CDrawLineDlg::OnTextPositionCloseUp() {
    const int selected = m_comboTextPosition.GetCurSel();
    SegmentLineModuleState().textPosition = selected;
    if (CWnd* offset = GetDlgItem(IDC_LINE_OFFSET)) offset->EnableWindow(selected != kTextCentred);
}

// Does not call the base, which would end the modal loop after one line.
void CDrawLineDlg::OnOK() { PickAndDrawSegmentLine(); }

void CDrawLineDlg::OnDraw() { PickAndDrawSegmentLine(); }

void CDrawLineDlg::OnCancelSecond() { OnCancel(); }

void CDrawLineDlg::PickAndDrawSegmentLine() {
    UpdateData(TRUE);
    // Only an empty d stops here; a d such as "abc" becomes 0 and goes on to the prompts and
    // DrawSegmentLine.
    if (m_strSpacingD.IsEmpty()) {
        MessageBox(L"间距值不能为空!", L"提示", MB_OK);
        return;
    }
    SegmentLineState& drawing = SegmentLineModuleState().drawing;
    drawing.lineColour = m_comboLineColour.GetColorIndex();
    drawing.textColour = m_comboTextColour.GetColorIndex();
    drawing.d = NumberOf(m_strSpacingD);
    drawing.l = NumberOf(m_strSpacingL);
    // Clears the last line's points, so a cancelled prompt leaves the origin in the state. The
    // colours and spacings set above stay changed in that case.
    drawing.start = drawing.end = drawing.startCopy = AcGePoint3d();

    CWnd* parent = GetParent();
    // The modal dialog has disabled its parent, which cannot take picks until enabled. This comes
    // before the hiding, so that the host window is the active one when the dialog disappears.
    if (parent) {
        parent->EnableWindow(TRUE);
        parent->SetFocus();
        parent->SetActiveWindow();
    }
    ShowWindow(SW_HIDE);

    ads_point start, end;
    // Enter or a cancel gives something other than RTNORM, and after such a first answer the
    // second point is not asked for. The start serves as base point of the second prompt. The
    // dialog must be shown again on this way out too, or its modal loop would go on with no window
    // to see.
    if (acedGetPoint(nullptr, L"\n请选取起始点:<回车退出>", start) != RTNORM ||
        acedGetPoint(start, L"\n请选取终点:<回车退出>", end) != RTNORM) {
        ShowAgain(parent);
        return;
    }
    drawing.start = asPnt3d(start);
    drawing.end = asPnt3d(end);
    drawing.distance = drawing.start.distanceTo(drawing.end);
    drawing.startCopy = drawing.start;
    acutPrintf(L"\nDISTANCE IS:%.6f", drawing.distance);
    // Warns and goes on: d = 20 on a line of 10 exceeds it by 10, while an equal length stays
    // within the 1e-10 tolerance.
    if (drawing.d - drawing.distance > 1e-10) acutPrintf(L"\n警告:间距值过大!");
    GetUnitVector(drawing.direction, start, end);

    // Read from the combo again, because the arrow keys can change a closed list without a
    // CBN_CLOSEUP, which would leave the handler's value behind. The text position below is read
    // again likewise; textMode still comes from SwitchTextFields.
    drawing.pattern = m_comboPattern.GetCurSel() == 0 ? SegmentPattern::Underline : SegmentPattern::DotDash;
    drawing.text = m_strText;
    drawing.textHeight = NumberOf(m_strTextHeight);
    drawing.offset = NumberOf(m_strOffset);
    drawing.textPosition = m_comboTextPosition.GetCurSel();
    DrawSegmentLine(drawing);
    ShowAgain(parent);
}

void CDrawLineDlg::ShowAgain(CWnd* parent) {
    // Undoes the hand-over: the parent is disabled again, as behind a modal dialog, before the
    // dialog becomes active.
    if (parent) parent->EnableWindow(FALSE);
    EnableWindow(TRUE);
    SetActiveWindow();
    ShowWindow(SW_SHOW);
}
