// The multi-drawing summary dialog and its settings dialog.
#include "partlist/summaries/drawing_summary_dialog.h"

#include "ads/resbuf.h"
#include "draftlib/path_text.h"
#include "draftlib/profile_settings.h"
#include "draftlib/string_split.h"
#include "draftlib/text_file_lines.h"
#include "draftlib/window_positions.h"
#include "annocore/frame/array_texts.h"
#include "ed/host_windows.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/file_dialog.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_messages.h"
#include "mfc/win_styles.h"
#include "partlist/dialogs/select_drawing_dialog.h"
#include "partlist/extraction/grid_in_placeholder.h"
#include "partlist/frame/partlist_folders.h"
#include "partlist/frame/partlist_module.h"
#include "partlist/model/table_define.h"
#include "widgets/image_button_setup.h"
#include "win/file_api.h"
#include "win/message_box.h"
#include "win/system_metrics.h"

namespace {

// Collects the rows of several drawings in a tree of files, classes and borders and shows those of
// the ticked branches in a grid. Reading a file leaves its record in m_working, which the callers
// copy into m_drawings; m_files and m_drawings run in parallel, and the data of each file item is
// its index into both. A refresh turns the ticked leaves into three parallel selection lists, from
// which the grid is filled. The grid's columns come from the table definition and are built before
// any filling. The file group, last folder and window size are kept in profile files between
// sessions.
constexpr const wchar_t* kSection = L"TableStatis";
constexpr const wchar_t* kWindowSection = L"PARTLIST_CDLGTableStatis";
constexpr const wchar_t* kGroupFilter = L"汇总组 (*.prj) |*.prj||";

// The buttons are owner-drawn because image buttons are attached to them. The static
// IDC_TS_GRID_PLACE merely marks the area for the grid, which is created at run time.
const DialogTemplate kTableStatisDialog = {
    L"明细汇总", 582, 283, L"宋体", 9, WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
    {
        {IDC_TS_OPEN_GROUP, DialogControlKind::PushButton, L"打开组", 2, 2, 56, 17, BS_OWNERDRAW},
        {IDC_TS_SELECT_FILES, DialogControlKind::PushButton, L"选择文件", 58, 2, 56, 17, BS_OWNERDRAW},
        {IDC_TS_REMOVE_FILE, DialogControlKind::PushButton, L"移除文件", 114, 2, 56, 17, BS_OWNERDRAW},
        {IDC_TS_SAVE_GROUP, DialogControlKind::PushButton, L"保存组", 170, 2, 56, 17, BS_OWNERDRAW},
        {IDC_TS_REFRESH, DialogControlKind::PushButton, L"刷新", 226, 2, 41, 17, BS_OWNERDRAW},
        {IDC_TS_SETTINGS, DialogControlKind::PushButton, L"汇总设置", 268, 2, 56, 17, BS_OWNERDRAW},
        {IDC_TS_DRAW, DialogControlKind::PushButton, L"绘制明细表", 324, 2, 67, 17, BS_OWNERDRAW},
        {IDC_TS_OUTPUT, DialogControlKind::PushButton, L"输出", 391, 2, 41, 17, BS_OWNERDRAW},
        {IDCANCEL, DialogControlKind::PushButton, L"退出", 543, 2, 37, 17, BS_OWNERDRAW},
        {IDC_TS_TREE, DialogControlKind::TreeView, L"", 2, 22, 144, 221,
         TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_CHECKBOXES | TVS_FULLROWSELECT | WS_BORDER},
        {IDC_TS_GRID_PLACE, DialogControlKind::LText, L"Static", 150, 23, 430, 258},
        {IDC_TS_PROGRESS, DialogControlKind::Progress, L"", 2, 273, 144, 8, 0},
    }};
// Registered during static initialisation, so the template is there before a dialog is
// constructed. It has to stand below the template, as objects of one source file are initialised
// from top to bottom.
DialogTemplateRegistration registerTableStatisDialog(IDD_TABLE_STATIS, kTableStatisDialog);

const DialogTemplate kSumSetDialog = {L"明细表汇总设置", 342, 235, L"宋体", 9, 0,
                                      {
                                          {IDOK, DialogControlKind::PushButton, L"确定", 110, 214, 50, 17, BS_OWNERDRAW},
                                          {IDCANCEL, DialogControlKind::PushButton, L"放弃", 180, 214, 50, 17, BS_OWNERDRAW},
                                      }};
DialogTemplateRegistration registerSumSetDialog(IDD_SUM_SET, kSumSetDialog);

// These are resource ids passed to MAKEINTRESOURCE or to the button setup, not indexes into the
// tree's image list; a changed value would load another icon.
enum SummaryIcon : UINT {
    IDI_TS_ROOT = 287,
    IDI_TS_DRAWING = 288,
    IDI_TS_BORDER = 289,
    IDI_TS_REMOVE = 293,
    IDI_TS_UNREAD = 294,
    IDI_TS_REFRESH = 295,
    IDI_TS_CLASS = 309,
    IDI_TS_SETTINGS = 208,
    IDI_TS_DRAW = 241,
    IDI_TS_OUTPUT = 243,
};

CString WindowFile() { return GetUserDataFolderPart() + L"\\WinPos.ini"; }

// The tree uses an item's image as its kind, so this is how the code tells drawings, classes and
// borders apart; -1 stays when the image cannot be read.
int ImageOf(const CTreeCtrl& tree, HTREEITEM item) {
    int image = -1, selected = -1;
    tree.GetItemImage(item, image, selected);
    return image;
}

// Deletes depth first and keeps the item itself. The next sibling is fetched before the deletion,
// as a deleted handle can no longer be asked for it.
void DeleteChildren(CTreeCtrl& tree, HTREEITEM item) {
    for (HTREEITEM child = tree.GetChildItem(item); child;) {
        const HTREEITEM next = tree.GetNextSiblingItem(child);
        DeleteChildren(tree, child);
        tree.DeleteItem(child);
        child = next;
    }
}

// The last decimal digit of the alignment selects the horizontal part: 21 gives 1 and centres, 12
// gives 2 and aligns right. Values outside 0 to 32, or with a last digit above 2, such as 13, fall
// back to left.
UINT HeaderFormat(int align) {
    const int horizontal = align % 10;
    const bool known = align >= 0 && align <= 32 && horizontal <= 2;
    const UINT flag = !known || horizontal == 0 ? DT_LEFT : horizontal == 1 ? DT_CENTER : DT_RIGHT;
    return flag | DT_VCENTER | DT_SINGLELINE;
}

}  // namespace

