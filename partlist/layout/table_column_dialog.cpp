// The segment layout dialog: its template, settings, header lists, segment grid, the
// picks in the drawing and the layout record written on OK.
#include "partlist/layout/table_column_dialog.h"

#include "ads/prompts.h"
#include "ads/prompt_keywords.h"
#include "ads/commands/command_processor.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/sysvar_access.h"
#include "ed/host_windows.h"
#include "ge/ads_conversions.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/gdi_api.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "partlist/frame/partlist_folders.h"
#include "partlist/frame/partlist_module.h"
#include "partlist/layout/header_lists.h"
#include "partlist/layout/header_preview.h"
#include "partlist/layout/layout_settings.h"
#include "partlist/layout/segment_grid.h"
#include "partlist/layout/segment_markers.h"
#include "partlist/model/row_entities.h"
#include "widgets/image_button_setup.h"
#include "win/message_box.h"
#include "win/system_metrics.h"

namespace {

// The caption at position 0 of both header lists. It is not a path: HeaderFileOf turns position 0
// into the drawing in the support folder, and SaveSettings drops it before a list is stored.
constexpr const wchar_t* kStandardHeader = L"标准明细表表头";
constexpr const wchar_t* kPickHint = L"双击定义该段位置";
// Buttons with this style are bound to CImgButton members in DoDataExchange. Windows leaves the
// painting of an owner-drawn button to the program, so one without such a member would stay blank.
constexpr DWORD kOwnerDrawn = BS_OWNERDRAW;
// WS_GROUP on every radio puts each in a group of its own, so Windows never clears its partner
// when one is clicked. SetPair does that instead, and 0 for on and -1 for off are the values MFC
// gives a group of one button.
constexpr DWORD kOwnGroup = WS_GROUP | BS_AUTORADIOBUTTON;

// The grid's place label and the page layout groups cover the same area right of the header lists.
// Only one of the two sets may be visible at a time, which ShowModeControls sees to. The grid
// itself is not in the template; OnInitDialog creates it over the label.
const DialogTemplate kTableColumnDialog = {
    L"明细表分段布局", 360, 251, L"宋体", 9, 0,
    {
        {-1, DialogControlKind::GroupBox, L"明细表表头", 4, 3, 174, 224},
        {IDC_TC_FIRST_CHECK, DialogControlKind::CheckBox, L"第一段插入表头", 10, 15, 80, 10},
        {IDC_TC_FIRST_HEADER, DialogControlKind::ComboBox, L"", 10, 28, 96, 80, CBS_DROPDOWNLIST | WS_VSCROLL},
        {IDC_TC_IMPORT_FIRST, DialogControlKind::PushButton, L"导入", 108, 27, 32, 14, kOwnerDrawn},
        {IDC_TC_REMOVE_FIRST, DialogControlKind::PushButton, L"移除", 142, 27, 32, 14, kOwnerDrawn},
        {IDC_TC_FIRST_PREVIEW, DialogControlKind::Picture, L"", 10, 44, 164, 66, SS_BLACKFRAME},
        {IDC_TC_OTHER_CHECK, DialogControlKind::CheckBox, L"其余段插入表头", 10, 116, 80, 10},
        {IDC_TC_OTHER_HEADER, DialogControlKind::ComboBox, L"", 10, 129, 96, 80, CBS_DROPDOWNLIST | WS_VSCROLL},
        {IDC_TC_IMPORT_OTHER, DialogControlKind::PushButton, L"导入", 108, 128, 32, 14, kOwnerDrawn},
        {IDC_TC_REMOVE_OTHER, DialogControlKind::PushButton, L"移除", 142, 128, 32, 14, kOwnerDrawn},
        {IDC_TC_OTHER_PREVIEW, DialogControlKind::Picture, L"", 10, 145, 164, 66, SS_BLACKFRAME},
        {IDC_TC_AUTO, DialogControlKind::CheckBox, L"自动布局", 184, 6, 60, 10},
        {IDC_TC_OUT_DRAWING, DialogControlKind::CheckBox, L"图纸外生成", 290, 6, 64, 10},
        {IDC_TC_GRID_PLACE, DialogControlKind::LText, L"Static", 184, 20, 170, 180},
        {IDC_TC_DIRECTION_GROUP, DialogControlKind::GroupBox, L"生成方向", 184, 20, 170, 30},
        {IDC_TC_BOTTOM_UP, DialogControlKind::RadioButton, L"由下向上生成", 192, 33, 70, 10, kOwnGroup},
        {IDC_TC_TOP_DOWN, DialogControlKind::RadioButton, L"由上向下生成", 270, 33, 70, 10, kOwnGroup},
        {IDC_TC_ALIGN_GROUP, DialogControlKind::GroupBox, L"段对齐方式", 184, 54, 170, 30},
        {IDC_TC_HORIZONTAL, DialogControlKind::RadioButton, L"各段水平对齐", 192, 67, 70, 10, kOwnGroup},
        {IDC_TC_VERTICAL, DialogControlKind::RadioButton, L"各段垂直对齐", 270, 67, 70, 10, kOwnGroup},
        {IDC_TC_ROWS_GROUP, DialogControlKind::GroupBox, L"段的行数", 184, 88, 170, 62},
        {IDC_TC_FIRST_ROWS_LABEL, DialogControlKind::LText, L"第一段行数:", 192, 102, 50, 8},
        {IDC_TC_FIRST_ROWS, DialogControlKind::Edit, L"", 244, 100, 40, 12, ES_AUTOHSCROLL},
        {IDC_TC_OTHER_ROWS_LABEL, DialogControlKind::LText, L"其余段行数:", 192, 118, 50, 8},
        {IDC_TC_OTHER_ROWS, DialogControlKind::Edit, L"", 244, 116, 40, 12, ES_AUTOHSCROLL},
        {IDC_TC_EMPTY_ROW, DialogControlKind::CheckBox, L"末段加空行", 192, 134, 60, 10},
        {IDC_TC_GAP_LABEL, DialogControlKind::RText, L"段间隔:", 184, 158, 40, 8},
        {IDC_TC_GAP, DialogControlKind::Edit, L"", 226, 156, 50, 12, ES_AUTOHSCROLL},
        {IDC_TC_ADD_SEGMENT, DialogControlKind::PushButton, L"新增一段", 184, 206, 50, 14},
        {IDC_TC_DELETE_SEGMENT, DialogControlKind::PushButton, L"删除一段", 240, 206, 50, 14},
        {IDC_TC_VIEW, DialogControlKind::PushButton, L"查看图形", 296, 206, 58, 14, kOwnerDrawn},
        {IDOK, DialogControlKind::PushButton, L"确定", 230, 232, 58, 15, kOwnerDrawn},
        {IDCANCEL, DialogControlKind::PushButton, L"放弃", 296, 232, 58, 15, kOwnerDrawn},
    }};
// Must stand below the template: objects of one source file are built in order of definition.
DialogTemplateRegistration registerTableColumnDialog(IDD_TABLE_COLUMN, kTableColumnDialog);

// These controls are shown with the out-of-drawing box ticked and hidden otherwise; the next list
// works the other way round. A control in neither list keeps its visibility in both modes, so a
// new control that belongs to one mode has to be added here or below.
const UINT kOutOfDrawingControls[] = {IDC_TC_DIRECTION_GROUP, IDC_TC_BOTTOM_UP, IDC_TC_TOP_DOWN,
                                      IDC_TC_ALIGN_GROUP, IDC_TC_HORIZONTAL, IDC_TC_VERTICAL,
                                      IDC_TC_GAP_LABEL, IDC_TC_GAP, IDC_TC_ROWS_GROUP, IDC_TC_FIRST_ROWS,
                                      IDC_TC_OTHER_ROWS, IDC_TC_EMPTY_ROW, IDC_TC_FIRST_ROWS_LABEL,
                                      IDC_TC_OTHER_ROWS_LABEL};
const UINT kInDrawingControls[] = {IDC_TC_GRID, IDC_TC_AUTO, IDC_TC_ADD_SEGMENT, IDC_TC_DELETE_SEGMENT};

// An id without a window is passed over silently, so the lists above may name controls that do not
// exist yet.
void Show(CWnd* dialog, UINT id, bool show) {
    if (CWnd* control = dialog->GetDlgItem(id)) control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void Enable(CWnd* dialog, UINT id, bool enable) {
    if (CWnd* control = dialog->GetDlgItem(id)) control->EnableWindow(enable ? TRUE : FALSE);
}

}  // namespace

// Copies the opener's values into the dialog, runs it, and copies the edited segments back after
// IDOK alone. Points picked before a Cancel therefore change the dialog's own arrays and never
// reach run.
int RunTableColumnDialog(TableColumnRun& run) {
    // Declared before the dialog and so destroyed after it: the constructor already sets up button
    // images, and OnInitDialog loads an icon through the resource handle.
    PartlistResourceScope resources;
    CDLGTableColumn dialog(CWnd::FromHandle(adsw_acadMainWnd()));
    dialog.m_frame = run.frame;
    dialog.m_tableWidth = run.tableWidth;
    dialog.m_rowHeight = run.rowHeight;
    dialog.m_firstSegmentPoint = run.firstSegmentPoint;
    dialog.m_rows = run.rows;
    dialog.m_starts = run.starts;
    dialog.m_ends = run.ends;
    // MFC arrays have no copy assignment, hence Copy here and on the way back.
    dialog.m_headerFlags.Copy(run.headerFlags);
    dialog.m_autoLayout = run.autoLayout;
    dialog.m_outOfDrawingOnly = run.outOfDrawingOnly;
    const int answer = static_cast<int>(dialog.DoModal());
    // The window is gone by now, but the object still holds the marker and row ids that this
    // clean-up needs. It runs before the answer is looked at, so Cancel also leaves the rows
    // visible.
    dialog.EraseTempEntities();
    dialog.SetRowsVisibility(AcDb::kVisible);
    if (answer == IDOK) {
        run.outOfDrawing = dialog.m_outDrawing;
        run.starts = dialog.m_starts;
        run.ends = dialog.m_ends;
        run.headerFlags.Copy(dialog.m_headerFlags);
    }
    return answer;
}

BEGIN_MESSAGE_MAP(CDLGTableColumn, CDialog)
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_BN_CLICKED(IDC_TC_IMPORT_FIRST, &CDLGTableColumn::OnImportFirstHeader)
    ON_BN_CLICKED(IDC_TC_IMPORT_OTHER, &CDLGTableColumn::OnImportOtherHeader)
    ON_CBN_SELCHANGE(IDC_TC_FIRST_HEADER, &CDLGTableColumn::OnSelchangeFirstHeader)
    ON_CBN_SELCHANGE(IDC_TC_OTHER_HEADER, &CDLGTableColumn::OnSelchangeOtherHeader)
    ON_BN_CLICKED(IDC_TC_BOTTOM_UP, &CDLGTableColumn::OnBottomUp)
    ON_BN_CLICKED(IDC_TC_TOP_DOWN, &CDLGTableColumn::OnTopDown)
    ON_BN_CLICKED(IDC_TC_HORIZONTAL, &CDLGTableColumn::OnAlignHorizontal)
    ON_BN_CLICKED(IDC_TC_VERTICAL, &CDLGTableColumn::OnAlignVertical)
    ON_BN_CLICKED(IDC_TC_REMOVE_FIRST, &CDLGTableColumn::OnRemoveFirstHeader)
    ON_BN_CLICKED(IDC_TC_REMOVE_OTHER, &CDLGTableColumn::OnRemoveOtherHeader)
    ON_BN_CLICKED(IDC_TC_OUT_DRAWING, &CDLGTableColumn::OnOutDrawing)
    ON_NOTIFY(GVN_SELCHANGED, IDC_TC_GRID, &CDLGTableColumn::OnGridSelChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_TC_GRID, &CDLGTableColumn::OnGridDblClk)
    ON_BN_CLICKED(IDC_TC_VIEW, &CDLGTableColumn::OnViewLayout)
    ON_BN_CLICKED(IDC_TC_FIRST_CHECK, &CDLGTableColumn::OnFirstHeaderCheck)
    ON_BN_CLICKED(IDC_TC_OTHER_CHECK, &CDLGTableColumn::OnOtherHeaderCheck)
    ON_BN_CLICKED(IDC_TC_AUTO, &CDLGTableColumn::OnAutoLayout)
    ON_BN_CLICKED(IDC_TC_ADD_SEGMENT, &CDLGTableColumn::OnAddSegment)
    ON_BN_CLICKED(IDC_TC_DELETE_SEGMENT, &CDLGTableColumn::OnDeleteSegment)
END_MESSAGE_MAP()

CDLGTableColumn::CDLGTableColumn(CWnd* parent) : CDialog(IDD_TABLE_COLUMN, parent) {
    SetUpImageButton(m_btnOK, IDI_PARTLIST_OK);
    SetUpImageButton(m_btnCancel, IDI_PARTLIST_CANCEL);
    SetUpImageButton(m_btnView, IDI_TC_VIEW);
}

CDLGTableColumn::~CDLGTableColumn() {
    if (m_smallIcon) DestroyIcon(m_smallIcon);
}

// Runs in both directions through UpdateData. The first run, from CDialog::OnInitDialog, also
// attaches the button and list members to their windows, so they cannot be used before that.
void CDLGTableColumn::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, IDC_TC_VIEW, m_btnView);
    DDX_Control(dx, IDC_TC_IMPORT_FIRST, m_btnImportFirst);
    DDX_Control(dx, IDC_TC_IMPORT_OTHER, m_btnImportOther);
    DDX_Control(dx, IDC_TC_REMOVE_FIRST, m_btnRemoveFirst);
    DDX_Control(dx, IDC_TC_REMOVE_OTHER, m_btnRemoveOther);
    DDX_Control(dx, IDC_TC_FIRST_HEADER, m_firstList);
    DDX_Control(dx, IDC_TC_OTHER_HEADER, m_otherList);
    DDX_Check(dx, IDC_TC_OUT_DRAWING, m_outDrawing);
    DDX_Check(dx, IDC_TC_FIRST_CHECK, m_firstHeader);
    DDX_Check(dx, IDC_TC_OTHER_CHECK, m_otherHeader);
    m_pages.Exchange(dx, IDC_TC_BOTTOM_UP, IDC_TC_TOP_DOWN, IDC_TC_HORIZONTAL, IDC_TC_VERTICAL, IDC_TC_GAP,
                     IDC_TC_FIRST_ROWS, IDC_TC_OTHER_ROWS, IDC_TC_EMPTY_ROW);
    DDX_Check(dx, IDC_TC_AUTO, m_autoLayout);
}

