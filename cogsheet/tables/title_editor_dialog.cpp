// The title-block record editor: template, loading, the grid with its remembered contents,
// the take-over from another drawing, the window's place, OK writing the file; and the
// LISP function that runs it.
#include "cogsheet/tables/title_editor_dialog.h"

#include <cmath>

#include "ads/lisp_function_table.h"
#include "ads/resbuf.h"
#include "cogsheet/controls/show_jpg_dialog.h"
#include "cogsheet/frame/cogsheet_folders.h"
#include "cogsheet/frame/cogsheet_module.h"
#include "cogsheet/frame/number_helpers.h"
#include "cogsheet/tables/record_data.h"
#include "draftlib/path_text.h"
#include "draftlib/profile_settings.h"
#include "draftlib/string_split.h"
#include "draftlib/window_positions.h"
#include "ed/document.h"
#include "ed/host_windows.h"
#include "mfc/cdc.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/file_dialog.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/stdio_file.h"
#include "mfc/win_styles.h"
#include "widgets/image_button_setup.h"
#include "win/file_api.h"
#include "win/message_box.h"
#include "win/system_metrics.h"

// QdnKvdata3 turns its LISP arguments into a caption, a record file and a flag, runs the dialog
// modally and returns the lines that OK wrote. At start-up the file is read into g_arrTitleRecords
// and g_strTitleFirstLine, and the grid is sized and filled from them. From then on the grid is
// the working copy: edits, the paper size and the take-over change its cells, and saving collects
// names and contents from the cells, with the first line coming from its global. g_arrTitleHistory
// carries the remembered contents from the start of a cell edit to its end, so those two handlers
// work as a pair.
std::vector<CString> g_arrTitleRecords;
CString g_strTitleFirstLine;
std::vector<CString> g_arrTitleHistory;
int g_nTitleTakeFlag = 0;

namespace {

using K = DialogControlKind;

// The template holds the three buttons; CreateRecordGrid adds the grid at run time under
// IDC_TITLE_GRID, the ID by which the message map receives its edit notifications.
const DialogTemplate kTitleEditorDialog = {
    L"", 304, 293, L"宋体", 9, WS_THICKFRAME | WS_MAXIMIZEBOX,
    {
        {IDC_TITLE_TAKE, K::DefPushButton, L"从外部明细表中提取标题栏数据", 20, 272, 128, 16},
        {IDOK, K::PushButton, L"确定", 160, 272, 56, 16, BS_OWNERDRAW},
        {IDCANCEL, K::PushButton, L"取消", 230, 272, 56, 16, BS_OWNERDRAW},
    }};
DialogTemplateRegistration registerTitleEditorDialog(IDD_DLG_TITLE, kTitleEditorDialog);

constexpr unsigned kIconOk = 211, kIconCancel = 212;
constexpr int kHistoryMax = 10;
const wchar_t* const kSizeSection = L"TitleSize";

bool SamePath(const CString& a, const CString& b) { return a.CompareNoCase(b) == 0; }

}  // namespace

BEGIN_MESSAGE_MAP(CDlgTitle, CDialog)
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_BN_CLICKED(IDC_TITLE_TAKE, &CDlgTitle::OnTakeFromPartsList)
    ON_NOTIFY(GVN_BEGINLABELEDIT, IDC_TITLE_GRID, &CDlgTitle::OnBeginLabelEdit)
    ON_NOTIFY(GVN_ENDLABELEDIT, IDC_TITLE_GRID, &CDlgTitle::OnEndLabelEdit)
END_MESSAGE_MAP()

CDlgTitle::CDlgTitle(CWnd* parent) : CDialog(IDD_DLG_TITLE, parent) {}

// After a normal close this deletes a null pointer, because OnDestroy has already freed the grid
// and cleared the member.
CDlgTitle::~CDlgTitle() { delete m_pGrid; }

void CDlgTitle::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
}

BOOL CDlgTitle::PreTranslateMessage(MSG* msg) {
    // The template makes the take-over button the default one, so an Enter passed on to the dialog
    // could press it.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) return TRUE;  // Enter never closes the editor
    return CDialog::PreTranslateMessage(msg);
}