int ShowTableStatisDialog() {
    // Declared before the dialog, so the resource scope is in force when the dialog is built and
    // ends only after the dialog is gone.
    PartlistResourceScope resources;
    CDLGTableStatis dialog(CWnd::FromHandle(adsw_acadMainWnd()));
    dialog.DoModal();
    return RTNORM;
}

// ---- CDLGSumSet

BEGIN_MESSAGE_MAP(CDLGSumSet, CDialog)
END_MESSAGE_MAP()

CDLGSumSet::CDLGSumSet(CWnd* parent) : CDialog(IDD_SUM_SET, parent) {
    // The buttons get their icons before their windows exist; DoDataExchange attaches them to the
    // controls later.
    SetUpImageButton(m_ok, IDI_PARTLIST_OK);
    SetUpImageButton(m_cancel, IDI_PARTLIST_CANCEL);
}

void CDLGSumSet::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_ok);
    DDX_Control(dx, IDCANCEL, m_cancel);
}

BOOL CDLGSumSet::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL)), FALSE);
    UpdateData(FALSE);
    return TRUE;
}

// ---- CDLGTableStatis

BEGIN_MESSAGE_MAP(CDLGTableStatis, CDialog)
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_BN_CLICKED(IDC_TS_SELECT_FILES, &CDLGTableStatis::OnSelectFiles)
    ON_BN_CLICKED(IDC_TS_OPEN_GROUP, &CDLGTableStatis::OnOpenGroup)
    ON_BN_CLICKED(IDC_TS_SAVE_GROUP, &CDLGTableStatis::OnSaveGroup)
    ON_BN_CLICKED(IDC_TS_REMOVE_FILE, &CDLGTableStatis::OnRemoveFile)
    ON_BN_CLICKED(IDC_TS_REFRESH, &CDLGTableStatis::OnRefresh)
    ON_BN_CLICKED(IDC_TS_SETTINGS, &CDLGTableStatis::OnSumSettings)
    ON_NOTIFY(NM_CLICK, IDC_TS_TREE, &CDLGTableStatis::OnTreeClick)