BOOL CDLGTableColumn::PreTranslateMessage(MSG* message) {
    // A tooltip control sees the mouse only through messages relayed to it. The pointer is null
    // before the first build and again after OnDestroy.
    if (m_tooltip) m_tooltip->RelayEvent(message);
    return CDialog::PreTranslateMessage(message);
}

// The order matters: the base call attaches the controls, the grid must exist before LoadSettings
// shows or hides it, and the standard header must be in the lists before the stored entries follow
// it. The segment rows come last because their flags can depend on the loaded check boxes.
BOOL CDLGTableColumn::OnInitDialog() {
    CDialog::OnInitDialog();
    m_smallIcon = LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL));
    SetIcon(m_smallIcon, FALSE);

    // Column 0 takes the segment number, column 1 the header tick image, column 2 the text that is
    // double-clicked to pick points.
    const int widths[3] = {40, 40, 120};
    m_grid = CreateSegmentGrid(this, IDC_TC_GRID_PLACE, IDC_TC_GRID, m_images, widths);

    for (CImgButton* button : {&m_btnImportFirst, &m_btnImportOther}) button->SetTooltipText(L"导入表头");
    for (CImgButton* button : {&m_btnRemoveFirst, &m_btnRemoveOther}) button->SetTooltipText(L"移除表头");
    for (CComboBox* list : {&m_firstList, &m_otherList}) {
        list->AddString(kStandardHeader);
        list->SetCurSel(0);
    }
    // Needed before LoadSettings, whose previews already ask HeaderFileOf for the standard
    // header's path.
    m_supportFolder = GetSupportFolderPart();
    LoadSettings();

    // Grid row 0 is the heading, so segment n sits in row n and at index n - 1 of the arrays. A
    // recorded flag wins; without one, automatic layout takes the check boxes, and otherwise -1 is
    // passed on. With three segments, one recorded flag and automatic layout, row 1 uses the flag
    // and rows 2 and 3 use m_otherHeader.
    for (int n = 1; n <= m_starts.length(); ++n) {
        int flag = -1;
        if (n - 1 < m_headerFlags.GetSize())
            flag = static_cast<int>(m_headerFlags[n - 1]);
        else if (m_autoLayout)
            flag = n == 1 ? m_firstHeader : m_otherHeader;
        AddSegmentGridRow(m_grid, n, kPickHint, flag);
    }
    m_grid->AutoSizeColumns();
    m_grid->SetColumnWidth(2, 120);
    Enable(this, IDC_TC_ADD_SEGMENT, !m_autoLayout);
    Enable(this, IDC_TC_DELETE_SEGMENT, !m_autoLayout);
    m_grid->EnableWindow(!m_autoLayout);
    ColourGridTexts();
    // Automatic layout is kept in the frame's record, so it cannot be switched without a frame.
    if (m_frame.isNull()) Enable(this, IDC_TC_AUTO, false);
    if (m_outOfDrawingOnly) {
        Enable(this, IDC_TC_OUT_DRAWING, false);
        m_outDrawing = 1;
        // The box has to show the tick before OnOutDrawing runs, since that handler starts by
        // reading the controls and would otherwise set m_outDrawing back. It is called by hand
        // because setting a box from code sends no click.
        UpdateData(FALSE);
        OnOutDrawing();
    }
    return TRUE;
}

