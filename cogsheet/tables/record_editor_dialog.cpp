// The record-text editor: template, loading, the grid with its slides and histories, the
// distance pick, OK writing the file; and the LISP function that runs it.
#include "cogsheet/tables/record_editor_dialog.h"

#include "ads/print.h"

#include <algorithm>
#include <cmath>

#include "ads/lisp_function_table.h"
#include "ads/prompts.h"
#include "ads/resbuf.h"
#include "cogsheet/controls/show_jpg_dialog.h"
#include "cogsheet/controls/show_sld_dialog.h"
#include "cogsheet/frame/cogsheet_folders.h"
#include "cogsheet/frame/cogsheet_module.h"
#include "cogsheet/frame/number_helpers.h"
#include "cogsheet/tables/record_data.h"
#include "draftlib/path_text.h"
#include "ed/host_windows.h"
#include "mfc/cdc.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/stdio_file.h"
#include "mfc/win_styles.h"
#include "widgets/image_button_setup.h"
#include "win/file_api.h"
#include "win/system_metrics.h"

// Each record lives partly in a grid row and partly in two lists running parallel to the rows.
// QdnKvdata1 resolves the file name, sets the dialog's members and runs it. OnInitDialog then
// loads the lines, builds the grid and splits each line into visible cells (name, value) and
// hidden slide and flag. The notification handlers and OnOK find a record's hidden half at index
// row - 1, since row 0 holds the headings. OnOK joins both halves again, writes the file and
// leaves the lines in m_result, from which the LISP list is built.
std::vector<CString> g_recordLines, g_recordSlides, g_recordFlags, g_recordHistory;

namespace {

using K = DialogControlKind;

// The grid has no entry here: CreateGrid places it in the gap between the picture and the buttons.
// SS_NOTIFY is needed for the picture, as a static control without it reports no double-clicks.
const DialogTemplate kRecordEditorDialog = {
    L"", 250, 240, L"宋体", 9, 0,
    {
        {IDC_INIT_PICTURE, K::Picture, L"", 4, 4, 242, 90, SS_BLACKFRAME | SS_NOTIFY},
        {IDOK, K::PushButton, L"确定", 120, 220, 56, 16, BS_OWNERDRAW},
        {IDCANCEL, K::PushButton, L"取消", 186, 220, 56, 16, BS_OWNERDRAW},
    }};
DialogTemplateRegistration registerRecordEditorDialog(IDD_DLG_INIT, kRecordEditorDialog);

constexpr unsigned kIconOk = 211, kIconCancel = 212;

// Takes a copy because Trim works in place. A parsed value keeps the blank in front of it, so the
// cell text " 10" goes into the history as "10".
CString Trimmed(CString text) {
    text.Trim();
    return text;
}

}  // namespace

// Both double-clicks arrive as NM_DBLCLK and are told apart by control id alone, so the id given
// to the grid in CreateGrid must stay the one used here.
BEGIN_MESSAGE_MAP(CDlgInit, CDialog)
    ON_NOTIFY(GVN_SELCHANGED, IDC_INIT_GRID, &CDlgInit::OnGridSelChanged)
    ON_NOTIFY(GVN_BEGINLABELEDIT, IDC_INIT_GRID, &CDlgInit::OnGridBeginEdit)
    ON_NOTIFY(GVN_ENDLABELEDIT, IDC_INIT_GRID, &CDlgInit::OnGridEndEdit)
    ON_NOTIFY(NM_DBLCLK, IDC_INIT_GRID, &CDlgInit::OnGridDblClk)
    ON_NOTIFY(NM_DBLCLK, IDC_INIT_PICTURE, &CDlgInit::OnPictureDblClk)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CDlgInit::CDlgInit(CWnd* parent) : CDialog(IDD_DLG_INIT, parent), m_picture(TRUE) {}

// After a normal close the pointer is already null, because OnDestroy frees the grid and clears
// it; deleting null does nothing.
CDlgInit::~CDlgInit() { delete m_pGrid; }

void CDlgInit::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, IDC_INIT_PICTURE, m_picture);
}