END_MESSAGE_MAP()

CDLGTableStatis::CDLGTableStatis(CWnd* parent) : CDialog(IDD_TABLE_STATIS, parent) {
    const std::pair<CImgButton*, UINT> buttons[] = {
        {&m_refresh, IDI_TS_REFRESH},     {&m_remove, IDI_TS_REMOVE},   {&m_draw, IDI_TS_DRAW},
        {&m_exit, IDI_PARTLIST_CANCEL_RING}, {&m_settings, IDI_TS_SETTINGS}, {&m_selectFiles, IDI_TS_DRAWING},
        {&m_saveGroup, IDI_PARTLIST_PAGE}, {&m_openGroup, IDI_TS_ROOT},  {&m_output, IDI_TS_OUTPUT},
    };
    for (const auto& [button, icon] : buttons) SetUpImageButton(*button, icon);
}

// Covers a dialog whose window was not destroyed in the usual way; after OnDestroy the pointer is
// null and the delete does nothing.
CDLGTableStatis::~CDLGTableStatis() { delete m_pGrid; }

void CDLGTableStatis::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_TS_REFRESH, m_refresh);
    DDX_Control(dx, IDC_TS_REMOVE_FILE, m_remove);
    DDX_Control(dx, IDC_TS_PROGRESS, m_progress);
    DDX_Control(dx, IDC_TS_DRAW, m_draw);
    DDX_Control(dx, IDCANCEL, m_exit);
    DDX_Control(dx, IDC_TS_SETTINGS, m_settings);
    DDX_Control(dx, IDC_TS_SELECT_FILES, m_selectFiles);
    DDX_Control(dx, IDC_TS_SAVE_GROUP, m_saveGroup);
    DDX_Control(dx, IDC_TS_OPEN_GROUP, m_openGroup);
    DDX_Control(dx, IDC_TS_TREE, m_tree);
    DDX_Control(dx, IDC_TS_OUTPUT, m_output);
}

BOOL CDLGTableStatis::OnInitDialog() {
    // The base call runs DoDataExchange and so attaches the control members; the tree, progress
    // bar and buttons cannot be used before it.
    CDialog::OnInitDialog();
    SetIcon(LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL)), FALSE);
    m_pGrid = CreateGridInPlaceholder(*this, IDC_TS_GRID_PLACE, IDC_TS_GRID);
    m_pGrid->SetFixedRowCount(1);
    m_pGrid->SetFixedColumnCount(1);
    m_pGrid->SetColumnWidth(0, 40);
    m_captionHeight = GetSystemMetrics(SM_CYCAPTION);
    m_pGrid->SetRowHeight(0, m_captionHeight);
    m_pGrid->SetEditable(FALSE);
    m_pGrid->ModifyStyleEx(0, WS_EX_CLIENTEDGE);
    m_progress.ShowWindow(SW_HIDE);

    m_images.Create(16, 16, ILC_COLOR16 | ILC_MASK, 5, 0);
    // The position in this list becomes the image index, 0 for the root up to 4 for an unread
    // drawing. The image constants of the class have to follow this order, because tree items are
    // created and recognised by them.
    for (UINT icon : {IDI_TS_ROOT, IDI_TS_DRAWING, IDI_TS_BORDER, IDI_TS_CLASS, IDI_TS_UNREAD})
        m_images.Add(LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(icon)));
    m_tree.SetImageList(&m_images, TVSIL_NORMAL);

    CRect tree, client;
    m_tree.GetWindowRect(&tree);
    ScreenToClient(&tree);
    GetClientRect(&client);
    // The tree's left edge serves as the margin on the right and at the bottom too. For a tree
    // starting at x 3 in a client area 900 wide, the panes end at 897.
    const CRect range(tree.left, tree.top, client.Width() - tree.left, client.Height() - tree.left);
    m_splitter.Create(WS_CHILD | WS_VISIBLE, range, this, IDC_TS_SPLITTER, FALSE);
    // From here the splitter places both panes, so the tree and the grid must exist already.
    m_splitter.SetPanes(&m_tree, m_pGrid);
    m_splitter.SetBarPosition(tree.Width());

    m_settingsFile = GetUserDataFolderPart() + L"\\ZRVKavel.ini";
    CString value;
    // A result of 0 means that the key was read; otherwise the default folder stays as it is.
    if (ReadProfileString(m_settingsFile, kSection, L"DefaultPath", value) == 0) DefaultPath = value;
    if (ReadProfileString(m_settingsFile, kSection, L"DefaultPrj", value) == 0) {
        DefaultPrj = value;
        LoadGroup(DefaultPrj);
        // LoadGroup fills only the file list and the tree items; the drawings themselves are read
        // by this second step.
        ReloadAllDrawings();
    }
    BuildGridColumns();

    RestoreWindowPos(this, kWindowSection, WindowFile());
    double width = 0, height = 0;
    // The saved size is applied only when both values can be read. The move sends a size message,
    // and OnSize can lay out the panes then because the splitter has already been created.
    if (ReadProfileDouble(WindowFile(), kWindowSection, L"WIDTH", width) == 0 &&
        ReadProfileDouble(WindowFile(), kWindowSection, L"HEIGHT", height) == 0) {
        CRect r;
        GetWindowRect(&r);
        MoveWindow(r.left, r.top, static_cast<int>(width), static_cast<int>(height));
    }
    return TRUE;
}