void CDLGTableColumn::ColourGridTexts() {
    // Reads m_autoLayout, not the box, so a caller must have brought the member up to date first.
    const COLORREF colour = GetSysColor(m_autoLayout ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT);
    for (int r = 0; r < m_grid->GetRowCount(); ++r)
        for (int c = 0; c < m_grid->GetColumnCount(); ++c) m_grid->SetItemFgColour(r, c, colour);
    m_grid->Invalidate();
}

void CDLGTableColumn::LoadSettings() {
    // Unexpected stored numbers are folded to 0 or 1: a stored 2 counts as ticked for the two
    // header boxes but as unticked for OutDrawing. Missing keys give both headers on and the
    // in-drawing mode.
    m_firstHeader = ReadLayoutInt(L"DrawTitleMain", 1) == 0 ? 0 : 1;
    m_otherHeader = ReadLayoutInt(L"DrawTitleOther", 1) == 0 ? 0 : 1;
    m_outDrawing = ReadLayoutInt(L"OutDrawing", 0) == 1 ? 1 : 0;
    m_pages.Load();
    // Stored entries go behind the standard header, so stored entry i lands at position i + 1. The
    // index keys count in list positions: index 2 selects the second stored entry.
    for (auto [key, list] : {std::pair{L"TitleMain", &m_firstList}, std::pair{L"TitleOther", &m_otherList}}) {
        CStringArray entries;
        ReadLayoutList(key, entries);
        for (INT_PTR i = 0; i < entries.GetSize(); ++i) list->AddString(entries[i]);
    }
    // Comes after the lists are filled, because an index is checked against their length.
    // UpdateData(FALSE) must then precede ShowModeControls, which reads the controls back and
    // would overwrite the loaded values with the boxes' initial state.
    SelectStoredIndexes();
    UpdateData(FALSE);
    ShowModeControls();
    RefreshPreviews();
    UpdateHeaderTooltips();
}

