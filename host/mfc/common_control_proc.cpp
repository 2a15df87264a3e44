// Messages the modules send by number to list views, tree views, up-downs, tabs,
// progress bars and sliders (tooltips: tooltip_proc.cpp). The rest of these controls' behaviour sits in
// their classes (CListCtrl, CTreeCtrl...), which work on the window record directly.
#include <algorithm>
#include <vector>

#include "mfc/control_procs.h"
#include "mfc/tree_nodes.h"
#include "mfc/window_system.h"
#include "mfc/win_styles.h"

static LRESULT rangeProc(WindowRecord& w, UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    handled = true;
    auto clampPos = [&](int p) { return std::clamp(p, std::min(w.lower, w.upper), std::max(w.lower, w.upper)); };
    if (w.kind == WindowKind::UpDown) {
        switch (message) {
        case UDM_SETRANGE:
            w.upper = static_cast<SHORT>(LOWORD(lParam));
            w.lower = static_cast<SHORT>(HIWORD(lParam));
            return 0;
        case UDM_GETRANGE:
            return MAKELONG(w.upper, w.lower);
        case UDM_SETRANGE32:
            w.lower = static_cast<int>(wParam);
            w.upper = static_cast<int>(lParam);
            return 0;
        case UDM_GETRANGE32:
            if (wParam) *reinterpret_cast<int*>(wParam) = w.lower;
            if (lParam) *reinterpret_cast<int*>(lParam) = w.upper;
            return 0;
        case UDM_SETPOS:
        case UDM_SETPOS32: {
            int old = w.pos;
            w.pos = clampPos(message == UDM_SETPOS ? static_cast<SHORT>(LOWORD(lParam)) : static_cast<int>(lParam));
            if ((w.style & UDS_SETBUDDYINT) && w.buddy) {
                std::wstring text = std::to_wstring(w.pos);
                deliverWindowMessage(w.buddy, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
            }
            return old;
        }
        case UDM_GETPOS:
        case UDM_GETPOS32:
            return w.pos;
        case UDM_SETBUDDY: {
            HWND old = w.buddy;
            w.buddy = reinterpret_cast<HWND>(wParam);
            return reinterpret_cast<LRESULT>(old);
        }
        case UDM_GETBUDDY:
            return reinterpret_cast<LRESULT>(w.buddy);
        default:
            break;
        }
    } else if (w.kind == WindowKind::Progress) {
        switch (message) {
        case PBM_SETRANGE: {
            LRESULT old = MAKELONG(w.lower, w.upper);
            w.lower = LOWORD(lParam);
            w.upper = HIWORD(lParam);
            return old;
        }
        case PBM_SETRANGE32:
            w.lower = static_cast<int>(wParam);
            w.upper = static_cast<int>(lParam);
            return 0;
        case PBM_SETPOS: {
            int old = w.pos;
            w.pos = clampPos(static_cast<int>(wParam));
            return old;
        }
        case PBM_GETPOS:
            return w.pos;
        case PBM_SETSTEP: {
            int old = w.step;
            w.step = static_cast<int>(wParam);
            return old;
        }
        case PBM_STEPIT: {
            int old = w.pos;
            w.pos += w.step;
            if (w.pos > w.upper) w.pos = w.lower + (w.pos - w.upper);
            return old;
        }
        default:
            break;
        }
    } else if (w.kind == WindowKind::Slider) {
        switch (message) {
        case TBM_GETPOS:
            return w.pos;
        case TBM_SETPOS:
            w.pos = clampPos(static_cast<int>(lParam));
            return 0;
        case TBM_SETRANGE:
            w.lower = static_cast<SHORT>(LOWORD(lParam));
            w.upper = static_cast<SHORT>(HIWORD(lParam));
            w.pos = clampPos(w.pos);
            return 0;
        case TBM_SETRANGEMIN:
            w.lower = static_cast<int>(lParam);
            return 0;
        case TBM_SETRANGEMAX:
            w.upper = static_cast<int>(lParam);
            return 0;
        default:
            break;
        }
    }
    handled = false;
    return 0;
}

LRESULT commonControlProc(WindowRecord& w, UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    handled = true;
    if (message == WM_KEYDOWN && (w.kind == WindowKind::ListView || w.kind == WindowKind::TreeView || w.kind == WindowKind::Tab)) {
        // These controls tell their parent of each key.
        NMLVKEYDOWN key;
        key.wVKey = static_cast<WORD>(wParam);
        UINT code = w.kind == WindowKind::ListView ? LVN_KEYDOWN : (w.kind == WindowKind::TreeView ? TVN_KEYDOWN : TCN_KEYDOWN);
        notifyParent(w, key.hdr, code);
        return 0;
    }
    if (listViewScrollProc(w, message, wParam, lParam)) return 0;
    switch (w.kind) {
    case WindowKind::ListView:
        switch (message) {
        case LVM_GETITEMCOUNT:
            return static_cast<LRESULT>(w.rows.size());
        case LVM_DELETEALLITEMS:
            w.rows.clear();
            listViewScrollToFit(w);
            return TRUE;
        case LVM_SETEXTENDEDLISTVIEWSTYLE: {
            DWORD old = w.extendedStyle;
            DWORD mask = wParam ? static_cast<DWORD>(wParam) : 0xFFFFFFFFu;
            w.extendedStyle = (w.extendedStyle & ~mask) | (static_cast<DWORD>(lParam) & mask);
            return old;
        }
        case LVM_GETEXTENDEDLISTVIEWSTYLE:
            return w.extendedStyle;
        case LVM_ENSUREVISIBLE:
            listViewEnsureVisible(w, static_cast<int>(wParam));
            return TRUE;
        default:
            break;
        }
        break;
    case WindowKind::TreeView:
        switch (message) {
        case TVM_SORTCHILDREN:
            sortTreeChildren(w, reinterpret_cast<HTREEITEM>(lParam), wParam != 0);
            return TRUE;
        case TVM_ENSUREVISIBLE: {
            // Collapsed ancestors are opened, each with its expand notifications, as the
            // control does; the outermost first.
            TreeNode* node = findTreeNode(w, reinterpret_cast<HTREEITEM>(lParam));
            if (node == nullptr) return FALSE;
            std::vector<TreeNode*> closed;
            for (TreeNode* p = node->parent; p; p = p->parent) {
                if (!(p->state & TVIS_EXPANDED)) closed.insert(closed.begin(), p);
            }
            HWND self = w.handle;
            for (TreeNode* p : closed) {
                WindowRecord* again = findWindowRecord(self);
                if (again == nullptr || findTreeNode(*again, treeHandle(p)) == nullptr) break;
                expandTreeNode(*again, treeHandle(p), TVE_EXPAND, true);
            }
            return TRUE;
        }
        case TVM_EXPAND:
            return expandTreeNode(w, reinterpret_cast<HTREEITEM>(lParam), static_cast<UINT>(wParam), false);
        case TVM_SELECTITEM:
            // Selecting by message notifies the parent as a user's selection does.
            return selectTreeNode(w, reinterpret_cast<HTREEITEM>(lParam), true);
        default:
            break;
        }
        break;
    case WindowKind::Tab:
        switch (message) {
        case TCM_GETITEMCOUNT:
            return static_cast<LRESULT>(w.tabs.size());
        case TCM_GETCURSEL:
            return w.curSel;
        case TCM_SETCURSEL: {
            int old = w.curSel;
            int index = static_cast<int>(wParam);
            if (index < 0 || index >= static_cast<int>(w.tabs.size())) return -1;
            w.curSel = index;
            return old;
        }
        default:
            break;
        }
        break;
    case WindowKind::UpDown:
    case WindowKind::Progress:
    case WindowKind::Slider:
        return rangeProc(w, message, wParam, lParam, handled);
    case WindowKind::ToolTip:
        return toolTipProc(w, message, wParam, lParam, handled);
    default:
        break;
    }
    handled = false;
    return 0;
}
