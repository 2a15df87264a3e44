// The common part of the control procedures: text, fonts, focus notifications, dialog
// defaults (default button, WM_CLOSE as Cancel), painting of the default look.
#include "mfc/control_procs.h"

#include <algorithm>

#include "mfc/control_painter.h"
#include "mfc/window_classes.h"
#include "mfc/window_system.h"
#include "mfc/win_styles.h"

// Handles the messages of every control kind. controlWindowProc first offers generic windows to a
// registered class procedure; everything else goes to controlWindowProcFor, which asks the
// procedure for the window's kind and falls back to the common answers for text, font, icon, focus
// and painting. The handled flag links the two stages: a kind's procedure that leaves it false
// passes the message on. State lives in the WindowRecord, which the painter reads on WM_PAINT.
int copyTextToBuffer(const std::wstring& text, wchar_t* buffer, int size) {
    if (buffer == nullptr || size <= 0) return 0;
    // Leaves room for the terminating zero, which the returned count does not include: "hello"
    // into a buffer of 4 gives "hel" and returns 3.
    int n = std::min<int>(static_cast<int>(text.size()), size - 1);
    std::copy(text.begin(), text.begin() + n, buffer);
    buffer[n] = 0;
    return n;
}

void initialiseControlState(WindowRecord& w) {
    switch (w.kind) {
    case WindowKind::UpDown:
        w.lower = 100;  // the control's own default range runs from 100 down to 0
        w.upper = 0;
        w.pos = 0;
        break;
    case WindowKind::Progress:
    case WindowKind::Slider:
        w.lower = 0;
        w.upper = 100;
        w.pos = 0;
        break;
    case WindowKind::ListBox:
    case WindowKind::ComboBox:
        w.itemHeight = 16;
        break;
    default:
        break;
    }
}

// Focus notifications the controls send their parents.
static void notifyFocus(WindowRecord& w, bool gained) {
    // Edits and combo boxes report focus unconditionally, list boxes and buttons only if their
    // style asks for it, and the common controls through a notification header instead of a
    // command.
    switch (w.kind) {
    case WindowKind::Edit:
        notifyParentCommand(w, gained ? EN_SETFOCUS : EN_KILLFOCUS);
        break;
    case WindowKind::ComboBox:
        notifyParentCommand(w, gained ? CBN_SETFOCUS : CBN_KILLFOCUS);
        break;
    case WindowKind::ListBox:
        if (w.style & LBS_NOTIFY) notifyParentCommand(w, gained ? LBN_SETFOCUS : LBN_KILLFOCUS);
        break;
    case WindowKind::Button:
        if (w.style & BS_NOTIFY) notifyParentCommand(w, gained ? BN_SETFOCUS : BN_KILLFOCUS);
        break;
    case WindowKind::ListView:
    case WindowKind::TreeView:
    case WindowKind::Tab: {
        NMHDR header;
        notifyParent(w, header, gained ? NM_SETFOCUS : NM_KILLFOCUS);
        break;
    }
    default:
        break;
    }
}

// Moves the default mark to the button with this id. Only plain and default push buttons change
// type, so a check box or owner-drawn button with the id keeps its own. The id is recorded even if
// no button has it.
static void setDefaultButton(WindowRecord& dialog, UINT id) {
    dialog.defaultId = id;
    for (HWND child : dialog.children) {
        WindowRecord* c = findWindowRecord(child);
        if (c == nullptr || c->kind != WindowKind::Button) continue;
        DWORD type = c->style & BS_TYPEMASK;
        // Only the type bits are replaced; the rest of the style survives.
        if (type == BS_DEFPUSHBUTTON && c->id != id) c->style = (c->style & ~BS_TYPEMASK) | BS_PUSHBUTTON;
        if (type == BS_PUSHBUTTON && c->id == id) c->style = (c->style & ~BS_TYPEMASK) | BS_DEFPUSHBUTTON;
    }
}

