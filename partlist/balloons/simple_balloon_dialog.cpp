// The simple balloon panel: its template, its settings from the drawing and the style
// file, the commit when the pointer leaves it, the style pictures and the number arrows.
#include "partlist/balloons/simple_balloon_dialog.h"

#include <cstdlib>

#include "ads/conversions.h"
#include "draftlib/profile_settings.h"
#include "draftlib/sysvar_access.h"
#include "draftlib/table_queries.h"
#include "ed/host_windows.h"
#include "ed/progress_meter.h"
#include "mfc/cdc.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/gdi_objects.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "partlist/balloons/balloon_preview.h"
#include "partlist/balloons/simple_balloon_records.h"
#include "partlist/frame/base_text_numbers.h"
#include "partlist/frame/player_layers.h"
#include "widgets/image_button_setup.h"
#include "win/system_metrics.h"

namespace {

// Keeps three holders of the balloon settings in step: the panel's controls, the shared style
// record and the style file. Loading fills the controls from the file and the drawing. A 200 ms
// timer, started when the panel's activation changes, watches the pointer; once it has left the
// panel, the controls are committed to the record, the file is written and the focus goes back to
// the drawing. Dropped-down lists pause this timer. Choosing a style picture sets the layout at
// once, without waiting for the commit.
constexpr DWORD kOwnerDrawnList = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL;
// Without SS_NOTIFY a static control sends no click message, and the picture handlers would never
// run.
constexpr DWORD kStylePicture = SS_BITMAP | SS_NOTIFY;

// Pictures 284 to 286 share one place and are shown one at a time. The choices 281 to 283 start at
// x = 132, beyond the collapsed width of 0.55 * 232, about 127 units. Both groups must keep
// consecutive ids, because the code adds the style 0 to 2 to 284 or 281.
const DialogTemplate kSimXHDialog = {
    L"标注序号", 232, 196, L"宋体", 9, 0,
    {
        {IDC_SIMXH_STYLE_FRAME, DialogControlKind::GroupBox, L"点击图片选择序号样式", 4, 2, 120, 62},
        {284, DialogControlKind::Picture, L"#250", 10, 14, 108, 44, kStylePicture},
        {285, DialogControlKind::Picture, L"#251", 10, 14, 108, 44, kStylePicture},
        {286, DialogControlKind::Picture, L"#252", 10, 14, 108, 44, kStylePicture},
        {281, DialogControlKind::Picture, L"#250", 132, 6, 94, 44, kStylePicture},
        {282, DialogControlKind::Picture, L"#251", 132, 58, 94, 44, kStylePicture},
        {283, DialogControlKind::Picture, L"#252", 132, 110, 94, 44, kStylePicture},
        {-1, DialogControlKind::LText, L"引线颜色:", 4, 72, 44, 8},
        {IDC_SIMXH_LEADER_COLOR, DialogControlKind::ComboBox, L"", 50, 70, 74, 100, kOwnerDrawnList},
        {-1, DialogControlKind::LText, L"水平线颜色:", 4, 88, 46, 8},
        {IDC_SIMXH_LINE_COLOR, DialogControlKind::ComboBox, L"", 50, 86, 74, 100, kOwnerDrawnList},
        {IDC_SIMXH_NUMBER_ON, DialogControlKind::CheckBox, L"标注序号", 4, 103, 60, 10, WS_TABSTOP},
        {-1, DialogControlKind::LText, L"序号值:", 4, 120, 44, 8},
        {IDC_SIMXH_NUMBER, DialogControlKind::Edit, L"", 50, 118, 63, 12, ES_AUTOHSCROLL | WS_TABSTOP},
        {IDC_SIMXH_NUMBER_SPIN, DialogControlKind::Spin, L"", 113, 118, 11, 12, UDS_ARROWKEYS},
        {IDC_SIMXH_QUANTITY_LABEL, DialogControlKind::LText, L"数  量:", 4, 136, 44, 8},
        {IDC_SIMXH_QUANTITY, DialogControlKind::ComboBox, L"", 50, 134, 74, 120, CBS_DROPDOWNLIST | WS_VSCROLL},
        {-1, DialogControlKind::LText, L"文字样式:", 4, 152, 44, 8},
        {IDC_SIMXH_TEXT_STYLE, DialogControlKind::ComboBox, L"", 50, 150, 74, 120, CBS_DROPDOWN | WS_VSCROLL},
        {-1, DialogControlKind::LText, L"文字颜色:", 4, 168, 44, 8},
        {IDC_SIMXH_TEXT_COLOR, DialogControlKind::ComboBox, L"", 50, 166, 74, 100, kOwnerDrawnList},
        {-1, DialogControlKind::LText, L"图层名称:", 4, 184, 44, 8},
        {IDC_SIMXH_LAYER, DialogControlKind::Edit, L"", 50, 182, 74, 12, ES_READONLY | ES_AUTOHSCROLL},
        {IDC_SIMXH_MAKE_LIST, DialogControlKind::CheckBox, L"生成序号明细表", 132, 166, 90, 10, WS_TABSTOP},
    }};
// Must stay below the template: static objects in one source file are built in order, and this one
// takes the finished template.
DialogTemplateRegistration registerSimXHDialog(IDD_DLG_SIM_XH, kSimXHDialog);

// The integer part of a decimal number text; false when the text is no number.
bool DecimalNumber(const CString& text, int& value) {
    ads_real real = 0.0;
    // Mode 2 reads decimal notation. The cast below cuts toward zero, so "3.7" gives 3. On failure
    // the caller's value is left alone.
    if (acdbDisToF(text.GetString(), 2, &real) != RTNORM) return false;
    value = static_cast<int>(real);
    return true;
}

}  // namespace

