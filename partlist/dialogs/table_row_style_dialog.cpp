// The row-style dialog: its template, the first row's style shown, the style written into
// every row on OK, and the command that picks the rows.
#include "partlist/dialogs/table_row_style_dialog.h"

#include "ads/print.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/frame/selection_ids.h"
#include "draftlib/table_queries.h"
#include "ed/host_windows.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "partlist/dialogs/cell_style_pictures.h"
#include "partlist/frame/partlist_module.h"
#include "partlist/model/row_entities.h"
#include "widgets/bitmap_drawing.h"
#include "widgets/image_button_setup.h"

namespace {

// Edits the style of several table rows at once. The command at the end lets the user pick
// entities, keeps the table rows among them and passes their ids to the dialog. OnInitDialog shows
// the style of the first row only, and OnOK writes the values into every listed row it can open.
// The mark for empty cells is held in m_nCellMark and drawn as a bitmap, so the dialog paints it
// again itself whenever needed.
constexpr DWORD kColourList = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL;
// Serves twice: as the filter of the selection and as the test before a row is written.
constexpr const wchar_t* kRowKind = L"_ZRV_REG_TABLEROW";

const DialogTemplate kRowStyleDialog = {
    L"明细表样式", 239, 204, L"宋体", 9, 0,
    {
        {-1, DialogControlKind::Picture, L"#226", 6, 4, 227, 56, SS_BITMAP},
        {-1, DialogControlKind::RText, L"行高度H:", 4, 68, 43, 10},
        {IDC_RS_ROW_HEIGHT, DialogControlKind::Edit, L"", 49, 66, 63, 13},
        {-1, DialogControlKind::RText, L"文字高度h:", 120, 68, 50, 10},
        {IDC_RS_TEXT_HEIGHT, DialogControlKind::Edit, L"", 172, 66, 61, 13},
        {-1, DialogControlKind::RText, L"下偏移D:", 4, 84, 43, 10},
        {IDC_RS_BOTTOM, DialogControlKind::Edit, L"", 49, 82, 63, 13},
        {-1, DialogControlKind::RText, L"左右偏移d:", 120, 84, 50, 10},
        {IDC_RS_SIDE, DialogControlKind::Edit, L"", 172, 82, 61, 13},
        {-1, DialogControlKind::RText, L"横线颜色:", 4, 102, 43, 10},
        {IDC_RS_HLINE_COLOUR, DialogControlKind::ComboBox, L"", 49, 99, 63, 110, kColourList},
        {IDC_RS_SHOW_HLINES, DialogControlKind::CheckBox, L"显示横线", 120, 101, 49, 10},
        {-1, DialogControlKind::RText, L"竖线颜色:", 4, 118, 43, 10},
        {IDC_RS_VLINE_COLOUR, DialogControlKind::ComboBox, L"", 49, 115, 63, 110, kColourList},
        {IDC_RS_SHOW_VLINES, DialogControlKind::CheckBox, L"显示竖线", 120, 117, 49, 10},
        {-1, DialogControlKind::RText, L"外框颜色:", 4, 134, 43, 10},
        {IDC_RS_FRAME_COLOUR, DialogControlKind::ComboBox, L"", 49, 131, 63, 110, kColourList},
        {IDC_RS_SHOW_FRAME, DialogControlKind::CheckBox, L"显示外框", 120, 133, 49, 10},
        {-1, DialogControlKind::RText, L"文字颜色:", 4, 150, 43, 10},
        {IDC_RS_TEXT_COLOUR, DialogControlKind::ComboBox, L"", 49, 147, 63, 110, kColourList},
        {-1, DialogControlKind::RText, L"文字样式:", 120, 150, 50, 10},
        {IDC_RS_TEXT_STYLE, DialogControlKind::ComboBox, L"", 172, 147, 61, 97, CBS_DROPDOWN | WS_VSCROLL},
        {-1, DialogControlKind::RText, L"斜线颜色:", 4, 166, 43, 10},
        {IDC_RS_DIAGONAL_COLOUR, DialogControlKind::ComboBox, L"", 49, 163, 63, 110, kColourList},
        {-1, DialogControlKind::RText, L"空单元样式:", 120, 166, 50, 10},
        {IDC_RS_CELL_MARK, DialogControlKind::LText, L"", 172, 166, 16, 10, SS_NOTIFY},
        {IDOK, DialogControlKind::PushButton, L"确定", 62, 183, 50, 17, BS_OWNERDRAW},
        {IDCANCEL, DialogControlKind::PushButton, L"放弃", 128, 183, 50, 17, BS_OWNERDRAW},
    }};
DialogTemplateRegistration registerRowStyleDialog(IDD_DLG_TABLE_ROW_STYLE, kRowStyleDialog);

}  // namespace

