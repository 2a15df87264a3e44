// The tree view's items over its window record.
#include "mfc/tree_ctrl.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "mfc/window_system.h"

namespace {
// Implements CTreeCtrl as a thin layer over the window record found from the window handle: a call
// looks up the record, then the node behind an item handle, and reads or changes it there. The
// record owns the root nodes and each node owns its children, while parent links and the selected
// node are plain pointers that have to be kept in step when items go away. Selection, expansion
// and row layout are handed to the shared tree operations, so those behave alike for other
// callers. Rows on screen are not stored; geometry calls rebuild the list of visible nodes each
// time.
constexpr int kRowHeight = 18;

// Null when the handle has no record, which the methods below turn into FALSE, zero or a null
// handle.
WindowRecord* rec(const CWnd* w) { return findWindowRecord(w->m_hWnd); }

// Searches the record's tree for the handle instead of casting it, so a handle that is not in this
// tree gives null, as does a null item. The cost is a walk over the tree on each call.
TreeNode* node(const CWnd* w, HTREEITEM item) {
    WindowRecord* r = rec(w);
    return r && item ? findTreeNode(*r, item) : nullptr;
}

// A node does not know its own list: it lies in its parent's children, or in the record's roots
// when it has no parent.
std::vector<std::unique_ptr<TreeNode>>& siblingsOf(WindowRecord& r, TreeNode* n) { return n->parent ? n->parent->children : r.roots; }

// The visible items in display order with their depth.
void visibleNodes(const std::vector<std::unique_ptr<TreeNode>>& nodes, int depth, std::vector<std::pair<TreeNode*, int>>& out) {
    for (const auto& n : nodes) {
        out.emplace_back(n.get(), depth);
        // Children of a collapsed node are skipped together with their whole subtree, even where a
        // deeper node has its expanded bit set.
        if (n->state & TVIS_EXPANDED) visibleNodes(n->children, depth + 1, out);
    }
}
}  // namespace

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, HTREEITEM parent, HTREEITEM after) {
    TVINSERTSTRUCTW insert;
    insert.hParent = parent;
    insert.hInsertAfter = after;
    insert.item.mask = TVIF_TEXT;
    // The cast is needed because pszText also serves as an output buffer in GetItem; insertion
    // only reads the text.
    insert.item.pszText = const_cast<LPWSTR>(text);
    return InsertItem(&insert);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent, HTREEITEM after) {
    TVINSERTSTRUCTW insert;
    insert.hParent = parent;
    insert.hInsertAfter = after;
    // The mask has to name the image fields as well, or the struct overload would leave the node's
    // images at their defaults.
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.item.pszText = const_cast<LPWSTR>(text);
    insert.item.iImage = image;
    insert.item.iSelectedImage = selectedImage;
    return InsertItem(&insert);
}