// Moves the right edge in equal whole-pixel steps while left, top and height stay. From a width of
// 405 to 222 in 10 steps, the step is -18; nine moves reach 243. The step count is a divisor and
// must not be 0.
void AnimateWindowWidth(CWnd* window, const CRect& from, const CRect& to, int steps) {
    const int step = (to.right - from.right) / steps;
    CRect frame = from;
    for (int i = 0; i < steps - 1; ++i) {
        frame.right += step;
        window->MoveWindow(from.left, from.top, frame.Width(), from.Height(), TRUE);
    }
    // The last move sets the exact target and so takes up the remainder of the division, here from
    // 243 to 222.
    window->MoveWindow(&to, TRUE);
}

void DrawControlFrame(CWnd* dialog, UINT controlId, COLORREF colour) {
    CWnd* control = dialog->GetDlgItem(controlId);
    if (control == nullptr) return;
    CRect r;
    control->GetClientRect(&r);
    CDC* dc = control->GetDC();
    if (dc == nullptr) return;
    CPen pen(PS_SOLID, 1, colour);
    CPen* old = dc->SelectObject(&pen);
    dc->MoveTo(r.left - 1, r.top - 1);
    dc->LineTo(r.right, r.top - 1);
    dc->LineTo(r.right, r.bottom);
    dc->LineTo(r.left - 1, r.bottom);
    dc->LineTo(r.left - 1, r.top - 1);
    // The old pen goes back first, because the local pen is destroyed at the end of this function
    // and must not be selected in a device context then.
    dc->SelectObject(old);
    control->ReleaseDC(dc);
}