BEGIN_MESSAGE_MAP(CDLGTableRowStyle, CDialog)
    ON_WM_PAINT()
    ON_WM_ACTIVATE()
    ON_STN_CLICKED(IDC_RS_CELL_MARK, &CDLGTableRowStyle::OnCellMarkClicked)
END_MESSAGE_MAP()

CDLGTableRowStyle::CDLGTableRowStyle(CWnd* parent) : CDialog(IDD_DLG_TABLE_ROW_STYLE, parent) {
    m_hSmallIcon = LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL));
    SetUpImageButton(m_btnOK, IDI_PARTLIST_OK);
    SetUpImageButton(m_btnCancel, IDI_PARTLIST_CANCEL);
}

CDLGTableRowStyle::~CDLGTableRowStyle() {
    if (m_hSmallIcon) DestroyIcon(m_hSmallIcon);
}

void CDLGTableRowStyle::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_RS_HLINE_COLOUR, m_comboHLine);
    DDX_Control(dx, IDC_RS_VLINE_COLOUR, m_comboVLine);
    DDX_Control(dx, IDC_RS_FRAME_COLOUR, m_comboFrame);
    DDX_Control(dx, IDC_RS_TEXT_COLOUR, m_comboText);
    DDX_Control(dx, IDC_RS_DIAGONAL_COLOUR, m_comboDiagonal);
    DDX_Control(dx, IDC_RS_TEXT_STYLE, m_comboTextStyle);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    // The four sizes are numbers, so text that can't be read as one makes UpdateData fail and
    // keeps OnOK from writing. The combos are only attached here; their choices are moved by hand
    // in OnInitDialog and OnOK.
    DDX_Text(dx, IDC_RS_ROW_HEIGHT, m_dRowHeight);
    DDX_Text(dx, IDC_RS_TEXT_HEIGHT, m_dTextHeight);
    DDX_Text(dx, IDC_RS_BOTTOM, m_dBottom);
    DDX_Text(dx, IDC_RS_SIDE, m_dSide);
    DDX_Check(dx, IDC_RS_SHOW_HLINES, m_bShowHLines);
    DDX_Check(dx, IDC_RS_SHOW_VLINES, m_bShowVLines);
    DDX_Check(dx, IDC_RS_SHOW_FRAME, m_bShowFrame);
}

BOOL CDLGTableRowStyle::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(m_hSmallIcon, FALSE);
    CStringArray styles;
    GetTextStyleNames(styles);
    for (INT_PTR i = 0; i < styles.GetSize(); ++i) m_comboTextStyle.AddString(styles[i]);
    // The lists have to be filled before SetColorIndex can choose an entry in them.
    for (CZrvColorCombo* combo : {&m_comboHLine, &m_comboVLine, &m_comboFrame, &m_comboText, &m_comboDiagonal})
        combo->FillColors(0);
    TableRowParam block;
    // Other rows may differ from the first, and OK gives them the values shown here. When there is
    // no row or it can't be read, the dialog opens with the members' start values.
    if (m_arRowIds.length() > 0 && ReadRowParams(m_arRowIds[0], block) == RTNORM) {
        m_dScale = RowStyleScale(block.dDrawingScale);
        RowStyleValues style;
        ReadRowStyle(block, style);
        m_dRowHeight = style.rowHeight;
        m_dTextHeight = style.textHeight;
        m_dBottom = style.bottom;
        m_dSide = style.side;
        m_bShowHLines = style.showHLines ? 1 : 0;
        m_bShowVLines = style.showVLines ? 1 : 0;
        m_bShowFrame = style.showFrame ? 1 : 0;
        // The colour of a hidden line isn't shown; its combo stays as FillColors left it. Text and
        // diagonal colours have no such switch and are set in any case.
        if (style.showHLines) m_comboHLine.SetColorIndex(style.hLineColor);
        if (style.showVLines) m_comboVLine.SetColorIndex(style.vLineColor);
        if (style.showFrame) m_comboFrame.SetColorIndex(style.frameColor);
        m_comboText.SetColorIndex(style.textColor);
        m_comboDiagonal.SetColorIndex(style.diagonalColor);
        // Puts the name into the edit part without choosing a list entry, so GetCurSel still gives
        // -1. OnOK relies on this to tell an untouched style from a chosen one.
        m_comboTextStyle.SetWindowText(block.sTextStyle);
        m_nCellMark = style.cellMark;
    }
    PaintCellMark();
    // The base class has already moved the members to the controls once, before the row was read,
    // so the new values need a second transfer.
    UpdateData(FALSE);
    return TRUE;
}

