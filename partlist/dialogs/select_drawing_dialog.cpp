// The drawing-file choice dialog: its template, the folder tree over the drives, and the
// list of a folder's drawing files with their sizes and times.
#include "partlist/dialogs/select_drawing_dialog.h"

#include <algorithm>
#include <vector>

#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/file_find.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "widgets/image_button_setup.h"
#include "win/file_handles.h"
#include "win/kernel_objects.h"

namespace {

// Lets the user tick drawing files of one folder and hands back their full paths. OnInitDialog
// sets up the list and then the tree; from there a tree selection writes its path to the folder
// label and refills the list. The label is the one record of the current folder: FillDrawingList
// and OnOK both read it back. OnOK turns the ticked rows into m_arrChosenFiles, which
// GetSelectedFiles copies out once the dialog has closed.
const DialogTemplate kSelectDrawingDialog = {
    L"选择图形文件", 400, 236, L"宋体", 9, 0,
    {
        {IDC_DWG_FOLDER_TREE, DialogControlKind::TreeView, L"", 4, 4, 130, 208, TVS_SHOWSELALWAYS},
        {IDC_DWG_FOLDER_LABEL, DialogControlKind::LText, L"", 140, 4, 256, 9},
        {IDC_DWG_FILE_LIST, DialogControlKind::ListView, L"", 140, 15, 256, 197, LVS_SHOWSELALWAYS},
        {IDC_DWG_TICK_ALL, DialogControlKind::PushButton, L"全选", 140, 216, 45, 16},
        {IDC_DWG_TICK_NONE, DialogControlKind::PushButton, L"全不选", 190, 216, 45, 16},
        {IDOK, DialogControlKind::PushButton, L"确定", 290, 216, 50, 16, BS_OWNERDRAW},
        {IDCANCEL, DialogControlKind::PushButton, L"放弃", 346, 216, 50, 16, BS_OWNERDRAW},
    }};
DialogTemplateRegistration registerSelectDrawingDialog(IDD_DLG_SELECT_DWG, kSelectDrawingDialog);

// With LVS_EX_CHECKBOXES the list keeps its ticks as state images: 1 is the empty box, 2 the
// ticked one. Ticking and reading ticks both go through these values.
constexpr UINT kTicked = INDEXTOSTATEIMAGEMASK(2);
constexpr UINT kUnticked = INDEXTOSTATEIMAGEMASK(1);

// "2024-03-05  09:07": the file's time of last write in local time.
CString LocalWriteTimeText(const FILETIME& written) {
    FILETIME local{};
    SYSTEMTIME fields{};
    // A time that cannot be converted gives an empty text, and so an empty cell.
    if (!FileTimeToLocalFileTime(&written, &local) || !FileTimeToSystemTime(&local, &fields)) return CString();
    CString text;
    text.Format(L"%04d-%02d-%02d  %02d:%02d", fields.wYear, fields.wMonth, fields.wDay, fields.wHour, fields.wMinute);
    return text;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDLGSelectDwg, CDialog)
    ON_NOTIFY(TVN_SELCHANGED, IDC_DWG_FOLDER_TREE, &CDLGSelectDwg::OnTreeSelChanged)
    ON_NOTIFY(NM_CLICK, IDC_DWG_FILE_LIST, &CDLGSelectDwg::OnListClick)
    ON_BN_CLICKED(IDC_DWG_TICK_ALL, &CDLGSelectDwg::OnTickAll)
    ON_BN_CLICKED(IDC_DWG_TICK_NONE, &CDLGSelectDwg::OnTickNone)
END_MESSAGE_MAP()

CDLGSelectDwg::CDLGSelectDwg(CWnd* parent) : CDialog(IDD_DLG_SELECT_DWG, parent) {
    SetUpImageButton(m_btnOK, IDI_PARTLIST_OK);
    SetUpImageButton(m_btnCancel, IDI_PARTLIST_CANCEL_RING);
    m_hSmallIcon = LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL));
}

CDLGSelectDwg::~CDLGSelectDwg() {
    if (m_hSmallIcon) DestroyIcon(m_hSmallIcon);
}

void CDLGSelectDwg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, IDC_DWG_FOLDER_TREE, m_treeFolders);
    DDX_Control(dx, IDC_DWG_FILE_LIST, m_listFiles);
}

BOOL CDLGSelectDwg::OnInitDialog() {
    // The base call runs DoDataExchange, which attaches the control members to their windows; none
    // of them can be used before it.
    CDialog::OnInitDialog();
    SetIcon(m_hSmallIcon, FALSE);
    SetWindowText(m_strCaption);
    // The tree control does not own its image list, so the list is a member and lives as long as
    // the dialog.
    m_treeImages.Create(IDB_FOLDER_TREE_IMAGES, 16, 1, RGB(255, 255, 255));
    m_treeFolders.SetImageList(&m_treeImages, TVSIL_NORMAL);
    // The list has its columns before the tree selects the start folder, whose selection
    // fills the list: sizes and times need their columns.
    m_listFiles.InsertColumn(0, L"名称", LVCFMT_LEFT, 200);
    m_listFiles.InsertColumn(1, L"大小", LVCFMT_RIGHT, 80);
    m_listFiles.InsertColumn(2, L"修改时间", LVCFMT_LEFT, 100);
    m_listFiles.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES);
    // The wanted path is set before InitTree, since selecting that folder is part of building the
    // tree.
    m_treeFolders.m_strSelectionPath = m_strStartFolder;
    m_treeFolders.InitTree(nullptr, TRUE);
    if (m_strStartFolder.IsEmpty()) {
        GetDlgItemText(IDC_DWG_FOLDER_LABEL, m_strStartFolder);
        FillDrawingList();
    }
    return TRUE;
}