void CDLGTableStatis::OnDestroy() {
    // Position and size are saved first, while the window still exists.
    SaveWindowPos(this, kWindowSection, WindowFile());
    CRect r;
    GetWindowRect(&r);
    WriteProfileInt(WindowFile(), kWindowSection, L"WIDTH", r.Width());
    WriteProfileInt(WindowFile(), kWindowSection, L"HEIGHT", r.Height());
    CDialog::OnDestroy();
    // The grid was created on the heap by OnInitDialog; setting the pointer to null keeps the
    // destructor from deleting it twice.
    delete m_pGrid;
    m_pGrid = nullptr;
}

void CDLGTableStatis::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    // Size messages already arrive while the window is being created, before there is a splitter,
    // and a minimised window has no useful client size; both are passed over.
    if (!m_splitter.GetSafeHwnd() || type == SIZE_MINIMIZED) return;
    CRect tree;
    m_tree.GetWindowRect(&tree);
    ScreenToClient(&tree);
    m_splitter.SetRange(CRect(tree.left, tree.top, cx - tree.left, cy - tree.left));
    if (CWnd* exit = GetDlgItem(IDCANCEL)) {
        CRect r;
        exit->GetWindowRect(&r);
        ScreenToClient(&r);
        // Keeps the exit button at the right edge with its size and height unchanged; the other
        // buttons stay where the template puts them.
        exit->MoveWindow(cx - tree.left - r.Width(), r.top, r.Width(), r.Height());
    }
}

// Returns the single top item and creates it when the tree is still empty, so files can be added
// without a group having been opened.
HTREEITEM CDLGTableStatis::RootItem() {
    HTREEITEM root = m_tree.GetRootItem();
    return root ? root : m_tree.InsertItem(L"汇总", kRootImage, kRootImage);
}

void CDLGTableStatis::SetGroupCaption(const CString& path) { SetWindowText(L"明细汇总(" + path + L")"); }