// The index keys of the mode in force select the entries (position 0 otherwise).
void CDLGTableColumn::SelectStoredIndexes() {
    const bool out = m_outDrawing != 0;
    const int first = ReadLayoutInt(out ? L"TitleMainIndex_out" : L"TitleMainIndex", 0);
    const int other = ReadLayoutInt(out ? L"TitleOtherIndex_out" : L"TitleOtherIndex", 0);
    // The two modes share the lists but have their own index keys, so an index can outlive its
    // entry. If one mode stored index 3 of four entries and the other then saved the list with one
    // entry fewer, 3 is out of range and the standard header is selected.
    m_firstList.SetCurSel(IndexInRange(first, m_firstList.GetCount()));
    m_otherList.SetCurSel(IndexInRange(other, m_otherList.GetCount()));
}

void CDLGTableColumn::SaveSettings() {
    // Every value below is taken from the members, so the controls are read first.
    UpdateData(TRUE);
    WriteLayoutInt(L"DrawTitleMain", m_firstHeader ? 1 : 0);
    WriteLayoutInt(L"DrawTitleOther", m_otherHeader ? 1 : 0);
    WriteLayoutInt(L"OutDrawing", m_outDrawing ? 1 : 0);
    m_pages.Save();
    for (auto [key, list] : {std::pair{L"TitleMain", &m_firstList}, std::pair{L"TitleOther", &m_otherList}}) {
        CStringArray entries;
        ComboEntries(*list, entries);
        if (!entries.IsEmpty()) entries.RemoveAt(0);  // the standard header is not stored
        WriteLayoutList(key, entries);
    }
    // Index and file are written for the mode in force; the other mode's four keys keep their
    // earlier values. The file keys hold the resolved path, so for position 0 they name the
    // support folder's drawing and not the caption.
    const bool out = m_outDrawing != 0;
    WriteLayoutInt(out ? L"TitleMainIndex_out" : L"TitleMainIndex", m_firstList.GetCurSel());
    WriteLayoutInt(out ? L"TitleOtherIndex_out" : L"TitleOtherIndex", m_otherList.GetCurSel());
    WriteLayoutString(out ? L"FileTitleMain_out" : L"FileTitleMain", HeaderFileOf(m_firstList));
    WriteLayoutString(out ? L"FileTitleOther_out" : L"FileTitleOther", HeaderFileOf(m_otherList));
}