// Starts by claiming the message, and just the default branch gives it back, so a new case counts
// as handled without further ado.
static LRESULT dialogProc(WindowRecord& w, UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    handled = true;
    switch (message) {
    case DM_GETDEFID:
        // The low word carries the id and the high word the flag saying that there is one.
        return MAKELONG(w.defaultId, DC_HASDEFID);
    case DM_SETDEFID:
        setDefaultButton(w, static_cast<UINT>(wParam));
        return TRUE;
    case WM_CLOSE:
        // A dialog's close box is its Cancel.
        deliverWindowMessage(w.handle, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        // Nothing is destroyed here; closing is up to whoever handles the Cancel command.
        return 0;
    case WM_NEXTDLGCTL: {
        HWND target = nullptr;
        // A nonzero low word means that wParam is the window to focus; otherwise wParam is a
        // direction, nonzero for backwards.
        if (LOWORD(lParam)) {
            target = reinterpret_cast<HWND>(wParam);
        } else {
            std::vector<HWND> stops;
            for (HWND c : w.children) {
                WindowRecord* r = findWindowRecord(c);
                // Only visible, enabled tab stops take part, in the order of the children.
                if (r && (r->style & WS_TABSTOP) && (r->style & WS_VISIBLE) && !(r->style & WS_DISABLED)) stops.push_back(c);
            }
            if (!stops.empty()) {
                auto it = std::find(stops.begin(), stops.end(), focusedWindow());
                int index = it == stops.end() ? -1 : static_cast<int>(it - stops.begin());
                int n = static_cast<int>(stops.size());
                // Wraps at both ends: with three stops, forward from 2 gives 0 and back from 0
                // gives 2. If the focus is on none of them the index is -1, so forward starts at
                // the first and back at the last.
                index = wParam ? (index <= 0 ? n - 1 : index - 1) : (index + 1) % n;
                target = stops[index];
            }
        }
        if (target) moveFocus(target);
        return 0;
    }
    default:
        handled = false;
        return 0;
    }
}

LRESULT controlWindowProc(WindowRecord& w, UINT message, WPARAM wParam, LPARAM lParam) {
    if (w.kind == WindowKind::Generic) {
        if (WNDPROC procedure = registeredClassProcedure(w.className)) return procedure(w.handle, message, wParam, lParam);
    }
    return controlWindowProcFor(w, message, wParam, lParam);
}

// Never looks for a registered class procedure, unlike controlWindowProc.
LRESULT controlWindowProcFor(WindowRecord& w, UINT message, WPARAM wParam, LPARAM lParam) {
    bool handled = false;
    LRESULT result = 0;
    switch (w.kind) {
    case WindowKind::Dialog:
        result = dialogProc(w, message, wParam, lParam, handled);
        break;
    case WindowKind::Button:
        result = buttonProc(w, message, wParam, lParam, handled);
        break;
    case WindowKind::Edit:
        result = editProc(w, message, wParam, lParam, handled);
        break;
    case WindowKind::ComboBox:
    case WindowKind::ListBox:
        result = listProc(w, message, wParam, lParam, handled);
        // A combo box is a list with a text field, so what the list part leaves unhandled is
        // offered to the edit part.
        if (!handled && w.kind == WindowKind::ComboBox) result = editProc(w, message, wParam, lParam, handled);
        break;
    default:
        result = commonControlProc(w, message, wParam, lParam, handled);
        break;
    }
    if (handled) return result;

    switch (message) {
    case WM_SETTEXT:
        // A null pointer clears the text.
        w.text = lParam ? reinterpret_cast<const wchar_t*>(lParam) : L"";
        return TRUE;
    case WM_GETTEXT:
        return copyTextToBuffer(w.text, reinterpret_cast<wchar_t*>(lParam), static_cast<int>(wParam));
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(w.text.size());
    case WM_SETFONT:
        w.font = reinterpret_cast<HFONT>(wParam);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(w.font);
    case WM_SETICON: {
        // The old icon is read before it is replaced, because the sender gets it back as the
        // result.
        HICON old = wParam == ICON_SMALL ? w.smallIcon : w.bigIcon;
        (wParam == ICON_SMALL ? w.smallIcon : w.bigIcon) = reinterpret_cast<HICON>(lParam);
        return reinterpret_cast<LRESULT>(old);
    }
    case WM_SETFOCUS:
        notifyFocus(w, true);
        return 0;
    case WM_KILLFOCUS:
        notifyFocus(w, false);
        return 0;
    case WM_PAINT:
        ++w.paintCount;
        paintControlDefault(w);
        return 0;
    case WM_ERASEBKGND:
        // Reports the background as erased without drawing, since backgrounds are filled during
        // WM_PAINT.
        return TRUE;
    case WM_CLOSE:
        // Dialogs do not get this far, as dialogProc has already turned WM_CLOSE into Cancel.
        destroyWindowTree(w.handle);
        return 0;
    default:
        return 0;
    }
}