void CDLGTableRowStyle::OnOK() {
    // An entry that can't be read leaves the dialog open with no row changed.
    if (!UpdateData(TRUE)) return;
    RowStyleValues style;
    style.rowHeight = m_dRowHeight;
    style.textHeight = m_dTextHeight;
    style.bottom = m_dBottom;
    style.side = m_dSide;
    style.showHLines = m_bShowHLines != 0;
    style.showVLines = m_bShowVLines != 0;
    style.showFrame = m_bShowFrame != 0;
    style.hLineColor = m_comboHLine.GetColorIndex();
    style.vLineColor = m_comboVLine.GetColorIndex();
    style.frameColor = m_comboFrame.GetColorIndex();
    style.textColor = m_comboText.GetColorIndex();
    style.diagonalColor = m_comboDiagonal.GetColorIndex();
    style.cellMark = m_nCellMark;
    // Only a style chosen from the list restyles the rows' texts.
    CString chosenStyle;
    // The result is -1 when the user left the name alone or typed one, and ApplyRowStyle then gets
    // a null pointer in place of a style name.
    const int chosen = m_comboTextStyle.GetCurSel();
    if (chosen >= 0) m_comboTextStyle.GetLBText(chosen, chosenStyle);
    for (int i = 0; i < m_arRowIds.length(); ++i) {
        CZRVDimEntity* row = nullptr;
        // A row that can't be opened for writing is passed over, and the remaining ones still get
        // the style.
        if (acdbOpenObject(row, m_arRowIds[i], AcDb::kForWrite) != Acad::eOk) continue;
        // The id list is a public member, so the kind is tested again before the entity is treated
        // as a table row.
        if (IsAnnotationKind(row, kRowKind)) {
            TableRowParam block;
            // Starts from the row's own block and not from the first row's, so each row is handled
            // at its own drawing scale.
            row->GetTableRowParam(block);
            m_dScale = RowStyleScale(block.dDrawingScale);
            ApplyRowStyle(style, chosen >= 0 ? &chosenStyle : nullptr, block);
            row->SetTableRowParam(block);
        }
        // Stands outside the kind test because every opened entity must be closed; one left open
        // for writing couldn't be opened again by others.
        row->close();
    }
    // The values were fetched above, so the dialog is ended directly, without the second
    // UpdateData that CDialog::OnOK would run.
    EndDialog(IDOK);
}

void CDLGTableRowStyle::PaintCellMark() { PaintDlgItemBitmap(this, IDC_RS_CELL_MARK, CellStyleBitmap(m_nCellMark)); }

void CDLGTableRowStyle::OnCellMarkClicked() {
    // Steps through 0, 1, 2 and back to 0. Only the member changes here; the rows get the mark in
    // OnOK, and leaving with Cancel drops it.
    m_nCellMark = (m_nCellMark + 1) % 3;
    PaintCellMark();
}

void CDLGTableRowStyle::OnPaint() {
    // Needed although nothing is drawn through it: its construction and destruction validate the
    // window's update region, without which WM_PAINT would keep coming.
    CPaintDC dc(this);
    PaintCellMark();
}

void CDLGTableRowStyle::OnActivate(UINT state, CWnd* other, BOOL minimized) {
    CDialog::OnActivate(state, other, minimized);
    PaintCellMark();
}

// Returns RTNORM in every case, also when the selection was cancelled or held no table row; then
// no dialog appears.
int ZrvVHXGMXBYS() {
    acutPrintf(L"\n请选择要修改样式的明细表行:");
    resbuf* filter = acutBuildList(1, kRowKind, 0);
    AcDbObjectIdArray picked;
    const int status = SelectIds(nullptr, filter, picked);
    // The filter list was allocated by acutBuildList and has to be released here, once the
    // selection no longer needs it.
    acutRelRb(filter);
    AcDbObjectIdArray rows;
    if (status == RTNORM) {
        // The filter narrows the selection, and this test decides: ids that aren't table rows are
        // left out, so the dialog's first id is one whose style can be shown.
        for (int i = 0; i < picked.length(); ++i)
            if (IsTableRowEntity(picked[i]) == RTNORM) rows.append(picked[i]);
    }
    if (rows.length() == 0) return RTNORM;
    // Has to come before the dialog, whose constructor already loads icons through the resource
    // handle. Being declared first, it also outlives the dialog.
    PartlistResourceScope resources;
    CDLGTableRowStyle dialog(CWnd::FromHandle(adsw_acadMainWnd()));
    // Set before DoModal, because OnInitDialog reads the first id.
    dialog.m_arRowIds = rows;
    dialog.DoModal();
    return RTNORM;
}