// A combo box needs both the drop-down and the close-up entry: the first pauses the commit timer,
// the second starts it again.
BEGIN_MESSAGE_MAP(CDLGSimXH, CDialog)
    ON_WM_PAINT()
    ON_WM_TIMER()
    ON_WM_ACTIVATE()
    ON_STN_CLICKED(281, &CDLGSimXH::OnChooseStyle0)
    ON_STN_CLICKED(282, &CDLGSimXH::OnChooseStyle1)
    ON_STN_CLICKED(283, &CDLGSimXH::OnChooseStyle2)
    ON_STN_CLICKED(284, &CDLGSimXH::OnToggleStylePanel)
    ON_STN_CLICKED(285, &CDLGSimXH::OnToggleStylePanel)
    ON_STN_CLICKED(286, &CDLGSimXH::OnToggleStylePanel)
    ON_CBN_DROPDOWN(IDC_SIMXH_LEADER_COLOR, &CDLGSimXH::OnListDropDown)
    ON_CBN_DROPDOWN(IDC_SIMXH_QUANTITY, &CDLGSimXH::OnListDropDown)
    ON_CBN_DROPDOWN(IDC_SIMXH_TEXT_STYLE, &CDLGSimXH::OnListDropDown)
    ON_CBN_DROPDOWN(IDC_SIMXH_TEXT_COLOR, &CDLGSimXH::OnListDropDown)
    ON_CBN_DROPDOWN(IDC_SIMXH_LINE_COLOR, &CDLGSimXH::OnListDropDown)
    ON_CBN_CLOSEUP(IDC_SIMXH_LEADER_COLOR, &CDLGSimXH::OnListCloseUp)
    ON_CBN_CLOSEUP(IDC_SIMXH_QUANTITY, &CDLGSimXH::OnListCloseUp)
    ON_CBN_CLOSEUP(IDC_SIMXH_TEXT_STYLE, &CDLGSimXH::OnListCloseUp)
    ON_CBN_CLOSEUP(IDC_SIMXH_TEXT_COLOR, &CDLGSimXH::OnListCloseUp)
    ON_CBN_CLOSEUP(IDC_SIMXH_LINE_COLOR, &CDLGSimXH::OnListCloseUp)
    ON_NOTIFY(UDN_DELTAPOS, IDC_SIMXH_NUMBER_SPIN, &CDLGSimXH::OnNumberSpin)
    ON_BN_CLICKED(IDC_SIMXH_NUMBER_ON, &CDLGSimXH::OnNumberCheck)
    ON_MESSAGE(WM_ACAD_KEEPFOCUS, &CDLGSimXH::OnKeepFocus)
END_MESSAGE_MAP()

CDLGSimXH::CDLGSimXH(CWnd* parent) : CDialog(IDD_DLG_SIM_XH, parent) {
    m_hSmallIcon = LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL));
}

CDLGSimXH::~CDLGSimXH() {
    if (m_hSmallIcon) DestroyIcon(m_hSmallIcon);
}

// The combo boxes are bound as control objects, so UpdateData does not carry their selections;
// these are read and set through the boxes themselves. The tick, the layer and the number are
// plain values and move with each UpdateData.
void CDLGSimXH::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_SIMXH_LINE_COLOR, m_comboLineColor);
    DDX_Control(dx, IDC_SIMXH_TEXT_COLOR, m_comboTextColor);
    DDX_Control(dx, IDC_SIMXH_LEADER_COLOR, m_comboLeaderColor);
    DDX_Control(dx, IDC_SIMXH_TEXT_STYLE, m_comboTextStyle);
    DDX_Control(dx, IDC_SIMXH_QUANTITY, m_comboQuantity);
    DDX_Check(dx, IDC_SIMXH_NUMBER_ON, m_numberOn);
    DDX_Text(dx, IDC_SIMXH_LAYER, m_strLayer);
    DDX_Text(dx, IDC_SIMXH_NUMBER, m_strNumber);
}

