// List boxes and combo boxes: their item lists (sorted or not), the selection, item
// data, searches, and what picking an item does.
#include <algorithm>

#include "mfc/control_procs.h"
#include "mfc/cwnd.h"
#include "mfc/window_system.h"
#include "mfc/win_styles.h"
#include "win/case_fold.h"

static bool isCombo(const WindowRecord& w) { return w.kind == WindowKind::ComboBox; }
// The kind has to be tested before the bit, because the two sets of styles overlap: LBS_SORT is
// 0x2, the value a combo box uses for CBS_DROPDOWN.
static bool isSorted(const WindowRecord& w) { return isCombo(w) ? (w.style & CBS_SORT) : (w.style & LBS_SORT); }
static bool isMultiSelect(const WindowRecord& w) {
    return !isCombo(w) && (w.style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL));
}
// Both codes are -1, which is also what findItem returns when nothing matches.
static LRESULT errorCode(const WindowRecord& w) { return isCombo(w) ? CB_ERR : LB_ERR; }

static std::wstring argText(LPARAM lParam) { return lParam ? reinterpret_cast<const wchar_t*>(lParam) : L""; }

// Copies the selected item's text into the window text. With no selection a drop-down list shows
// nothing, while the combo styles with an edit field keep what was typed. The mask 0x3 is needed
// because CBS_SIMPLE, CBS_DROPDOWN and CBS_DROPDOWNLIST are the values 1, 2 and 3, not separate
// bits.
static void syncComboText(WindowRecord& w) {
    if (!isCombo(w)) return;
    if (w.curSel >= 0 && w.curSel < static_cast<int>(w.items.size())) w.text = w.items[w.curSel].text;
    else if ((w.style & 0x3) == CBS_DROPDOWNLIST) w.text.clear();
}

static int insertItem(WindowRecord& w, int index, const std::wstring& text) {
    int count = static_cast<int>(w.items.size());
    // An index outside the list means the end, so CB_INSERTSTRING with -1 appends.
    if (index < 0 || index > count) index = count;
    ListItem item;
    item.text = text;
    w.items.insert(w.items.begin() + index, item);
    // Keeps the selection on the same item: with item 2 selected, an insert at 1 makes it 3. A
    // curSel of -1 stays as it is, since index is at least 0 by now.
    if (w.curSel >= index) ++w.curSel;
    return index;
}

// Finds the first item that sorts after the text, so a text equal to existing items goes behind
// them: "A" added to "a", "c" lands at 1. The result is meaningful only while the items are
// already in order.
static int sortedPosition(const WindowRecord& w, const std::wstring& text) {
    int i = 0;
    for (; i < static_cast<int>(w.items.size()); ++i) {
        if (winCompareNoCase(text, w.items[i].text) < 0) break;
    }
    return i;
}

// Prefix (or exact) search after `start`, wrapping round, without regard to case.
static int findItem(const WindowRecord& w, int start, const std::wstring& text, bool exact) {
    int count = static_cast<int>(w.items.size());
    if (count == 0) return -1;
    // The item at start is tried last: from 2 in a list of five the order is 3, 4, 0, 1, 2. A
    // start of -1 begins at item 0, and when start is the last item the modulo below brings first
    // back to 0.
    int first = (start < 0 || start >= count) ? 0 : start + 1;
    for (int k = 0; k < count; ++k) {
        int i = (first + k) % count;
        const std::wstring& item = w.items[i].text;
        // An empty text is a prefix of whatever item comes first, so a prefix search for it
        // returns the item after start.
        if (exact ? winEqualNoCase(item, text)
                  : (item.size() >= text.size() && winEqualNoCase(std::wstring_view(item).substr(0, text.size()), text))) {
            return i;
        }
    }
    return -1;
}

// Resolves a name to an index, or -1. "#4" means the item at zero-based position 4, and a number
// out of range gives -1 without a search by text.
int findListItemByName(const WindowRecord& list, const std::wstring& name) {
    if (name.size() > 1 && name[0] == L'#') {
        try {
            // stoi throws when no number follows the # or the number is too big for an int; the
            // name is then looked up as ordinary text.
            int index = std::stoi(name.substr(1));
            return index >= 0 && index < static_cast<int>(list.items.size()) ? index : -1;
        } catch (...) {
        }
    }
    // An exact spelling wins over one that differs in case, so with "ABC" and "abc" in the list,
    // "abc" finds the second.
    for (int i = 0; i < static_cast<int>(list.items.size()); ++i) {
        if (list.items[i].text == name) return i;
    }
    return findItem(list, -1, name, true);
}