void CDLGTableStatis::OnSelectFiles() {
    CDLGSelectDwg chooser(this);
    chooser.m_strStartFolder = DefaultPath;
    if (chooser.DoModal() != IDOK) return;
    CStringArray chosen;
    // Confirming the chooser without a file changes nothing; past this point chosen[0] exists.
    if (chooser.GetSelectedFiles(chosen) == 0) return;
    DefaultPath = GetFolderOfPath(chosen[0]);
    WriteProfileString(m_settingsFile, kSection, L"DefaultPath", DefaultPath);
    const HTREEITEM root = RootItem();
    for (int i = 0; i < chosen.GetSize(); ++i) {
        // A file that is already listed is skipped, compared without case, so it keeps its item,
        // its ticks and its record.
        if (FindStringInArrayNoCase(m_files, chosen[i]) >= 0) continue;
        const HTREEITEM item = m_tree.InsertItem(GetFileTitle(chosen[i]), kDrawingImage, kDrawingImage, root);
        // The size before the file is added is the index the file will get, so this line has to
        // run before m_files.Add.
        m_tree.SetItemData(item, static_cast<DWORD_PTR>(m_files.GetSize()));
        ReadDrawingIntoTree(chosen[i], item);
        m_files.Add(chosen[i]);
        // Added for unread files too, with an empty record, so that both arrays keep the same
        // length and one index fits both.
        m_drawings.Add(m_working);
    }
    m_tree.Expand(root, TVE_EXPAND);
}

// Reads a drawing into m_working and builds the item's branches from it; the caller must copy
// m_working before the next read replaces it. The branches are appended, so an item that is read
// again has to be emptied first, as ReloadAllDrawings does.
void CDLGTableStatis::ReadDrawingIntoTree(const CString& path, HTREEITEM item) {
    m_working.Clear();
    // A file of another type gets no branches and leaves an empty record, but it is not marked as
    // unread.
    if (GetFileExtension(path).CompareNoCase(L"dwg") != 0) return;
    if (m_working.ReadDrawing(path) != 0) {
        m_working.Clear();
        // The image is more than a display: CollectFrom looks for the drawing image, so an unread
        // file is never selected, even when it is ticked.
        m_tree.SetItemImage(item, kUnreadImage, kUnreadImage);
        DeleteChildren(m_tree, item);
        return;
    }
    // Takes back the unread mark of an earlier failed attempt.
    m_tree.SetItemImage(item, kDrawingImage, kDrawingImage);
    CStringArray handles, titles, classes;
    m_working.GetBorderList(handles, titles);
    m_working.GetClassList(classes);
    // With no class, or the standard one alone, the class level is left out and the borders hang
    // directly below the drawing.
    const bool standardOnly = classes.IsEmpty() || (classes.GetSize() == 1 && classes[0] == L"<标准>");
    auto addBorders = [&](HTREEITEM parent) {
        // A single border is not listed, in line with ReadDrawing, which assigns rows to borders
        // only when there are at least two.
        if (titles.GetSize() < 2) return;
        for (int b = 0; b < titles.GetSize(); ++b) {
            const HTREEITEM border = m_tree.InsertItem(titles[b], kBorderImage, kBorderImage, parent);
            // The index is the position in the record's border lists, from which FillGrid later
            // takes the handle.
            m_tree.SetItemData(border, static_cast<DWORD_PTR>(b));
        }
    };
    if (standardOnly) {
        addBorders(item);
        return;
    }
    for (int c = 0; c < classes.GetSize(); ++c) {
        const HTREEITEM classItem = m_tree.InsertItem(classes[c], kClassImage, kClassImage, item);
        m_tree.SetItemData(classItem, 0);
        // Each class gets its own full set of borders, including those that hold no row of the
        // class: two classes and three borders give six border items.
        addBorders(classItem);
    }
}

void CDLGTableStatis::OnOpenGroup() {
    CFileDialog dialog(TRUE, L"prj", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kGroupFilter, this);
    if (dialog.DoModal() != IDOK) return;
    DefaultPrj = dialog.GetPathName();
    WriteProfileString(m_settingsFile, kSection, L"DefaultPrj", DefaultPrj);
    // The order matters: the new file list must be in place before the drawings are read, as the
    // records are sized and filled by its indexes.
    LoadGroup(DefaultPrj);
    ReloadAllDrawings();
}

