// The folder tree: drives and folders filled on opening, the selection walk of
// InitTree, and the three-state marks.
#include "widgets/folder_tree_ctrl.h"

#include "mfc/file_find.h"
#include "win/drives.h"

namespace {

constexpr int kVolumeNameLength = 20;

// The images (normal, selected) of a drive type; folders have 0 and 1.
bool DriveImages(int driveType, int& image, int& selected) {
    switch (driveType) {
    case DRIVE_FIXED: image = 2; break;
    case DRIVE_CDROM: image = 4; break;
    case DRIVE_REMOVABLE: image = 6; break;
    default: return false;
    }
    selected = image + 1;
    return true;
}

const wchar_t* DriveKindName(int driveType) {
    switch (driveType) {
    case DRIVE_REMOVABLE: return L"可移动磁盘";
    case DRIVE_CDROM: return L"光盘";
    default: return L"本地磁盘";
    }
}

CString WithBackslash(const CString& path) {
    return path.IsEmpty() || path.Right(1) == L"\\" ? path : path + L"\\";
}

}  // namespace

BEGIN_MESSAGE_MAP(CFolderTreeCtrl, CTreeCtrl)
    ON_NOTIFY_REFLECT(TVN_ITEMEXPANDED, &CFolderTreeCtrl::OnItemExpanded)
    ON_NOTIFY_REFLECT(NM_CLICK, &CFolderTreeCtrl::OnClick)
    ON_WM_LBUTTONDOWN()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

BOOL CFolderTreeCtrl::InitTree(LPCTSTR root, BOOL showFiles) {
    DeleteAllItems();
    m_hItemToSelect = nullptr;
    m_arrSelectionParts.RemoveAll();
    if (!m_strSelectionPath.IsEmpty()) SplitPathParts(m_strSelectionPath, L'\\', m_arrSelectionParts);
    m_bShowFiles = showFiles;
    if (root && *root) {
        m_strRootPath = WithBackslash(root);
        HTREEITEM top = InsertFolderItem(TVI_ROOT, root);
        m_hItemToSelect = top;
        FillFolder(top, root);
    } else {
        if (!FillDrives()) return FALSE;
        m_strRootPath.Empty();
    }
    if (m_hItemToSelect) {
        HTREEITEM current = m_hItemToSelect;
        ExpandItem(current, TVE_EXPAND);
        HTREEITEM child = GetChildItem(current);
        for (INT_PTR part = 1; child && part < m_arrSelectionParts.GetSize();) {
            if (GetItemText(child).CompareNoCase(m_arrSelectionParts[part]) == 0) {
                ExpandItem(child, TVE_EXPAND);
                current = child;
                child = GetChildItem(child);
                ++part;
            } else {
                child = GetNextSiblingItem(child);
            }
        }
        m_bExpansionEnabled = FALSE;
        SendMessage(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(current));
        SendMessage(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(current));
        m_bExpansionEnabled = TRUE;
    }
    return TRUE;
}

BOOL CFolderTreeCtrl::GetSelectedPath(CString& path) {
    HTREEITEM selected = GetSelectedItem();
    if (selected == nullptr) return FALSE;
    path = GetItemPath(selected);
    return TRUE;
}

BOOL CFolderTreeCtrl::GetMarkedPaths(CStringArray& paths) {
    CollectMarkedPaths();
    if (m_arrMarkedPaths.GetSize() == 0) return FALSE;
    paths.RemoveAll();
    paths.Append(m_arrMarkedPaths);
    return TRUE;
}

CString CFolderTreeCtrl::GetItemPath(HTREEITEM item) {
    CString path;
    for (HTREEITEM level = item; level; level = GetParentItem(level)) {
        if (GetParentItem(level)) {
            path = GetItemText(level) + L"\\" + path;
        } else if (!m_strRootPath.IsEmpty()) {
            path = m_strRootPath + path;
        } else {
            path = GetItemText(level).Right(2) + L"\\" + path;
        }
    }
    path.TrimRight(L'\\');
    return path;
}