// The order matters: the base call attaches the picture and button members, LoadRecords supplies
// the headings and row count that FillGrid uses, and CreateGrid measures the attached picture.
BOOL CDlgInit::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_COGSHEET_SMALL)), FALSE);
    SetUpImageButton(m_btnOK, kIconOk);
    SetUpImageButton(m_btnCancel, kIconCancel);
    SetWindowText(m_strCaption);
    const DialogStartSettings start = ReadDialogStartSettings(GetModuleFolder(), L"cogsheet_Init", L"文件路径不存在。");
    SetDlgItemText(IDOK, start.okCaption);
    SetDlgItemText(IDCANCEL, start.cancelCaption);
    m_strCfgFile = GetTableSettingsFile();
    LoadRecords();
    CreateGrid();
    FillGrid();
    m_picture.LoadPicture(m_strSlide);
    m_picture.SetToolTipText(L"双击放大显示");
    // Must follow FillGrid, since the handler reads g_recordSlides. Columns 0 and 1 are fixed, so
    // column 2 is the first cell that can be edited. With placeholder rows there is no slide entry
    // and the default slide loaded above stays.
    m_pGrid->SetFocusCell(1, 2);  // the first record's slide through the selection change
    return TRUE;
}

// TRUE marks the key as handled, so it is not dispatched and cannot press the default button.
BOOL CDlgInit::PreTranslateMessage(MSG* msg) {
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) return TRUE;  // Enter never closes the editor
    return CDialog::PreTranslateMessage(msg);
}

// The first non-empty line is the header, the others are records. If nothing can be read, the
// headings stay empty and m_nRecordCount keeps its initial 3, which is where the placeholder rows
// come from.
void CDlgInit::LoadRecords() {
    g_recordLines.clear();
    CStdioFile file;
    if (GetFileAttributesW(m_strDataFile) != INVALID_FILE_ATTRIBUTES && !(GetFileAttributesW(m_strDataFile) & FILE_ATTRIBUTE_DIRECTORY) &&
        file.Open(m_strDataFile, CStdioFile::modeRead | CStdioFile::typeText)) {
        // Only lines of zero length are skipped; a line made of blanks counts as a record.
        for (CString line; file.ReadString(line);)
            if (!line.IsEmpty()) g_recordLines.push_back(line);
        file.Close();
    }
    if (g_recordLines.empty()) return;
    // Counted while the header is still in the list, hence the - 1: four non-empty lines give 3
    // records. A file with just a header gives 0 and a grid with the heading row alone.
    m_nRecordCount = static_cast<int>(g_recordLines.size()) - 1;
    CStringArray fields;
    // The blank between the headings stays with the second one, so "名称 数值" gives "名称" and " 数值".
    SplitBySpace(g_recordLines.front(), fields);
    g_recordLines.erase(g_recordLines.begin());
    m_strHeading1 = fields.GetSize() > 0 ? fields[0] : CString();
    m_strHeading2 = fields.GetSize() > 1 ? fields[1] : CString();
}