void CDLGTableStatis::LoadGroup(const CString& path) {
    // When the group file is missing, the current list, tree and caption stay untouched.
    if (!PathFileExistsW(path.GetString())) return;
    CStringArray lines;
    ReadTextFileLines(path, lines);
    m_files.RemoveAll();
    m_tree.DeleteAllItems();
    const HTREEITEM root = m_tree.InsertItem(L"汇总", kRootImage, kRootImage);
    for (int i = 0; i < lines.GetSize(); ++i) {
        // Files that no longer exist are dropped from the list. The index is taken from m_files
        // and not from the line number, so no gaps arise: if the second of three lines is missing,
        // the third file gets index 1.
        if (!PathFileExistsW(lines[i].GetString())) continue;
        const HTREEITEM item = m_tree.InsertItem(GetFileTitle(lines[i]), kDrawingImage, kDrawingImage, root);
        m_tree.SetItemData(item, static_cast<DWORD_PTR>(m_files.GetSize()));
        m_files.Add(lines[i]);
    }
    m_tree.Expand(root, TVE_EXPAND);
    SetGroupCaption(path);
}

void CDLGTableStatis::ReloadAllDrawings() {
    m_drawings.RemoveAll();
    m_working.Clear();
    // Sized up front so that each record can be put at its file's index, whatever order the tree
    // is walked in.
    m_drawings.SetSize(m_files.GetSize());
    const HTREEITEM root = m_tree.GetRootItem();
    if (!root) return;
    for (HTREEITEM item = m_tree.GetChildItem(root); item; item = m_tree.GetNextSiblingItem(item)) {
        // The old branches go first, as ReadDrawingIntoTree adds new ones without looking for
        // existing ones.
        DeleteChildren(m_tree, item);
        const INT_PTR index = static_cast<INT_PTR>(m_tree.GetItemData(item));
        // An item whose data does not point into the file list is left without branches, so
        // neither array is read outside its range.
        if (index < 0 || index >= m_files.GetSize()) continue;
        ReadDrawingIntoTree(m_files[index], item);
        m_drawings[index] = m_working;
    }
}

void CDLGTableStatis::OnSaveGroup() {
    if (m_files.IsEmpty()) return;
    CFileDialog dialog(FALSE, L"prj", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kGroupFilter, this);
    if (dialog.DoModal() != IDOK) return;
    const CString path = dialog.GetPathName();
    // Only the paths are written, one per line; classes, borders and rows are read from the
    // drawings again when the group is opened.
    if (!WriteTextFileLines(path, m_files)) {
        CString caption, message;
        GetWindowText(caption);
        message.Format(L"无法保存文件%s。", path.GetString());
        MessageBox(message, caption, MB_ICONWARNING);
        return;
    }
    // Remembered only after the file was written, so a failed save does not change the group
    // loaded at the next start.
    DefaultPrj = path;
    WriteProfileString(m_settingsFile, kSection, L"DefaultPrj", DefaultPrj);
    SetGroupCaption(path);
}

void CDLGTableStatis::OnRemoveFile() {
    const HTREEITEM item = m_tree.GetSelectedItem();
    const HTREEITEM root = m_tree.GetRootItem();
    // Only an item directly below the root is a file; with a class or border selected the command
    // does nothing.
    if (!item || !root || m_tree.GetParentItem(item) != root) return;
    const INT_PTR index = static_cast<INT_PTR>(m_tree.GetItemData(item));
    if (index < 0 || index >= m_files.GetSize()) return;
    m_files.RemoveAt(index);
    if (index < m_drawings.GetSize()) m_drawings.RemoveAt(index);
    DeleteChildren(m_tree, item);
    // The indexes of the files behind the removed one move down by one, so their items must
    // follow: with files 0, 1 and 2 and file 1 removed, the item holding 2 now holds 1. This runs
    // before the item is deleted, since the walk starts from it.
    for (HTREEITEM later = m_tree.GetNextSiblingItem(item); later; later = m_tree.GetNextSiblingItem(later))
        m_tree.SetItemData(later, m_tree.GetItemData(later) - 1);
    m_tree.DeleteItem(item);
}

// Passes the state to all levels below but not to the item itself, whose own box the tree control
// toggles.
void CDLGTableStatis::TickBranch(HTREEITEM item, BOOL check) {
    for (HTREEITEM child = m_tree.GetChildItem(item); child; child = m_tree.GetNextSiblingItem(child)) {
        m_tree.SetCheck(child, check);
        TickBranch(child, check);
    }
}

