// CFolderTreeCtrl: a tree of the local drives (or of one root folder) and the folders
// below them, read from the file system only when a branch is opened and read again at
// every opening. The owner gives it an image list (folder 0/1, fixed disk 2/3, CD-ROM 4/5,
// removable disk 6/7 as normal/selected images), sets the selection path and calls
// InitTree. With a state image list of the owner its items carry three-state marks
// (1 unmarked, 2 partly marked, 3 marked; 0 no mark), which spread down to sub-folders
// and up to parent folders.
#pragma once

#include "mfc/collections.h"
#include "mfc/message_map.h"
#include "mfc/tree_ctrl.h"

class CFolderTreeCtrl : public CTreeCtrl {
public:
    enum Mark : UINT { kNoMark = 0, kUnmarked = 1, kPartlyMarked = 2, kMarked = 3 };

    CFolderTreeCtrl() = default;
    ~CFolderTreeCtrl() override = default;

    // Fills the tree with the root folder (null or empty: every shown drive) and selects
    // the selection path as deep as it exists. FALSE when the drive list cannot be read.
    BOOL InitTree(LPCTSTR root, BOOL showFiles);
    // The selected item's path; FALSE when nothing is selected.
    BOOL GetSelectedPath(CString& path);
    // The marked folders; FALSE when there are none.
    BOOL GetMarkedPaths(CStringArray& paths);
    // "C:\\Drawings" for the folder Drawings on drive C:, "C:" for the drive itself.
    CString GetItemPath(HTREEITEM item);
    HTREEITEM InsertFolderItem(HTREEITEM parent, CString path);
    // Whether the folder holds a visible sub-folder, or with files shown, a visible file.
    BOOL HasChildren(CString path);
    BOOL FillDrives();
    void FillFolder(HTREEITEM item, CString path);
    void ExpandItem(HTREEITEM item, UINT action);
    // Sets the item's mark (0-3) and, for a mark, its sub-folders' (with recurse) and its
    // parents'.
    BOOL SetMarkState(HTREEITEM item, UINT mark, UINT mask, BOOL recurse);
    // The last part of a path (one trailing backslash ignored), in one shared buffer that
    // the next call overwrites.
    static LPCTSTR GetLastPathPart(LPCTSTR path);
    // Appends the parts of the text that end at a separator (the non-empty ones) and, when
    // there was a separator, the rest after the last one.
    static void SplitPathParts(const CString& text, TCHAR separator, CStringArray& parts);

    CString m_strSelectionPath;  // the folder to select; set by the owner before InitTree
    BOOL m_bShowFiles = FALSE;
    BOOL m_bExpansionEnabled = TRUE;
    CString m_strError;
    CString m_strRootPath;
    UINT m_nLastHitFlags = 0;
    int m_nDriveType = 0;
    CStringArray m_arrMarkedPaths;
    CStringArray m_arrSelectionParts;
    HTREEITEM m_hItemToSelect = nullptr;

protected:
    afx_msg void OnItemExpanded(NMHDR* header, LRESULT* result);
    afx_msg void OnClick(NMHDR* header, LRESULT* result);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    DECLARE_MESSAGE_MAP()

private:
    UINT MarkOf(HTREEITEM item) const { return GetItemState(item, TVIS_STATEIMAGEMASK) >> 12; }
    void SetChildrenMarks(HTREEITEM item, UINT mark);
    void UpdateParentMarks(HTREEITEM item, UINT mark);
    void CollectMarkedPaths();
    void CollectMarkedBelow(HTREEITEM item, const CString& pathSoFar);
};
