// The balloon settings dialog: its template, the settings read when it opens and written
// on OK, the arrow picture and the preview of the chosen table definition.
#include "partlist/dialogs/balloon_settings_dialog.h"

#include "ads/conversions.h"
#include "draftlib/number_text.h"
#include "draftlib/profile_settings.h"
#include "draftlib/table_queries.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/gdi_objects.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "partlist/dialogs/dialog_pictures.h"
#include "partlist/frame/partlist_folders.h"
#include "partlist/model/table_define.h"
#include "widgets/image_button_setup.h"
#include "win/message_box.h"
#include "win/system_metrics.h"

namespace {

constexpr const wchar_t* kSection = L"DimDoRev";
constexpr DWORD kNumberCombo = CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kColourCombo = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP;

const DialogTemplate kSettingsDialog = {
    L"序号标注设置", 330, 250, L"宋体", 9, 0,
    {
        {IDC_XHSET_SIZES_PICTURE, DialogControlKind::Picture, L"#229", 6, 6, 150, 70, SS_BITMAP},
        {-1, DialogControlKind::LText, L"宽度 D:", 164, 8, 36, 9},
        {IDC_XHSET_WIDTH_D, DialogControlKind::ComboBox, L"", 202, 6, 40, 120, kNumberCombo},
        {-1, DialogControlKind::LText, L"距离 d:", 250, 8, 36, 9},
        {IDC_XHSET_DIST, DialogControlKind::ComboBox, L"", 286, 6, 40, 120, kNumberCombo},
        {-1, DialogControlKind::LText, L"高度 H:", 164, 24, 36, 9},
        {IDC_XHSET_HEIGHT_H, DialogControlKind::ComboBox, L"", 202, 22, 40, 120, kNumberCombo},
        {-1, DialogControlKind::LText, L"高度 m:", 250, 24, 36, 9},
        {IDC_XHSET_HEIGHT_M, DialogControlKind::ComboBox, L"", 286, 22, 40, 120, kNumberCombo},
        {-1, DialogControlKind::LText, L"宽度 n:", 164, 40, 36, 9},
        {IDC_XHSET_WIDTH_N, DialogControlKind::ComboBox, L"", 202, 38, 40, 120, kNumberCombo},
        {-1, DialogControlKind::LText, L"字高 h:", 250, 40, 36, 9},
        {IDC_XHSET_TEXT_HEIGHT, DialogControlKind::ComboBox, L"", 286, 38, 40, 120, kNumberCombo},
        {-1, DialogControlKind::LText, L"箭头样式:", 164, 60, 40, 9},
        {IDC_XHSET_ARROW, DialogControlKind::Picture, L"#264", 206, 54, 30, 26, SS_BITMAP | SS_NOTIFY},
        {-1, DialogControlKind::LText, L"箭头大小s:", 246, 60, 40, 9},
        {IDC_XHSET_ARROW_SIZE, DialogControlKind::Edit, L"", 286, 58, 40, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {-1, DialogControlKind::LText, L"引线颜色:", 6, 88, 44, 9},
        {IDC_XHSET_LEADER_COLOR, DialogControlKind::ComboBox, L"", 52, 86, 64, 120, kColourCombo},
        {-1, DialogControlKind::LText, L"水平线颜色:", 122, 88, 46, 9},
        {IDC_XHSET_LINE_COLOR, DialogControlKind::ComboBox, L"", 170, 86, 64, 120, kColourCombo},
        {-1, DialogControlKind::LText, L"文字颜色:", 240, 88, 40, 9},
        {IDC_XHSET_TEXT_COLOR, DialogControlKind::ComboBox, L"", 280, 86, 46, 120, kColourCombo},
        {-1, DialogControlKind::LText, L"文字样式:", 6, 106, 44, 9},
        {IDC_XHSET_TEXT_STYLE, DialogControlKind::ComboBox, L"", 52, 104, 64, 120, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP},
        {-1, DialogControlKind::LText, L"序号样式:", 122, 106, 46, 9},
        {IDC_XHSET_FORMAT, DialogControlKind::ComboBox, L"", 170, 104, 64, 120, kNumberCombo},
        {IDC_XHSET_SHOW_CLASS, DialogControlKind::CheckBox, L"绘制序号时显示分类名称", 6, 122, 120, 10, WS_TABSTOP},
        {IDC_XHSET_TABLE_LABEL, DialogControlKind::LText, L"选用的明细表:", 6, 140, 56, 9},
        {IDC_XHSET_TABLES, DialogControlKind::ComboBox, L"", 64, 138, 110, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {IDC_XHSET_HINT, DialogControlKind::LText, L"已经有同类的序号标注，不能选用不同的明细表", 180, 140, 146, 9},
        {IDC_XHSET_GRID_PLACE, DialogControlKind::LText, L"", 6, 154, 320, 70},
        {IDOK, DialogControlKind::PushButton, L"确定", 200, 230, 60, 16, BS_OWNERDRAW | WS_TABSTOP},
        {IDCANCEL, DialogControlKind::PushButton, L"退出", 266, 230, 60, 16, BS_OWNERDRAW | WS_TABSTOP},
    }};
DialogTemplateRegistration registerSettingsDialog(IDD_DLG_XH_SET, kSettingsDialog);

void FillItems(CWnd* dialog, UINT id, std::initializer_list<const wchar_t*> items) {
    CComboBox* combo = static_cast<CComboBox*>(dialog->GetDlgItem(id));
    for (const wchar_t* item : items) combo->AddString(item);
}

const wchar_t* HorizontalAlignment(int digit) {
    switch (digit) {
        case 0: return L"左对齐";
        case 1: return L"居中";
        case 2: return L"右对齐";
        default: return L"";
    }
}

const wchar_t* VerticalAlignment(int digit) {
    switch (digit) {
        case 1: return L"上对齐";
        case 2: return L"下对齐";
        case 3: return L"居中";
        default: return L"";
    }
}

}  // namespace

UINT ArrowStyleBitmap(int style) {
    switch (style) {
        case 1: return IDB_XHSET_ARROW_DOT;
        case 2: return IDB_XHSET_ARROW_OPEN;
        case 3: return IDB_XHSET_ARROW_FILLED;
        default: return IDB_XHSET_ARROW_NONE;
    }
}

// The picture control keeps the bitmap and paints it on its own face whenever it is
// painted; the one it held before is freed.
void PaintControlBitmap(CWnd* dialog, UINT controlId, UINT bitmapId) {
    CStatic* control = static_cast<CStatic*>(dialog->GetDlgItem(controlId));
    if (control == nullptr) return;
    HBITMAP bitmap = LoadBitmapW(AfxGetResourceHandle(), MAKEINTRESOURCE(bitmapId));
    if (bitmap == nullptr) return;
    if (HBITMAP old = control->SetBitmap(bitmap)) DeleteObject(old);
    control->Invalidate();
}

BEGIN_MESSAGE_MAP(CDLGXHSet, CDialog)
    ON_CBN_SELCHANGE(IDC_XHSET_TABLES, &CDLGXHSet::OnTableSelChange)
    ON_STN_CLICKED(IDC_XHSET_ARROW, &CDLGXHSet::OnArrowStyleClick)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CDLGXHSet::CDLGXHSet(CWnd* parent) : CDialog(IDD_DLG_XH_SET, parent) {
    SetUpImageButton(m_okButton, IDI_PARTLIST_OK);
    SetUpImageButton(m_cancelButton, IDI_PARTLIST_CANCEL_RING);
}

CDLGXHSet::~CDLGXHSet() {
    delete m_pGrid;
    if (m_hSmallIcon) DestroyIcon(m_hSmallIcon);
}

void CDLGXHSet::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_XHSET_TABLES, m_tables);
    DDX_Control(dx, IDC_XHSET_LINE_COLOR, m_lineColor);
    DDX_Control(dx, IDOK, m_okButton);
    DDX_Control(dx, IDCANCEL, m_cancelButton);
    DDX_Control(dx, IDC_XHSET_TEXT_COLOR, m_textColor);
    DDX_Control(dx, IDC_XHSET_TEXT_STYLE, m_textStyles);
    DDX_Control(dx, IDC_XHSET_LEADER_COLOR, m_leaderColor);
    // The number texts show as they stand ("2" is not the item "2.0").
    DDX_CBStringExact(dx, IDC_XHSET_TEXT_HEIGHT, m_sTextHeight);
    DDX_CBStringExact(dx, IDC_XHSET_DIST, m_sDist);
    DDX_CBStringExact(dx, IDC_XHSET_WIDTH_D, m_sWidthD);
    DDX_CBStringExact(dx, IDC_XHSET_HEIGHT_H, m_sHeightH);
    DDX_CBStringExact(dx, IDC_XHSET_HEIGHT_M, m_sHeightM);
    DDX_CBStringExact(dx, IDC_XHSET_WIDTH_N, m_sWidthN);
    DDX_Text(dx, IDC_XHSET_ARROW_SIZE, m_sArrowSize);
    DDX_Check(dx, IDC_XHSET_SHOW_CLASS, m_bShowClass);
    DDX_CBStringExact(dx, IDC_XHSET_FORMAT, m_sFormat);
}