BOOL CDLGSimXH::OnInitDialog() {
    // The base call runs the first data exchange, which attaches the combo members; they cannot be
    // filled before it.
    CDialog::OnInitDialog();
    SetIcon(m_hSmallIcon, FALSE);
    const SimpleBalloonStyle& style = GetSimpleBalloonStyle();
    m_comboLeaderColor.FillColors(style.leaderColor);
    m_comboLineColor.FillColors(style.lineColor);
    m_comboTextColor.FillColors(style.textColor);
    CStringArray styles;
    GetTextStyleNames(styles);
    for (INT_PTR i = 0; i < styles.GetSize(); ++i) m_comboTextStyle.AddString(styles[i].GetString());
    for (int i = 1; i <= 10; ++i) {
        CString item;
        item.Format(L"%d", i);
        m_comboQuantity.AddString(item.GetString());
    }
    // The entries 1 to 10 sit at indexes 0 to 9, so quantity 3 selects index 2.
    m_comboQuantity.SetCurSel(style.quantity - 1);
    GetWindowRect(&m_fullRect);
    m_collapsedRect = m_fullRect;
    // A panel 400 pixels wide collapses to 220.
    m_collapsedRect.right = m_fullRect.left + static_cast<int>(0.55 * m_fullRect.Width());
    Collapse();
    // For style 0 this sets the quantity box back to 1, whatever was selected above.
    ShowStylePicture();
    EnableNumberField();
    return TRUE;
}

void CDLGSimXH::LoadStyleSettings() {
    SimpleBalloonStyle& style = GetSimpleBalloonStyle();
    // Comes before the current layer is read, so the field shows the state this call leaves.
    CreateLayerFromPlayerDat(L"序号层");
    GetSysVarString(L"clayer", m_strLayer);
    // The kept number is the first one of the last group, not its last: after a group 4, 5, 6 the
    // field shows 5.
    m_strNumber.Format(L"%d", GetBaseTextNumber(L"qdn_xh_data") + 1);
    const CString& file = style.styleFilePath;
    int value = 0;
    // A return of 0 means the key was read; otherwise the setting keeps its present value. The
    // tick is set in the member alone and reaches the check box with the caller's
    // UpdateData(FALSE).
    if (ReadProfileInt(file, kSimpleBalloonSection, L"标注序号", value) == 0) m_numberOn = value == 1 ? 1 : 0;
    if (ReadProfileInt(file, kSimpleBalloonSection, L"引线颜色", style.leaderColor) == 0)
        m_comboLeaderColor.SetColorIndex(style.leaderColor);
    if (ReadProfileInt(file, kSimpleBalloonSection, L"水平线颜色", style.lineColor) == 0)
        m_comboLineColor.SetColorIndex(style.lineColor);
    if (ReadProfileInt(file, kSimpleBalloonSection, L"文字颜色", style.textColor) == 0)
        m_comboTextColor.SetColorIndex(style.textColor);
    CString textStyle;
    if (ReadProfileString(file, kSimpleBalloonSection, L"文字字型", textStyle) == 0) {
        // The file's text style may not exist in this drawing, so it is looked up among the names
        // in the box, from the top of the list.
        const int found = m_comboTextStyle.FindStringExact(-1, textStyle.GetString());
        if (found >= 0) {
            m_comboTextStyle.SetCurSel(found);
            m_comboTextStyle.GetLBText(found, style.textStyle);
        } else {
            // The first entry is shown instead, but the record keeps its former style until the
            // next commit.
            m_comboTextStyle.SetCurSel(0);
        }
    }
}

// Colours and text style come from the record, so CommitControls has to run first; the tick is
// read from the check box. Number, quantity and layout are not written to the file.
void CDLGSimXH::SaveStyleSettings() {
    const SimpleBalloonStyle& style = GetSimpleBalloonStyle();
    const CString& file = style.styleFilePath;
    WriteProfileInt(file, kSimpleBalloonSection, L"标注序号", IsNumberOnTicked() ? 1 : 0);
    WriteProfileInt(file, kSimpleBalloonSection, L"引线颜色", style.leaderColor);
    WriteProfileInt(file, kSimpleBalloonSection, L"水平线颜色", style.lineColor);
    WriteProfileInt(file, kSimpleBalloonSection, L"文字颜色", style.textColor);
    WriteProfileString(file, kSimpleBalloonSection, L"文字字型", style.textStyle);
}

// Asks the control itself, so the answer is right even when m_numberOn has not been exchanged yet.
bool CDLGSimXH::IsNumberOnTicked() const { return IsDlgButtonChecked(IDC_SIMXH_NUMBER_ON) == BST_CHECKED; }