CString CDLGTableColumn::HeaderFileOf(CComboBox& list) const {
    const int selected = list.GetCurSel();
    // No selection gives an empty path. From position 1 on, the entry's text is itself the path of
    // the drawing.
    if (selected < 0) return CString();
    if (selected == 0) return m_supportFolder + L"\\zrv_mxbhead.dwg";
    CString entry;
    list.GetLBText(selected, entry);
    return entry;
}

void CDLGTableColumn::ShowModeControls() {
    UpdateData(TRUE);
    const bool out = m_outDrawing != 0;
    for (UINT id : kOutOfDrawingControls) Show(this, id, out);
    for (UINT id : kInDrawingControls) Show(this, id, !out);
    // The header boxes are locked out of the drawing, where OnOutDrawing has ticked both.
    Enable(this, IDC_TC_FIRST_CHECK, !out);
    Enable(this, IDC_TC_OTHER_CHECK, !out);
}

void CDLGTableColumn::OnOutDrawing() {
    UpdateData(TRUE);
    if (m_outDrawing) {
        // Unticking the out-of-drawing box later does not bring back the earlier state of these
        // two boxes; they stay ticked until the user changes them.
        m_firstHeader = m_otherHeader = 1;
        UpdateData(FALSE);
    }
    // The selection comes from the settings file, so a choice made in the lists but not yet saved
    // with OK is replaced when the mode is switched.
    SelectStoredIndexes();
    ShowModeControls();
    RefreshPreviews();
    UpdateHeaderTooltips();
}