BOOL CDLGXHSet::OnInitDialog() {
    CDialog::OnInitDialog();
    m_hSmallIcon = LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL));
    SetIcon(m_hSmallIcon, FALSE);
    if (m_sCaption.IsEmpty())
        GetWindowText(m_sCaption);
    else
        SetWindowText(m_sCaption);
    m_pGrid = new CComboGridCtrl;
    CreateGridInPlaceOf(this, *m_pGrid, IDC_XHSET_GRID_PLACE, IDC_XHSET_GRID,
                        {{L"列号", 40}, {L"列标题", 100}, {L"列宽度", 60}, {L"对齐方式", 70}, {L"垂直方式", 70},
                         {L"指定属性", 70}, {L"显示", 70}});
    m_pGrid->SetEditable(FALSE);
    m_pGrid->SetRowResize(FALSE);

    FillItems(this, IDC_XHSET_WIDTH_D, {L"1", L"2", L"2.5", L"3", L"3.5", L"4", L"5", L"6", L"7", L"8", L"9", L"10"});
    for (UINT id : {IDC_XHSET_DIST, IDC_XHSET_HEIGHT_M, IDC_XHSET_WIDTH_N})
        FillItems(this, id, {L"0.2", L"0.3", L"0.4", L"0.5", L"0.8", L"1.0", L"1.2", L"1.5", L"1.8", L"2.0"});
    FillItems(this, IDC_XHSET_HEIGHT_H,
              {L"0.8", L"1.5", L"1.8", L"2", L"2.4", L"2.5", L"2.8", L"3.2", L"3.4", L"4", L"5", L"6"});
    FillItems(this, IDC_XHSET_TEXT_HEIGHT,
              {L"0.6", L"1.1", L"1.4", L"1.6", L"1.8", L"2", L"2.2", L"2.5", L"2.8", L"3", L"3.5", L"4"});
    FillItems(this, IDC_XHSET_FORMAT, {L"0", L"00"});
    m_leaderColor.FillColors(m_iLeaderColor);
    m_lineColor.FillColors(m_iLineColor);
    m_textColor.FillColors(m_iTextColor);
    CStringArray styles;
    GetTextStyleNames(styles);
    for (INT_PTR i = 0; i < styles.GetSize(); ++i) m_textStyles.AddString(styles[i]);

    ReadSettings();
    m_leaderColor.SetColorIndex(m_iLeaderColor);
    m_lineColor.SetColorIndex(m_iLineColor);
    m_textColor.SetColorIndex(m_iTextColor);
    // The style is offered as the drawing spells it ("standard" is "Standard").
    int style = -1;
    for (int i = 0; i < m_textStyles.GetCount() && style < 0; ++i) {
        CString name;
        m_textStyles.GetLBText(i, name);
        if (name.CompareNoCase(m_sTextStyle) == 0) style = i;
    }
    if (style >= 0)
        m_textStyles.SetCurSel(style);
    else
        m_textStyles.SetWindowText(m_sTextStyle);

    CStringArray names;
    ListTableDefines(names, m_tablePaths);
    int chosen = -1;
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        m_tables.AddString(names[i]);
        if (chosen < 0 && names[i].CompareNoCase(m_sTableName) == 0) chosen = static_cast<int>(i);
    }
    if (chosen < 0) chosen = m_tables.AddString(m_sTableName);
    m_tables.SetCurSel(chosen);
    ShowTableStructure(chosen);
    UpdateData(FALSE);
    const bool changeable = m_bCanChooseTable != 0;
    if (CWnd* hint = GetDlgItem(IDC_XHSET_HINT)) hint->ShowWindow(changeable ? SW_HIDE : SW_SHOW);
    for (UINT id : {IDC_XHSET_TABLE_LABEL, IDC_XHSET_TABLES})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(changeable ? TRUE : FALSE);
    PaintArrowPicture();
    return TRUE;
}