HTREEITEM CTreeCtrl::InsertItem(const TVINSERTSTRUCTW* insert) {
    WindowRecord* r = rec(this);
    if (r == nullptr || insert == nullptr) return nullptr;
    TreeNode* parent = nullptr;
    // Null and TVI_ROOT both mean top level. Any other handle must belong to this tree, otherwise
    // nothing is inserted.
    if (insert->hParent != nullptr && insert->hParent != TVI_ROOT) {
        parent = findTreeNode(*r, insert->hParent);
        if (parent == nullptr) return nullptr;
    }
    auto n = std::make_unique<TreeNode>();
    const TVITEMW& item = insert->item;
    n->parent = parent;
    if ((item.mask & TVIF_TEXT) && item.pszText) n->text = item.pszText;
    if (item.mask & TVIF_PARAM) n->data = item.lParam;
    if (item.mask & TVIF_IMAGE) n->image = item.iImage;
    if (item.mask & TVIF_SELECTEDIMAGE) n->selectedImage = item.iSelectedImage;
    // Only bits named in stateMask are taken over; the others start at zero.
    if (item.mask & TVIF_STATE) n->state = item.state & item.stateMask;
    if (item.mask & TVIF_CHILDREN) n->childrenFlag = item.cChildren;
    // With check boxes an item needs a state image: index 1 (0x1000) is the unchecked box, and
    // index 2 is what GetCheck reads as checked. A state image given by the caller is kept.
    if ((r->style & TVS_CHECKBOXES) && !(n->state & TVIS_STATEIMAGEMASK)) n->state |= INDEXTOSTATEIMAGEMASK(1);
    auto& list = parent ? parent->children : r->roots;
    // Appending is the default, so TVI_LAST, null and an insert-after handle that is not among
    // these siblings all end up here.
    auto at = list.end();
    if (insert->hInsertAfter == TVI_FIRST) {
        at = list.begin();
    } else if (insert->hInsertAfter == TVI_SORT) {
        // Goes before the first sibling with a greater text: "B" into "A", "C" lands between them,
        // and an equal text goes after the existing one. This relies on the siblings already being
        // in order.
        at = std::find_if(list.begin(), list.end(), [&](const auto& s) { return s->text > n->text; });
    } else if (insert->hInsertAfter != TVI_LAST && insert->hInsertAfter != nullptr) {
        auto after = std::find_if(list.begin(), list.end(), [&](const auto& s) { return treeHandle(s.get()) == insert->hInsertAfter; });
        if (after != list.end()) at = after + 1;
    }
    // The pointer is taken before the move, since n is empty afterwards. The node itself stays
    // where it is in memory, so its handle remains valid while the list grows.
    TreeNode* raw = n.get();
    list.insert(at, std::move(n));
    return treeHandle(raw);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item) {
    WindowRecord* r = rec(this);
    if (r == nullptr) return FALSE;
    // Null is treated like TVI_ROOT here and empties the whole tree, unlike most item calls, where
    // null simply fails.
    if (item == TVI_ROOT || item == nullptr) return DeleteAllItems();
    TreeNode* n = findTreeNode(*r, item);
    if (n == nullptr) return FALSE;
    // The selection may sit anywhere below the deleted item, so the whole subtree is searched.
    std::function<bool(const TreeNode*)> holdsSelection = [&](const TreeNode* t) {
        if (t == r->selectedNode) return true;
        for (const auto& c : t->children) {
            if (holdsSelection(c.get())) return true;
        }
        return false;
    };
    // Must happen before the erase: erasing destroys the node and its descendants, and
    // selectedNode would be left pointing at freed memory. No selection notification is sent.
    if (holdsSelection(n)) r->selectedNode = nullptr;
    auto& list = siblingsOf(*r, n);
    list.erase(std::find_if(list.begin(), list.end(), [&](const auto& s) { return s.get() == n; }));
    return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems() {
    WindowRecord* r = rec(this);
    if (r == nullptr) return FALSE;
    // The selection is a plain pointer into the nodes about to be destroyed, so it is cleared
    // along with them.
    r->selectedNode = nullptr;
    r->roots.clear();
    return TRUE;
}

UINT CTreeCtrl::GetCount() const {
    WindowRecord* r = rec(this);
    if (r == nullptr) return 0;
    // Counts collapsed and hidden items too: a root with two children, one of which has a child,
    // gives 4.
    std::function<UINT(const std::vector<std::unique_ptr<TreeNode>>&)> count = [&](const auto& nodes) {
        UINT n = 0;
        for (const auto& t : nodes) n += 1 + count(t->children);
        return n;
    };
    return count(r->roots);
}

HTREEITEM CTreeCtrl::GetRootItem() const {
    WindowRecord* r = rec(this);
    return r && !r->roots.empty() ? treeHandle(r->roots.front().get()) : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const {
    if (item == nullptr || item == TVI_ROOT) return GetRootItem();
    TreeNode* n = node(this, item);
    return n && !n->children.empty() ? treeHandle(n->children.front().get()) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const {
    TreeNode* n = node(this, item);
    if (n == nullptr) return nullptr;
    // The record can be used without a check because node() has already found the item through it.
    auto& list = siblingsOf(*rec(this), n);
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& s) { return s.get() == n; });
    return (it + 1) == list.end() ? nullptr : treeHandle((it + 1)->get());
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM item) const {
    TreeNode* n = node(this, item);
    if (n == nullptr) return nullptr;
    auto& list = siblingsOf(*rec(this), n);
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& s) { return s.get() == n; });
    return it == list.begin() ? nullptr : treeHandle((it - 1)->get());
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const {
    TreeNode* n = node(this, item);
    return n && n->parent ? treeHandle(n->parent) : nullptr;
}

// The root and caret codes ignore the item; the others start from it. Unlisted codes give null.
HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT code) const {
    switch (code) {
    case TVGN_ROOT: return GetRootItem();
    case TVGN_NEXT: return GetNextSiblingItem(item);
    case TVGN_PREVIOUS: return GetPrevSiblingItem(item);
    case TVGN_PARENT: return GetParentItem(item);
    case TVGN_CHILD: return GetChildItem(item);
    case TVGN_CARET: return GetSelectedItem();
    default: return nullptr;
    }
}