BOOL CDlgTitle::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_COGSHEET_SMALL)), FALSE);
    SetUpImageButton(m_btnOK, kIconOk);
    SetUpImageButton(m_btnCancel, kIconCancel);
    SetWindowText(m_strCaption);
    const DialogStartSettings start = ReadDialogStartSettings(GetModuleFolder(), L"cogsheet_Title");
    SetDlgItemText(IDOK, start.okCaption);
    SetDlgItemText(IDCANCEL, start.cancelCaption);
    // A caller may set its own settings file before the window is created. The choice must be
    // settled here, since the paper size, the window's place and the row histories all go through
    // this member.
    if (m_strCfgFile.IsEmpty()) m_strCfgFile = GetTableSettingsFile();
    // Records load before the grid is built because CreateRecordGrid takes its row count from
    // m_nRecordCount.
    LoadRecords();
    CreateRecordGrid();
    GetDlgItem(IDC_TITLE_TAKE)->ShowWindow(g_nTitleTakeFlag != 0 ? SW_SHOW : SW_HIDE);
    CString paperSize;
    ReadProfileString(m_strCfgFile, L"绘制图框", L"TfFlag", paperSize);
    // The search ends at the first row named 图幅 whether or not it was filled: a content from the
    // file is kept, and a second row of that name stays untouched. The value enters the cell
    // alone, so the file receives it when OK saves.
    for (int r = 1; r < m_pGrid->GetRowCount(); ++r) {
        if (m_pGrid->GetItemText(r, 1).CompareNoCase(L"图幅") != 0) continue;
        if (m_pGrid->GetItemText(r, 2).IsEmpty()) {
            m_pGrid->SetItemText(r, 2, paperSize);
            m_pGrid->Refresh();
        }
        break;
    }
    // Comes after the grid exists, because OnSize does no layout while m_pGrid is null.
    RestoreWindowRect(this, kSizeSection, m_strCfgFile);
    return TRUE;
}

// When the file cannot be opened or has no lines, m_nRecordCount keeps its initial 5 and the grid
// shows five blank rows. A file with nothing but its first line sets it to 0, which leaves the
// heading row alone.
void CDlgTitle::LoadRecords() {
    g_arrTitleRecords.clear();
    // A missing or empty file starts with an empty first line: an earlier file's line
    // never carries over into this one.
    g_strTitleFirstLine.Empty();
    CStdioFile file;
    const DWORD attributes = GetFileAttributesW(m_strRecordFile);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) ||
        !file.Open(m_strRecordFile, CStdioFile::modeRead | CStdioFile::typeText))
        return;
    for (CString line; file.ReadString(line);) g_arrTitleRecords.push_back(line);
    file.Close();
    if (g_arrTitleRecords.empty()) return;
    // One first line plus whole pairs makes an odd count, so an even count means the last name
    // lacks its content line. The empty line added here lets the later code rely on complete
    // pairs.
    if (g_arrTitleRecords.size() % 2 == 0) g_arrTitleRecords.push_back(CString());
    g_strTitleFirstLine = g_arrTitleRecords.front();
    g_arrTitleRecords.erase(g_arrTitleRecords.begin());
    // Walks from the last pair to the first so that an erase shifts only pairs already checked.
    for (size_t pair = g_arrTitleRecords.size() / 2; pair-- > 0;)
        if (g_arrTitleRecords[2 * pair].IsEmpty())
            g_arrTitleRecords.erase(g_arrTitleRecords.begin() + static_cast<long>(2 * pair),
                                    g_arrTitleRecords.begin() + static_cast<long>(2 * pair + 2));
    m_nRecordCount = static_cast<int>(g_arrTitleRecords.size()) / 2;
}