void CDLGTableColumn::RefreshPreviews() {
    DrawHeaderPreview(this, IDC_TC_FIRST_PREVIEW, HeaderFileOf(m_firstList));
    DrawHeaderPreview(this, IDC_TC_OTHER_PREVIEW, HeaderFileOf(m_otherList));
}

void CDLGTableColumn::UpdateHeaderTooltips() { RebuildHeaderTooltip(m_tooltip, this, {&m_firstList, &m_otherList}); }

void CDLGTableColumn::OnPaint() {
    // Default processing paints the dialog and validates its update region; without it Windows
    // would go on sending WM_PAINT. The previews are drawn afterwards so that they are not painted
    // over.
    Default();
    RefreshPreviews();
}

// A click on one radio of a pair: it on, the other off, shown again.
void CDLGTableColumn::SetPair(int& on, int& off) {
    // Reads all controls first: the UpdateData(FALSE) below writes every bound value back, and
    // numbers just typed into the edits would be lost. The pair is set after the read, which would
    // otherwise overwrite it.
    UpdateData(TRUE);
    on = 0;
    off = -1;
    UpdateData(FALSE);
}

void CDLGTableColumn::OnBottomUp() { SetPair(m_pages.bottomUp, m_pages.topDown); }
void CDLGTableColumn::OnTopDown() { SetPair(m_pages.topDown, m_pages.bottomUp); }
void CDLGTableColumn::OnAlignHorizontal() { SetPair(m_pages.horizontal, m_pages.vertical); }
void CDLGTableColumn::OnAlignVertical() { SetPair(m_pages.vertical, m_pages.horizontal); }

// Leaves the list alone when no file is chosen. A selection made from code sends no CBN_SELCHANGE,
// so the matching handler is called directly; the list's address tells which one.
void CDLGTableColumn::ImportHeader(CComboBox& list) {
    CString path;
    if (!ChooseDrawingFile(this, path)) return;
    SelectOrAddEntry(list, path, 1);
    &list == &m_firstList ? OnSelchangeFirstHeader() : OnSelchangeOtherHeader();
}

void CDLGTableColumn::OnImportFirstHeader() { ImportHeader(m_firstList); }
void CDLGTableColumn::OnImportOtherHeader() { ImportHeader(m_otherList); }

