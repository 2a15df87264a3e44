// The in-frame layout dialog: template, settings, segment grid, picks and the record.
#include "partlist/layout/layout_in_dialog.h"

#include "ads/commands/command_processor.h"
#include "ads/prompts.h"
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
#include "partlist/dialogs/dialog_seams.h"
#include "partlist/frame/partlist_module.h"
#include "partlist/layout/header_lists.h"
#include "partlist/layout/layout_out_dialog.h"
#include "partlist/layout/layout_settings.h"
#include "partlist/layout/room_search.h"
#include "partlist/layout/segment_grid.h"
#include "partlist/layout/segment_markers.h"
#include "partlist/model/row_entities.h"
#include "partlist/layout/select_title_head_dialog.h"
#include "widgets/image_button_setup.h"
#include "win/message_box.h"
#include "win/system_metrics.h"

namespace {

// Doubles as the marker of a segment that has no position yet: OnOK compares column 2 of the grid
// with this text and refuses while a row still shows it. A successful pick replaces it with
// SegmentText.
constexpr const wchar_t* kPickHint = L"双击定义该段位置";
// BS_OWNERDRAW makes Windows ask the button to paint itself. It goes on the three buttons that
// DoDataExchange binds to CImgButton members: OK, cancel and view.
constexpr DWORD kOwnerDrawn = BS_OWNERDRAW;

// The automatic-layout check box and the hint text share one place at 6, 6, and OnInitDialog shows
// just one of them. IDC_LI_GRID_PLACE is only a placeholder handed to CreateSegmentGrid.
const DialogTemplate kLayoutInDialog = {
    L"图纸内布局", 300, 210, L"宋体", 9, 0,
    {
        {IDC_LI_AUTO, DialogControlKind::CheckBox, L"按图框中定义的明细表位置进行自动布局", 6, 6, 200, 10},
        {IDC_LI_NO_AUTO_HINT, DialogControlKind::LText, L"无装配图图框或是非<标准>分类的明细表,请手工指定布局",
         6, 6, 220, 10, WS_VISIBLE},
        {IDC_LI_GRID_PLACE, DialogControlKind::LText, L"Static", 6, 20, 220, 110},
        {IDC_LI_ADD_SEGMENT, DialogControlKind::PushButton, L"新增一段", 234, 20, 60, 15},
        {IDC_LI_DELETE_SEGMENT, DialogControlKind::PushButton, L"删除一段", 234, 40, 60, 15},
        {IDC_LI_VIEW, DialogControlKind::PushButton, L"查看布局", 234, 60, 60, 15, kOwnerDrawn},
        {IDC_LI_TOP_DOWN, DialogControlKind::CheckBox, L"自上向下生成明细表", 6, 134, 100, 10},
        {IDC_LI_FIRST_CHECK, DialogControlKind::CheckBox, L"第一段插入表头", 6, 150, 70, 10},
        {IDC_LI_FIRST_HEADER, DialogControlKind::ComboBox, L"", 80, 148, 190, 80, CBS_DROPDOWNLIST | WS_VSCROLL},
        {IDC_LI_CHOOSE_FIRST, DialogControlKind::PushButton, L"...", 274, 148, 20, 13},
        {IDC_LI_OTHER_CHECK, DialogControlKind::CheckBox, L"其余段插入表头", 6, 168, 70, 10},
        {IDC_LI_OTHER_HEADER, DialogControlKind::ComboBox, L"", 80, 166, 190, 80, CBS_DROPDOWNLIST | WS_VSCROLL},
        {IDC_LI_CHOOSE_OTHER, DialogControlKind::PushButton, L"...", 274, 166, 20, 13},
        {IDOK, DialogControlKind::PushButton, L"确定", 176, 188, 56, 16, kOwnerDrawn},
        {IDCANCEL, DialogControlKind::PushButton, L"放弃", 238, 188, 56, 16, kOwnerDrawn},
    }};
// Runs during static initialisation, after kLayoutInDialog, because objects in one source file are
// initialised in the order they are defined. Keep it below the template.
DialogTemplateRegistration registerLayoutInDialog(IDD_LAYOUT_IN, kLayoutInDialog);

// Both header lists start from these entries. kFreshHeaderEntry is an index into this vector, so a
// new order here changes which header a fresh list shows.
const std::vector<const wchar_t*> kDefaultHeaders = {L"zrv_mxbhead", L"图纸外第一段表头", L"图纸外其余段表头"};
// A fresh list shows the header made for lists inside a frame, the entry its written
// index names: the page headers are a sheet tall and would lift the list off the frame.
constexpr int kFreshHeaderEntry = 0;

}  // namespace