// Client rectangles start at 0,0 of their own control, so only the heights of the picture and the
// button are used. The bottom margin is four thirds of the button height: for 24 pixels, 24 + 8 =
// 32. The dialog owns the grid and frees it in OnDestroy.
void CDlgInit::CreateGrid() {
    CRect client, picture, ok;
    GetClientRect(&client);
    m_picture.GetClientRect(&picture);
    GetDlgItem(IDOK)->GetClientRect(&ok);
    const int h = ok.Height();
    const CRect place(client.left + 4, picture.Height() + 9, client.right - 4, client.bottom - (h + h / 3));
    m_pGrid = new CComboGridCtrl();
    m_pGrid->Create(place, this, IDC_INIT_GRID, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
}

void CDlgInit::FillGrid() {
    CClientDC dc(this);
    // The text is measured in the dialog's font, which the grid receives at the end; the previous
    // font goes back before the DC is released.
    CFont* previous = dc.SelectObject(GetFont());
    const int rowHeight = dc.GetTextExtent(L" ").cy + 7;
    dc.SelectObject(previous);
    const UINT format = DT_SINGLELINE | DT_VCENTER;
    m_pGrid->SetColumnCount(0);
    m_pGrid->InsertColumn(L"序号", format);
    m_pGrid->InsertColumn(m_strHeading1, format);
    m_pGrid->InsertColumn(m_strHeading2, format);
    m_pGrid->SetColumnWidth(0, 80);
    m_pGrid->SetColumnWidth(1, 120);
    m_pGrid->SetColumnWidth(2, 160);
    // One extra row for the headings. Without a readable file this makes 4 rows although
    // g_recordLines is empty, and the loop below leaves the last three blank.
    m_pGrid->SetRowCount(m_nRecordCount + 1);
    m_pGrid->SetFixedRowCount(1);
    m_pGrid->SetFixedColumnCount(2);
    m_pGrid->SetColumnResize(TRUE);
    m_pGrid->SetRowResize(FALSE);
    m_pGrid->SetEditable(TRUE);
    g_recordSlides.clear();
    g_recordFlags.clear();
    // Slide and flag are pushed together, once per line, which keeps index i in step with row i +
    // 1. Placeholder rows get no entries, so readers must check the list size first.
    for (size_t i = 0; i < g_recordLines.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        if (row >= m_pGrid->GetRowCount()) break;
        CString number;
        number.Format(L"%d", row);
        m_pGrid->SetItemText(row, 0, number);
        // Fields may keep their leading blanks: "乙 20  0" yields the slide " " and the flag " 0".
        // A line with a name alone yields an empty slide and the flag "0".
        const RecordFields fields = ReadRecordLine(g_recordLines[i]);
        m_pGrid->SetItemText(row, 1, fields.name);
        m_pGrid->SetItemText(row, 2, fields.value);
        g_recordSlides.push_back(fields.slide);
        g_recordFlags.push_back(fields.flag);
    }
    for (int r = 0; r < m_pGrid->GetRowCount(); ++r) {
        m_pGrid->SetRowHeight(r, rowHeight);
        for (int c = 0; c < m_pGrid->GetColumnCount(); ++c) {
            m_pGrid->SetItemBkColour(r, c, GetSysColor(COLOR_WINDOW));
            m_pGrid->SetItemFormat(r, c, format);
            if (r > 0 && c > 0) m_pGrid->SetItemFgColour(r, c, GetSysColor(COLOR_WINDOWTEXT));
        }
    }
    m_pGrid->Refresh();
    m_pGrid->ResetScrollBars();
    m_pGrid->SetFont(GetFont());
}

// The file title without folder or extension, "rec" for rec.dat, so data files of the same title
// share one history section.
CString CDlgInit::HistorySection() const { return GetFileTitle(m_strDataFile); }

void CDlgInit::OnGridSelChanged(NMHDR*, LRESULT* result) {
    *result = 0;
    const int row = m_pGrid->GetFocusCell().row;
    // The heading row and placeholder rows have no slide entry; the picture stays as it is.
    if (row < 1 || row > static_cast<int>(g_recordSlides.size())) return;
    // A reference, so the trimmed name replaces the stored one and is what OnOK later passes to
    // RecordLine.
    CString& slide = g_recordSlides[static_cast<size_t>(row) - 1];
    slide.Trim();
    m_strSlide = slide.IsEmpty() ? m_strDefaultSlide : SlideFileInFolder(m_strInitFolder, slide);
    m_picture.LoadPicture(m_strSlide);
}

// Loads the history of the focused row into g_recordHistory, where OnGridEndEdit expects it when
// the same edit ends.
void CDlgInit::OnGridBeginEdit(NMHDR*, LRESULT* result) {
    *result = 0;
    const int row = m_pGrid->GetFocusCell().row;
    g_recordHistory = LoadRecordHistory(m_strCfgFile, HistorySection(), row);
    // Drops the list of the record edited before; otherwise it would still be offered for a record
    // without a history.
    m_pGrid->ClearColumnLists();
    if (g_recordHistory.empty()) return;
    const bool restricted =
        row >= 1 && row <= static_cast<int>(g_recordFlags.size()) && FlagRestrictsToHistory(g_recordFlags[static_cast<size_t>(row) - 1]);
    m_pGrid->SetListStyle(restricted ? CBS_DROPDOWNLIST : CBS_DROPDOWN);
    CStringArray newestFirst;
    // The history is stored oldest first, so it is walked backwards: 5, 10 is offered as 10, 5.
    for (auto it = g_recordHistory.rbegin(); it != g_recordHistory.rend(); ++it) newestFirst.Add(*it);
    m_pGrid->SetColumnList(2, newestFirst);
}

// Relies on OnGridBeginEdit having loaded this row's history. A value already in it, such as 5 in
// 5, 10, leaves the list unchanged.
void CDlgInit::OnGridEndEdit(NMHDR*, LRESULT* result) {
    *result = 0;
    const int row = m_pGrid->GetFocusCell().row;
    if (row < 0) return;
    AddToRecordHistory(m_strCfgFile, HistorySection(), row, g_recordHistory, Trimmed(m_pGrid->GetItemText(row, 2)));
}

void CDlgInit::OnGridDblClk(NMHDR*, LRESULT* result) {
    *result = 0;
    MeasureIntoFocusCell();
}

// A modal dialog keeps the main window disabled, so that window is enabled and focused and the
// dialog hidden before a point can be picked.
void CDlgInit::MeasureIntoFocusCell() {
    const HWND main = adsw_acadMainWnd();
    ::EnableWindow(main, TRUE);
    ::SetFocus(main);
    ::SetActiveWindow(main);
    ShowWindow(SW_HIDE);
    ads_point first = {0, 0, 0}, second = {0, 0, 0};
    // The second prompt appears only after a first point, and it gets that point as its base. Any
    // result but RTNORM, such as Enter, leaves the cell's text alone.
    if (acedGetPoint(nullptr, L"\n请点取第一点<回车退出>:", first) == RTNORM &&
        acedGetPoint(first, L"\n请点取第二点<回车退出>:", second) == RTNORM) {
        const CCellID cell = m_pGrid->GetFocusCell();
        CString distance;
        // The distance is three-dimensional and %g keeps six significant digits: (1,1) to (4,5)
        // gives "5", and 1234.5678 would give "1234.57".
        distance.Format(L"%g", std::hypot(second[0] - first[0], second[1] - first[1], second[2] - first[2]));
        if (m_pGrid->IsValid(cell)) m_pGrid->SetItemText(cell.row, cell.col, distance);
        m_pGrid->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    ::EnableWindow(main, FALSE);
    // Reached after an abandoned pick as well, so the dialog comes back in either case.
    EnableWindow(TRUE);
    SetActiveWindow();
    ShowWindow(SW_SHOW);
}

void CDlgInit::OnPictureDblClk(NMHDR*, LRESULT* result) {
    *result = 0;
    CDlgShowSld viewer(this);
    viewer.m_strPath = m_strSlide;
    viewer.DoModal();
}

void CDlgInit::OnOK() {
    m_result.reset();
    std::vector<CString> lines;
    for (int i = 0; i < m_pGrid->GetRowCount(); ++i) {
        const CString name = m_pGrid->GetItemText(i, 1), value = m_pGrid->GetItemText(i, 2);
        // For row 0 the subtraction wraps to the largest size_t; hasRecord tests i >= 1 first, so
        // that index is not used.
        const size_t record = static_cast<size_t>(i) - 1;
        const bool hasRecord = i >= 1 && record < g_recordSlides.size() && record < g_recordFlags.size();
        // An empty value is written as 1: 丙 with its value cleared becomes "丙 1  0".
        lines.push_back(i == 0 ? RecordHeaderLine(name, value)
                               : RecordLine(name, value, hasRecord, hasRecord ? g_recordSlides[record] : CString(),
                                            hasRecord ? g_recordFlags[record] : CString()));
    }
    // Set only after a successful write. The dialog ends with IDOK either way, so the caller must
    // look at m_result and not just at the return code.
    if (WriteRecordLines(m_strDataFile, lines)) m_result = lines;
    EndDialog(IDOK);
}

void CDlgInit::OnDestroy() {
    CDialog::OnDestroy();
    delete m_pGrid;
    // Cleared because the destructor deletes the same pointer.
    m_pGrid = nullptr;
}

int QdnKvdata1() {
    CString texts[3];
    int taken = 0;
    // An argument of another type still uses up its position and leaves that text empty, so the
    // later ones do not shift.
    for (const resbuf* arg = acedGetArgs(); arg != nullptr && taken < 3; arg = arg->rbnext, ++taken)
        if (arg->restype == RTSTR && arg->resval.rstring != nullptr) texts[taken] = arg->resval.rstring;
    const CString moduleFolder = GetModuleFolder();
    const std::optional<CString> dataFile = RecordFileInModuleFolder(moduleFolder, texts[1]);
    if (!dataFile) {
        // Outside the module folder: nil, nothing written.
        acutPrintf(L"\n数据文件%s不在模块文件夹%s之内。", texts[1].GetString(), moduleFolder.GetString());
        return RTNORM;
    }
    const CString initFolder = GetBaseFolderCog() + L"\\2008\\UsefulPart\\Init";
    std::optional<std::vector<CString>> lines;
    {
        // Declared before the dialog and so destroyed after it: the scope covers the dialog's
        // whole life.
        CogsheetResourceScope resources;
        CDlgInit dialog(CWnd::FromHandle(adsw_acadMainWnd()));
        dialog.m_strCaption = texts[0];
        dialog.m_strDataFile = *dataFile;
        dialog.m_strInitFolder = initFolder;
        dialog.m_strDefaultSlide = SlideFileInFolder(initFolder, texts[2]);
        dialog.m_strSlide = dialog.m_strDefaultSlide;
        if (dialog.DoModal() == IDOK) lines = dialog.m_result;
    }
    // Returning without acedRetList is what gives LISP nil.
    if (!lines || lines->empty()) return RTNORM;
    resbuf* head = nullptr;
    // tail points at the link to fill next, so each line is appended without walking the list and
    // the header stays first.
    resbuf** tail = &head;
    for (const CString& line : *lines) {
        *tail = acutBuildList(RTSTR, line.GetString(), 0);
        tail = &(*tail)->rbnext;
    }
    acedRetList(head);
    // acedRetList does not take over the list, so it is released here.
    acutRelRb(head);
    return RTNORM;
}