// Does what a user's pick does, notifications included, whereas CB_SETCURSEL and LB_SETCURSEL
// change the selection without telling the parent. The index is stored as given, so callers pass
// one that is in range.
void userPickListItem(WindowRecord& w, int index) {
    if (isCombo(w)) {
        notifyParentCommand(w, CBN_DROPDOWN);
        // The selection and the text are set before CBN_SELCHANGE goes out, so a handler that
        // reads them sees the new item.
        w.curSel = index;
        syncComboText(w);
        notifyParentCommand(w, CBN_SELCHANGE);
        notifyParentCommand(w, CBN_SELENDOK);
        notifyParentCommand(w, CBN_CLOSEUP);
        return;
    }
    if (isMultiSelect(w)) {
        // In a list of several selections a pick flips the item's own mark and leaves the others;
        // curSel then serves only as the caret.
        if (index >= 0 && index < static_cast<int>(w.items.size())) w.items[index].selected = !w.items[index].selected;
    }
    w.curSel = index;
    listEnsureVisible(w, index);
    if (w.style & LBS_NOTIFY) notifyParentCommand(w, LBN_SELCHANGE);
}

static LRESULT listMessageProc(WindowRecord& w, UINT message, WPARAM wParam, LPARAM lParam, bool& handled);

LRESULT listProc(WindowRecord& w, UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    LRESULT result = 0;
    // Scrolling gets the first chance at a list box's messages; what it takes never reaches the
    // item code.
    if (!isCombo(w) && listScrollProc(w, message, wParam, lParam, result)) {
        handled = true;
        return result;
    }
    result = listMessageProc(w, message, wParam, lParam, handled);
    if (isCombo(w) || !handled) return result;
    // What changes the items or their height refits the rows that show; a selection set
    // by the program scrolls into view, as on the platform.
    switch (message) {
    case LB_ADDSTRING:
    case LB_INSERTSTRING:
    case LB_DELETESTRING:
    case LB_RESETCONTENT:
    case LB_SETITEMHEIGHT:
    // The handler has stored the index as asked; the refit then clamps it. With 30 items and 10
    // rows showing, a request for 25 ends up as 20.
    case LB_SETTOPINDEX: listScrollToFit(w); break;
    case LB_SETCURSEL: listEnsureVisible(w, w.curSel); break;
    default: break;
    }
    return result;
}