// The dialog works on copies of the run's arrays, so a cancelled dialog leaves the run as it was.
// After OK, run.defaultLayout still holds its input value; the automatic choice goes out through
// the frame's record.
int RunLayoutInDialog(LayoutInRun& run) {
    // Must come before the dialog object, whose constructor already sets up the button images, and
    // it outlives that object too.
    PartlistResourceScope resources;
    CDLGLayoutIn dialog(CWnd::FromHandle(adsw_acadMainWnd()));
    dialog.m_rows = run.rows;
    dialog.m_rowWidth = run.rowWidth;
    dialog.m_rowHeight = run.rowHeight;
    dialog.m_defaultStart = run.reference1;
    dialog.m_frame = run.frame;
    dialog.m_starts = run.starts;
    dialog.m_ends = run.ends;
    dialog.m_headerFlags.Copy(run.counts);
    dialog.m_autoLayout = run.defaultLayout;
    const int answer = static_cast<int>(dialog.DoModal());
    // Done for every answer, since markers may still be in the drawing after a cancel as well.
    dialog.EraseTempEntities();
    if (answer == IDOK) {
        run.firstHeader = dialog.m_firstHeaderFile;
        run.otherHeader = dialog.m_otherHeaderFile;
        run.starts = dialog.m_starts;
        run.ends = dialog.m_ends;
        run.counts.Copy(dialog.m_headerFlags);
    }
    return answer;
}

// OK has no entry here because CDialog reaches it through the virtual OnOK.
BEGIN_MESSAGE_MAP(CDLGLayoutIn, CDialog)
    ON_WM_DESTROY()
    ON_NOTIFY(GVN_SELCHANGED, IDC_LI_GRID, &CDLGLayoutIn::OnGridSelChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_LI_GRID, &CDLGLayoutIn::OnGridDblClick)
    ON_BN_CLICKED(IDC_LI_ADD_SEGMENT, &CDLGLayoutIn::OnAddSegment)
    ON_BN_CLICKED(IDC_LI_DELETE_SEGMENT, &CDLGLayoutIn::OnDeleteSegment)
    ON_BN_CLICKED(IDC_LI_VIEW, &CDLGLayoutIn::OnViewLayout)
    ON_BN_CLICKED(IDC_LI_CHOOSE_FIRST, &CDLGLayoutIn::OnChooseFirstHeader)
    ON_BN_CLICKED(IDC_LI_CHOOSE_OTHER, &CDLGLayoutIn::OnChooseOtherHeader)
    ON_BN_CLICKED(IDC_LI_FIRST_CHECK, &CDLGLayoutIn::OnFirstHeaderCheck)
    ON_BN_CLICKED(IDC_LI_OTHER_CHECK, &CDLGLayoutIn::OnOtherHeaderCheck)
    ON_BN_CLICKED(IDC_LI_AUTO, &CDLGLayoutIn::OnAutoLayoutCheck)
END_MESSAGE_MAP()

CDLGLayoutIn::CDLGLayoutIn(CWnd* parent) : CDialog(IDD_LAYOUT_IN, parent) {
    SetUpImageButton(m_btnOK, IDI_PARTLIST_OK);
    SetUpImageButton(m_btnCancel, IDI_PARTLIST_CANCEL);
    SetUpImageButton(m_btnView, 308);
}

CDLGLayoutIn::~CDLGLayoutIn() {
    if (m_smallIcon) DestroyIcon(m_smallIcon);
}

// Runs in both directions, by the flag given to UpdateData. The DDX_Control lines bind the members
// to their windows on the first pass, so the combos can be used only after CDialog::OnInitDialog.
void CDLGLayoutIn::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, IDC_LI_OTHER_HEADER, m_otherList);
    DDX_Control(dx, IDC_LI_FIRST_HEADER, m_firstList);
    DDX_Control(dx, IDC_LI_VIEW, m_btnView);
    DDX_Check(dx, IDC_LI_FIRST_CHECK, m_firstHeader);
    DDX_Check(dx, IDC_LI_OTHER_CHECK, m_otherHeader);
    DDX_Check(dx, IDC_LI_AUTO, m_autoLayout);
    DDX_Check(dx, IDC_LI_TOP_DOWN, m_topDown);
}

BOOL CDLGLayoutIn::PreTranslateMessage(MSG* message) {
    // A tooltip control sees no mouse messages meant for other windows unless they are relayed to
    // it. The pointer is null until UpdateHeaderTips has run and again after OnDestroy.
    if (m_tooltip) m_tooltip->RelayEvent(message);
    return CDialog::PreTranslateMessage(message);
}