void CDLGSimXH::EnableNumberField() {
    const BOOL on = IsNumberOnTicked() ? TRUE : FALSE;
    for (UINT id : {IDC_SIMXH_NUMBER, IDC_SIMXH_NUMBER_SPIN})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(on);
}

void CDLGSimXH::CommitControls() {
    // Brings the typed number into m_strNumber, which is parsed further down.
    UpdateData(TRUE);
    SimpleBalloonStyle& style = GetSimpleBalloonStyle();
    style.leaderColor = m_comboLeaderColor.GetColorIndex();
    style.textColor = m_comboTextColor.GetColorIndex();
    style.lineColor = m_comboLineColor.GetColorIndex();
    const int selected = m_comboTextStyle.GetCurSel();
    // This box also accepts typing. Text that is not a selected entry gives index -1, and the
    // former style stays.
    if (selected >= 0) m_comboTextStyle.GetLBText(selected, style.textStyle);
    // "Off" is stored as -1, not 0.
    style.numberOn = IsNumberOnTicked() ? 1 : -1;
    CWnd* quantity = GetDlgItem(IDC_SIMXH_QUANTITY);
    // A disabled box means a single balloon. Otherwise index 2 gives quantity 3, and no selection
    // gives -1 + 1 = 0, which the next line lifts to 1.
    style.quantity = quantity && quantity->IsWindowEnabled() ? m_comboQuantity.GetCurSel() + 1 : 1;
    if (style.quantity < 1) style.quantity = 1;
    int number = 0;
    // "-5" becomes 5; text that is no number leaves the current number as it was.
    if (DecimalNumber(m_strNumber, number)) style.currentNumber = std::abs(number);
    // A commit can come in the middle of a drag, after the preview settings were filled, so these
    // three values are passed on here too.
    BalloonPreviewSettings& preview = GetBalloonPreviewSettings();
    preview.iFirstNumber = style.currentNumber;
    preview.iShowNumbers = style.numberOn;
    preview.iNumberCount = style.quantity;
}

void CDLGSimXH::OnTimer(UINT_PTR id) {
    if (id != kSimXHCommitTimer) {
        CDialog::OnTimer(id);
        return;
    }
    CPoint cursor;
    GetCursorPos(&cursor);
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    // A margin of 10 pixels keeps small slips from committing: with the client area's right edge
    // at 300, a pointer at 305 still counts as inside and one at 310 does not.
    client.InflateRect(10, 10);
    // The timer keeps running, so the pointer is tested again at the next tick.
    if (client.PtInRect(cursor)) return;
    CommitControls();
    SaveStyleSettings();
    // Stopped so that the commit and the file writing do not repeat at every tick; an activation
    // change or a closing list starts it again.
    KillTimer(kSimXHCommitTimer);
    ::SetActiveWindow(adsw_acadMainWnd());
    ::SetFocus(adsw_acadMainWnd());
}

// The state is not looked at: losing the activation starts the timer as well, so controls changed
// just before a click in the drawing are still committed.
void CDLGSimXH::OnActivate(UINT state, CWnd* other, BOOL minimized) {
    CDialog::OnActivate(state, other, minimized);
    SetTimer(kSimXHCommitTimer, 200, nullptr);
}

// An open list can reach beyond the panel. With the timer running, a pointer on it would count as
// outside and commit the old selection.
void CDLGSimXH::OnListDropDown() { KillTimer(kSimXHCommitTimer); }

// Using the same id restarts the one timer instead of adding a second.
void CDLGSimXH::OnListCloseUp() { SetTimer(kSimXHCommitTimer, 200, nullptr); }