void CDlgTitle::CreateRecordGrid() {
    CRect client, ok;
    GetClientRect(&client);
    GetDlgItem(IDOK)->GetWindowRect(&ok);
    const double h = ok.Height();
    // Leaves a strip of one and a third button heights at the bottom for the buttons; OnSize
    // recomputes the place on later size changes.
    const CRect place(client.left + 4, client.top + 4, client.right - 4,
                      client.bottom - static_cast<int>(h + h / 3));
    m_pGrid = new CComboGridCtrl();
    m_pGrid->Create(place, this, IDC_TITLE_GRID, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    m_pGrid->SetColumnCount(3);
    m_pGrid->SetRowCount(m_nRecordCount + 1);
    m_pGrid->SetFixedRowCount(1);
    // Fixes the number and name columns, which leaves column 2 as the one to edit.
    m_pGrid->SetFixedColumnCount(2);
    m_pGrid->SetColumnResize(TRUE);
    m_pGrid->SetRowResize(FALSE);
    m_pGrid->SetEditable(TRUE);
    const wchar_t* headings[] = {L"序号", L"名称", L"内容"};
    const int widths[] = {80, 160, 180};
    for (int c = 0; c < 3; ++c) {
        m_pGrid->SetItemText(0, c, headings[c]);
        m_pGrid->SetColumnWidth(c, widths[c]);
    }
    FillRecordGrid();
}

void CDlgTitle::FillRecordGrid() {
    // Pair 0 goes to row 1, below the headings. With no records loaded the loop does nothing, so
    // the blank rows have no number either, but they still get their format below.
    for (size_t pair = 0; 2 * pair + 1 < g_arrTitleRecords.size(); ++pair) {
        const int row = static_cast<int>(pair) + 1;
        if (row >= m_pGrid->GetRowCount()) break;
        CString number;
        number.Format(L"%d", row);
        m_pGrid->SetItemText(row, 0, number);
        m_pGrid->SetItemText(row, 1, g_arrTitleRecords[2 * pair]);
        m_pGrid->SetItemText(row, 2, g_arrTitleRecords[2 * pair + 1]);
    }
    CClientDC dc(this);
    const int rowHeight = dc.GetTextExtent(L" ").cy + 7;
    for (int r = 0; r < m_pGrid->GetRowCount(); ++r) {
        m_pGrid->SetRowHeight(r, rowHeight);
        for (int c = 0; c < 3; ++c) {
            m_pGrid->SetItemFormat(r, c, DT_VCENTER | DT_SINGLELINE);
            m_pGrid->SetItemFgColour(r, c, GetSysColor(COLOR_WINDOWTEXT));
            if (r > 0 && c > 0) m_pGrid->SetItemBkColour(r, c, GetSysColor(COLOR_WINDOW));
        }
    }
    m_pGrid->ResetScrollBars();
    m_pGrid->SetFont(GetFont());
}

// The file's title, such as "title" for title.dat, names the settings section of its histories, so
// a renamed record file starts with a new history.
CString CDlgTitle::HistorySection() const { return GetFileTitle(m_strRecordFile); }

void CDlgTitle::OnBeginLabelEdit(NMHDR* header, LRESULT* result) {
    *result = 0;
    const int row = reinterpret_cast<NM_GRIDVIEW*>(header)->iRow;
    // The history belongs to the row number, not to the record's name. It stays in the global
    // because OnEndLabelEdit hands the same list to AddToRecordHistory.
    g_arrTitleHistory = LoadRecordHistory(m_strCfgFile, HistorySection(), row);
    // Cleared before the early return, so a row without history does not offer the list of the row
    // edited before it.
    m_pGrid->ClearColumnLists();
    if (g_arrTitleHistory.empty()) return;
    CStringArray newestFirst;
    for (auto it = g_arrTitleHistory.rbegin(); it != g_arrTitleHistory.rend(); ++it) newestFirst.Add(*it);
    m_pGrid->SetColumnList(2, newestFirst);
}

void CDlgTitle::OnEndLabelEdit(NMHDR* header, LRESULT* result) {
    *result = 0;
    const int row = reinterpret_cast<NM_GRIDVIEW*>(header)->iRow;
    if (row < 1) return;
    CString content = m_pGrid->GetItemText(row, 2);
    // Trims the copy for the history; the cell keeps the text as typed.
    content.Trim();
    AddToRecordHistory(m_strCfgFile, HistorySection(), row, g_arrTitleHistory, content);
}

bool CDlgTitle::SetContentOfName(const CString& name, const CString& content) {
    for (int r = 1; r < m_pGrid->GetRowCount(); ++r)
        if (m_pGrid->GetItemText(r, 1).CompareNoCase(name) == 0) {
            m_pGrid->SetItemText(r, 2, content);
            m_pGrid->Refresh();
            return true;
        }
    return false;
}

void CDlgTitle::TakeFields(const CString& fields) {
    CStringArray parts;
    SplitStringAtEvery(fields, L"|", parts);
    for (int i = 0; i < parts.GetSize(); ++i) {
        // Empty parts come from doubled separators: "名称=A||图号=B" sets two rows and skips the
        // middle part. A name that no row has is dropped, as the result of SetContentOfName is
        // ignored.
        if (parts[i].IsEmpty()) continue;
        // Splits at the first equals sign, so "a=b=c" gives the name "a" and the content "b=c".
        const int equals = parts[i].Find(L'=');
        if (equals < 0) SetContentOfName(CString(), parts[i]);
        else SetContentOfName(parts[i].Left(equals), parts[i].Mid(equals + 1));
    }
}

void CDlgTitle::OnTakeFromPartsList() {
    CFileDialog choose(TRUE, L"dwg", L"*.dwg", OFN_HIDEREADONLY, L"*.dwg||", this);
    if (choose.DoModal() != IDOK) return;
    const CString path = choose.GetPathName();
    // A drawing open in the host is refused before any LISP call is made.
    for (int i = 0; i < acDocManager->documentCount(); ++i)
        if (SamePath(acDocManager->documentAt(i)->fileName(), path)) {
            ::MessageBoxW(m_hWnd, L"此文件正在被使用，请先关闭文件在执行此操作。", L"提示", MB_OK);
            return;
        }
    // acedInvoke expects the function name as the first node and its arguments after it.
    resbuf* request = acutBuildList(RTSTR, L"Zrv_GetBorderFromTableRow", RTSTR, path.GetString(), 0);
    resbuf* answer = nullptr;
    // Without the parts-list module (or after its Cancel) nothing comes back: the grid stays.
    if (acedInvoke(request, &answer) == RTNORM && answer != nullptr) {
        // The function may return a bare string or a list; for a list the node after RTLB is its
        // first element. Further elements are ignored.
        const resbuf* first = answer->restype == RTLB ? answer->rbnext : answer;
        if (first != nullptr && first->restype == RTSTR && first->resval.rstring != nullptr)
            TakeFields(first->resval.rstring);
    }
    acutRelRb(request);
    acutRelRb(answer);
}

void CDlgTitle::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    CWnd* ok = GetDlgItem(IDOK);
    // Size messages can arrive before the grid is created or after OnDestroy has cleared it.
    if (type == SIZE_MINIMIZED || ok == nullptr || m_pGrid == nullptr) return;
    CRect okRect, take;
    ok->GetWindowRect(&okRect);
    const int w = okRect.Width(), h = okRect.Height();
    // With cx 600, cy 400 and an OK button of 80 by 24, the grid ends at y 368, the buttons start
    // at y 372, OK at x 316 and Cancel at x 416. The take-over button ends at x 296, left of the
    // middle.
    m_pGrid->MoveWindow(4, 4, cx - 8, cy - h - 12);
    const int okLeft = cx / 2 + w / 4 - 4;
    ok->MoveWindow(okLeft, cy - h - 4, w, h);
    GetDlgItem(IDCANCEL)->MoveWindow(okLeft + w + w / 4, cy - h - 4, w, h);
    CWnd* button = GetDlgItem(IDC_TITLE_TAKE);
    button->GetWindowRect(&take);
    button->MoveWindow(cx / 2 - take.Width() - 4, cy - take.Height() - 4, take.Width(), take.Height());
}