// Needs k below the length of both arrays. Coordinates are rounded to whole units for display,
// while the arrays keep the exact points: start (205, 60) and end (205, 200) give
// "定位点:(205,60)-(205,200),段高:140".
CString CDLGLayoutIn::SegmentText(int k) const {
    CString text;
    text.Format(L"定位点:(%.0f,%.0f)-(%.0f,%.0f),段高:%.0f", m_starts[k].x, m_starts[k].y, m_ends[k].x, m_ends[k].y,
                std::abs(m_starts[k].y - m_ends[k].y));
    return text;
}

BOOL CDLGLayoutIn::OnInitDialog() {
    CDialog::OnInitDialog();
    m_smallIcon = LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL));
    SetIcon(m_smallIcon, FALSE);
    const int widths[3] = {40, 40, 280};
    m_grid = CreateSegmentGrid(this, IDC_LI_GRID_PLACE, IDC_LI_GRID, m_images, widths);
    // Comes after the base class has bound the combos, which it fills. The UpdateData that follows
    // moves the loaded check values to the screen.
    LoadSettings();
    UpdateData(FALSE);
    UpdateHeaderTips();

    // With no segment given, one row with the hint is shown while the point arrays stay empty, so
    // the grid can have more segment rows than there are points.
    if (m_starts.isEmpty()) {
        AddSegmentGridRow(m_grid, 1, kPickHint, m_firstHeader);
    } else {
        for (int i = 0; i < m_starts.length() && i < m_ends.length(); ++i) {
            // A flag the caller stored wins. Without one, automatic layout takes the first-header
            // check for segment 0 and the other-header check for the rest; otherwise the flag
            // stays -1.
            int flag = -1;
            if (i < m_headerFlags.GetSize())
                flag = static_cast<int>(m_headerFlags[i]);
            else if (m_autoLayout)
                flag = i == 0 ? m_firstHeader : m_otherHeader;
            AddSegmentGridRow(m_grid, i + 1, SegmentText(i), flag);
        }
    }
    // Automatic layout needs a frame, at least one start point and the frame's QDN_MXB_BASE data.
    // If one is missing, the hint replaces the check box and the choice is cleared, which leaves
    // the grid enabled.
    const bool offered = !m_frame.isNull() && !m_starts.isEmpty() && CarriesXData(m_frame, L"QDN_MXB_BASE");
    GetDlgItem(IDC_LI_AUTO)->ShowWindow(offered ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_LI_NO_AUTO_HINT)->ShowWindow(offered ? SW_HIDE : SW_SHOW);
    if (!offered) m_autoLayout = 0;
    UpdateData(FALSE);
    m_grid->EnableWindow(m_autoLayout == 0);
    return TRUE;
}

void CDLGLayoutIn::LoadSettings() {
    // Any stored value but 0 turns a header on, and so does a missing one. The top-down setting is
    // stricter: only 1 turns it on, so a stored 5 reads as on here and as off there.
    m_firstHeader = ReadLayoutInt(L"DrawTitleMain", 1) == 0 ? 0 : 1;
    m_otherHeader = ReadLayoutInt(L"DrawTitleOther", 1) == 0 ? 0 : 1;
    LoadHeaderCombo(m_firstList, L"TitleMain", L"TitleMainIndex", kDefaultHeaders, kFreshHeaderEntry, kFreshHeaderEntry);
    LoadHeaderCombo(m_otherList, L"TitleOther", L"TitleOtherIndex", kDefaultHeaders, kFreshHeaderEntry,
                    kFreshHeaderEntry);
    m_topDown = ReadLayoutInt(L"LayoutInTopDown", 0) == 1 ? 1 : 0;
}

// Expects m_firstHeaderFile and m_otherHeaderFile to be resolved already, as OnOK does before
// calling it.
void CDLGLayoutIn::SaveSettings() {
    UpdateData(TRUE);
    WriteLayoutInt(L"DrawTitleMain", m_firstHeader ? 1 : 0);
    WriteLayoutInt(L"DrawTitleOther", m_otherHeader ? 1 : 0);
    WriteLayoutInt(L"TitleMainIndex", m_firstList.GetCurSel());
    WriteLayoutInt(L"TitleOtherIndex", m_otherList.GetCurSel());
    // The lists are saved along with the selected indexes, because an index means something only
    // with the entries it was taken from.
    for (auto [key, combo] : {std::pair{L"TitleMain", &m_firstList}, std::pair{L"TitleOther", &m_otherList}}) {
        CStringArray entries;
        ComboEntries(*combo, entries);
        WriteLayoutList(key, entries);
    }
    WriteLayoutString(L"FileTitleMain", m_firstHeaderFile);
    WriteLayoutString(L"FileTitleOther", m_otherHeaderFile);
    WriteLayoutInt(L"LayoutInTopDown", m_topDown ? 1 : 0);
}

