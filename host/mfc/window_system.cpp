// The headless window system: records, tree, focus, delivery, posted messages, timers.
#include "mfc/window_system.h"

#include "mfc/scroll_bars.h"

#include "mfc/window_painter.h"

#include <algorithm>
#include <deque>
#include <map>

#include "mfc/control_procs.h"
#include "mfc/cwnd.h"
#include "mfc/gdi_objects.h"
#include "mfc/list_ctrl.h"
#include "mfc/tree_ctrl.h"
#include "mfc/win_styles.h"
#include "mfc/cwnd.h"
#include "win/case_fold.h"

namespace {

// Holds all windows, the focus, the message queue and the timers of the process in two tables, and
// passes messages between them. Creating a window adds a record and links it to its parent; sent,
// posted and timer messages then all go through one delivery function, which picks the attached
// object or the control's own procedure. Handlers may create, destroy or refocus windows while a
// call is in progress, so code that continues after a delivery looks records up again by handle.
// Time moves only when the virtual clock is advanced.
struct WindowTable {
    std::map<HWND, std::unique_ptr<WindowRecord>> windows;
    uintptr_t nextHandle = 0x10000;
    HWND focus = nullptr;
    std::deque<MSG> posted;
    std::map<std::wstring, UINT> registeredMessages;
};

// The window and timer tables are never destroyed: a program may close its windows from
// an exit handler (or unload the modules that made them), after the statics made later
// than that handler are gone.
WindowTable& table() {
    static auto* t = new WindowTable;
    return *t;
}

// One running timer. The due time is absolute on the virtual clock, in milliseconds, and window
// and id together identify the timer.
struct Timer {
    HWND window;
    UINT_PTR id;
    UINT elapse;
    uint64_t due;
    TIMERPROC proc;
};
struct TimerTable {
    std::vector<Timer> timers;
    uint64_t now = 0;
};
TimerTable& timerTable() {
    static auto* t = new TimerTable;
    return *t;
}

// Only the argument is folded before comparing, so names in the table must already be in folded
// form. An unlisted name gives Generic.
WindowKind kindOfClass(const std::wstring& className) {
    static const std::pair<const wchar_t*, WindowKind> kinds[] = {
        {L"button", WindowKind::Button},          {L"edit", WindowKind::Edit},
        {L"combobox", WindowKind::ComboBox},      {L"listbox", WindowKind::ListBox},
        {L"static", WindowKind::Static},          {L"syslistview32", WindowKind::ListView},
        {L"systreeview32", WindowKind::TreeView}, {L"msctls_updown32", WindowKind::UpDown},
        {L"systabcontrol32", WindowKind::Tab},    {L"msctls_progress32", WindowKind::Progress},
        {L"msctls_trackbar32", WindowKind::Slider}, {L"tooltips_class32", WindowKind::ToolTip},
        {L"#32770", WindowKind::Dialog},
    };
    std::wstring lower = className;
    for (wchar_t& c : lower) c = winFoldCase(c);
    for (const auto& [name, kind] : kinds) {
        if (lower == name) return kind;
    }
    return WindowKind::Generic;
}

}  // namespace

WindowRecord* findWindowRecord(HWND window) {
    auto& t = table();
    auto it = t.windows.find(window);
    return it == t.windows.end() ? nullptr : it->second.get();
}

HWND createWindowRecord(const std::wstring& className, const std::wstring& text, DWORD style, DWORD exStyle,
                        const RECT& rect, HWND parent, UINT id) {
    auto& t = table();
    auto record = std::make_unique<WindowRecord>();
    HWND handle = reinterpret_cast<HWND>(t.nextHandle);
    // The counter only grows, so the handle of a destroyed window is not given to a later one and
    // lookups with it find nothing.
    t.nextHandle += 4;
    record->handle = handle;
    record->className = className;
    record->kind = kindOfClass(className);
    record->style = style;
    record->exStyle = exStyle;
    record->id = id;
    record->text = text;
    record->rect = rect;
    // The same argument becomes the parent of a child window or the owner of any other. Only a
    // parent affects coordinates and the children list; an owner matters for destruction.
    record->parent = (style & WS_CHILD) ? parent : nullptr;
    record->owner = (style & WS_CHILD) ? nullptr : parent;
    initialiseControlState(*record);
    // Needs kind and style already set. A drop-down combo box given a height of 100 ends with a 20
    // pixel high window and a listHeight of 100.
    record->rect = comboFieldRect(*record, rect);
    t.windows[handle] = std::move(record);
    if (WindowRecord* p = findWindowRecord(parent); p != nullptr && (style & WS_CHILD)) p->children.push_back(handle);
    return handle;
}