void CDLGXHSet::ReadSettings() {
    m_sIniFile = GetUserDataFolderPart() + L"\\ZRVKavel.ini";
    const CString& file = m_sIniFile;
    const struct {
        const wchar_t* key;
        CString* member;
    } numbers[] = {{L"Value_D", &m_sWidthD}, {L"Value_H", &m_sHeightH}, {L"Value_M", &m_sHeightM},
                   {L"Value_N", &m_sWidthN}, {L"Value_S", &m_sArrowSize}, {L"Dist_D", &m_sDist},
                   {L"Txtheight", &m_sTextHeight}};
    CString text;
    for (const auto& number : numbers)
        if (ReadProfileString(file, kSection, number.key, text) == 0 && !text.IsEmpty())
            *number.member = TrimNumberText(text);
    if (ReadProfileString(file, kSection, L"TextStyle", text) == 0 && !text.IsEmpty()) m_sTextStyle = text;
    const struct {
        const wchar_t* key;
        int* member;
        int highest;
    } indexes[] = {{L"ColorLine", &m_iLeaderColor, 256},
                   {L"ColorHLine", &m_iLineColor, 256},
                   {L"ColorText", &m_iTextColor, 256},
                   {L"ArrowType", &m_iArrowStyle, 3}};
    for (const auto& index : indexes) {
        int value = 0;
        if (ReadProfileInt(file, kSection, index.key, value) == 0 && value >= 0 && value <= index.highest)
            *index.member = value;
    }
    if (ReadProfileString(file, kSection, L"sFlag", text) == 0 && text.Left(1) == L"1") m_bShowClass = 1;
    if (ReadProfileString(file, kSection, L"sDoRevFormat", text) == 0 && !text.IsEmpty())
        m_sFormat = text;
    else
        m_sFormat = L"0";
}