void CDlgTitle::SaveRecords() {
    // Cleared first, so a failed write leaves no lines from an earlier save.
    m_result.reset();
    std::vector<CString> lines = {g_strTitleFirstLine};
    // Blank rows are written too: five of them give ten empty lines after the first line.
    for (int r = 1; r < m_pGrid->GetRowCount(); ++r) {
        lines.push_back(m_pGrid->GetItemText(r, 1));
        lines.push_back(m_pGrid->GetItemText(r, 2));
    }
    if (WriteRecordLines(m_strRecordFile, lines)) m_result = lines;
}

void CDlgTitle::OnOK() {
    SaveRecords();
    // The dialog closes even when the write failed; the empty m_result then tells QdnKvdata3 to
    // return no list.
    EndDialog(IDOK);
}

void CDlgTitle::OnDestroy() {
    // Clearing the pointer keeps the destructor from deleting the grid twice and makes OnSize
    // return early.
    delete m_pGrid;
    m_pGrid = nullptr;
    // Runs for OK and Cancel alike, while the window still exists and its rectangle can be read.
    SaveWindowRect(this, kSizeSection, m_strCfgFile);
    CDialog::OnDestroy();
}

int QdnKvdata3() {
    CString texts[2];
    const resbuf* arg = acedGetArgs();
    // Arguments count by position: one that is not a string leaves its text empty but still uses
    // up its place. Afterwards arg points at the third argument, if there is one.
    for (int i = 0; i < 2 && arg != nullptr; ++i, arg = arg->rbnext)
        if (arg->restype == RTSTR && arg->resval.rstring != nullptr) texts[i] = arg->resval.rstring;
    // Without a numeric third argument the flag of an earlier call stays in force.
    if (arg != nullptr && (arg->restype == RTSHORT || arg->restype == RTLONG))
        g_nTitleTakeFlag = arg->restype == RTSHORT ? arg->resval.rint : static_cast<int>(arg->resval.rlong);
    std::optional<std::vector<CString>> lines;
    {
        // Declared before the dialog so that it outlives it: the dialog's template and icons are
        // looked up while this scope is active.
        CogsheetResourceScope resources;
        CDlgTitle dialog(CWnd::FromHandle(adsw_acadMainWnd()));
        dialog.m_strCaption = texts[0];
        dialog.m_strRecordFile = texts[1];
        if (dialog.DoModal() == IDOK) lines = dialog.m_result;
    }
    if (!lines) return RTNORM;
    resbuf* head = nullptr;
    // tail points at the link to fill next, so nodes are appended in file order. The list has at
    // least one node, since SaveRecords puts in the first line even when it is empty.
    resbuf** tail = &head;
    for (const CString& line : *lines) {
        *tail = acutBuildList(RTSTR, line.GetString(), 0);
        tail = &(*tail)->rbnext;
    }
    acedRetList(head);
    // acedRetList copies the list for LISP, so the nodes built here are still ours to release.
    acutRelRb(head);
    return RTNORM;
}