void destroyWindowTree(HWND window) {
    WindowRecord* w = findWindowRecord(window);
    if (w == nullptr) return;
    deliverWindowMessage(window, WM_DESTROY, 0, 0);
    // The WM_DESTROY handler may itself have destroyed this window, so the record is looked up
    // again, as it is after the children and owned windows are gone.
    w = findWindowRecord(window);
    if (w == nullptr) return;
    // Each destroyed child erases itself from this window's list, so the loop needs a copy.
    std::vector<HWND> children = w->children;
    for (HWND child : children) destroyWindowTree(child);
    // Owned top-level windows go with their owner.
    std::vector<HWND> owned;
    // Handles are collected first, because destroying a window erases it from the map being
    // walked.
    for (auto& [h, rec] : table().windows) {
        if (rec->owner == window) owned.push_back(h);
    }
    for (HWND h : owned) destroyWindowTree(h);
    w = findWindowRecord(window);
    if (w == nullptr) return;
    auto& tt = timerTable().timers;
    tt.erase(std::remove_if(tt.begin(), tt.end(), [&](const Timer& tm) { return tm.window == window; }), tt.end());
    if (table().focus == window) table().focus = nullptr;
    releaseBackingSurface(window);
    if (WindowRecord* p = findWindowRecord(w->parent)) {
        p->children.erase(std::remove(p->children.begin(), p->children.end(), window), p->children.end());
    }
    CWnd* attached = w->permanent;
    // The record leaves the table before the objects are detached, so code run from
    // hostAfterDestroy no longer finds the window. The local pointer keeps the record alive until
    // the function returns.
    std::unique_ptr<WindowRecord> record = std::move(table().windows[window]);
    table().windows.erase(window);
    if (record->ownsImage && record->image) DeleteObject(record->image);
    if (record->temporary) record->temporary->m_hWnd = nullptr;
    if (attached != nullptr) {
        // The handle is cleared before the last callback, and the object is not touched after it.
        attached->m_hWnd = nullptr;
        CWnd::hostAfterDestroy(attached);
    }
}

CWnd* windowObjectFromHandle(HWND window) {
    WindowRecord* w = findWindowRecord(window);
    if (w == nullptr) return nullptr;
    if (w->permanent != nullptr) return w->permanent;
    // The temporary object is made once and stored in the record, so repeated calls return the
    // same pointer. The record owns it: the pointer dies with the window.
    if (!w->temporary) {
        // An object of the control's own class, so that the usual casts of GetDlgItem's
        // result to CEdit*, CComboBox*... name what the object is.
        switch (w->kind) {
        case WindowKind::Button: w->temporary = std::make_unique<CButton>(); break;
        case WindowKind::Edit: w->temporary = std::make_unique<CEdit>(); break;
        case WindowKind::ComboBox: w->temporary = std::make_unique<CComboBox>(); break;
        case WindowKind::ListBox: w->temporary = std::make_unique<CListBox>(); break;
        case WindowKind::Static: w->temporary = std::make_unique<CStatic>(); break;
        case WindowKind::ListView: w->temporary = std::make_unique<CListCtrl>(); break;
        case WindowKind::TreeView: w->temporary = std::make_unique<CTreeCtrl>(); break;
        case WindowKind::UpDown: w->temporary = std::make_unique<CSpinButtonCtrl>(); break;
        case WindowKind::Tab: w->temporary = std::make_unique<CTabCtrl>(); break;
        case WindowKind::Progress: w->temporary = std::make_unique<CProgressCtrl>(); break;
        case WindowKind::Slider: w->temporary = std::make_unique<CSliderCtrl>(); break;
        case WindowKind::ToolTip: w->temporary = std::make_unique<CToolTipCtrl>(); break;
        default:
            w->temporary = w->className == L"SysHeader32" ? std::unique_ptr<CWnd>(std::make_unique<CHeaderCtrl>())
                                                          : std::make_unique<CWnd>();
            break;
        }
        w->temporary->m_hWnd = window;
    }
    return w->temporary.get();
}

LRESULT deliverWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* w = findWindowRecord(window);
    if (w == nullptr) return 0;
    // Only a permanently attached object gets to see messages; a temporary one is bypassed. An
    // unknown window yields 0, which callers cannot tell from a handler's own 0.
    if (w->permanent != nullptr) return CWnd::hostWindowProc(w->permanent, message, wParam, lParam);
    return controlWindowProc(*w, message, wParam, lParam);
}

// The window is not checked here but when the queue is pumped, since it may be destroyed while the
// message waits.
void postWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG m;
    m.hwnd = window;
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    table().posted.push_back(m);
}