// Takes the entry off the list and leaves the drawing file on disk. previewId must be the preview
// that belongs to the list.
void CDLGTableColumn::RemoveHeader(CComboBox& list, unsigned previewId) {
    const int selected = list.GetCurSel();
    if (selected == 0) {
        MessageBox(L"标准明细表表头不能被移除。", L"移除表头", MB_ICONINFORMATION);
        return;
    }
    if (selected < 0) return;
    CString entry;
    list.GetLBText(selected, entry);
    if (MessageBox(L"是否要移除表头" + entry + L"?", L"移除表头", MB_ICONQUESTION | MB_YESNO) != IDYES) return;
    list.DeleteString(selected);
    // The entry that moves up is selected, or the standard header when the last one went. With
    // positions 0 to 2, removing 1 selects the former 2 at position 1; removing 2 leaves two
    // entries and selects 0.
    list.SetCurSel(selected < list.GetCount() ? selected : 0);
    DrawHeaderPreview(this, previewId, HeaderFileOf(list));
}

void CDLGTableColumn::OnRemoveFirstHeader() { RemoveHeader(m_firstList, IDC_TC_FIRST_PREVIEW); }
void CDLGTableColumn::OnRemoveOtherHeader() { RemoveHeader(m_otherList, IDC_TC_OTHER_PREVIEW); }

void CDLGTableColumn::OnSelchangeFirstHeader() {
    DrawHeaderPreview(this, IDC_TC_FIRST_PREVIEW, HeaderFileOf(m_firstList));
    UpdateHeaderTooltips();
}

void CDLGTableColumn::OnSelchangeOtherHeader() {
    DrawHeaderPreview(this, IDC_TC_OTHER_PREVIEW, HeaderFileOf(m_otherList));
    UpdateHeaderTooltips();
}

void CDLGTableColumn::OnGridSelChanged(NMHDR*, LRESULT* result) {
    // A change of selection serves as the click that turns a segment's header on or off. In
    // automatic layout the grid is disabled and gets no clicks.
    FlipHeaderFlagAtFocus(m_grid);
    *result = 0;
}

void CDLGTableColumn::OnAutoLayout() {
    UpdateData(TRUE);
    Enable(this, IDC_TC_ADD_SEGMENT, !m_autoLayout);
    Enable(this, IDC_TC_DELETE_SEGMENT, !m_autoLayout);
    m_grid->EnableWindow(!m_autoLayout);
    ColourGridTexts();
}

void CDLGTableColumn::OnFirstHeaderCheck() {
    UpdateData(TRUE);
    // The box drives the tick in row 1 only under automatic layout in the drawing; otherwise the
    // segments keep their own flags. Fewer than two rows means there is a heading but no segment.
    if (!m_autoLayout || m_outDrawing || m_grid->GetRowCount() < 2) return;
    m_grid->SetItemImage(1, 1, m_firstHeader ? 1 : 0);
    m_grid->Invalidate();
}

void CDLGTableColumn::OnOtherHeaderCheck() {
    UpdateData(TRUE);
    if (!m_autoLayout || m_outDrawing) return;
    // Starts behind the heading and the first segment. With four grid rows it sets rows 2 and 3;
    // with one segment it does nothing.
    for (int row = 2; row < m_grid->GetRowCount(); ++row) m_grid->SetItemImage(row, 1, m_otherHeader ? 1 : 0);
    m_grid->Invalidate();
}

void CDLGTableColumn::OnAddSegment() {
    UpdateData(TRUE);
    // The row count includes the heading, so before the insertion it equals the new segment's
    // number: a heading and one segment make 2.
    AddSegmentGridRow(m_grid, m_grid->GetRowCount(), kPickHint, m_otherHeader ? 1 : 0);
    m_grid->AutoSizeColumn(2);
    m_grid->Invalidate();
    // Gives the new row its points at once, keeping the arrays in step with the grid even if the
    // user never picks a place.
    AppendDefaultSegment(m_starts, m_ends, m_firstSegmentPoint, m_rowHeight, m_tableWidth);
}

// Takes away the last segment from the grid and both arrays, so the numbers of the others stay
// valid. The only segment is refused with a warning.
void CDLGTableColumn::OnDeleteSegment() { DeleteLastSegment(this, m_grid, m_starts, m_ends); }

// The leading :: is required: name lookup would otherwise stop at this member, which takes no
// argument.
void CDLGTableColumn::EraseTempEntities() { ::EraseTempEntities(m_markers); }
void CDLGTableColumn::SetRowsVisibility(int visibility) { ::SetRowsVisible(m_rows, visibility == AcDb::kVisible); }
void CDLGTableColumn::DrawSegmentMarkers() { ::DrawSegmentMarkers(m_starts, m_ends, m_tableWidth, m_markers); }