void CDLGXHSet::ShowTableStructure(int index) {
    while (m_pGrid->GetRowCount() > 1) m_pGrid->DeleteRow(m_pGrid->GetRowCount() - 1);
    CKVDoRevTableDefine define;
    CString name;
    if (index >= 0 && index < m_tables.GetCount()) m_tables.GetLBText(index, name);
    if (index >= 0 && index < m_tables.GetCount() && define.Load(name) == RTNORM) {
        const int height = m_pGrid->GetRowHeight(0);
        for (int i = 0; i < define.iColumnNums; ++i) {
            if (define.GetColumn(i) != RTNORM) continue;
            CString number, width, align;
            number.Format(L"%d", m_pGrid->GetRowCount());
            width.Format(L"%.8f", define.dColWidth);
            align.Format(L"%d", define.iColAlign);
            CString horizontal, vertical;
            if (align.GetLength() == 1) {
                horizontal = HorizontalAlignment(align[0] - L'0');
                vertical = L"居中";
            } else if (align.GetLength() >= 2) {
                horizontal = HorizontalAlignment(align[1] - L'0');
                vertical = VerticalAlignment(align[0] - L'0');
            }
            const CString cells[] = {define.sColTitle, TrimNumberText(width), horizontal, vertical, define.sColField,
                                     define.iColShow == 1 ? L"显示" : L"不显示"};
            const int row = m_pGrid->InsertRow(number);
            m_pGrid->SetRowHeight(row, height);
            for (int c = 1; c < 7; ++c) {
                m_pGrid->SetItemText(row, c, cells[c - 1]);
                m_pGrid->SetItemFgColour(row, c, GetSysColor(COLOR_WINDOWTEXT));
            }
        }
    }
    m_pGrid->Invalidate();
    m_pGrid->UpdateWindow();
}