void CDLGSimXH::ShowStylePicture() {
    for (UINT id = 284; id <= 286; ++id)
        if (CWnd* picture = GetDlgItem(id)) picture->ShowWindow(SW_HIDE);
    // Any value other than 1 or 2 is treated as style 0, which keeps the picture ids in range.
    const int style = m_style == 1 || m_style == 2 ? m_style : 0;
    if (CWnd* picture = GetDlgItem(284 + style)) picture->ShowWindow(SW_SHOW);
    // A quantity makes sense for styles 1 and 2; for style 0 the box is disabled and
    // CommitControls takes 1.
    for (UINT id : {IDC_SIMXH_QUANTITY_LABEL, IDC_SIMXH_QUANTITY})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(style != 0);
    if (style == 0) m_comboQuantity.SetCurSel(0);
    // The layout goes straight into the style and the preview, because CommitControls does not
    // handle it. Style 2 gives a column (1), the others 0.
    GetSimpleBalloonStyle().columnLayout = style == 2 ? 1 : 0;
    GetBalloonPreviewSettings().iVertical = style == 2 ? 1 : 0;
}

void CDLGSimXH::HighlightStyleButton() {
    // All three frames turn black first, which wipes the mark of the former choice.
    for (UINT id = 281; id <= 283; ++id) DrawControlFrame(this, id, RGB(0, 0, 0));
    const int style = m_style == 1 || m_style == 2 ? m_style : 0;
    // As a COLORREF, 255 is pure red, because red is in the lowest byte.
    DrawControlFrame(this, 281 + style, 255);
}

void CDLGSimXH::OnPaint() {
    // The standard painting comes first. The frames belong to no control's own drawing, so they
    // have to be drawn over it at each paint.
    Default();
    HighlightStyleButton();
}

void CDLGSimXH::Collapse() { AnimateWindowWidth(this, m_fullRect, m_collapsedRect, 10); }

void CDLGSimXH::Expand() { AnimateWindowWidth(this, m_collapsedRect, m_fullRect, 10); }

void CDLGSimXH::OnChooseStyle(int style) {
    m_style = style;
    Collapse();
    ShowStylePicture();
    // Keeps the flag in step with the collapse above, so the next click on the shown picture
    // expands the panel.
    m_expanded = 0;
}

void CDLGSimXH::OnChooseStyle0() { OnChooseStyle(0); }
void CDLGSimXH::OnChooseStyle1() { OnChooseStyle(1); }
void CDLGSimXH::OnChooseStyle2() { OnChooseStyle(2); }

void CDLGSimXH::OnToggleStylePanel() {
    if (m_expanded) {
        Collapse();
    } else {
        Expand();
        // Drawn after the last move, when the three choices are back in view.
        HighlightStyleButton();
    }
    m_expanded = !m_expanded;
}

void CDLGSimXH::OnNumberSpin(NMHDR* header, LRESULT* result) {
    const NMUPDOWN* updown = reinterpret_cast<const NMUPDOWN*>(header);
    // Fetches what was typed, so the arrows count from the visible text. The result goes back to
    // the field and reaches the style record with the next commit.
    UpdateData(TRUE);
    int number = 1;
    // Unreadable text counts as 1, so one step up gives 2 and one step down leaves 1.
    if (!DecimalNumber(m_strNumber, number)) number = 1;
    // A delta of -1 counts up and 1 counts down, stopping at 1: 7 becomes 8 or 6.
    if (updown->iDelta == -1) ++number;
    else if (updown->iDelta == 1 && number > 1) --number;
    m_strNumber.Format(L"%d", number);
    UpdateData(FALSE);
    *result = 0;
}

void CDLGSimXH::OnNumberCheck() {
    // Brings the new tick into m_numberOn. Otherwise a later UpdateData(FALSE), such as the one
    // after a placed group, would put the old tick back.
    UpdateData(TRUE);
    EnableNumberField();
}

LRESULT CDLGSimXH::OnKeepFocus(WPARAM, LPARAM) {
    acedRestoreStatusBar();
    // TRUE tells AutoCAD to leave the keyboard focus with the panel, so its fields can be typed in
    // while a command is waiting.
    return TRUE;
}
