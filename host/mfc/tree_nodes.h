// Tree-view items: handles, the special insertion handles and the operations the
// window procedure and CTreeCtrl share. A handle is the item's node.
#pragma once

#include "mfc/window_record.h"

struct _TREEITEM;
using HTREEITEM = _TREEITEM*;
#define TVI_ROOT (reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(-0x10000)))
#define TVI_FIRST (reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(-0x0FFFF)))
#define TVI_LAST (reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(-0x0FFFE)))
#define TVI_SORT (reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(-0x0FFFD)))
#define TVE_COLLAPSE 0x0001
#define TVE_EXPAND 0x0002
#define TVE_TOGGLE 0x0003
#define TVGN_ROOT 0x0000
#define TVGN_NEXT 0x0001
#define TVGN_PREVIOUS 0x0002
#define TVGN_PARENT 0x0003
#define TVGN_CHILD 0x0004
#define TVGN_CARET 0x0009
#define TVIS_SELECTED 0x0002
#define TVIS_EXPANDED 0x0020
#define TVIS_STATEIMAGEMASK 0xF000
#define LVIS_FOCUSED 0x0001
#define LVIS_SELECTED 0x0002
#define LVIS_STATEIMAGEMASK 0xF000
#define INDEXTOSTATEIMAGEMASK(i) ((i) << 12)
#define TVHT_NOWHERE 0x0001
#define TVHT_ONITEMICON 0x0002
#define TVHT_ONITEMLABEL 0x0004
#define TVHT_ONITEMINDENT 0x0008
#define TVHT_ONITEMBUTTON 0x0010
#define TVHT_ONITEMSTATEICON 0x0040
#define TVHT_ONITEM (TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON)

struct NMTREEVIEW {
    NMHDR hdr;
    UINT action = 0;
    struct Item {
        UINT mask = 0;
        HTREEITEM hItem = nullptr;
        UINT state = 0;
        UINT stateMask = 0;
        LPARAM lParam = 0;
    } itemOld, itemNew;
    POINT ptDrag;
};
using NM_TREEVIEW = NMTREEVIEW;
using LPNMTREEVIEW = NMTREEVIEW*;

inline TreeNode* treeNode(HTREEITEM item) { return reinterpret_cast<TreeNode*>(item); }
inline HTREEITEM treeHandle(TreeNode* node) { return reinterpret_cast<HTREEITEM>(node); }

// Where the parts of an item's row begin, in client x: the expand button ends at
// `stateLeft`; a state image (a check box with TVS_CHECKBOXES, or the item's state image
// from the state image list) is 16 pixels from there; the item's image from the normal
// image list follows, as wide as that list's images plus 2; then the text.
struct TreeRowLayout {
    int stateLeft = 0;
    int iconLeft = 0;
    int textLeft = 0;
};
HOST_API TreeRowLayout treeRowLayout(const WindowRecord& tree, const TreeNode& node, int depth);

// The node of a handle if it belongs to this tree.
HOST_API TreeNode* findTreeNode(const WindowRecord& tree, HTREEITEM item);
HOST_API void sortTreeChildren(WindowRecord& tree, HTREEITEM parent, bool recurse);
// With notify, TVN_ITEMEXPANDING (which may refuse) and TVN_ITEMEXPANDED go to the parent.
HOST_API BOOL expandTreeNode(WindowRecord& tree, HTREEITEM item, UINT code, bool notify);
// With notify, TVN_SELCHANGING (which may refuse) and TVN_SELCHANGED go to the parent.
HOST_API BOOL selectTreeNode(WindowRecord& tree, HTREEITEM item, bool notify);
// Depth-first: the first node with the text, or "a/b/c" as a path of texts.
HOST_API TreeNode* findTreeNodeByName(const WindowRecord& tree, const std::wstring& name);