void CDLGTableStatis::OnTreeClick(NMHDR*, LRESULT* result) {
    *result = 0;
    const DWORD position = GetMessagePos();
    // The packed screen position is signed: on a monitor left of or above the main one the
    // coordinates are negative, and without the cast to short they would become large positive
    // numbers.
    CPoint point(static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position)));
    m_tree.ScreenToClient(&point);
    UINT flags = 0;
    const HTREEITEM item = m_tree.HitTest(point, &flags);
    // Clicks outside a check box leave the ticks alone.
    if (!item || !(flags & TVHT_ONITEMSTATEICON)) return;
    m_tree.SelectItem(item);
    // The notification comes before the control toggles the box, so the state the item is about to
    // get is the opposite of the one read here.
    TickBranch(item, !m_tree.GetCheck(item));
}

void CDLGTableStatis::CollectFrom(HTREEITEM item) {
    for (HTREEITEM child = m_tree.GetChildItem(item); child; child = m_tree.GetNextSiblingItem(child)) {
        // Only leaves are collected. The tick of an item with children is ignored and its children
        // decide, so a branch of which some parts were unticked gives just the remaining parts.
        if (m_tree.ItemHasChildren(child)) {
            CollectFrom(child);
            continue;
        }
        if (!m_tree.GetCheck(child)) continue;
        const int image = ImageOf(m_tree, child);
        HTREEITEM drawing = child;
        while (drawing && ImageOf(m_tree, drawing) != kDrawingImage) drawing = m_tree.GetParentItem(drawing);
        if (!drawing) continue;
        // The walk upwards ends at the drawing, whose data is the file index; the data of borders
        // and classes means something else.
        const UINT file = static_cast<UINT>(m_tree.GetItemData(drawing));
        if (image == kDrawingImage) {
            m_selFiles.Add(file);
            // -1 stands for all borders and an empty class for all classes, so a drawing without
            // branches contributes all its rows.
            m_selBorders.Add(-1);
            m_selClasses.Add(L"");
        } else if (image == kBorderImage) {
            // A border under a class stands for that class's rows in the border.
            const HTREEITEM parent = m_tree.GetParentItem(child);
            m_selFiles.Add(file);
            m_selBorders.Add(static_cast<int>(m_tree.GetItemData(child)));
            // Directly below a drawing there is no class level, and the empty text then selects
            // the border's rows whatever their class.
            m_selClasses.Add(parent && ImageOf(m_tree, parent) == kClassImage ? m_tree.GetItemText(parent) : CString());
        } else if (image == kClassImage) {
            m_selFiles.Add(file);
            m_selBorders.Add(-1);
            m_selClasses.Add(m_tree.GetItemText(child));
        }
    }
}

void CDLGTableStatis::CollectSelection() {
    // The three lists are emptied together, as one index stands for one selection in all of them.
    m_selFiles.RemoveAll();
    m_selBorders.RemoveAll();
    m_selClasses.RemoveAll();
    if (const HTREEITEM root = m_tree.GetRootItem()) {
        if (m_tree.ItemHasChildren(root)) CollectFrom(root);
    }
}

void CDLGTableStatis::OnRefresh() {
    // The selection is gathered before the grid is filled, because FillGrid works from the three
    // lists and not from the tree.
    CollectSelection();
    CString text;
    for (int i = 0; i < m_selFiles.GetSize(); ++i) {
        CString line;
        line.Format(L"File:%d  Border:%d  sClassName=%s\n", m_selFiles[i], m_selBorders[i], m_selClasses[i].GetString());
        text += line;
    }
    MessageBox(text, nullptr, MB_OK);
    FillGrid();
}

void CDLGTableStatis::OnSumSettings() {
    CDLGSumSet settings(this);
    settings.DoModal();
}