void CDLGXHSet::OnTableSelChange() { ShowTableStructure(m_tables.GetCurSel()); }

void CDLGXHSet::OnOK() {
    UpdateData(TRUE);
    const struct {
        const CString* text;
        const wchar_t* message;
        UINT control;
    } checks[] = {{&m_sWidthD, L"宽度D必须为数字。", IDC_XHSET_WIDTH_D},
                  {&m_sDist, L"距离d必须为数字。", IDC_XHSET_DIST},
                  {&m_sHeightH, L"高度H必须为数字。", IDC_XHSET_HEIGHT_H},
                  {&m_sHeightM, L"高度m必须为数字。", IDC_XHSET_HEIGHT_M},
                  {&m_sWidthN, L"宽度n必须为数字。", IDC_XHSET_WIDTH_N},
                  {&m_sTextHeight, L"字高h必须为数字。", IDC_XHSET_TEXT_HEIGHT},
                  {&m_sArrowSize, L"箭头大小s必须为数字。", IDC_XHSET_ARROW_SIZE}};
    for (const auto& check : checks) {
        ads_real value = 0.0;
        if (acdbDisToF(check.text->GetString(), 2, &value) == RTNORM) continue;
        ::MessageBoxW(m_hWnd, check.message, m_sCaption, MB_OK);
        if (CWnd* control = GetDlgItem(check.control)) control->SetFocus();
        return;
    }
    m_iTextColor = m_textColor.GetColorIndex();
    m_iLeaderColor = m_leaderColor.GetColorIndex();
    m_iLineColor = m_lineColor.GetColorIndex();
    m_textStyles.GetWindowText(m_sTextStyle);
    const int chosen = m_tables.GetCurSel();
    if (chosen >= 0) m_tables.GetLBText(chosen, m_sTableName);
    const CString& file = m_sIniFile;
    WriteProfileString(file, kSection, L"Value_D", m_sWidthD);
    WriteProfileString(file, kSection, L"Value_H", m_sHeightH);
    WriteProfileString(file, kSection, L"Value_M", m_sHeightM);
    WriteProfileString(file, kSection, L"Value_N", m_sWidthN);
    WriteProfileString(file, kSection, L"Value_S", m_sArrowSize);
    WriteProfileString(file, kSection, L"Dist_D", m_sDist);
    WriteProfileString(file, kSection, L"TxtHeight", m_sTextHeight);
    WriteProfileString(file, kSection, L"TextStyle", m_sTextStyle);
    WriteProfileInt(file, kSection, L"ColorLine", m_iLeaderColor);
    WriteProfileInt(file, kSection, L"ColorHLine", m_iLineColor);
    WriteProfileInt(file, kSection, L"ColorText", m_iTextColor);
    WriteProfileInt(file, kSection, L"ArrowType", m_iArrowStyle);
    WriteProfileString(file, kSection, L"sFlag", m_bShowClass ? L"1" : L"0");
    WriteProfileString(file, kSection, L"sDoRevFormat", m_sFormat);
    CDialog::OnOK();
}

void CDLGXHSet::PaintArrowPicture() { PaintControlBitmap(this, IDC_XHSET_ARROW, ArrowStyleBitmap(m_iArrowStyle)); }

void CDLGXHSet::OnArrowStyleClick() {
    m_iArrowStyle = (m_iArrowStyle + 1) % 4;
    PaintArrowPicture();
}

void CDLGXHSet::OnDestroy() {
    if (CStatic* arrow = static_cast<CStatic*>(GetDlgItem(IDC_XHSET_ARROW)))
        if (HBITMAP held = arrow->SetBitmap(nullptr)) DeleteObject(held);
    CDialog::OnDestroy();
    delete m_pGrid;
    m_pGrid = nullptr;
}