void CDLGLayoutIn::UpdateHeaderTips() { RebuildHeaderTooltip(m_tooltip, this, {&m_firstList, &m_otherList}); }

void CDLGLayoutIn::SetRowsVisibility(int visibility) { ::SetRowsVisible(m_rows, visibility == AcDb::kVisible); }
// The leading :: is needed: inside the class the member's name hides the free function of the same
// name.
void CDLGLayoutIn::EraseTempEntities() { ::EraseTempEntities(m_markers); }
void CDLGLayoutIn::DrawSegmentMarkers() { ::DrawSegmentMarkers(m_starts, m_ends, m_rowWidth, m_markers); }

// The flip happens in the grid; m_headerFlags is not touched until OnOK passes it with the grid to
// SegmentLayoutRecord.
void CDLGLayoutIn::OnGridSelChanged(NMHDR*, LRESULT* result) {
    FlipHeaderFlagAtFocus(m_grid);
    *result = 0;
}

void CDLGLayoutIn::OnGridDblClick(NMHDR*, LRESULT* result) {
    *result = 0;
    const CCellID cell = m_grid->GetFocusCell();
    const int r = cell.row;
    // Only the position column of a segment row starts a pick. Row 0 is the title row, so grid row
    // r belongs to segment r - 1.
    if (cell.col != 2 || r <= 0 || r >= m_grid->GetRowCount()) return;
    const int k = r - 1;
    {
        DrawingPickScope aside(this);
        EraseTempEntities();
        DrawSegmentMarkers();
        // The default start is the segment's own start, or else one row width left of the last
        // start: after (205, 60) with width 180 it is (25, 60). With no segments it is the origin.
        AcGePoint3d start = k < m_starts.length()
                                ? m_starts[k]
                                : (m_starts.isEmpty() ? AcGePoint3d::kOrigin
                                                      : m_starts.last() - AcGeVector3d(m_rowWidth, 0, 0));
        // Both system variables are read before they are changed and put back below. No path
        // between returns early, so a cancelled pick restores them too.
        int osmode = 0, ortho = 0;
        GetSysVarInt(L"OSMODE", osmode);
        // 33 is endpoint (1) plus intersection (32) snapping.
        SetSysVarInt(L"OSMODE", 33);
        CString prompt;
        prompt.Format(L"\n请点取第%d段起点<回车取默认位置>:", r);
        ads_point picked;
        if (acedGetPoint(nullptr, prompt, picked) == RTNORM) start = asPnt3d(picked);
        GetSysVarInt(L"ORTHOMODE", ortho);
        SetSysVarInt(L"ORTHOMODE", 1);
        prompt.Format(L"\n请点取第%d段终点<回车放弃>:", r);
        ads_point from = {start.x, start.y, start.z};
        // Nothing is stored unless the end point is picked, so giving up here also drops a newly
        // picked start.
        if (acedGetPoint(from, prompt, picked) == RTNORM) {
            AcGePoint3d end = asPnt3d(picked);
            // A segment is a vertical line, so only the height of the picked end counts.
            end.x = start.x;
            // Keeps both arrays the same length when a later row is picked first. The skipped rows
            // still show the hint, so OnOK asks for them.
            while (m_starts.length() <= k) {
                m_starts.append(AcGePoint3d::kOrigin);
                m_ends.append(AcGePoint3d::kOrigin);
            }
            m_starts[k] = start;
            m_ends[k] = end;
            m_grid->SetItemText(r, 2, SegmentText(k));
            // The first segment sets the direction: from y 60 to y 200 gives 0, bottom up, and
            // from 200 to 60 gives 1.
            if (k == 0 && GetDlgItem(IDC_LI_TOP_DOWN)->IsWindowEnabled()) m_topDown = end.y > start.y ? 0 : 1;
        }
        SetSysVarInt(L"ORTHOMODE", ortho);
        SetSysVarInt(L"OSMODE", osmode);
        EraseTempEntities();
        acedCommandS(RTSTR, L"_Select", RTSTR, L"ALL", RTSTR, L"", RTNONE);
    }
    m_autoLayout = 0;
    UpdateData(FALSE);
    m_grid->AutoSizeColumn(2);
    UpdateHeaderTips();
}

