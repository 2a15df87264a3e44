// The dialog runner: queue entries turned into a user's clicks, typing and keys.
#include "mfc/dialog_actions.h"

#include <algorithm>
#include <cwchar>
#include <utility>
#include <vector>

#include "ads/input_faults.h"
#include "base/whole_number.h"
#include "ed/transcript.h"
#include "mfc/cdialog.h"
#include "mfc/control_procs.h"
#include "mfc/list_ctrl.h"
#include "mfc/menu.h"
#include "mfc/tree_ctrl.h"
#include "mfc/tree_nodes.h"
#include "mfc/window_painter.h"
#include "mfc/window_system.h"
#include "win/case_fold.h"
#include "win/code_pages.h"
#include "win/last_error.h"
#include "win/message_box.h"
#include "win/system_metrics.h"

namespace {

constexpr long long kLargestSpin = 0x7FFF;            // steps of one spin action either way
// 86,400,000 ms fits the 32-bit UINT handed to advanceWindowClock. The error text of "wait" spells
// this number out, so the two change together.
constexpr long long kLongestWait = 24LL * 3600 * 1000;  // a day of the window clock

void note(const std::wstring& text) { currentTranscript().append(L"\n[Dialog] " + text); }

// An action that names nothing of the dialog (no such control, an unknown verb, an item
// the control does not hold): noted, and a failure of the script.
void noteBadAction(const std::wstring& text) {
    note(text);
    hostReportInputFault(InputFault::BadAnswer, text);
}

// Looks in three passes: direct children by id, direct children by caption, then deeper windows by
// id. Gives null when the dialog is gone, the target is empty or nothing matches. The result
// points into the window records, so callers look it up again by handle after sending messages
// that may destroy the window.
WindowRecord* findControl(CWnd* dialog, const std::wstring& target) {
    WindowRecord* d = findWindowRecord(dialog->m_hWnd);
    if (d == nullptr || target.empty()) return nullptr;
    // An id of 0 counts as no id: both id passes are then skipped and just the caption can match.
    int id = messageBoxButtonFromName(target);
    for (HWND c : d->children) {
        WindowRecord* r = findWindowRecord(c);
        if (r && id != 0 && static_cast<int>(r->id) == id) return r;
    }
    for (HWND c : d->children) {
        WindowRecord* r = findWindowRecord(c);
        if (r == nullptr) continue;
        // Captions are compared without their mnemonic marks, so "&Open" is found as "Open". The
        // comparison is exact, case included.
        std::wstring caption;
        for (wchar_t ch : r->text) {
            if (ch != L'&') caption.push_back(ch);
        }
        if (caption == target) return r;
    }
    // A window inside a control (a grid's cell editor, a control of a page inside a tab)
    // by its id, nearest level first; a shown one before a hidden one of the same id, as
    // two pages of a tab may hold the same ids and only the page in front is reachable.
    std::vector<HWND> level;
    for (HWND c : d->children) {
        if (WindowRecord* r = findWindowRecord(c)) level.insert(level.end(), r->children.begin(), r->children.end());
    }
    WindowRecord* hidden = nullptr;
    // Goes down breadth first, starting at the grandchildren because the direct children were
    // already tried. A visible match ends the search at once, even below a hidden one; the first
    // hidden match is returned when no visible one turns up, which lets usable say that the
    // control is hidden rather than missing.
    while (id != 0 && !level.empty()) {
        std::vector<HWND> next;
        for (HWND c : level) {
            WindowRecord* r = findWindowRecord(c);
            if (r == nullptr) continue;
            if (static_cast<int>(r->id) == id) {
                if (IsWindowVisible(r->handle)) return r;
                if (hidden == nullptr) hidden = r;
            }
            next.insert(next.end(), r->children.begin(), r->children.end());
        }
        level = std::move(next);
    }
    return hidden;
}

// Callers may dereference the record once this returns true. On false the fault has already been
// reported, so they just return.
bool usable(WindowRecord* r, const std::wstring& verb, const std::wstring& target) {
    if (r == nullptr) {
        noteBadAction(verb + L" " + target + L": no such control");
        return false;
    }
    if (!IsWindowVisible(r->handle) || !IsWindowEnabled(r->handle)) {
        noteBadAction(verb + L" " + target + L": the control is " + (IsWindowVisible(r->handle) ? L"disabled" : L"hidden"));
        return false;
    }
    return true;
}

// Whether a command id sent as from the dialog's menu reaches something: an item of its
// menu, a handler of its message map, or OK and Cancel, which every dialog takes.
bool dialogTakesCommand(CWnd* dialog, UINT id) {
    if (id == IDOK || id == IDCANCEL) return true;
    // GetMenuState answers -1, as an unsigned value, for an id the menu does not have.
    if (CMenu* menu = dialog->GetMenu(); menu && menu->GetMenuState(id, MF_BYCOMMAND) != static_cast<UINT>(-1)) return true;
    return dialog->HandlesCommand(id);
}

// Puts the cursor on a control's point (client coordinates) so hit tests see it.
void cursorTo(HWND h, int x, int y) {
    POINT p{x, y};
    ClientToScreen(h, &p);
    SetCursorPos(p.x, p.y);
}

// Follows the order of a dialog's message loop: PreTranslateMessage may swallow the key, then
// Enter, Escape, Space on a button and Tab get their dialog meaning, and what is left goes to the
// focused window as a key down and up. With no focus such a remaining key does nothing.
void pressKey(CWnd* dialog, UINT key) {
    HWND focus = focusedWindow();
    MSG msg;
    msg.hwnd = focus ? focus : dialog->m_hWnd;
    msg.message = WM_KEYDOWN;
    msg.wParam = key;
    // PreTranslateMessage from the focused window up to the dialog.
    for (HWND h = msg.hwnd; h != nullptr; h = GetParent(h)) {
        // A window without a permanent C++ object is passed over and the walk goes on to its
        // parent. It stops after the dialog, so the dialog's own parent or owner is not asked.
        CWnd* w = CWnd::FromHandlePermanent(h);
        if (w && w->PreTranslateMessage(&msg)) return;
        if (h == dialog->m_hWnd) break;
    }
    // A PreTranslateMessage that returned FALSE may still have destroyed the dialog.
    WindowRecord* d = findWindowRecord(dialog->m_hWnd);
    if (d == nullptr) return;
    if (key == VK_RETURN) {
        WindowRecord* f = findWindowRecord(focus);
        // Both styles are needed: in a multiline edit without ES_WANTRETURN, Enter presses the
        // default button instead of starting a new line.
        bool multilineEdit = f && f->kind == WindowKind::Edit && (f->style & ES_MULTILINE) && (f->style & ES_WANTRETURN);
        if (multilineEdit) {
            deliverWindowMessage(focus, WM_CHAR, L'\r', 0);
            return;
        }
        UINT id;
        // Enter presses the push button that has the focus; from another control, a check box
        // included, it presses the default button. The type is compared under BS_TYPEMASK because
        // BS_PUSHBUTTON is 0 and cannot be tested as a bit.
        if (f && f->kind == WindowKind::Button && ((f->style & BS_TYPEMASK) == BS_PUSHBUTTON || (f->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)) {
            id = f->id;
        } else {
            // DM_GETDEFID puts the id in the low word and a flag in the high word.
            id = LOWORD(deliverWindowMessage(dialog->m_hWnd, DM_GETDEFID, 0, 0));
        }
        HWND button = GetDlgItem(dialog->m_hWnd, static_cast<int>(id));
        if (button && !IsWindowEnabled(button)) {  // a disabled default button takes no Enter
            noteBadAction(L"key enter: the default button " + std::to_wstring(id) + L" is disabled");
            return;
        }
        // Sent even when the dialog has no control of this id, with a null handle then, so a
        // dialog without an OK button still hears IDOK.
        deliverWindowMessage(dialog->m_hWnd, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
        return;
    }
    if (key == VK_ESCAPE) {
        deliverWindowMessage(dialog->m_hWnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                             reinterpret_cast<LPARAM>(GetDlgItem(dialog->m_hWnd, IDCANCEL)));
        return;
    }
    // On a focused button Space is a click; elsewhere it falls through to the plain key messages
    // at the end.
    if (key == VK_SPACE) {
        WindowRecord* f = findWindowRecord(focus);
        if (f && f->kind == WindowKind::Button) {
            userClickButton(*f);
            return;
        }
    }
    if (key == VK_TAB) {
        // Both parameters zero mean the next control in tab order.
        deliverWindowMessage(dialog->m_hWnd, WM_NEXTDLGCTL, 0, 0);
        return;
    }
    if (focus) {
        deliverWindowMessage(focus, WM_KEYDOWN, key, 0);
        deliverWindowMessage(focus, WM_KEYUP, key, 0);
    }
}

// Names are tried first, without regard to case, then numbers from 1 to 254: "enter" and "13" both
// give VK_RETURN. The result 0 means no such key, and the caller reports it.
UINT keyFromName(const std::wstring& name) {
    static const std::pair<const wchar_t*, UINT> names[] = {
        {L"enter", VK_RETURN}, {L"return", VK_RETURN}, {L"escape", VK_ESCAPE}, {L"esc", VK_ESCAPE},
        {L"tab", VK_TAB},      {L"delete", VK_DELETE}, {L"space", VK_SPACE},   {L"up", VK_UP},
        {L"down", VK_DOWN},    {L"left", VK_LEFT},     {L"right", VK_RIGHT},   {L"pageup", VK_PRIOR},
        {L"pagedown", VK_NEXT}, {L"home", VK_HOME},    {L"end", VK_END},
    };
    for (const auto& [text, key] : names)
        if (winEqualNoCase(name, text)) return key;
    // A virtual key by its number.
    return static_cast<UINT>(hostWholeNumber(name, 1, 0xFE).value_or(0));
}

void selectListViewRow(WindowRecord& w, int index) {
    auto* list = static_cast<CListCtrl*>(CWnd::FromHandle(w.handle));
    // The other rows lose selection and focus first, so one row ends up selected even in a list
    // that allows several. Rows with neither flag are left alone.
    for (int j = 0; j < list->GetItemCount(); ++j) {
        if (j != index && list->GetItemState(j, LVIS_SELECTED | LVIS_FOCUSED)) list->SetItemState(j, 0, LVIS_SELECTED | LVIS_FOCUSED);
    }
    list->SetItemState(index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

int listViewRowByName(const WindowRecord& w, const std::wstring& name) {
    // "#2" is the third row, counted from 0. In a list of three rows the largest index taken is 2;
    // an empty list has the range 0 to -1, which holds nothing. A longer name starting with # is
    // not tried as a label, while a lone "#" is.
    if (name.size() > 1 && name[0] == L'#') {
        const auto i = hostWholeNumber(std::wstring_view(name).substr(1), 0, static_cast<long long>(w.rows.size()) - 1);
        return i ? static_cast<int>(*i) : -1;
    }
    // The label first, then any sub-item.
    for (int i = 0; i < static_cast<int>(w.rows.size()); ++i) {
        if (!w.rows[i].texts.empty() && w.rows[i].texts[0] == name) return i;
    }
    for (int i = 0; i < static_cast<int>(w.rows.size()); ++i) {
        if (std::find(w.rows[i].texts.begin(), w.rows[i].texts.end(), name) != w.rows[i].texts.end()) return i;
    }
    return -1;
}

void sendItemActivate(WindowRecord& w, UINT code, int item) {
    NMITEMACTIVATE nm;
    nm.iItem = item;
    notifyParent(w, nm.hdr, code);
}

// Chooses an item; returns false when the item is not found.
bool pick(CWnd* dialog, WindowRecord& w, const std::wstring& item, bool doubleClick, bool rightClick) {
    switch (w.kind) {
    case WindowKind::ListBox:
    case WindowKind::ComboBox: {
        int index = findListItemByName(w, item);
        if (index < 0) return false;
        userPickListItem(w, index);
        // A list box without LBS_NOTIFY tells its parent nothing of double clicks, so the item is
        // picked and the notice left out.
        if (doubleClick && w.kind == WindowKind::ListBox && (w.style & LBS_NOTIFY)) notifyParentCommand(w, LBN_DBLCLK);
        if (doubleClick && w.kind == WindowKind::ComboBox) notifyParentCommand(w, CBN_DBLCLK);
        return true;
    }
    case WindowKind::ListView: {
        int index = listViewRowByName(w, item);
        if (index < 0) return false;
        // Scrolling comes before the cursor is placed because the row's height on screen depends
        // on topIndex: row 5 with row 3 on top lies two row heights below the header.
        listViewEnsureVisible(w, index);  // the user scrolls to the row to click it
        cursorTo(w.handle, 10, listViewHeaderHeight(w) + (index - w.topIndex) * kListViewRowHeight + 10);
        // The row is selected before the click notice, so a handler that asks for the selection
        // finds the clicked row. A double click sends NM_CLICK first and NM_DBLCLK after it.
        selectListViewRow(w, index);
        sendItemActivate(w, rightClick ? NM_RCLICK : NM_CLICK, index);
        if (doubleClick) sendItemActivate(w, NM_DBLCLK, index);
        return true;
    }
    case WindowKind::TreeView: {
        TreeNode* node = findTreeNodeByName(w, item);
        if (node == nullptr) return false;
        HWND h = w.handle;
        // An item under a collapsed parent has no rectangle, so the parents are opened before
        // GetItemRect is asked. If it still fails, the cursor stays where it was.
        for (TreeNode* p = node->parent; p; p = p->parent) p->state |= TVIS_EXPANDED;  // the user sees the item
        CRect rect;
        if (static_cast<CTreeCtrl*>(CWnd::FromHandle(h))->GetItemRect(treeHandle(node), &rect, TRUE)) {
            cursorTo(h, rect.left + 2, rect.CenterPoint().y);
        }
        selectTreeNode(w, treeHandle(node), true);
        NMHDR header;
        notifyParent(w, header, rightClick ? NM_RCLICK : NM_CLICK);
        if (doubleClick) notifyParent(w, header, NM_DBLCLK);
        return true;
    }
    case WindowKind::Tab: {
        int index = -1;
        for (int i = 0; i < static_cast<int>(w.tabs.size()); ++i) {
            // A tab is named by its text or by its index from 0, as "#1" for the second. The loop
            // does not stop at a match, so the last of several equal texts is taken.
            if (w.tabs[i].text == item || item == L"#" + std::to_wstring(i)) index = i;
        }
        if (index < 0) return false;
        NMHDR header;
        // A nonzero answer to TCN_SELCHANGING refuses the change. The tab was found all the same,
        // so this returns true and no fault is reported.
        if (notifyParent(w, header, TCN_SELCHANGING)) return true;
        // The new index is stored before TCN_SELCHANGE goes out, because handlers of that notice
        // read the current tab to decide which page to show.
        if (WindowRecord* again = findWindowRecord(w.handle)) again->curSel = index;
        notifyParent(w, header, TCN_SELCHANGE);
        return true;
    }
    default:
        (void)dialog;
        return false;
    }
}

void spin(CWnd* dialog, WindowRecord& w, const std::wstring& target, const std::wstring& how) {
    int delta;
    if (winEqualNoCase(how, L"up")) {
        // "up" moves towards the upper limit even when that is the smaller number: with lower 100
        // and upper 0 the step is -1. A number of steps is used with its sign as given, whatever
        // the order of the limits.
        delta = w.upper >= w.lower ? 1 : -1;
    } else if (winEqualNoCase(how, L"down")) {
        delta = w.upper >= w.lower ? -1 : 1;
    } else if (const auto steps = hostWholeNumber(how, -kLargestSpin, kLargestSpin)) {
        delta = static_cast<int>(*steps);
    } else {
        return noteBadAction(L"spin " + target + L": \"" + how + L"\" is not up, down or a number of steps");
    }
    NMUPDOWN nm;
    nm.iPos = w.pos;
    nm.iDelta = delta;
    // A nonzero answer cancels the step. The handler may also change iDelta, so the new position
    // is worked out from nm after this call.
    if (notifyParent(w, nm.hdr, UDN_DELTAPOS)) return;
    WindowRecord* again = findWindowRecord(w.handle);
    if (again == nullptr) return;
    // The limits may be stored in reverse order, and std::clamp needs the smaller first.
    int lo = std::min(again->lower, again->upper), hi = std::max(again->lower, again->upper);
    int pos = again->pos + nm.iDelta;
    // Passing one end lands on the other end, not at a remainder: in 0 to 10, position 8 plus 5
    // gives 13 and so 0. Without UDS_WRAP the same step is clamped to 10.
    if (again->style & UDS_WRAP) pos = pos > hi ? lo : (pos < lo ? hi : pos);
    deliverWindowMessage(w.handle, UDM_SETPOS32, 0, std::clamp(pos, lo, hi));
    UINT scroll = (again->style & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL;
    // The parent hears the position as it stands in the record after UDM_SETPOS32, then the end of
    // the scroll, with the up-down's handle to tell it from other scrolling controls.
    deliverWindowMessage(dialog->m_hWnd, scroll, MAKEWPARAM(SB_THUMBPOSITION, again->pos), reinterpret_cast<LPARAM>(w.handle));
    deliverWindowMessage(dialog->m_hWnd, scroll, MAKEWPARAM(SB_ENDSCROLL, again->pos), reinterpret_cast<LPARAM>(w.handle));
}

// Holds one entry for each class name, in order of registration. The list is made at its first
// use, so handlers can register during static initialisation.
std::vector<std::pair<std::wstring, CustomDialogActionHandler>>& customHandlers() {
    static std::vector<std::pair<std::wstring, CustomDialogActionHandler>> handlers;
    return handlers;
}

// A label edit in a list view, as the user types over an item's text.
void editListLabel(WindowRecord& w, const std::wstring& item, const std::wstring& text) {
    int index = listViewRowByName(w, item);
    if (index < 0 || !(w.style & LVS_EDITLABELS)) {
        noteBadAction(L"edit " + std::to_wstring(w.id) + L": no editable item \"" + item + L"\"");
        return;
    }
    HWND h = w.handle;
    NMLVDISPINFOW begin;
    begin.item.iItem = index;
    begin.item.mask = LVIF_TEXT;
    // The two notices read the answer in opposite ways: nonzero here forbids the edit, while
    // nonzero from LVN_ENDLABELEDIT accepts the new text.
    if (notifyParent(w, begin.hdr, LVN_BEGINLABELEDIT)) return;  // refused
    // The handler may have destroyed the list, so its record is looked up again before it is used.
    WindowRecord* again = findWindowRecord(h);
    if (again == nullptr) return;
    // pszText is a writable pointer, so the text is copied into a buffer that lives through the
    // notice; cchTextMax counts the terminator too.
    std::wstring typed = text;
    NMLVDISPINFOW end;
    end.item.iItem = index;
    end.item.mask = LVIF_TEXT;
    end.item.pszText = typed.data();
    end.item.cchTextMax = static_cast<int>(typed.size()) + 1;
    // On a zero answer the label keeps its old text.
    if (notifyParent(*again, end.hdr, LVN_ENDLABELEDIT)) {
        static_cast<CListCtrl*>(CWnd::FromHandle(h))->SetItemText(index, 0, typed.c_str());
    }
}

// A click on a window's own scroll bar (see "scroll" in dialog_actions.h).
void scrollAction(const WindowRecord& w, const InputEntry& e) {
    struct Part {
        const wchar_t* name;
        int bar;
        int code;
    };
    static const Part parts[] = {
        {L"up", SB_VERT, SB_LINEUP},         {L"down", SB_VERT, SB_LINEDOWN},      {L"pageup", SB_VERT, SB_PAGEUP},
        {L"pagedown", SB_VERT, SB_PAGEDOWN}, {L"top", SB_VERT, SB_TOP},            {L"bottom", SB_VERT, SB_BOTTOM},
        {L"left", SB_HORZ, SB_LINELEFT},     {L"right", SB_HORZ, SB_LINERIGHT},    {L"pageleft", SB_HORZ, SB_PAGEUP},
        {L"pageright", SB_HORZ, SB_PAGEDOWN}, {L"leftmost", SB_HORZ, SB_TOP},      {L"rightmost", SB_HORZ, SB_BOTTOM},
    };
    // bar stays -1 until the value is recognised. SB_THUMBPOSITION is the default code because the
    // "v=" and "h=" forms name a position, not a part from the table.
    int bar = -1, code = SB_THUMBPOSITION, position = 0;
    for (const Part& part : parts)
        if (winEqualNoCase(e.value, part.name)) bar = part.bar, code = part.code;
    // "v=120" drags the vertical thumb to 120 and "h=0" the horizontal one to the start. The
    // letter must be lower case, unlike the part names, which match in any case.
    if (bar < 0 && e.value.size() > 2 && e.value[1] == L'=' && (e.value[0] == L'v' || e.value[0] == L'h')) {
        if (const auto at = hostWholeNumber(std::wstring_view(e.value).substr(2), 0, 0x7FFFFFFF)) {
            bar = e.value[0] == L'v' ? SB_VERT : SB_HORZ;
            position = static_cast<int>(*at);
        }
    }
    if (bar < 0) {
        noteBadAction(L"scroll " + e.target + L": \"" + e.value + L"\" is no part of a scroll bar");
        return;
    }
    // bar serves as an index here (SB_HORZ is 0, SB_VERT is 1), so the check for -1 has to come
    // before it.
    if (!w.scrollBars[bar].shown) {
        noteBadAction(L"scroll " + e.target + (bar == SB_VERT ? L": no vertical scroll bar" : L": no horizontal scroll bar"));
        return;
    }
    const HWND h = w.handle;
    const UINT message = bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
    // A thumb drag is told as SB_THUMBTRACK and then SB_THUMBPOSITION, so windows that follow
    // either one react. The other parts send their single code with position 0. Both end with
    // SB_ENDSCROLL.
    if (code == SB_THUMBPOSITION) deliverWindowMessage(h, message, MAKEWPARAM(SB_THUMBTRACK, position), 0);
    deliverWindowMessage(h, message, MAKEWPARAM(code, position), 0);
    deliverWindowMessage(h, message, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
}

// "x,y" in a window's client pixels, each within the 16 bits a mouse message carries.
bool clientPointOf(const std::wstring& text, int& x, int& y) {
    // "12,-5" gives x 12 and y -5; negative values pass, as points outside the client area can
    // occur. On failure x and y are left unchanged.
    const size_t comma = text.find(L',');
    if (comma == std::wstring::npos) return false;
    const auto px = hostWholeNumber(std::wstring_view(text).substr(0, comma), -0x8000, 0x7FFF);
    const auto py = hostWholeNumber(std::wstring_view(text).substr(comma + 1), -0x8000, 0x7FFF);
    if (!px || !py) return false;
    x = static_cast<int>(*px);
    y = static_cast<int>(*py);
    return true;
}

// Mouse messages at a client point of a control (or of the dialog for the target
// "dialog" or none): "x,y" in the window's client pixels; "wheel" takes a delta.
void mouseAction(CWnd* dialog, const InputEntry& e) {
    auto is = [&](const wchar_t* v) { return winEqualNoCase(e.text, v); };
    // The dialog itself is the target unless a control is named, and then no check for visible or
    // enabled is made.
    HWND h = dialog->m_hWnd;
    if (!e.target.empty() && !winEqualNoCase(e.target, L"dialog")) {
        WindowRecord* w = findControl(dialog, e.target);
        if (!usable(w, e.text, e.target)) return;
        h = w->handle;
    }
    if (is(L"wheel")) {
        // An empty value means 120, one notch of the wheel away from the user.
        const auto delta = e.value.empty() ? std::optional<long long>(120) : hostWholeNumber(e.value, -0x8000, 0x7FFF);
        if (!delta) return noteBadAction(L"wheel " + e.target + L": \"" + e.value + L"\" is no wheel delta (-32768 to 32767)");
        // WM_MOUSEWHEEL carries screen coordinates, unlike the button messages below. The wheel
        // has no point of its own, so the present cursor position is sent.
        POINT p;
        GetCursorPos(&p);
        deliverWindowMessage(h, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<int>(*delta)), MAKELPARAM(p.x, p.y));
        return;
    }
    int x = 0, y = 0;
    if (!clientPointOf(e.value, x, y)) {
        noteBadAction(e.text + L" " + e.target + L": the point \"" + e.value + L"\" is not x,y");
        return;
    }
    // The cursor moves before the messages go out, so a handler that calls GetCursorPos gets the
    // same point as the one in lParam.
    cursorTo(h, x, y);
    LPARAM at = MAKELPARAM(x, y);
    if (is(L"move")) {
        deliverWindowMessage(h, WM_MOUSEMOVE, 0, at);
    } else if (is(L"rbutton")) {
        deliverWindowMessage(h, WM_RBUTTONDOWN, MK_RBUTTON, at);
        deliverWindowMessage(h, WM_RBUTTONUP, 0, at);
        // WM_CONTEXTMENU follows the release of the button and takes a screen point, so the cursor
        // is read back instead of reusing the client point.
        POINT p;
        GetCursorPos(&p);
        deliverWindowMessage(h, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(h), MAKELPARAM(p.x, p.y));
    } else {
        deliverWindowMessage(h, WM_LBUTTONDOWN, MK_LBUTTON, at);
        deliverWindowMessage(h, WM_LBUTTONUP, 0, at);
        // A double click arrives as down, up, double click, up: WM_LBUTTONDBLCLK stands in for the
        // second down.
        if (is(L"ldouble")) {
            deliverWindowMessage(h, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
            deliverWindowMessage(h, WM_LBUTTONUP, 0, at);
        }
    }
}

}  // namespace

// Registering a class name again, in any case of letters, replaces its handler, so a class has at
// most one.
void registerCustomDialogAction(const std::wstring& className, CustomDialogActionHandler handler) {
    for (auto& [name, h] : customHandlers()) {
        if (winEqualNoCase(name, className)) {
            h = handler;
            return;
        }
    }
    customHandlers().emplace_back(className, handler);
}

// A destroyed window counts as ended, so this may be asked with a handle whose dialog is already
// gone.
BOOL dialogHasEnded(HWND dialog) {
    WindowRecord* r = findWindowRecord(dialog);
    return r == nullptr || r->dialogEnded;
}

// The order of the tests matters. Keys and the verbs that need no control come first, then the
// control is found and checked, "show" and "scroll" act on it, a handler registered for its class
// may take the action, and the built-in verbs come last, chosen by verb and kind of control. A
// built-in verb tested after the handlers can be overridden by them; one tested before cannot.
void applyDialogAction(CWnd* dialog, const InputEntry& e) {
    if (e.kind == InputEntry::Kind::Enter) return pressKey(dialog, VK_RETURN);
    if (e.kind == InputEntry::Kind::Cancel) return pressKey(dialog, VK_ESCAPE);
    if (e.kind == InputEntry::Kind::KeyPress) return pressKey(dialog, static_cast<UINT>(e.code));
    if (e.kind != InputEntry::Kind::DialogAction) return;
    const std::wstring& verb = e.text;
    auto is = [&](const wchar_t* v) { return winEqualNoCase(verb, v); };
    if (is(L"accept")) return pressKey(dialog, VK_RETURN);
    if (is(L"cancel")) return pressKey(dialog, VK_ESCAPE);
    if (is(L"key")) {
        // With both fields filled, the target is the control that gets the focus and the value is
        // the key. With one filled, that one is the key and the focus stays.
        if (!e.value.empty() && !e.target.empty()) {
            WindowRecord* w = findControl(dialog, e.target);
            if (!usable(w, verb, e.target)) return;
            moveFocus(w->handle);
        }
        const std::wstring name = e.value.empty() ? e.target : e.value;
        const UINT key = keyFromName(name);
        if (key == 0) return noteBadAction(L"key " + e.target + L": no key \"" + name + L"\"");
        return pressKey(dialog, key);
    }
    if (is(L"wait")) {
        const std::wstring text = e.value.empty() ? e.target : e.value;
        const auto ms = hostWholeNumber(text, 0, kLongestWait);
        if (!ms) return noteBadAction(L"wait: \"" + text + L"\" is no time in milliseconds (0 to 86400000)");
        advanceWindowClock(static_cast<UINT>(*ms));
        return;
    }
    if (is(L"close")) {
        deliverWindowMessage(dialog->m_hWnd, WM_CLOSE, 0, 0);
        return;
    }
    if (is(L"picture")) {
        const std::wstring file = e.value.empty() ? e.target : e.value;
        // Clears an error left by earlier calls, so that the reason reported below belongs to this
        // picture.
        winClearSystemError();
        if (file.empty() || !renderWindowToPng(dialog->m_hWnd, winWideToUtf8(file))) {
            const std::wstring reason = winLastSystemErrorText();
            noteBadAction(L"picture " + file + L": not written" + (reason.empty() ? L"" : L": " + reason));
        }
        return;
    }
    if (is(L"menu")) {
        // With no menu open, only a command id can be sent; an item's text names nothing.
        const std::wstring id = e.value.empty() ? e.target : e.value;
        // The id must fit the low word of wParam, hence 1 to 65535. A high word of 0 and a null
        // lParam mark the command as coming from a menu.
        const auto command = hostWholeNumber(id, 1, 0xFFFF);
        if (!command || !dialogTakesCommand(dialog, static_cast<UINT>(*command))) {
            noteBadAction(L"menu " + id + L": no menu is open");
            return;
        }
        deliverWindowMessage(dialog->m_hWnd, WM_COMMAND, MAKEWPARAM(*command, 0), 0);
        return;
    }
    // Handled before the control is looked up, because here the target may be empty or "dialog",
    // which findControl would not find.
    if (is(L"lbutton") || is(L"ldouble") || is(L"rbutton") || is(L"move") || is(L"wheel")) return mouseAction(dialog, e);
    WindowRecord* w = findControl(dialog, e.target);
    if (!usable(w, verb, e.target)) return;
    HWND h = w->handle;
    if (is(L"show")) {
        // The buffer has room for the terminator and is then cut to the count really copied: a
        // text of three characters needs four, then shrinks to three.
        std::wstring text(static_cast<size_t>(GetWindowTextLengthW(h)) + 1, L'\0');
        text.resize(static_cast<size_t>(GetWindowTextW(h, text.data(), static_cast<int>(text.size()))));
        note(L"show " + e.target + L": \"" + text + L"\"");
        return;
    }
    if (is(L"scroll")) return scrollAction(*w, e);
    for (const auto& [name, handler] : customHandlers()) {
        // A handler that returns false leaves the action to the built-in verbs below.
        if (winEqualNoCase(name, w->className) && handler(dialog, h, e)) return;
    }
    if (is(L"focus")) {
        moveFocus(h);
        return;
    }
    if (w->kind == WindowKind::Button || w->kind == WindowKind::Edit || w->kind == WindowKind::ComboBox ||
        w->kind == WindowKind::ListBox || w->kind == WindowKind::ListView || w->kind == WindowKind::TreeView) {
        // As with a real click, the control gets the focus before it acts. Other kinds, such as
        // static text, tabs and up-downs, leave the focus where it is.
        moveFocus(h);
    }
    // Moving the focus can run handlers that destroy the control, so the old pointer is not used
    // past this point.
    w = findWindowRecord(h);
    if (w == nullptr) return;
    if (is(L"set")) {
        if (!userTypeText(*w, e.value)) noteBadAction(L"set " + e.target + L": the control takes no typing");
    } else if ((is(L"click") || is(L"dclick")) && w->kind == WindowKind::Static) {
        if (!(w->style & SS_NOTIFY)) return noteBadAction(verb + L" " + e.target + L": the static text takes no clicks");
        notifyParentCommand(*w, is(L"click") ? 0 : 1);  // STN_CLICKED, STN_DBLCLK
    } else if (is(L"click") && w->kind != WindowKind::Button) {
        // Another kind of window: a plain left click in its middle.
        CRect client = clientRectOf(*w);
        // A client area of 80 by 20 gives the point "40,10". mouseAction finds the control again
        // from the same target.
        InputEntry at = InputEntry::makeDialogAction(L"lbutton", e.target,
                                                     std::to_wstring(client.Width() / 2) + L"," + std::to_wstring(client.Height() / 2));
        mouseAction(dialog, at);
    } else if (is(L"click")) {
        cursorTo(h, w->rect.Width() / 2, w->rect.Height() / 2);
        userClickButton(*w);
    } else if ((is(L"check") || is(L"uncheck")) && w->kind == WindowKind::ListView) {
        int index = listViewRowByName(*w, e.value);
        auto* list = static_cast<CListCtrl*>(CWnd::FromHandle(h));
        if (index < 0) {
            noteBadAction(verb + L" " + e.target + L": no item \"" + e.value + L"\"");
        } else if (list->GetCheck(index) != (is(L"check") ? TRUE : FALSE)) {
            // Scrolling comes first because the cursor's height is computed from the top index. In
            // a list view NM_CLICK goes out after the check has changed, the reverse of the tree
            // view below.
            list->EnsureVisible(index, FALSE);
            cursorTo(h, 8, list->headerHeight() + (index - list->GetTopIndex()) * kListViewRowHeight + 10);
            list->SetCheck(index, is(L"check"));
            if (WindowRecord* again = findWindowRecord(h)) sendItemActivate(*again, NM_CLICK, index);
        }
    } else if ((is(L"check") || is(L"uncheck")) && w->kind == WindowKind::TreeView) {
        TreeNode* node = findTreeNodeByName(*w, e.value);
        bool want = is(L"check");
        if (node == nullptr) {
            // Bits 12 to 15 of the state hold the state image: 1 is an empty box, 2 a checked one,
            // so 0x2000 shifted by 12 gives 2. An item already as wanted is left alone.
            noteBadAction(verb + L" " + e.target + L": no item \"" + e.value + L"\"");
        } else if ((((node->state & TVIS_STATEIMAGEMASK) >> 12) == 2) != want) {
            // The user opens the item's parents and clicks its check box: the cursor lies on
            // the box when the parent hears of the click, which comes before the state changes.
            int depth = 0;
            // The same walk counts the parents: 0 for a root item, 2 for a grandchild.
            // treeRowLayout needs this depth to place the check box.
            for (TreeNode* p = node->parent; p; p = p->parent, ++depth) p->state |= TVIS_EXPANDED;
            CRect rect;
            if (static_cast<CTreeCtrl*>(CWnd::FromHandle(h))->GetItemRect(treeHandle(node), &rect, FALSE))
                cursorTo(h, treeRowLayout(*w, *node, depth).stateLeft + 7, rect.CenterPoint().y);
            NMHDR header;
            notifyParent(*w, header, NM_CLICK);
            // The click handler may have deleted the item or the whole control, so node is touched
            // again just when the tree still holds it.
            if (findWindowRecord(h) && findTreeNode(*findWindowRecord(h), treeHandle(node))) {
                node->state = (node->state & ~static_cast<UINT>(TVIS_STATEIMAGEMASK)) | INDEXTOSTATEIMAGEMASK(want ? 2 : 1);
            }
        }
    } else if (is(L"check") || is(L"uncheck")) {
        if (!buttonHoldsCheck(*w)) return noteBadAction(verb + L" " + e.target + L": the control holds no check");
        bool want = is(L"check");
        // A click on a checked radio button leaves it checked: another of its group unchecks it.
        if (!want && w->check == BST_CHECKED && (w->style & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
            return noteBadAction(verb + L" " + e.target + L": a radio button is unchecked by checking another of its group");
        // A click is sent only when the state differs. The indeterminate state counts as not
        // checked, so "check" clicks such a box and "uncheck" leaves it.
        if ((w->check == BST_CHECKED) != want) userClickButton(*w);
    } else if (is(L"select") || is(L"pick") || is(L"dclick") || is(L"rclick")) {
        // A button gets its normal click first and BN_DOUBLECLICKED after it. The first click may
        // close the dialog, hence the new lookup.
        if (is(L"dclick") && w->kind == WindowKind::Button) {
            userClickButton(*w);
            if (WindowRecord* again = findWindowRecord(h)) notifyParentCommand(*again, BN_DOUBLECLICKED);
        } else if (!pick(dialog, *w, e.value, is(L"dclick"), is(L"rclick"))) {
            noteBadAction(verb + L" " + e.target + L": no item \"" + e.value + L"\"");
        }
        // The notices sent by pick may have destroyed the control. The menu message goes to the
        // dialog with the control in wParam and the cursor's screen point.
        if (is(L"rclick") && IsWindow(h)) {
            POINT p;
            GetCursorPos(&p);
            deliverWindowMessage(dialog->m_hWnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(h), MAKELPARAM(p.x, p.y));
        }
    } else if (is(L"edit") && w->kind == WindowKind::ListView) {
        size_t bar = e.value.find(L'|');
        // "row|new text" is split at the first bar: later bars belong to the text, and a row name
        // cannot contain one. Without a bar the label is replaced by an empty text.
        editListLabel(*w, bar == std::wstring::npos ? e.value : e.value.substr(0, bar),
                      bar == std::wstring::npos ? L"" : e.value.substr(bar + 1));
    } else if (is(L"spin")) {
        if (w->kind != WindowKind::UpDown) return noteBadAction(L"spin " + e.target + L": the control is no up-down");
        spin(dialog, *w, e.target, e.value);
    } else {
        noteBadAction(L"unknown action \"" + verb + L"\"");
    }
}

// Builds the name under which the dialog asks for its answer: the caption if there is one,
// otherwise "#" and the template number, otherwise the bare prefix. A dialog whose window is gone
// counts as having no caption.
std::wstring dialogQuestionName(CWnd* dialog) {
    const WindowRecord* record = findWindowRecord(dialog->m_hWnd);
    const std::wstring caption = record ? record->text : std::wstring();
    if (!caption.empty()) return L"[Dialog] " + caption;
    // Without a caption the dialog is known by its template.
    const auto* templated = dynamic_cast<const CDialog*>(dialog);
    return templated && templated->m_nIDHelp ? L"[Dialog] #" + std::to_wstring(templated->m_nIDHelp) : L"[Dialog]";
}

// Serves both as the test of the front entry for a modeless panel and as the filter passed to
// hostFrontAnswerOfKind, so the two agree on what a dialog takes.
bool dialogTakesEntry(const InputEntry& e) {
    using K = InputEntry::Kind;
    return e.kind == K::DialogAction || e.kind == K::Enter || e.kind == K::Cancel || e.kind == K::KeyPress;
}

// Takes one entry at a time and applies it until the dialog ends. With cancelWhenEmpty set, a lack
// of answers is a fault and cancels the dialog; without it the function returns and leaves the
// dialog open.
void runDialogActions(CWnd* dialog, BOOL cancelWhenEmpty) {
    HWND h = dialog->m_hWnd;
    // The handle is kept apart from the object so that the end can still be tested once the window
    // is destroyed. The guard bounds the loop at 100,000 turns.
    for (int guard = 0; guard < 100000 && !dialogHasEnded(h); ++guard) {
        // Posted messages run before the next answer is taken, so it meets the dialog as the last
        // action left it. They may also end the dialog, hence the second test.
        pumpPostedMessages();
        if (dialogHasEnded(h)) break;
        // A modeless panel takes what is its own and leaves the rest to the prompt.
        if (!cancelWhenEmpty) {
            const InputEntry* front = currentInputQueue().peek();
            if (front == nullptr || !dialogTakesEntry(*front)) return;
        }
        const InputEntry* front = hostFrontAnswerOfKind(dialogQuestionName(dialog), dialogTakesEntry);
        if (front == nullptr) {
            if (!cancelWhenEmpty) return;
            // The script ran out of answers: the dialog is cancelled as at Escape, and the
            // script fails.
            hostReportInputFault(InputFault::Unanswered, dialogQuestionName(dialog));
            // Escape goes through the normal path, so the dialog's own cancel code runs. The
            // messages it posts are handled before the test of whether the dialog has ended.
            pressKey(dialog, VK_ESCAPE);
            pumpPostedMessages();
            // A dialog that refuses Escape is closed for it: nothing else can answer.
            if (!dialogHasEnded(h)) {
                if (WindowRecord* r = findWindowRecord(h)) {
                    r->dialogEnded = true;
                    r->dialogResult = IDCANCEL;
                }
            }
            break;
        }
        // The entry is taken off the queue into a local copy before it is applied, so the action
        // can run a nested dialog that reads the same queue. The scope object lives to the end of
        // the turn and so covers the whole action.
        const InputEntry e = currentInputQueue().take();
        const AnswerLineScope answering(e.line);
        applyDialogAction(dialog, e);
    }
    // Reached when the dialog has ended or the guard has run out, to handle what the last action
    // posted. The early returns above need no such call, as messages were pumped at the start of
    // their turn.
    pumpPostedMessages();
}
