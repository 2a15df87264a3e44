// Tree-view item operations shared by the window procedure and CTreeCtrl.
#include "mfc/tree_nodes.h"

#include <algorithm>
#include <functional>

#include "mfc/image_list.h"
#include "mfc/win_styles.h"
#include "mfc/window_system.h"
#include "win/case_fold.h"

// Finds, sorts, expands, selects and lays out tree nodes for a given window record. Handles are
// resolved by walking the tree from its roots, and a failed lookup gives null or FALSE. Expanding
// and selecting follow one sequence when notifying: ask the parent window, stop if it refuses,
// change the state bits, then report the change. The selected node is held both as the record's
// pointer and as a bit in the node, and selectTreeNode updates the two together.
static std::vector<std::unique_ptr<TreeNode>>* childListOf(WindowRecord& tree, TreeNode* node) {
    return node ? &node->children : &tree.roots;
}

TreeRowLayout treeRowLayout(const WindowRecord& tree, const TreeNode& node, int depth) {
    TreeRowLayout layout;
    // With indent 19, depth 1 and TVS_LINESATROOT this is 3 + 2 * 19 = 41. A check box then puts
    // the icon at 57, and 16-pixel images put the text at 57 + 16 + 2 = 75.
    layout.stateLeft = 3 + (depth + ((tree.style & TVS_LINESATROOT) ? 1 : 0)) * tree.treeIndent;
    // Check boxes reserve the space in all rows, while a state image list does so only for items
    // that have a state image index.
    const bool stateImage = (tree.style & TVS_CHECKBOXES) || (tree.stateImages && (node.state & TVIS_STATEIMAGEMASK));
    layout.iconLeft = layout.stateLeft + (stateImage ? 16 : 0);
    int cx = 0, cy = 0;
    if (tree.normalImages) tree.normalImages->GetIconSize(&cx, &cy);
    layout.textLeft = layout.iconLeft + (tree.normalImages ? cx + 2 : 0);
    return layout;
}

TreeNode* findTreeNode(const WindowRecord& tree, HTREEITEM item) {
    TreeNode* found = nullptr;
    std::function<void(const std::vector<std::unique_ptr<TreeNode>>&)> walk = [&](const auto& nodes) {
        for (const auto& n : nodes) {
            if (found) return;
            // Only addresses are compared and the handle is never dereferenced, so an unknown
            // handle or a special value such as TVI_ROOT just finds nothing.
            if (treeHandle(n.get()) == item) found = n.get();
            else walk(n->children);
        }
    };
    walk(tree.roots);
    return found;
}

void sortTreeChildren(WindowRecord& tree, HTREEITEM parent, bool recurse) {
    TreeNode* node = (parent == nullptr || parent == TVI_ROOT) ? nullptr : findTreeNode(tree, parent);
    auto* list = childListOf(tree, node);
    // Ignores case; being stable, it keeps items with equal texts in their present order. Only the
    // owning pointers move, so handles stay valid.
    std::stable_sort(list->begin(), list->end(), [](const auto& a, const auto& b) { return winCompareNoCase(a->text, b->text) < 0; });
    if (recurse) {
        for (auto& child : *list) sortTreeChildren(tree, treeHandle(child.get()), true);
    }
}

static void fillItem(NMTREEVIEW::Item& item, TreeNode* node) {
    item.hItem = treeHandle(node);
    if (node) {
        item.state = node->state;
        item.lParam = node->data;
    }
}

BOOL expandTreeNode(WindowRecord& tree, HTREEITEM item, UINT code, bool notify) {
    TreeNode* node = findTreeNode(tree, item);
    if (node == nullptr) return FALSE;
    // Toggle is resolved to a definite action first, so that the notifications carry TVE_EXPAND or
    // TVE_COLLAPSE. Codes other than expand and toggle collapse.
    bool expand = code == TVE_EXPAND || (code == TVE_TOGGLE && !(node->state & TVIS_EXPANDED));
    UINT action = expand ? TVE_EXPAND : TVE_COLLAPSE;
    if (notify) {
        NMTREEVIEW nm;
        nm.action = action;
        fillItem(nm.itemNew, node);
        // A nonzero answer refuses, and it is asked before the state changes so that nothing has
        // to be undone.
        if (notifyParent(tree, nm.hdr, TVN_ITEMEXPANDING)) return FALSE;
    }
    if (expand) node->state |= TVIS_EXPANDED;
    else node->state &= ~static_cast<UINT>(TVIS_EXPANDED);
    if (notify) {
        NMTREEVIEW nm;
        nm.action = action;
        // Filled again so that the second notification carries the state after the change.
        fillItem(nm.itemNew, node);
        notifyParent(tree, nm.hdr, TVN_ITEMEXPANDED);
    }
    return TRUE;
}

BOOL selectTreeNode(WindowRecord& tree, HTREEITEM item, bool notify) {
    TreeNode* node = item ? findTreeNode(tree, item) : nullptr;
    // A null item is a valid request to clear the selection; a handle that is not found is an
    // error and leaves the selection alone.
    if (item && node == nullptr) return FALSE;
    TreeNode* old = tree.selectedNode;
    if (notify) {
        NMTREEVIEW nm;
        fillItem(nm.itemOld, old);
        fillItem(nm.itemNew, node);
        if (notifyParent(tree, nm.hdr, TVN_SELCHANGING)) return FALSE;
    }
    // Cleared before the new bit is set, so selecting the already selected item leaves it
    // selected.
    if (old) old->state &= ~static_cast<UINT>(TVIS_SELECTED);
    tree.selectedNode = node;
    if (node) {
        node->state |= TVIS_SELECTED;
        for (TreeNode* p = node->parent; p; p = p->parent) p->state |= TVIS_EXPANDED;  // made visible
    }
    if (notify) {
        NMTREEVIEW nm;
        fillItem(nm.itemOld, old);
        fillItem(nm.itemNew, node);
        notifyParent(tree, nm.hdr, TVN_SELCHANGED);
    }
    return TRUE;
}

TreeNode* findTreeNodeByName(const WindowRecord& tree, const std::wstring& name) {
    // A slash switches to path matching from the roots: "a/b" finds b only directly under a root
    // a.
    if (name.find(L'/') != std::wstring::npos) {
        const std::vector<std::unique_ptr<TreeNode>>* level = &tree.roots;
        TreeNode* node = nullptr;
        size_t start = 0;
        while (start <= name.size()) {
            size_t slash = name.find(L'/', start);
            std::wstring part = name.substr(start, slash == std::wstring::npos ? std::wstring::npos : slash - start);
            // Matching is exact, case included, and follows the first match at each level without
            // going back to try a later sibling of the same text.
            auto it = std::find_if(level->begin(), level->end(), [&](const auto& n) { return n->text == part; });
            if (it == level->end()) return nullptr;
            node = it->get();
            level = &node->children;
            if (slash == std::wstring::npos) break;
            start = slash + 1;
        }
        return node;
    }
    TreeNode* found = nullptr;
    std::function<void(const std::vector<std::unique_ptr<TreeNode>>&)> walk = [&](const auto& nodes) {
        for (const auto& n : nodes) {
            if (found) return;
            if (n->text == name) found = n.get();
            else walk(n->children);
        }
    };
    walk(tree.roots);
    return found;
}