void CDLGTableColumn::OnGridDblClk(NMHDR*, LRESULT* result) {
    *result = 0;
    const CCellID cell = m_grid->GetFocusCell();
    const int n = cell.row;
    // Picking starts from the text column of a segment row; double clicks on the heading, the
    // number or the tick are ignored.
    if (cell.col != 2 || n < 1 || n >= m_grid->GetRowCount()) return;
    {
        // Holds the dialog aside until the end of this block, so the prompts run in the drawing
        // and the code after the block finds the dialog back.
        DrawingPickScope aside(this);
        EraseTempEntities();
        SetRowsVisibility(AcDb::kInvisible);
        DrawSegmentMarkers();
        const int k = n - 1;
        // The default start is the point stored for this segment, or the list's first segment
        // point when none is stored. Any answer to the prompt other than a point keeps it and goes
        // on to the end point.
        AcGePoint3d start = k < m_starts.length() ? m_starts[k] : m_firstSegmentPoint;
        CString prompt;
        prompt.Format(L"\n请点取第%d段起点<回车取默认位置>:", n);
        ads_point picked;
        if (acedGetPoint(nullptr, prompt, picked) == RTNORM) start = asPnt3d(picked);
        int ortho = 0;
        // Ortho mode is a setting of the user's, so its value is kept here and put back below
        // whether or not an end is picked.
        GetSysVarInt(L"ORTHOMODE", ortho);
        SetSysVarInt(L"ORTHOMODE", 1);
        prompt.Format(L"\n请点取第%d段终点<回车放弃>:", n);
        ads_point from = {start.x, start.y, start.z};
        if (acedGetPoint(from, prompt, picked) == RTNORM) {
            AcGePoint3d end = asPnt3d(picked);
            // Segments are vertical, and ortho alone does not guarantee that, as typed coordinates
            // and object snaps override it. For a start at x 100, an end picked at (103, 200) is
            // stored as (100, 200).
            end.x = start.x;
            while (m_starts.length() <= k) m_starts.append(AcGePoint3d::kOrigin);
            while (m_ends.length() <= k) m_ends.append(AcGePoint3d::kOrigin);
            // Both arrays now reach index k; gaps were filled with the origin. The start is stored
            // together with the end, so giving up at the second prompt leaves the segment as it
            // was, even if a new start was picked.
            m_starts[k] = start;
            m_ends[k] = end;
        }
        SetSysVarInt(L"ORTHOMODE", ortho);
        EraseTempEntities();
        SetRowsVisibility(AcDb::kVisible);
        acedCommandS(RTSTR, L"_Select", RTSTR, L"ALL", RTSTR, L"", RTNONE);
    }
    UpdateData(FALSE);
    // Repaints at once, and OnPaint then draws the previews again.
    Invalidate();
    UpdateWindow();
}

void CDLGTableColumn::OnViewLayout() {
    ViewSegmentsInDrawing(this, m_starts, m_ends, m_tableWidth, m_rows, m_markers);
}

void CDLGTableColumn::OnOK() {
    // A value that fails the exchange keeps the dialog open with nothing saved.
    if (!UpdateData(TRUE)) return;
    SaveSettings();
    // The settings are saved in both modes, the record only for a layout in the drawing that has a
    // frame.
    if (!m_outDrawing && !m_frame.isNull()) {
        resbuf* record = SegmentLayoutRecord(m_autoLayout != 0, HeaderFileOf(m_firstList), HeaderFileOf(m_otherList),
                                             m_firstHeader != 0, m_otherHeader != 0, m_grid, m_starts, m_ends,
                                             m_headerFlags);
        WriteFrameLayoutRecord(m_frame, record);
        // The result buffer chain belongs to this method and is released here once it has been
        // written.
        acutRelRb(record);
    }
    // Ends the dialog directly, since CDialog::OnOK would only repeat the UpdateData done above.
    EndDialog(IDOK);
}

// The grid and tooltip objects are created with new and owned here. Nulling the pointers keeps the
// check in PreTranslateMessage valid. The segment arrays are members and live on for
// RunTableColumnDialog, which must not touch the grid after DoModal.
void CDLGTableColumn::OnDestroy() {
    CDialog::OnDestroy();
    delete m_grid;
    m_grid = nullptr;
    delete m_tooltip;
    m_tooltip = nullptr;
}