HTREEITEM CTreeCtrl::GetSelectedItem() const {
    WindowRecord* r = rec(this);
    return r && r->selectedNode ? treeHandle(r->selectedNode) : nullptr;
}

// Next in display order, which may be a child, a sibling or an ancestor's sibling. Null for the
// last row and for an item hidden under a collapsed parent.
HTREEITEM CTreeCtrl::GetNextVisibleItem(HTREEITEM item) const {
    WindowRecord* r = rec(this);
    if (r == nullptr) return nullptr;
    std::vector<std::pair<TreeNode*, int>> rows;
    visibleNodes(r->roots, 0, rows);
    // Written as i + 1 < size so that an empty list does not wrap round, as size() - 1 would.
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        if (treeHandle(rows[i].first) == item) return treeHandle(rows[i + 1].first);
    }
    return nullptr;
}

// A null item clears the selection. The parent window is notified and may refuse, in which case
// the result is FALSE.
BOOL CTreeCtrl::SelectItem(HTREEITEM item) {
    WindowRecord* r = rec(this);
    return r ? selectTreeNode(*r, item, true) : FALSE;
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const {
    TreeNode* n = node(this, item);
    // childrenFlag lets an item report children before any have been inserted, for example when
    // they are filled in on expansion.
    return n && (!n->children.empty() || n->childrenFlag);
}

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code) {
    WindowRecord* r = rec(this);
    return r ? expandTreeNode(*r, item, code, true) : FALSE;
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const {
    TreeNode* n = node(this, item);
    return n ? CString(n->text.c_str()) : CString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCTSTR text) {
    TreeNode* n = node(this, item);
    if (n == nullptr) return FALSE;
    // Null clears the text here, whereas SetItem leaves the text alone when pszText is null.
    n->text = text ? text : L"";
    return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
    TreeNode* n = node(this, item);
    return n ? static_cast<DWORD_PTR>(n->data) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
    TreeNode* n = node(this, item);
    if (n == nullptr) return FALSE;
    n->data = static_cast<LPARAM>(data);
    return TRUE;
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const {
    TreeNode* n = node(this, item);
    if (n == nullptr) return FALSE;
    image = n->image;
    selectedImage = n->selectedImage;
    return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage) {
    TreeNode* n = node(this, item);
    if (n == nullptr) return FALSE;
    n->image = image;
    n->selectedImage = selectedImage;
    return TRUE;
}

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const {
    TreeNode* n = node(this, item);
    return n ? (n->state & mask) : 0;
}

// Replaces the bits in mask and keeps the rest. It only edits the node: the record's selectedNode
// is not updated and no notification is sent, so use SelectItem and Expand for those changes.
BOOL CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT mask) {
    TreeNode* n = node(this, item);
    if (n == nullptr) return FALSE;
    n->state = (n->state & ~mask) | (state & mask);
    return TRUE;
}

// The state image index sits in bits 12 to 15, so 0x2000 >> 12 is 2, checked. An unknown item has
// state 0 and reads as unchecked.
BOOL CTreeCtrl::GetCheck(HTREEITEM item) const { return (GetItemState(item, TVIS_STATEIMAGEMASK) >> 12) == 2; }

BOOL CTreeCtrl::SetCheck(HTREEITEM item, BOOL check) {
    // Masking with the state image bits leaves selection and expansion alone: unchecking 0x2020
    // gives 0x1020.
    return SetItemState(item, INDEXTOSTATEIMAGEMASK(check ? 2 : 1), TVIS_STATEIMAGEMASK);
}

BOOL CTreeCtrl::GetItem(TVITEMW* item) const {
    TreeNode* n = item ? node(this, item->hItem) : nullptr;
    if (n == nullptr) return FALSE;
    if ((item->mask & TVIF_TEXT) && item->pszText && item->cchTextMax > 0) {
        // cchTextMax includes the terminator: with 4 and the text "hello", "hel" and a zero are
        // written.
        int count = std::min<int>(static_cast<int>(n->text.size()), item->cchTextMax - 1);
        std::copy(n->text.begin(), n->text.begin() + count, item->pszText);
        item->pszText[count] = 0;
    }
    if (item->mask & TVIF_PARAM) item->lParam = n->data;
    if (item->mask & TVIF_IMAGE) item->iImage = n->image;
    if (item->mask & TVIF_SELECTEDIMAGE) item->iSelectedImage = n->selectedImage;
    if (item->mask & TVIF_STATE) item->state = n->state & item->stateMask;
    // Real children take precedence; the stored flag only counts while the item has none.
    if (item->mask & TVIF_CHILDREN) item->cChildren = n->children.empty() ? n->childrenFlag : 1;
    return TRUE;
}

BOOL CTreeCtrl::SetItem(TVITEMW* item) {
    TreeNode* n = item ? node(this, item->hItem) : nullptr;
    if (n == nullptr) return FALSE;
    if ((item->mask & TVIF_TEXT) && item->pszText) n->text = item->pszText;
    if (item->mask & TVIF_PARAM) n->data = item->lParam;
    if (item->mask & TVIF_IMAGE) n->image = item->iImage;
    if (item->mask & TVIF_SELECTEDIMAGE) n->selectedImage = item->iSelectedImage;
    // The same merge as in SetItemState: bits outside stateMask survive.
    if (item->mask & TVIF_STATE) n->state = (n->state & ~item->stateMask) | (item->state & item->stateMask);
    if (item->mask & TVIF_CHILDREN) n->childrenFlag = item->cChildren;
    return TRUE;
}

// Fails for an item that is not currently visible, because only visible nodes have a row. The
// third row, index 2, covers y from 36 up to but not including 54.
BOOL CTreeCtrl::GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const {
    WindowRecord* r = rec(this);
    if (r == nullptr || rect == nullptr) return FALSE;
    std::vector<std::pair<TreeNode*, int>> rows;
    visibleNodes(r->roots, 0, rows);
    for (size_t i = 0; i < rows.size(); ++i) {
        if (treeHandle(rows[i].first) != item) continue;
        int top = static_cast<int>(i) * kRowHeight;
        int left = treeRowLayout(*r, *rows[i].first, rows[i].second).textLeft;
        // The text width is an estimate: 6 pixels a character plus 4, and 6 more for characters
        // from 0x2E80 up. Two Latin letters and one such wide character both come to 16.
        int width = 6 * static_cast<int>(rows[i].first->text.size()) + 4;
        for (wchar_t ch : rows[i].first->text) width += ch >= 0x2E80 ? 6 : 0;
        *rect = textOnly ? CRect(left, top, left + width, top + kRowHeight) : CRect(0, top, clientRectOf(*r).Width(), top + kRowHeight);
        return TRUE;
    }
    return FALSE;
}

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const {
    WindowRecord* r = rec(this);
    if (flags) *flags = TVHT_NOWHERE;
    // Negative y has to be turned away first: -5 / 18 is 0 in integer division and would hit the
    // first row.
    if (r == nullptr || point.y < 0) return nullptr;
    std::vector<std::pair<TreeNode*, int>> rows;
    visibleNodes(r->roots, 0, rows);
    size_t index = static_cast<size_t>(point.y / kRowHeight);
    if (index >= rows.size()) return nullptr;
    TreeRowLayout layout = treeRowLayout(*r, *rows[index].first, rows[index].second);
    if (flags) {
        // The button zone is the 14 pixels before stateLeft. With stateLeft at 22, x below 8 is
        // indent and 8 to 21 is the button. Where a part is absent its two edges coincide, so its
        // test cannot match.
        if (point.x < layout.stateLeft - 14) *flags = TVHT_ONITEMINDENT;
        else if (point.x < layout.stateLeft) *flags = TVHT_ONITEMBUTTON;
        else if (point.x < layout.iconLeft) *flags = TVHT_ONITEMSTATEICON;
        else if (point.x < layout.textLeft) *flags = TVHT_ONITEMICON;
        else *flags = TVHT_ONITEMLABEL;
    }
    return treeHandle(rows[index].first);
}

CImageList* CTreeCtrl::SetImageList(CImageList* list, int kind) {
    WindowRecord* r = rec(this);
    if (r == nullptr) return nullptr;
    // The conditional picks the field itself, not a copy, so exchange stores the new list there
    // and returns the previous one. Kinds other than TVSIL_STATE use the normal list.
    return std::exchange(kind == TVSIL_STATE ? r->stateImages : r->normalImages, list);
}

CImageList* CTreeCtrl::GetImageList(int kind) const {
    WindowRecord* r = rec(this);
    return r ? (kind == TVSIL_STATE ? r->stateImages : r->normalImages) : nullptr;
}

UINT CTreeCtrl::GetIndent() const {
    WindowRecord* r = rec(this);
    return r ? static_cast<UINT>(r->treeIndent) : 0;
}

void CTreeCtrl::SetIndent(UINT indent) {
    // The indent is the width of one depth level in treeRowLayout, so it moves text positions and
    // hit zones from the next call on.
    if (WindowRecord* r = rec(this)) r->treeIndent = static_cast<int>(indent);
}
