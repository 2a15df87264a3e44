// CTreeCtrl: the tree view (items with text, data, images, check boxes, expansion and
// the selection). Selecting by code sends TVN_SELCHANGING/TVN_SELCHANGED, expanding
// TVN_ITEMEXPANDING/TVN_ITEMEXPANDED, as the control does.
//
// Geometry (client coordinates): visible items in rows of 18 pixels from the top; an
// item's text starts at 3 + indent * (depth, plus one with TVS_LINESATROOT), after a
// 16-pixel check box with TVS_CHECKBOXES.
#pragma once

#include "mfc/controls.h"
#include "mfc/tree_nodes.h"

#include "mfc/image_list.h"

// Declares the item structures and the CTreeCtrl class through which callers build, query and
// change a tree view. A TVITEMW carries data both ways, with the TVIF bits in its mask choosing
// which fields count. CTreeCtrl adds no data members, so its state lives with the window and is
// reached through the window handle. Items are named by handles, which come from InsertItem or the
// navigation calls and stop being valid once the item is deleted.
#define TVIF_TEXT 0x0001
#define TVIF_IMAGE 0x0002
#define TVIF_PARAM 0x0004
#define TVIF_STATE 0x0008
#define TVIF_HANDLE 0x0010
#define TVIF_SELECTEDIMAGE 0x0020
#define TVIF_CHILDREN 0x0040

// Fields whose bit is missing from mask are ignored on writing and left untouched on reading.
struct TVITEMW {
    UINT mask = 0;
    // Names the item for GetItem and SetItem, which use it whether or not TVIF_HANDLE is set.
    HTREEITEM hItem = nullptr;
    UINT state = 0;
    // Limits which bits of state are read or written; left at 0, TVIF_STATE changes nothing.
    UINT stateMask = 0;
    LPWSTR pszText = nullptr;
    // Size of the pszText buffer in characters, terminator included; only GetItem uses it.
    int cchTextMax = 0;
    int iImage = 0;
    int iSelectedImage = 0;
    int cChildren = 0;
    LPARAM lParam = 0;
};
using TVITEM = TVITEMW;
struct TVINSERTSTRUCTW {
    HTREEITEM hParent = nullptr;
    // A sibling's handle, or TVI_FIRST, TVI_LAST or TVI_SORT; null appends.
    HTREEITEM hInsertAfter = nullptr;
    TVITEMW item;
};
using TVINSERTSTRUCT = TVINSERTSTRUCTW;

class HOST_API CTreeCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) { return CWnd::Create(L"SysTreeView32", L"", style, rect, parent, id); }
    HTREEITEM InsertItem(LPCTSTR text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    HTREEITEM InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    // The two overloads above fill a structure and end up here. Returns null when the window or
    // the parent item is not found.
    HTREEITEM InsertItem(const TVINSERTSTRUCTW* insert);
    BOOL DeleteItem(HTREEITEM item);
    BOOL DeleteAllItems();
    UINT GetCount() const;
    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM item) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetPrevSiblingItem(HTREEITEM item) const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    HTREEITEM GetNextItem(HTREEITEM item, UINT code) const;
    HTREEITEM GetSelectedItem() const;
    HTREEITEM GetNextVisibleItem(HTREEITEM item) const;
    BOOL SelectItem(HTREEITEM item);
    BOOL ItemHasChildren(HTREEITEM item) const;
    BOOL Expand(HTREEITEM item, UINT code);
    CString GetItemText(HTREEITEM item) const;
    BOOL SetItemText(HTREEITEM item, LPCTSTR text);
    DWORD_PTR GetItemData(HTREEITEM item) const;
    BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
    BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
    BOOL SetItemImage(HTREEITEM item, int image, int selectedImage);
    UINT GetItemState(HTREEITEM item, UINT mask) const;
    BOOL SetItemState(HTREEITEM item, UINT state, UINT mask);
    BOOL GetCheck(HTREEITEM item) const;
    BOOL SetCheck(HTREEITEM item, BOOL check = TRUE);
    BOOL GetItem(TVITEMW* item) const;
    BOOL SetItem(TVITEMW* item);
    // Goes through the window procedure as a message, unlike most methods here, which work on the
    // record directly.
    BOOL SortChildren(HTREEITEM item) { return static_cast<BOOL>(SendMessage(TVM_SORTCHILDREN, 0, reinterpret_cast<LPARAM>(item))); }
    BOOL EnsureVisible(HTREEITEM) { return TRUE; }
    // Picks the row from y alone, so a point left of the text still returns that row's item; flags
    // tell which part was hit.
    HTREEITEM HitTest(CPoint point, UINT* flags = nullptr) const;
    BOOL GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const;
    CImageList* SetImageList(CImageList* list, int kind);
    CImageList* GetImageList(int kind) const;
    UINT GetIndent() const;
    void SetIndent(UINT indent);
    COLORREF SetBkColor(COLORREF) { return 0; }
    COLORREF SetTextColor(COLORREF) { return 0; }
};