void CDLGSelectDwg::FillDrawingList() {
    // Emptied before the label is read, so that an empty label leaves an empty list and not the
    // rows of the last folder.
    m_listFiles.DeleteAllItems();
    CString folder;
    GetDlgItemText(IDC_DWG_FOLDER_LABEL, folder);
    if (folder.IsEmpty()) return;
    std::vector<CString> names;
    CFileFind find;
    BOOL more = find.FindFile(folder + L"\\*" + m_strExtension);
    while (more) {
        // CFileFind needs this call before the file's name can be read, and it returns whether
        // another file follows; the last file is therefore still handled in the pass that ends the
        // loop.
        more = find.FindNextFile();
        CString name = find.GetFileName();
        // Cuts four characters, the length of ".dwg"; an m_strExtension of another length would
        // need another cut, as the extension is put back when paths are built.
        names.push_back(name.Left(std::max(0, name.GetLength() - 4)));
    }
    // Sorts without regard to case, so a, B, C and not B, C, a.
    std::stable_sort(names.begin(), names.end(), [](const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; });
    for (const CString& name : names) {
        int item = m_listFiles.InsertItem(m_listFiles.GetItemCount(), name);
        HANDLE file = CreateFileW(folder + L"\\" + name + m_strExtension, GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
        // A file that cannot be opened, for instance one held open for writing elsewhere, keeps
        // its row with the name alone and can still be ticked.
        if (file == INVALID_HANDLE_VALUE) continue;
        DWORD high = 0;
        DWORD low = GetFileSize(file, &high);
        CString size;
        // Joins the two halves of the size as a double, which a DWORD could not hold, and rounds
        // to whole KB: 1536 bytes is 1.5 and shows 2KB, 1000 bytes shows 1KB, an empty file 0KB.
        size.Format(L"%.0fKB", ((static_cast<double>(high) * 4294967296.0) + low) / 1024);
        m_listFiles.SetItemText(item, 1, size);
        FILETIME written{};
        if (GetFileTime(file, nullptr, nullptr, &written)) m_listFiles.SetItemText(item, 2, LocalWriteTimeText(written));
        CloseHandle(file);
    }
}

// The source is filled in OnOK alone, so after a cancelled first run this gives 0 files.
int CDLGSelectDwg::GetSelectedFiles(CStringArray& files) const {
    files.RemoveAll();
    files.Append(m_arrChosenFiles);
    return static_cast<int>(files.GetSize());
}

void CDLGSelectDwg::OnTreeSelChanged(NMHDR*, LRESULT* result) {
    CString path;
    if (m_treeFolders.GetSelectedPath(path)) {
        SetDlgItemText(IDC_DWG_FOLDER_LABEL, path);
        FillDrawingList();
    } else {
        // Label and list are cleared together; a label left behind would make OnOK report a folder
        // that is no longer selected.
        SetDlgItemText(IDC_DWG_FOLDER_LABEL, L"");
        m_listFiles.DeleteAllItems();
    }
    *result = 0;
}

// Nothing to do here: the list control changes a row's tick by itself.
void CDLGSelectDwg::OnListClick(NMHDR*, LRESULT* result) { *result = 0; }

void CDLGSelectDwg::TickAll(BOOL tick) {
    // The mask limits the change to the tick, leaving each row's selection and focus alone.
    for (int i = 0; i < m_listFiles.GetItemCount(); ++i)
        m_listFiles.SetItemState(i, tick ? kTicked : kUnticked, LVIS_STATEIMAGEMASK);
}

void CDLGSelectDwg::OnTickAll() { TickAll(TRUE); }

void CDLGSelectDwg::OnTickNone() { TickAll(FALSE); }

void CDLGSelectDwg::OnOK() {
    // Drops the choice of an earlier run of the same dialog object.
    m_arrChosenFiles.RemoveAll();
    CString folder;
    GetDlgItemText(IDC_DWG_FOLDER_LABEL, folder);
    for (int i = 0; i < m_listFiles.GetItemCount(); ++i) {
        // Each path is rebuilt from the label, column 0 and the extension, so column 0 has to stay
        // the bare name that FillDrawingList put there.
        if (m_listFiles.GetItemState(i, LVIS_STATEIMAGEMASK) == kTicked)
            m_arrChosenFiles.Add(folder + L"\\" + m_listFiles.GetItemText(i, 0) + m_strExtension);
    }
    // Written even when nothing is ticked; cancelling leaves the caller's value as it was.
    m_strStartFolder = folder;
    CDialog::OnOK();
}