void CDLGLayoutIn::OnAddSegment() {
    UpdateData(TRUE);
    // The row count includes the title row, so it equals the new segment's number: a title and one
    // segment make 2.
    AddSegmentGridRow(m_grid, m_grid->GetRowCount(), kPickHint, m_otherHeader);
    m_grid->AutoSizeColumn(2);
    m_grid->Invalidate();
    AppendDefaultSegment(m_starts, m_ends, m_defaultStart, m_rowHeight, m_rowWidth);
}

void CDLGLayoutIn::OnDeleteSegment() { DeleteLastSegment(this, m_grid, m_starts, m_ends); }

// The rows stay as the opener left them while the segments are shown.
void CDLGLayoutIn::OnViewLayout() {
    ViewSegmentsInDrawing(this, m_starts, m_ends, m_rowWidth, AcDbObjectIdArray(), m_markers);
}

void CDLGLayoutIn::OnChooseFirstHeader() {
    if (ChooseHeaderInto(this, m_firstList, L"TitleMain", L"TitleMainIndex")) UpdateHeaderTips();
}

void CDLGLayoutIn::OnChooseOtherHeader() {
    if (ChooseHeaderInto(this, m_otherList, L"TitleOther", L"TitleOtherIndex")) UpdateHeaderTips();
}

void CDLGLayoutIn::OnFirstHeaderCheck() {
    UpdateData(TRUE);
    // Sets the image of segment 1 to the check, replacing a flip made in the grid. The guard
    // covers a grid with only its title row.
    if (m_grid->GetRowCount() >= 2) m_grid->SetItemImage(1, 1, m_firstHeader ? 1 : 0);
    m_grid->Invalidate();
}

void CDLGLayoutIn::OnOtherHeaderCheck() {
    UpdateData(TRUE);
    // Segment 1 follows the other check box, so the loop starts at row 2 and does nothing when
    // there is one segment.
    for (int row = 2; row < m_grid->GetRowCount(); ++row) m_grid->SetItemImage(row, 1, m_otherHeader ? 1 : 0);
    m_grid->Invalidate();
}

// Reads the controls first so that the later UpdateData(FALSE) does not undo other checks.
// Top-down is reset whichever way the box was switched, and OnGridDblClick relies on the enabled
// state set here.
void CDLGLayoutIn::OnAutoLayoutCheck() {
    UpdateData(TRUE);
    m_grid->EnableWindow(m_autoLayout == 0);
    m_topDown = 0;
    UpdateData(FALSE);
    GetDlgItem(IDC_LI_TOP_DOWN)->EnableWindow(m_autoLayout == 0);
}

void CDLGLayoutIn::OnOK() {
    UpdateData(TRUE);
    if (!m_autoLayout) {
        for (int r = 1; r < m_grid->GetRowCount(); ++r) {
            if (m_grid->GetItemText(r, 2).CompareNoCase(kPickHint) != 0) continue;
            CString message;
            message.Format(L"未指定第%d段布局位置。", r);
            MessageBox(message, L"图纸内布局", MB_ICONWARNING);
            return;
        }
    }
    // Both files must resolve before anything is written, so a failure leaves the dialog open with
    // settings and frame unchanged.
    if (!ResolveSelectedHeader(this, m_firstList, m_firstHeaderFile) ||
        !ResolveSelectedHeader(this, m_otherList, m_otherHeaderFile))
        return;
    SaveSettings();
    resbuf* record = SegmentLayoutRecord(m_autoLayout != 0, m_firstHeaderFile, m_otherHeaderFile, m_firstHeader != 0,
                                         m_otherHeader != 0, m_grid, m_starts, m_ends, m_headerFlags);
    // The direction is appended as a last 1071 item. The new item then belongs to the chain, so
    // the single acutRelRb below frees it as well.
    resbuf* tail = record;
    while (tail->rbnext) tail = tail->rbnext;
    tail->rbnext = acutBuildList(1071, m_topDown ? 1 : 0, 0);
    WriteFrameLayoutRecord(m_frame, record);
    acutRelRb(record);
    EndDialog(IDOK);
}

// Grid and tooltip are heap objects owned by the dialog. Clearing the pointers keeps
// PreTranslateMessage from using a deleted tooltip.
void CDLGLayoutIn::OnDestroy() {
    CDialog::OnDestroy();
    delete m_grid;
    m_grid = nullptr;
    delete m_tooltip;
    m_tooltip = nullptr;
}