HTREEITEM CFolderTreeCtrl::InsertFolderItem(HTREEITEM parent, CString path) {
    if (path.Right(1) == L"\\") path = path.Left(path.GetLength() - 1);
    int image = 0, selected = 1;
    const bool top = parent == nullptr || parent == TVI_ROOT;
    if (top && DriveImages(m_nDriveType, image, selected)) return InsertItem(path, image, selected, parent, TVI_LAST);
    return InsertItem(GetLastPathPart(path), 0, 1, parent, TVI_LAST);
}

BOOL CFolderTreeCtrl::HasChildren(CString path) {
    CFileFind find;
    BOOL more = find.FindFile(WithBackslash(path) + L"*.*");
    while (more) {
        more = find.FindNextFile();
        if (find.IsDirectory()) {
            if (!find.IsDots()) return TRUE;
        } else if (m_bShowFiles && !find.IsHidden()) {
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CFolderTreeCtrl::FillDrives() {
    DeleteAllItems();
    wchar_t drives[256] = {};
    DWORD length = GetLogicalDriveStringsW(256, drives);
    if (length == 0 || length > 256) {
        m_strError = L"Error Getting Logical DriveStrings!";
        return FALSE;
    }
    for (const wchar_t* drive = drives; *drive; drive += wcslen(drive) + 1) {
        m_nDriveType = static_cast<int>(GetDriveTypeW(drive));
        if (m_nDriveType != DRIVE_REMOVABLE && m_nDriveType != DRIVE_FIXED && m_nDriveType != DRIVE_CDROM) continue;
        wchar_t volume[kVolumeNameLength] = {};
        CString label;
        if (GetVolumeInformationW(drive, volume, kVolumeNameLength, nullptr, nullptr, nullptr, nullptr, 0)) {
            label.Format(L"%s %s", *volume ? volume : DriveKindName(m_nDriveType), drive);
        } else {
            label.Format(L"%s %s", DriveKindName(m_nDriveType), drive);
        }
        HTREEITEM item = InsertFolderItem(TVI_ROOT, label);
        if (m_arrSelectionParts.GetSize() > 0 && CString(drive).CompareNoCase(m_arrSelectionParts[0] + L"\\") == 0)
            m_hItemToSelect = item;
        if (HasChildren(drive)) InsertItem(L"", item);
    }
    return TRUE;
}

void CFolderTreeCtrl::FillFolder(HTREEITEM item, CString path) {
    BeginWaitCursor();
    SetRedraw(FALSE);
    CFileFind find;
    BOOL more = find.FindFile(WithBackslash(path) + L"*.*");
    while (more) {
        more = find.FindNextFile();
        if (!find.IsDirectory() || find.IsDots() || find.IsHidden()) continue;
        HTREEITEM folder = InsertFolderItem(item, find.GetFilePath());
        if (HasChildren(find.GetFilePath())) InsertItem(L"", folder);
    }
    if (MarkOf(item) == kMarked) SetMarkState(item, kMarked, TVIS_STATEIMAGEMASK, TRUE);
    SetRedraw(TRUE);
    EndWaitCursor();
}

void CFolderTreeCtrl::ExpandItem(HTREEITEM item, UINT action) {
    if (!m_bExpansionEnabled || action != TVE_EXPAND) return;
    for (HTREEITEM child = GetChildItem(item); child; child = GetChildItem(item)) DeleteItem(child);
    FillFolder(item, GetItemPath(item));
    SortChildren(item);
}

BOOL CFolderTreeCtrl::SetMarkState(HTREEITEM item, UINT mark, UINT mask, BOOL recurse) {
    BOOL set = SetItemState(item, INDEXTOSTATEIMAGEMASK(mark), mask);
    if (mark != kNoMark) {
        if (recurse) SetChildrenMarks(item, mark);
        UpdateParentMarks(item, mark);
    }
    return set;
}

LPCTSTR CFolderTreeCtrl::GetLastPathPart(LPCTSTR path) {
    static CString part;
    part = path ? path : L"";
    if (part.Right(1) == L"\\") part = part.Left(part.GetLength() - 1);
    int slash = part.ReverseFind(L'\\');
    if (slash >= 0) part = part.Mid(slash + 1);
    return part;
}

void CFolderTreeCtrl::SplitPathParts(const CString& text, TCHAR separator, CStringArray& parts) {
    int start = 0;
    bool anySeparator = false;
    for (int at = text.Find(separator); at >= 0; at = text.Find(separator, start)) {
        anySeparator = true;
        if (at > start) parts.Add(text.Mid(start, at - start));
        start = at + 1;
    }
    if (anySeparator) parts.Add(text.Mid(start));
}

void CFolderTreeCtrl::SetChildrenMarks(HTREEITEM item, UINT mark) {
    bool first = true;
    for (HTREEITEM child = GetChildItem(item); child; child = GetNextSiblingItem(child)) {
        if (first || MarkOf(child) != kNoMark) SetItemState(child, INDEXTOSTATEIMAGEMASK(mark), TVIS_STATEIMAGEMASK);
        first = false;
        SetChildrenMarks(child, mark);
    }
}

void CFolderTreeCtrl::UpdateParentMarks(HTREEITEM item, UINT mark) {
    for (HTREEITEM parent = GetParentItem(item); parent; parent = GetParentItem(parent)) {
        bool allAgree = true;
        for (HTREEITEM sibling = GetChildItem(parent); sibling; sibling = GetNextSiblingItem(sibling)) {
            UINT siblingMark = MarkOf(sibling);
            if (siblingMark != kNoMark && siblingMark != mark) allAgree = false;
        }
        if (!allAgree) {
            for (HTREEITEM up = parent; up; up = GetParentItem(up)) {
                if (MarkOf(up) != kNoMark) SetItemState(up, INDEXTOSTATEIMAGEMASK(kPartlyMarked), TVIS_STATEIMAGEMASK);
            }
            return;
        }
        if (MarkOf(parent) != kNoMark) SetItemState(parent, INDEXTOSTATEIMAGEMASK(mark), TVIS_STATEIMAGEMASK);
    }
}

void CFolderTreeCtrl::CollectMarkedPaths() {
    m_arrMarkedPaths.RemoveAll();
    for (HTREEITEM top = GetRootItem(); top; top = GetNextSiblingItem(top)) {
        if (MarkOf(top) == kPartlyMarked) CollectMarkedBelow(top, GetItemText(top));
        else if (MarkOf(top) == kMarked) m_arrMarkedPaths.Add(GetItemText(top) + L"\\");
    }
}

void CFolderTreeCtrl::CollectMarkedBelow(HTREEITEM item, const CString& pathSoFar) {
    for (HTREEITEM child = GetChildItem(item); child; child = GetNextSiblingItem(child)) {
        CString path = pathSoFar + L"\\" + GetItemText(child);
        if (MarkOf(child) == kPartlyMarked) CollectMarkedBelow(child, path);
        else if (MarkOf(child) == kMarked) m_arrMarkedPaths.Add(path);
    }
}

void CFolderTreeCtrl::OnItemExpanded(NMHDR* header, LRESULT* result) {
    auto* view = reinterpret_cast<NMTREEVIEW*>(header);
    HTREEITEM item = view->itemNew.hItem;
    if (GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED) {
        ExpandItem(item, TVE_EXPAND);
    } else {
        for (HTREEITEM child = GetChildItem(item); child; child = GetChildItem(item)) DeleteItem(child);
        InsertItem(L"", item);
    }
    *result = 0;
}

void CFolderTreeCtrl::OnClick(NMHDR*, LRESULT* result) { *result = (m_nLastHitFlags & TVHT_ONITEMSTATEICON) ? 1 : 0; }

void CFolderTreeCtrl::OnLButtonDown(UINT flags, CPoint point) {
    HTREEITEM item = HitTest(point, &m_nLastHitFlags);
    if (item && (m_nLastHitFlags & TVHT_ONITEMSTATEICON))
        SetMarkState(item, MarkOf(item) == kMarked ? kUnmarked : kMarked, TVIS_STATEIMAGEMASK, TRUE);
    CTreeCtrl::OnLButtonDown(flags, point);
}

void CFolderTreeCtrl::OnKeyDown(UINT, UINT, UINT) {}
