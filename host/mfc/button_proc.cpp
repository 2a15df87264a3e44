// Buttons: push buttons, check boxes (two- and three-state), radio buttons, group
// boxes, owner-drawn buttons. State messages and the click a user makes.
#include <algorithm>

#include "mfc/control_procs.h"
#include "mfc/window_system.h"
#include "mfc/win_styles.h"

// Keeps the check, pushed and image state of button windows and answers the BM_ messages about
// them. A click, through BM_CLICK or a direct call, goes to userClickButton, which first changes
// the check of the automatic types and then notifies the parent, so the parent's handler finds the
// new state. Automatic radio buttons also clear the others of their group, which radioGroupOf
// finds from the order of the parent's children.
static DWORD buttonType(const WindowRecord& w) { return w.style & BS_TYPEMASK; }

static bool isRadio(const WindowRecord& w) {
    return w.kind == WindowKind::Button && (buttonType(w) == BS_RADIOBUTTON || buttonType(w) == BS_AUTORADIOBUTTON);
}

std::vector<HWND> radioGroupOf(const WindowRecord& button) {
    std::vector<HWND> group;
    WindowRecord* parent = findWindowRecord(button.parent);
    if (parent == nullptr) return {button.handle};
    const auto& siblings = parent->children;
    auto self = std::find(siblings.begin(), siblings.end(), button.handle);
    if (self == siblings.end()) return {button.handle};
    // Walks back to the nearest child with WS_GROUP, or to the first child. Among A (group), B, C,
    // D (group), a start at C stops at A; the loop below then collects the radio buttons from A to
    // C and ends at D.
    auto first = self;
    while (first != siblings.begin()) {
        WindowRecord* r = findWindowRecord(*first);
        if (r && (r->style & WS_GROUP)) break;
        --first;
    }
    for (auto it = first; it != siblings.end(); ++it) {
        WindowRecord* r = findWindowRecord(*it);
        if (r == nullptr) continue;
        if (it != first && (r->style & WS_GROUP)) break;
        if (isRadio(*r)) group.push_back(*it);
    }
    return group;
}

bool buttonHoldsCheck(const WindowRecord& button) {
    if (button.kind != WindowKind::Button) return false;
    switch (buttonType(button)) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return true;
    case BS_OWNERDRAW:
        // A button that draws itself shows the check its dialog keeps on it.
        return button.checkSet;
    default:
        return false;
    }
}

void userClickButton(WindowRecord& button) {
    switch (buttonType(button)) {
    case BS_GROUPBOX:
        return;
    case BS_AUTOCHECKBOX:
        button.check = button.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
        break;
    case BS_AUTO3STATE:
        // Cycles 0, 1, 2 and back to 0: unchecked, checked, indeterminate.
        button.check = (button.check + 1) % 3;
        break;
    case BS_AUTORADIOBUTTON:
        for (HWND h : radioGroupOf(button)) {
            if (WindowRecord* r = findWindowRecord(h); r && r != &button && buttonType(*r) == BS_AUTORADIOBUTTON) r->check = 0;
        }
        button.check = BST_CHECKED;
        break;
    default:
        break;
    }
    notifyParentCommand(button, BN_CLICKED);
}

LRESULT buttonProc(WindowRecord& w, UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    handled = true;
    switch (message) {
    case BM_GETCHECK:
        return w.check;
    case BM_SETCHECK:
        w.check = static_cast<int>(wParam);
        // From here on buttonHoldsCheck is true for an owner-drawn button, even when the value set
        // is 0.
        w.checkSet = true;
        return 0;
    case BM_GETSTATE:
        return w.check | (w.pushed ? BST_PUSHED : 0) | (focusedWindow() == w.handle ? BST_FOCUS : 0);
    case BM_SETSTATE:
        w.pushed = wParam != 0;
        return 0;
    case BM_SETSTYLE:
        // Only the low word, which holds the button type, is replaced; WS_GROUP and the other
        // window styles sit in the high word and stay.
        w.style = (w.style & 0xFFFF0000u) | (static_cast<DWORD>(wParam) & 0xFFFFu);
        return 0;
    case BM_CLICK:
        userClickButton(w);
        return 0;
    case BM_SETIMAGE: {
        HANDLE old = w.image;
        w.image = reinterpret_cast<HANDLE>(lParam);
        return reinterpret_cast<LRESULT>(old);
    }
    case BM_GETIMAGE:
        return reinterpret_cast<LRESULT>(w.image);
    default:
        handled = false;
        return 0;
    }
}