static LRESULT listMessageProc(WindowRecord& w, UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    handled = true;
    const int count = static_cast<int>(w.items.size());
    // Going through LONG keeps -1 intact whether the caller widened it to 64 bits with or without
    // its sign.
    const int index = static_cast<int>(static_cast<LONG>(wParam));
    const bool inRange = index >= 0 && index < count;
    // Combo and list messages differ only in number; fold the list ones onto the combo ones.
    UINT m = message;
    // A list message not named here keeps its own number in m and is left to the list box switch
    // at the end, which tests message.
    if (!isCombo(w)) {
        switch (message) {
        case LB_ADDSTRING: m = CB_ADDSTRING; break;
        case LB_INSERTSTRING: m = CB_INSERTSTRING; break;
        case LB_DELETESTRING: m = CB_DELETESTRING; break;
        case LB_RESETCONTENT: m = CB_RESETCONTENT; break;
        case LB_SETCURSEL: m = CB_SETCURSEL; break;
        case LB_GETCURSEL: m = CB_GETCURSEL; break;
        case LB_GETTEXT: m = CB_GETLBTEXT; break;
        case LB_GETTEXTLEN: m = CB_GETLBTEXTLEN; break;
        case LB_GETCOUNT: m = CB_GETCOUNT; break;
        case LB_SELECTSTRING: m = CB_SELECTSTRING; break;
        case LB_FINDSTRING: m = CB_FINDSTRING; break;
        case LB_FINDSTRINGEXACT: m = CB_FINDSTRINGEXACT; break;
        case LB_GETITEMDATA: m = CB_GETITEMDATA; break;
        case LB_SETITEMDATA: m = CB_SETITEMDATA; break;
        case LB_SETITEMHEIGHT: m = CB_SETITEMHEIGHT; break;
        case LB_GETITEMHEIGHT: m = CB_GETITEMHEIGHT; break;
        case LB_GETTOPINDEX: m = CB_GETTOPINDEX; break;
        case LB_SETTOPINDEX: m = CB_SETTOPINDEX; break;
        default: break;
        }
    }
    if (message == LB_SETHORIZONTALEXTENT && !isCombo(w)) {
        w.horizontalExtent = static_cast<int>(wParam);
        return 0;
    }
    if (message == LB_GETHORIZONTALEXTENT && !isCombo(w)) return w.horizontalExtent;
    switch (m) {
    case CB_ADDSTRING:
        // The return value is where the item landed, which in a sorted list need not be the end.
        return insertItem(w, isSorted(w) ? sortedPosition(w, argText(lParam)) : count, argText(lParam));
    case CB_INSERTSTRING:
        // An index equal to count is accepted and appends. The sort style is not consulted here,
        // so an insert can put items out of order.
        if (index > count) return errorCode(w);
        return insertItem(w, index, argText(lParam));
    case CB_DELETESTRING:
        if (!inRange) return errorCode(w);
        w.items.erase(w.items.begin() + index);
        // Deleting the selected item leaves none selected; deleting an earlier one shifts the
        // selection, so 4 becomes 3 when item 1 goes.
        if (w.curSel == index) w.curSel = -1;
        else if (w.curSel > index) --w.curSel;
        // count was taken before the erase, so this is the number of items left.
        return count - 1;
    case CB_RESETCONTENT:
        w.items.clear();
        w.curSel = -1;
        w.topIndex = 0;
        if (isCombo(w)) w.text.clear();
        return 0;
    case CB_GETCOUNT:
        return count;
    case CB_GETCURSEL:
        if (isMultiSelect(w)) return w.curSel;  // the caret item
        return w.curSel;
    case CB_SETCURSEL:
        // Whatever index is out of range clears the selection, not just -1. Only the result
        // differs: a list box answers 0 to -1, and the other cases get the error code.
        if (!inRange) {
            w.curSel = -1;
            syncComboText(w);
            return index == -1 && !isCombo(w) ? 0 : errorCode(w);
        }
        w.curSel = index;
        syncComboText(w);
        return index;
    case CB_GETLBTEXT:
        if (!inRange) return errorCode(w);
        // The caller's buffer must hold the text and its terminator, one more than CB_GETLBTEXTLEN
        // reports. A null buffer just gets the length.
        if (lParam) {
            auto* out = reinterpret_cast<wchar_t*>(lParam);
            std::copy(w.items[index].text.begin(), w.items[index].text.end(), out);
            out[w.items[index].text.size()] = 0;
        }
        return static_cast<LRESULT>(w.items[index].text.size());
    case CB_GETLBTEXTLEN:
        return inRange ? static_cast<LRESULT>(w.items[index].text.size()) : errorCode(w);
    case CB_FINDSTRING:
        if (argText(lParam).empty() && count > 0) return findItem(w, index, L"", false);
        return findItem(w, index, argText(lParam), false);
    case CB_FINDSTRINGEXACT:
        return findItem(w, index, argText(lParam), true);
    case CB_SELECTSTRING: {
        int found = findItem(w, index, argText(lParam), false);
        // Without a match the current selection stays.
        if (found < 0) return errorCode(w);
        w.curSel = found;
        syncComboText(w);
        return found;
    }
    case CB_GETITEMDATA:
        return inRange ? static_cast<LRESULT>(w.items[index].data) : errorCode(w);
    case CB_SETITEMDATA:
        if (!inRange) return errorCode(w);
        w.items[index].data = static_cast<ULONG_PTR>(lParam);
        return TRUE;
    case CB_SETITEMHEIGHT:
        // One height serves all the rows; wParam is not looked at.
        w.itemHeight = static_cast<int>(lParam);
        return 0;
    case CB_GETITEMHEIGHT:
        return w.itemHeight;
    case CB_GETTOPINDEX:
        return w.topIndex;
    case CB_SETTOPINDEX:
        if (!inRange) return errorCode(w);
        w.topIndex = index;
        return 0;
    default:
        break;
    }
    if (isCombo(w)) {
        switch (message) {
        case CB_SETDROPPEDWIDTH:
            // index is simply wParam as an int, here a width and not an item.
            w.droppedWidth = index;
            return index;
        case CB_GETDROPPEDWIDTH:
            return w.droppedWidth > 0 ? w.droppedWidth : w.rect.Width();
        case CB_SHOWDROPDOWN:
            w.droppedDown = wParam != 0;
            return TRUE;
        case CB_GETDROPPEDSTATE:
            return w.droppedDown;
        case CB_GETDROPPEDCONTROLRECT:
            if (lParam) {
                RECT screen;
                GetWindowRect(w.handle, &screen);
                // The rectangle starts at the top of the control and is never shorter than the
                // control itself: with a listHeight of 100 and a window 20 high it is 100 high,
                // and with a listHeight of 0 it is 20.
                screen.bottom = screen.top + std::max<LONG>(w.listHeight, w.rect.Height());
                *reinterpret_cast<RECT*>(lParam) = screen;
            }
            return TRUE;
        case WM_SETTEXT: {
            std::wstring text = argText(lParam);
            // A drop-down list can only show one of its items, so a text that matches none is
            // refused and nothing changes.
            if ((w.style & 0x3) == CBS_DROPDOWNLIST) {
                int found = findItem(w, -1, text, true);
                if (found < 0) return CB_ERR;
                w.curSel = found;
                syncComboText(w);
                return TRUE;
            }
            w.text = text;
            // The text is kept as the caller spelt it, even when it matches an item in another
            // case; syncComboText would replace it with the item's spelling. No match leaves -1.
            w.curSel = findItem(w, -1, text, true);
            return TRUE;
        }
        default:
            break;
        }
    } else {
        switch (message) {
        case LB_SETSEL:
            if (!isMultiSelect(w)) return LB_ERR;
            // In this message wParam is the mark and lParam the item, so inRange, which is worked
            // out from wParam, does not apply. An lParam of -1 marks or clears the whole list.
            if (static_cast<int>(lParam) == -1) {
                for (auto& item : w.items) item.selected = wParam != 0;
                return 0;
            }
            if (lParam < 0 || lParam >= count) return LB_ERR;
            w.items[lParam].selected = wParam != 0;
            return 0;
        case LB_GETSEL:
            if (!inRange) return LB_ERR;
            // A list of one selection keeps no marks; its answer comes from curSel.
            return isMultiSelect(w) ? (w.items[index].selected ? 1 : 0) : (w.curSel == index ? 1 : 0);
        case LB_GETSELCOUNT:
            if (!isMultiSelect(w)) return LB_ERR;
            return std::count_if(w.items.begin(), w.items.end(), [](const ListItem& i) { return i.selected; });
        case LB_GETSELITEMS: {
            if (!isMultiSelect(w)) return LB_ERR;
            auto* out = reinterpret_cast<int*>(lParam);
            int n = 0;
            // index holds the number of ints the caller's array has room for. With items 1, 4 and
            // 6 marked and room for two, 1 and 4 are written and 2 is returned.
            for (int i = 0; i < count && n < index; ++i) {
                if (w.items[i].selected) out[n++] = i;
            }
            return n;
        }
        case LB_GETITEMRECT: {
            if (!inRange || lParam == 0) return LB_ERR;
            // Rows are measured from the one on top: with topIndex 3 and a height of 16, item 5
            // starts at 32, and items above the top get a negative y. The 2 taken off the width
            // matches what listVisibleRows takes off the height.
            int y = (index - w.topIndex) * w.itemHeight;
            *reinterpret_cast<RECT*>(lParam) = CRect(0, y, w.rect.Width() - 2, y + w.itemHeight);
            return 0;
        }
        default:
            break;
        }
    }
    // Reached only when no case returned; it takes back the true set at the start, so that the
    // caller knows the message is still open.
    handled = false;
    return 0;
}