int pumpPostedMessages() {
    int delivered = 0;
    // Bounded so that a handler that posts to itself forever cannot hang a test.
    for (int guard = 0; guard < 10000 && !table().posted.empty(); ++guard) {
        // The message is copied and removed before delivery, so a handler that pumps the queue
        // itself does not receive it again. Messages for vanished windows are dropped: they use up
        // the bound but are not counted. Whatever exceeds the bound stays queued.
        MSG m = table().posted.front();
        table().posted.pop_front();
        if (findWindowRecord(m.hwnd) == nullptr) continue;
        deliverWindowMessage(m.hwnd, m.message, m.wParam, m.lParam);
        ++delivered;
    }
    return delivered;
}

HWND focusedWindow() { return table().focus; }

HWND moveFocus(HWND window) {
    HWND old = table().focus;
    if (old == window) return old;
    if (window != nullptr && findWindowRecord(window) == nullptr) return old;
    // The new focus is stored before either message goes out, so a WM_KILLFOCUS handler that asks
    // for the focus already sees the new window.
    table().focus = window;
    if (old != nullptr && findWindowRecord(old) != nullptr) {
        deliverWindowMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
    }
    // If the WM_KILLFOCUS handler moved the focus elsewhere or destroyed the window, WM_SETFOCUS
    // would be untrue and is not sent.
    if (window != nullptr && table().focus == window && findWindowRecord(window) != nullptr) {
        deliverWindowMessage(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    }
    return old;
}

UINT_PTR setWindowTimer(HWND window, UINT_PTR id, UINT elapseMs, TIMERPROC proc) {
    if (findWindowRecord(window) == nullptr) return 0;
    auto& tt = timerTable();
    // Intervals under 10 ms are raised to 10. Besides matching a minimum, this keeps the due time
    // moving: an interval of 0 would stay due at the same instant.
    UINT elapse = std::max<UINT>(elapseMs, 10);
    for (Timer& tm : tt.timers) {
        // Setting an existing timer again replaces its interval and procedure and restarts its
        // wait from now, rather than adding a second one.
        if (tm.window == window && tm.id == id) {
            tm.elapse = elapse;
            tm.due = tt.now + elapse;
            tm.proc = proc;
            return id;
        }
    }
    tt.timers.push_back(Timer{window, id, elapse, tt.now + elapse, proc});
    return id;
}

BOOL killWindowTimer(HWND window, UINT_PTR id) {
    auto& tt = timerTable().timers;
    auto it = std::find_if(tt.begin(), tt.end(), [&](const Timer& tm) { return tm.window == window && tm.id == id; });
    if (it == tt.end()) return FALSE;
    tt.erase(it);
    return TRUE;
}

int activeTimerCount(HWND window) {
    int n = 0;
    for (const Timer& tm : timerTable().timers) n += tm.window == window ? 1 : 0;
    return n;
}

int advanceWindowClock(UINT milliseconds) {
    auto& tt = timerTable();
    const uint64_t end = tt.now + milliseconds;
    int fired = 0;
    for (int guard = 0; guard < 100000; ++guard) {
        // The earliest timer is searched afresh on each round, since handlers may add or kill
        // timers; on equal due times the one set first wins. With a 10 ms timer set at 0,
        // advancing by 35 fires at 10, 20 and 30 and returns 3; the next firing, at 40, is left
        // for a later call.
        auto next = std::min_element(tt.timers.begin(), tt.timers.end(),
                                     [](const Timer& a, const Timer& b) { return a.due < b.due; });
        if (next == tt.timers.end() || next->due > end) break;
        tt.now = next->due;
        // Rescheduling and copying come before the call, because a handler that changes the timer
        // list can invalidate the iterator.
        next->due += next->elapse;
        HWND window = next->window;
        UINT_PTR id = next->id;
        if (next->proc) next->proc(window, WM_TIMER, id, static_cast<DWORD>(tt.now));
        else deliverWindowMessage(window, WM_TIMER, id, 0);
        // Messages posted by the handler are delivered at this timer's time, before the clock
        // moves to the next one.
        pumpPostedMessages();
        ++fired;
    }
    tt.now = end;
    return fired;
}

UINT registerWindowMessageName(const std::wstring& name) {
    auto& t = table();
    std::wstring key = name;
    for (wchar_t& c : key) c = winFoldCase(c);
    auto it = t.registeredMessages.find(key);
    if (it != t.registeredMessages.end()) return it->second;
    // Entries are not removed, so the table's size is the next free offset: the first name gets
    // 0xC000, the second 0xC001.
    UINT number = 0xC000 + static_cast<UINT>(t.registeredMessages.size());
    t.registeredMessages[key] = number;
    return number;
}

CRect comboFieldRect(WindowRecord& w, const CRect& given) {
    // The low two style bits hold the combo box type; a simple one shows its list permanently and
    // keeps its full height.
    if (w.kind != WindowKind::ComboBox || (w.style & 3) == CBS_SIMPLE) return given;
    // Pass the full height, list included: a rectangle already cut to the field would record a
    // list height of 20.
    w.listHeight = given.Height();
    CRect field = given;
    field.bottom = field.top + kComboFieldHeight;
    return field;
}

CRect clientRectOf(const WindowRecord& w) {
    int width = w.rect.Width();
    int height = w.rect.Height();
    // WS_CAPTION consists of two bits, one of them WS_BORDER, so the whole mask is compared; a
    // plain border would otherwise count as a caption. A captioned 200 by 100 top-level window
    // without scroll bars has a client area of 194 by 71.
    if ((w.style & WS_CHILD) == 0 && (w.style & WS_CAPTION) == WS_CAPTION) {
        width -= 2 * kFrameWidth;
        height -= 2 * kFrameWidth + kCaptionHeight;
    } else if (w.exStyle & WS_EX_CLIENTEDGE) {
        width -= 4;
        height -= 4;
    } else if (w.style & WS_BORDER) {
        width -= 2;
        height -= 2;
    }
    // Shown scroll bars take their room along the right and bottom edges.
    if (w.scrollBars[SB_VERT].shown) width -= kScrollBarSize;
    if (w.scrollBars[SB_HORZ].shown) height -= kScrollBarSize;
    return CRect(0, 0, std::max(width, 0), std::max(height, 0));
}

// The offset from a window's top-left corner to its client area.
static CPoint clientInset(const WindowRecord& w) {
    // The cases and their order must match clientRectOf: each inset is one side of the frame that
    // is subtracted there. Scroll bars sit right and below, so they do not shift the origin.
    if ((w.style & WS_CHILD) == 0 && (w.style & WS_CAPTION) == WS_CAPTION) return CPoint(kFrameWidth, kFrameWidth + kCaptionHeight);
    if (w.exStyle & WS_EX_CLIENTEDGE) return CPoint(2, 2);
    if (w.style & WS_BORDER) return CPoint(1, 1);
    return CPoint(0, 0);
}

CPoint clientOriginOnScreen(HWND window) {
    WindowRecord* w = findWindowRecord(window);
    if (w == nullptr) return CPoint(0, 0);
    CPoint origin = w->rect.TopLeft() + clientInset(*w);
    // A child's rectangle is relative to its parent's client area, so the origins add up. With a
    // captioned top-level window at (100, 50) and a borderless child at (10, 10), the result is
    // (103, 76) plus (10, 10), or (113, 86).
    if (w->parent != nullptr) origin += clientOriginOnScreen(w->parent);
    return origin;
}

HWND topLevelWindowOf(HWND window) {
    WindowRecord* w = findWindowRecord(window);
    // Follows parents, not owners, so an owned popup is its own top-level window.
    while (w != nullptr && w->parent != nullptr) {
        WindowRecord* p = findWindowRecord(w->parent);
        if (p == nullptr) break;
        w = p;
    }
    return w ? w->handle : nullptr;
}

void notifyParentCommand(const WindowRecord& control, int code) {
    if (control.parent == nullptr) return;
    // The id goes in the low word and the code in the high word: id 5 with code 1 gives
    // 0x00010005.
    deliverWindowMessage(control.parent, WM_COMMAND, MAKEWPARAM(control.id, code), reinterpret_cast<LPARAM>(control.handle));
}

LRESULT notifyParent(const WindowRecord& control, NMHDR& header, UINT code) {
    // The header is filled even when there is no parent. It is passed by address and delivery is
    // synchronous, so the parent can write results into the caller's structure.
    header.hwndFrom = control.handle;
    header.idFrom = control.id;
    header.code = code;
    if (control.parent == nullptr) return 0;
    return deliverWindowMessage(control.parent, WM_NOTIFY, control.id, reinterpret_cast<LPARAM>(&header));
}

BOOL EnumWindows(BOOL (*callback)(HWND, LPARAM), LPARAM param) {
    // A snapshot lets the callback create or destroy windows: destroyed ones are skipped, new ones
    // are not visited. The first zero result from the callback ends the walk with FALSE.
    std::vector<HWND> tops;
    for (auto& [h, rec] : table().windows) {
        if (rec->parent == nullptr) tops.push_back(h);
    }
    for (HWND h : tops) {
        if (findWindowRecord(h) && !callback(h, param)) return FALSE;
    }
    return TRUE;
}