void CDLGTableStatis::BuildGridColumns() {
    m_columnKeys.RemoveAll();
    CKVDoRevTableDefine define;
    const bool loaded = define.Load(m_tableName) == RTNORM;
    m_pGrid->SetRowCount(1);
    // Removes the old columns, so that the columns inserted below start at 0 again and have the
    // same indexes as m_columnKeys.
    m_pGrid->SetColumnCount(0);
    if (loaded) {
        // A scale close to zero would break the division below, so 1 is used in its place.
        const double scale = define.dScale > 1e-6 || define.dScale < -1e-6 ? define.dScale : 1.0;
        for (int i = 0; define.GetColumn(i) == RTNORM; ++i) {
            // Columns with a field are known by the field name in brackets, the others by their
            // title; FillGrid compares the cells' content names with these keys.
            m_columnKeys.Add(define.sColField.IsEmpty() ? define.sColTitle : L"[" + define.sColField + L"]");
            const int column = m_pGrid->InsertColumn(define.sColTitle, HeaderFormat(define.iColAlign));
            const int width = static_cast<int>(define.dColWidth / scale * m_captionHeight * 1.5);
            // With a width of 8, a scale of 4 and a caption height of 20 the column gets 8 / 4 *
            // 20 * 1.5 = 60 pixels. Narrower results are raised to twice the caption height, here
            // 40.
            m_pGrid->SetColumnWidth(column, std::max(width, 2 * m_captionHeight));
            // Columns not shown in the table stay in the grid and are merely greyed; their cells
            // take over this colour when rows are added.
            m_pGrid->SetItemFgColour(0, column, GetSysColor(define.iColShow ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
        }
    }
    m_pGrid->SetFixedColumnCount(1);
    m_pGrid->SetFixedRowCount(1);
}

// Works in two steps: it gathers the row details of all selections in order, then splits each
// detail into cells. Selections that overlap would list a row twice; the tree avoids this, as it
// is collected by leaves.
void CDLGTableStatis::FillGrid() {
    m_pGrid->SetRowCount(1);
    CStringArray rows;
    for (int i = 0; i < m_selFiles.GetSize(); ++i) {
        const INT_PTR file = static_cast<INT_PTR>(m_selFiles[i]);
        // The selection holds plain indexes, so one that no longer fits the records is passed
        // over.
        if (file < 0 || file >= m_drawings.GetSize()) continue;
        const CDwgTable record = m_drawings[file];
        const int border = m_selBorders[i];
        // Turns the border index into the handle the rows are stored with; -1 or an index outside
        // the list becomes "0", which SelectRows takes as all borders.
        const CString borderText =
            border < 0 || border >= record.m_borderHandles.GetSize() ? CString(L"0") : record.m_borderHandles[border];
        CStringArray details;
        record.SelectRows(m_selClasses[i], borderText, details);
        rows.Append(details);
    }
    for (int r = 0; r < rows.GetSize(); ++r) {
        CStringArray groups;
        SplitBraceFields(rows[r], groups);
        const int row = m_pGrid->InsertRow(L"");
        m_pGrid->SetRowHeight(row, m_captionHeight);
        // Starts at 1 and leaves the fixed first column in its own colour.
        for (int c = 1; c < m_pGrid->GetColumnCount(); ++c) m_pGrid->SetItemFgColour(row, c, m_pGrid->GetItemFgColour(0, c));
        for (int g = 0; g < groups.GetSize(); ++g) {
            CStringArray parts;
            SplitStringBy(groups[g], L"|", parts);
            // The first part of a group names the content and the second holds the value. A group
            // without a value, or with the text NULL, leaves its cell blank.
            if (parts.GetSize() < 2 || parts[1].IsEmpty() || parts[1] == L"NULL") continue;
            const CString& content = parts[0];
            for (int k = 0; k < m_columnKeys.GetSize(); ++k) {
                const CString& key = m_columnKeys[k];
                // Content and key may each be written with or without brackets: the content "[名称]"
                // fits the key "名称", and "名称" fits "[名称]". The first column that fits takes the
                // value, so a later column with the same key stays empty.
                if (content.CompareNoCase(key) == 0 || content.CompareNoCase(L"[" + key + L"]") == 0 ||
                    key.CompareNoCase(L"[" + content + L"]") == 0) {
                    if (k < m_pGrid->GetColumnCount()) m_pGrid->SetItemText(row, k, parts[1]);
                    break;
                }
            }
        }
    }
    // Repaints once after all rows are in; UpdateWindow draws at once instead of waiting for the
    // next paint message.
    m_pGrid->Invalidate();
    m_pGrid->UpdateWindow();
}
