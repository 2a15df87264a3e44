// CWnd: attachment to handles, message routing through the maps, and the window calls.
#include "mfc/cwnd.h"

#include <algorithm>
#include <vector>

#include "mfc/cdc.h"
#include "mfc/control_procs.h"
#include "mfc/ddx.h"
#include "mfc/gdi_objects.h"
#include "mfc/menu.h"
#include "mfc/window_painter.h"
#include "mfc/window_system.h"
#include "mfc/resource_handle.h"
#include "win/message_box.h"

// Implements window objects on top of window records, which hold the rectangle, style, relations
// and the one permanent object of a handle. A message enters through hostWindowProc, which stacks
// it for Default, and WindowProc then searches the message map through OnWndMsg. A found entry is
// called by dispatchWindowMessage according to its signature; an unhandled message goes on to the
// control's own procedure through DefWindowProc. Commands, notifications, owner drawing and colour
// requests are offered to the attached child object first, by reflection, before the parent's own
// answer counts. Handlers can destroy windows, so a record pointer must be looked up again after a
// message has been sent.
IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_DRAWITEM()
    ON_WM_MEASUREITEM()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

namespace {
// The messages being handled now, outermost first. A handler that sends another message nests a
// second entry, so the back is the innermost one.
std::vector<MSG>& currentMessages() {
    // Never destroyed: windows may close and modules unload from an exit handler.
    static auto* stack = new std::vector<MSG>;
    return *stack;
}

// Null for a null object as well as for one whose handle has no record; callers test one pointer
// for both.
WindowRecord* recordOf(const CWnd* wnd) { return wnd ? findWindowRecord(wnd->m_hWnd) : nullptr; }
}  // namespace

// Destroys the window only when this object is the record's permanent one. An object that merely
// carries the handle leaves the window alone.
CWnd::~CWnd() {
    WindowRecord* r = findWindowRecord(m_hWnd);
    if (r != nullptr && r->permanent == this) {
        r->permanent = nullptr;  // no virtual calls from a destructor: the window just goes
        // The handle is kept in a local because m_hWnd is cleared before the tree is destroyed.
        HWND h = m_hWnd;
        m_hWnd = nullptr;
        destroyWindowTree(h);
    }
}

CWnd* CWnd::FromHandle(HWND window) { return windowObjectFromHandle(window); }

HWND CWnd::safeHandleOf(const CWnd* window) { return window ? window->m_hWnd : nullptr; }

// Gives only an object that was attached, otherwise null. The routing code uses it to ask whether
// a child has an object of its own that could answer.
CWnd* CWnd::FromHandlePermanent(HWND window) {
    WindowRecord* r = findWindowRecord(window);
    return r ? r->permanent : nullptr;
}

// Push and pop bracket the call, so GetCurrentMessage sees this message again once a nested one
// has finished. Nothing after WindowProc reads target, which a handler may have deleted.
LRESULT CWnd::hostWindowProc(CWnd* target, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG m;
    m.hwnd = target->m_hWnd;
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    currentMessages().push_back(m);
    LRESULT r = target->WindowProc(message, wParam, lParam);
    currentMessages().pop_back();
    return r;
}

void CWnd::hostAfterDestroy(CWnd* detached) { detached->PostNcDestroy(); }

// The pointer leads into the stack's storage, and a nested message may move that storage. Copy the
// fields before sending anything. Outside message handling a static empty message is returned.
const MSG* CWnd::GetCurrentMessage() {
    static MSG none;
    return currentMessages().empty() ? &none : &currentMessages().back();
}

// Runs the default processing with the parameters as they arrived; changes a handler made to its
// own arguments do not show here.
LRESULT CWnd::Default() {
    const MSG* m = GetCurrentMessage();
    return DefWindowProc(m->message, m->wParam, m->lParam);
}

// ---- creation and attachment

BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id, void*) {
    // WS_CHILD is added whatever style the caller passes. The last parameter is not used.
    return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id);
}

// Builds the record, attaches this object, then sends WM_CREATE and WM_SIZE. The order matters:
// attached first, the object itself can receive both messages.
BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                    UINT id, LPVOID param) {
    CREATESTRUCT cs;
    cs.lpCreateParams = param;
    cs.hwndParent = parent ? parent->m_hWnd : nullptr;
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = rect.right - rect.left;
    cs.cy = rect.bottom - rect.top;
    cs.style = static_cast<LONG>(style);
    cs.dwExStyle = exStyle;
    cs.lpszName = windowName;
    cs.lpszClass = className;
    // The hook may change any field of cs, and the record is made from cs rather than from the
    // arguments. FALSE stops before a window exists.
    if (!PreCreateWindow(cs)) return FALSE;
    // Position and size turn back into edges: x 10 and cx 100 give left 10 and right 110.
    HWND h = createWindowRecord(cs.lpszClass ? cs.lpszClass : L"", cs.lpszName ? cs.lpszName : L"",
                                static_cast<DWORD>(cs.style), cs.dwExStyle, CRect(cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy),
                                cs.hwndParent, id);
    WindowRecord* r = findWindowRecord(h);
    // A child starts with its parent's font, set before WM_CREATE so that a creation handler
    // already finds it.
    if (WindowRecord* p = findWindowRecord(cs.hwndParent); p && r && (style & WS_CHILD)) r->font = p->font;
    Attach(h);
    // A handler result of -1 refuses the creation, and the window is taken down again.
    if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow();
        return FALSE;
    }
    // Looked up afresh because a WM_CREATE handler may have destroyed the window, which would
    // leave the earlier pointer dangling.
    if (r = findWindowRecord(h); r != nullptr) {
        CRect client = clientRectOf(*r);
        SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
    }
    // The messages above may have ended the window, so success depends on the handle the object
    // still holds.
    return m_hWnd != nullptr;
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int cx, int cy,
                    HWND parent, HMENU idOrMenu, LPVOID param) {
    CWnd* p = FromHandle(parent);
    // For a child the menu argument carries the control id, as in the platform call. Other windows
    // get id 0.
    UINT id = (style & WS_CHILD) ? static_cast<UINT>(reinterpret_cast<UINT_PTR>(idOrMenu)) : 0;
    return CreateEx(exStyle, className, windowName, style, CRect(x, y, x + cx, y + cy), p, id, param);
}

// Nothing after destroyWindowTree touches the object, since a derived PostNcDestroy may delete it.
BOOL CWnd::DestroyWindow() {
    if (m_hWnd == nullptr) return FALSE;
    HWND h = m_hWnd;
    destroyWindowTree(h);
    return TRUE;
}

// A record takes one permanent object. An unknown handle fails, and so does one that is already
// attached, even to this same object.
BOOL CWnd::Attach(HWND window) {
    WindowRecord* r = findWindowRecord(window);
    if (r == nullptr || r->permanent != nullptr) return FALSE;
    r->permanent = this;
    m_hWnd = window;
    return TRUE;
}

// Separates object and window without destroying the window. The record is cleared only if it
// points here, so another object's attachment survives.
HWND CWnd::Detach() {
    HWND h = m_hWnd;
    if (WindowRecord* r = findWindowRecord(h); r && r->permanent == this) r->permanent = nullptr;
    m_hWnd = nullptr;
    return h;
}

// Subclassing is attachment here; no window procedure is exchanged, and UnsubclassWindow is
// therefore just Detach. The hook runs after Attach, so it can already use m_hWnd.
BOOL CWnd::SubclassWindow(HWND window) {
    if (!Attach(window)) return FALSE;
    PreSubclassWindow();
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    HWND h = parent ? ::GetDlgItem(parent->m_hWnd, static_cast<int>(id)) : nullptr;
    return h ? SubclassWindow(h) : FALSE;
}

HWND CWnd::UnsubclassWindow() { return Detach(); }

// ---- text

void CWnd::SetWindowText(LPCTSTR text) { SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : L"")); }

int CWnd::GetWindowText(LPTSTR buffer, int size) const {
    return static_cast<int>(SendMessageW(m_hWnd, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

void CWnd::GetWindowText(CString& text) const {
    int length = GetWindowTextLength();
    // One more than the length, for the terminating NUL. The string is then cut to the count
    // WM_GETTEXT reports, not to the length asked for earlier.
    std::wstring buffer(static_cast<size_t>(length) + 1, L'\0');
    int n = GetWindowText(buffer.data(), length + 1);
    text = CString(buffer.c_str(), n);
}

int CWnd::GetWindowTextLength() const { return static_cast<int>(SendMessageW(m_hWnd, WM_GETTEXTLENGTH, 0, 0)); }

void CWnd::SetFont(CFont* font, BOOL redraw) {
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->GetSafeHandle() : nullptr), redraw);
}

CFont* CWnd::GetFont() const {
    HFONT h = reinterpret_cast<HFONT>(SendMessageW(m_hWnd, WM_GETFONT, 0, 0));
    return h ? CFont::FromHandle(h) : nullptr;
}

// ---- dialog items

CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }

void CWnd::GetDlgItem(int id, HWND* window) const { *window = ::GetDlgItem(m_hWnd, id); }

int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

// Returns the previous id; 0 also stands for an object without a window.
int CWnd::SetDlgCtrlID(int id) {
    WindowRecord* r = recordOf(this);
    if (r == nullptr) return 0;
    int old = static_cast<int>(r->id);
    r->id = static_cast<UINT>(id);
    return old;
}

void CWnd::SetDlgItemText(int id, LPCTSTR text) {
    if (CWnd* c = GetDlgItem(id)) c->SetWindowText(text);
}

int CWnd::GetDlgItemText(int id, LPTSTR buffer, int size) const {
    CWnd* c = GetDlgItem(id);
    if (c == nullptr) {
        // A missing item still leaves a terminated empty string, provided the buffer has room for
        // one character.
        if (buffer && size > 0) buffer[0] = 0;
        return 0;
    }
    return c->GetWindowText(buffer, size);
}

int CWnd::GetDlgItemText(int id, CString& text) const {
    text.Empty();
    if (CWnd* c = GetDlgItem(id)) c->GetWindowText(text);
    return text.GetLength();
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
    // The same 32 bits are printed in two ways: 0xFFFFFFFF gives "-1" when signed and "4294967295"
    // when not.
    std::wstring text = isSigned ? std::to_wstring(static_cast<int>(value)) : std::to_wstring(value);
    SetDlgItemText(id, text.c_str());
}

// Accepts spaces, a minus sign if isSigned, digits and trailing spaces, nothing else: " 12 " gives
// 12, while "+5" and "1a" fail. A failure returns 0, so only translated tells it from a real zero.
UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
    // Set first, so that each early return below reports failure.
    if (translated) *translated = FALSE;
    CString text;
    if (GetDlgItem(id) == nullptr) return 0;
    GetDlgItemText(id, text);
    std::wstring s = text.GetString();
    size_t i = 0;
    while (i < s.size() && s[i] == L' ') ++i;
    bool negative = false;
    if (isSigned && i < s.size() && s[i] == L'-') {
        negative = true;
        ++i;
    }
    size_t digitsStart = i;
    long long value = 0;
    while (i < s.size() && s[i] >= L'0' && s[i] <= L'9') {
        value = value * 10 + (s[i] - L'0');
        // Stopping at the first value beyond 32 bits keeps a long row of digits from overflowing
        // the 64-bit sum.
        if (value > 0xFFFFFFFFLL) return 0;
        ++i;
    }
    while (i < s.size() && s[i] == L' ') ++i;
    // The whole text must be used up and hold at least one digit; "-" alone fails here.
    if (i != s.size() || i == digitsStart) return 0;
    if (negative) value = -value;
    // The sign is applied before the range test, so signed "-2147483648" passes and "2147483648"
    // does not.
    if (isSigned ? (value < INT32_MIN || value > INT32_MAX) : value > UINT32_MAX) return 0;
    if (translated) *translated = TRUE;
    return static_cast<UINT>(static_cast<long long>(value));
}

void CWnd::CheckDlgButton(int id, UINT check) { SendDlgItemMessage(id, BM_SETCHECK, check, 0); }

UINT CWnd::IsDlgButtonChecked(int id) const {
    HWND h = ::GetDlgItem(m_hWnd, id);
    return h ? static_cast<UINT>(SendMessageW(h, BM_GETCHECK, 0, 0)) : 0;
}

// Walks the id range, skipping ids without a control, and clears each button but checkId. If
// checkId is outside the range, all buttons in it end up cleared.
void CWnd::CheckRadioButton(int firstId, int lastId, int checkId) {
    for (int id = firstId; id <= lastId; ++id) {
        if (::GetDlgItem(m_hWnd, id)) CheckDlgButton(id, id == checkId ? BST_CHECKED : BST_UNCHECKED);
    }
}

// The first id with a non-zero check state wins; 0 means none is checked.
int CWnd::GetCheckedRadioButton(int firstId, int lastId) {
    for (int id = firstId; id <= lastId; ++id) {
        if (::GetDlgItem(m_hWnd, id) && IsDlgButtonChecked(id)) return id;
    }
    return 0;
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND h = ::GetDlgItem(m_hWnd, id);
    return h ? SendMessageW(h, message, wParam, lParam) : 0;
}

// Collects the direct children that are visible, enabled and marked as tab stops, in child order,
// then steps from control with wrap-around. Null when there is no such child.
CWnd* CWnd::GetNextDlgTabItem(CWnd* control, BOOL previous) const {
    WindowRecord* r = recordOf(this);
    if (r == nullptr) return nullptr;
    std::vector<HWND> stops;
    for (HWND c : r->children) {
        WindowRecord* cr = findWindowRecord(c);
        if (cr && (cr->style & WS_TABSTOP) && (cr->style & WS_VISIBLE) && !(cr->style & WS_DISABLED)) stops.push_back(c);
    }
    if (stops.empty()) return nullptr;
    auto it = std::find(stops.begin(), stops.end(), control ? control->m_hWnd : nullptr);
    int n = static_cast<int>(stops.size());
    // A control that is not a stop gets a start value that leads to an end of the list. With three
    // stops, next gives (-1 + 1) % 3 = 0 and previous gives (0 - 1 + 3) % 3 = 2.
    int index = it == stops.end() ? (previous ? 0 : -1) : static_cast<int>(it - stops.begin());
    // Adding n keeps the dividend from going negative, because % in C++ keeps the sign.
    index = previous ? (index - 1 + n) % n : (index + 1) % n;
    return FromHandle(stops[index]);
}

// The group comes from the control's own record, not from this window. A control that is not part
// of its group is returned unchanged.
CWnd* CWnd::GetNextDlgGroupItem(CWnd* control, BOOL previous) const {
    WindowRecord* c = recordOf(control);
    if (c == nullptr) return nullptr;
    std::vector<HWND> group = radioGroupOf(*c);
    auto it = std::find(group.begin(), group.end(), c->handle);
    if (group.empty() || it == group.end()) return control;
    int n = static_cast<int>(group.size());
    int index = static_cast<int>(it - group.begin());
    return FromHandle(group[previous ? (index - 1 + n) % n : (index + 1) % n]);
}

// ---- state and placement

BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
    ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}
void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
    MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

// Starts from a copy of the current rectangle, so a part suppressed by a flag keeps its old value.
// The first parameter, the window to insert after, is ignored.
BOOL CWnd::SetWindowPos(const CWnd*, int x, int y, int cx, int cy, UINT flags) {
    WindowRecord* r = recordOf(this);
    if (r == nullptr) return FALSE;
    CRect rect = r->rect;
    // Moving keeps the size, and the size step then works from the new left and top. A window at
    // (10, 10, 60, 30) moved to (100, 50) without sizing becomes (100, 50, 150, 70).
    if (!(flags & SWP_NOMOVE)) rect.MoveToXY(x, y);
    if (!(flags & SWP_NOSIZE)) {
        rect.right = rect.left + cx;
        rect.bottom = rect.top + cy;
    }
    ::MoveWindow(m_hWnd, rect.left, rect.top, rect.Width(), rect.Height(), !(flags & SWP_NOREDRAW));
    if (flags & SWP_SHOWWINDOW) ShowWindow(SW_SHOW);
    if (flags & SWP_HIDEWINDOW) ShowWindow(SW_HIDE);
    return TRUE;
}

void CWnd::GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }
void CWnd::GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }
void CWnd::ScreenToClient(LPPOINT point) const { ::ScreenToClient(m_hWnd, point); }
void CWnd::ClientToScreen(LPPOINT point) const { ::ClientToScreen(m_hWnd, point); }
void CWnd::ScreenToClient(LPRECT rect) const {
    CPoint origin = clientOriginOnScreen(m_hWnd);
    // The cast relies on CRect adding no data to RECT. With the client origin at (100, 50), screen
    // position (120, 60) becomes (20, 10).
    static_cast<CRect*>(rect)->OffsetRect(-origin.x, -origin.y);
}
void CWnd::ClientToScreen(LPRECT rect) const {
    static_cast<CRect*>(rect)->OffsetRect(clientOriginOnScreen(m_hWnd));
}

void CWnd::MapWindowPoints(CWnd* to, LPRECT rect) const {
    CPoint from = clientOriginOnScreen(m_hWnd);
    // A null target means the screen, whose origin is (0, 0). From origin (100, 50) to origin (30,
    // 20) the offset is (70, 30).
    CPoint target = to ? clientOriginOnScreen(to->m_hWnd) : CPoint(0, 0);
    static_cast<CRect*>(rect)->OffsetRect(from.x - target.x, from.y - target.y);
}

void CWnd::MapWindowPoints(CWnd* to, LPPOINT points, UINT count) const {
    CPoint from = clientOriginOnScreen(m_hWnd);
    CPoint target = to ? clientOriginOnScreen(to->m_hWnd) : CPoint(0, 0);
    for (UINT i = 0; i < count; ++i) {
        points[i].x += from.x - target.x;
        points[i].y += from.y - target.y;
    }
}

// A child is centred in its parent's client area, and alternateOwner plays no part. Other windows
// are centred on the owner's rectangle, or on the screen if there is no usable owner.
void CWnd::CenterWindow(CWnd* alternateOwner) {
    WindowRecord* r = recordOf(this);
    if (r == nullptr) return;
    CRect area(0, 0, kScreenWidth, kScreenHeight);
    if (r->parent) {
        WindowRecord* p = findWindowRecord(r->parent);
        if (p) area = clientRectOf(*p);
    } else {
        HWND owner = alternateOwner ? alternateOwner->m_hWnd : r->owner;
        // An owner that is itself a child is passed over: its rectangle is relative to its parent,
        // not to the screen.
        if (WindowRecord* o = findWindowRecord(owner); o && !(o->style & WS_CHILD)) area = o->rect;
    }
    // Half the spare room goes on each side: 800 wide around a 200 wide window gives an offset of
    // 300. A window larger than the area gets a negative offset.
    int x = area.left + (area.Width() - r->rect.Width()) / 2;
    int y = area.top + (area.Height() - r->rect.Height()) / 2;
    MoveWindow(x, y, r->rect.Width(), r->rect.Height());
}

DWORD CWnd::GetStyle() const {
    WindowRecord* r = recordOf(this);
    return r ? r->style : 0;
}
DWORD CWnd::GetExStyle() const {
    WindowRecord* r = recordOf(this);
    return r ? r->exStyle : 0;
}
BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) {
    WindowRecord* r = recordOf(this);
    if (r == nullptr) return FALSE;
    DWORD old = r->style;
    // Removal comes first, so a bit named in both masks ends up set. Only the record changes; no
    // message is sent and nothing is repainted.
    r->style = (r->style & ~remove) | add;
    // FALSE means either no change or no window.
    return old != r->style;
}
BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT) {
    WindowRecord* r = recordOf(this);
    if (r == nullptr) return FALSE;
    DWORD old = r->exStyle;
    r->exStyle = (r->exStyle & ~remove) | add;
    return old != r->exStyle;
}

// Climbs from window through its parents, so a descendant at any depth counts. The window is not
// its own child.
BOOL CWnd::IsChild(const CWnd* window) const {
    for (WindowRecord* r = recordOf(window); r != nullptr; r = findWindowRecord(r->parent)) {
        if (r->parent == m_hWnd) return TRUE;
    }
    return FALSE;
}

// ---- relations and focus

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
CWnd* CWnd::GetOwner() const {
    WindowRecord* r = recordOf(this);
    // Falls back to the parent when the record names no owner.
    return r ? FromHandle(r->owner ? r->owner : r->parent) : nullptr;
}
CWnd* CWnd::GetTopLevelParent() const { return FromHandle(topLevelWindowOf(m_hWnd)); }

// Child and owner come from this window's record. The sibling commands read the parent's child
// list, so a window without a parent gives null for them.
CWnd* CWnd::GetWindow(UINT command) const {
    WindowRecord* r = recordOf(this);
    if (r == nullptr) return nullptr;
    if (command == GW_CHILD) return r->children.empty() ? nullptr : FromHandle(r->children.front());
    if (command == GW_OWNER) return FromHandle(r->owner);
    WindowRecord* p = findWindowRecord(r->parent);
    if (p == nullptr) return nullptr;
    auto& s = p->children;
    auto it = std::find(s.begin(), s.end(), m_hWnd);
    switch (command) {
    case GW_HWNDFIRST: return FromHandle(s.front());
    case GW_HWNDLAST: return FromHandle(s.back());
    // No wrap-around: the last sibling has no next one, and the first has no previous one.
    case GW_HWNDNEXT: return (it == s.end() || it + 1 == s.end()) ? nullptr : FromHandle(*(it + 1));
    case GW_HWNDPREV: return (it == s.begin() || it == s.end()) ? nullptr : FromHandle(*(it - 1));
    default: return nullptr;
    }
}

CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }
CWnd* CWnd::SetActiveWindow() { return FromHandle(::SetActiveWindow(m_hWnd)); }
CWnd* CWnd::GetActiveWindow() { return FromHandle(::GetActiveWindow()); }
BOOL CWnd::SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
CWnd* CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }

HICON CWnd::SetIcon(HICON icon, BOOL big) {
    return reinterpret_cast<HICON>(SendMessage(WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}
HICON CWnd::GetIcon(BOOL big) const {
    WindowRecord* r = recordOf(this);
    return r ? (big ? r->bigIcon : r->smallIcon) : nullptr;
}

CMenu* CWnd::GetMenu() const {
    WindowRecord* r = recordOf(this);
    return r && r->menu ? CMenu::FromHandle(r->menu) : nullptr;
}
BOOL CWnd::SetMenu(CMenu* menu) {
    WindowRecord* r = recordOf(this);
    if (r == nullptr) return FALSE;
    // Only the menu handle is stored, not the CMenu object.
    r->menu = menu ? menu->GetSafeHmenu() : nullptr;
    return TRUE;
}

// ---- messages

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) { return SendMessageW(m_hWnd, message, wParam, lParam); }
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) { return PostMessageW(m_hWnd, message, wParam, lParam); }

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep) {
    WindowRecord* r = recordOf(this);
    if (r == nullptr) return;
    // A copy, because a handler may create or destroy children while the loop runs.
    std::vector<HWND> children = r->children;
    for (HWND c : children) {
        SendMessageW(c, message, wParam, lParam);
        if (deep) {
            // The object is looked up after the send, since the child may be gone by then. Each
            // child gets the message before its own descendants do.
            if (CWnd* w = FromHandle(c)) w->SendMessageToDescendants(message, wParam, lParam, TRUE);
        }
    }
}

// ---- painting

void CWnd::Invalidate(BOOL erase) { ::InvalidateRect(m_hWnd, nullptr, erase); }
void CWnd::InvalidateRect(LPCRECT rect, BOOL erase) { ::InvalidateRect(m_hWnd, rect, erase); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }
BOOL CWnd::RedrawWindow(LPCRECT rect, CRgn*, UINT flags) { return ::RedrawWindow(m_hWnd, rect, nullptr, flags); }

// Allocates the device context; the caller hands it back through ReleaseDC, which deletes it.
// ReleaseDC must therefore not be given a context living on the stack.
CDC* CWnd::GetDC() { return new CClientDC(this); }
CDC* CWnd::GetWindowDC() { return new CWindowDC(this); }
int CWnd::ReleaseDC(CDC* dc) {
    delete dc;
    return 1;
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, void (*proc)(HWND, UINT, UINT_PTR, DWORD)) {
    return ::SetTimer(m_hWnd, id, elapse, proc);
}
BOOL CWnd::KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type) {
    return MessageBoxW(m_hWnd, text, caption ? caption : AfxGetAppName(), type);
}

// ---- data exchange

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
    // One exchange object carries the direction: TRUE reads the controls into the members, FALSE
    // fills the controls.
    CDataExchange dx(this, saveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (CUserException&) {
        // A failed validation arrives as CUserException and ends the exchange at that field;
        // fields handled before it keep their new values. Other exceptions pass through to the
        // caller.
        return FALSE;
    }
    return TRUE;
}

// ---- routing

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

// Default processing runs only if the map did not handle the message. A handler that answers 0 has
// still handled it.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
    return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A reflected message nobody took ends here and must not reach the control procedure, which
    // would get a number that is not its own.
    if (message >= WM_REFLECT_BASE && message < WM_REFLECT_BASE + 0x400) return 0;
    WindowRecord* r = findWindowRecord(m_hWnd);
    return r ? controlWindowProc(*r, message, wParam, lParam) : 0;
}

// A non-null lParam names the control that sent the command. Its attached object may take the
// command first, and then the parent's map is not searched.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    HWND control = reinterpret_cast<HWND>(lParam);
    if (control != nullptr) {
        if (CWnd* child = FromHandlePermanent(control)) {
            LRESULT r = 0;
            if (child->OnChildNotify(WM_COMMAND, wParam, lParam, &r)) return TRUE;
        }
    }
    // The low word holds the command id and the high word the notification code.
    return OnCmdMsg(LOWORD(wParam), HIWORD(wParam), nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header == nullptr) return FALSE;
    if (CWnd* child = FromHandlePermanent(header->hwndFrom)) {
        if (child->OnChildNotify(WM_NOTIFY, header->idFrom, lParam, result)) return TRUE;
    }
    // Bundles the header with the result pointer, so a handler reached through OnCmdMsg can set
    // the return value. It lives on the stack and is valid only during the call.
    AFX_NOTIFY notify{result, header};
    // WM_NOTIFY in the high word sets this apart from a plain command code; the low word keeps the
    // lower 16 bits of the notification code.
    return OnCmdMsg(static_cast<UINT>(header->idFrom), MAKELONG(header->code, WM_NOTIFY), &notify, nullptr);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return ReflectChildNotify(message, wParam, lParam, result);
}

// Runs on the child: the message is shifted by WM_REFLECT_BASE and looked up in the child's own
// map. FALSE leaves the parent to deal with it.
BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_HSCROLL:
    case WM_VSCROLL:
        return OnWndMsg(WM_REFLECT_BASE + message, wParam, lParam, result);
    default:
        if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
            // The colour messages become one reflected message, with the kind in lParam in place
            // of the control handle. WM_CTLCOLORSTATIC, for instance, gives 6, the value of
            // CTLCOLOR_STATIC.
            return OnWndMsg(WM_REFLECT_BASE + WM_CTLCOLOR, wParam, message - WM_CTLCOLORMSGBOX, result);
        }
        return FALSE;
    }
}

HBRUSH CWnd::OnCtlColor(CDC* dc, CWnd* control, UINT kind) {
    // The control may answer for itself (a reflected colour handler).
    if (CWnd* child = control ? FromHandlePermanent(control->m_hWnd) : nullptr) {
        LRESULT r = 0;
        // Turns the kind back into the message number, the reverse of the subtraction in
        // ReflectChildNotify.
        if (child->OnChildNotify(WM_CTLCOLORMSGBOX + kind, reinterpret_cast<WPARAM>(dc ? dc->GetSafeHdc() : nullptr),
                                 reinterpret_cast<LPARAM>(control->m_hWnd), &r)) {
            return reinterpret_cast<HBRUSH>(r);
        }
    }
    // Null says that neither the control nor this class chose a brush.
    return nullptr;
}

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT item) {
    if (item == nullptr) return;
    // The item structure names the control's window, so the id parameter is not needed. A control
    // without an attached object is left alone.
    if (CWnd* child = FromHandlePermanent(item->hwndItem)) {
        LRESULT r = 0;
        child->OnChildNotify(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(item), &r);
    }
}

void CWnd::OnMeasureItem(int id, LPMEASUREITEMSTRUCT item) {
    if (item == nullptr) return;
    // This structure carries no window handle, so the control is found by id. GetDlgItem may
    // return an object that is not attached, hence the second test.
    if (CWnd* child = GetDlgItem(id); child && FromHandlePermanent(child->m_hWnd)) {
        LRESULT r = 0;
        child->OnChildNotify(WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(item), &r);
    }
}

// TRUE means handled, with the answer in result; FALSE sends the caller on to default processing.
// Commands and notifications take their own routes and skip the map search below.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam)) return FALSE;
        *result = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        LRESULT r = 0;
        if (!OnNotify(wParam, lParam, &r)) return FALSE;
        *result = r;
        return TRUE;
    }
    UINT lookup = message;
    UINT code = 0;
    // The separate colour messages share one map entry, filed under WM_CTLCOLOR.
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) lookup = WM_CTLCOLOR;
    // Reflected commands and notifications share a message number, so the notification code is
    // needed to pick the right entry.
    if (message == WM_REFLECT_BASE + WM_COMMAND) code = HIWORD(wParam);
    if (message == WM_REFLECT_BASE + WM_NOTIFY) code = lParam ? reinterpret_cast<NMHDR*>(lParam)->code : 0;
    const AFX_MSGMAP_ENTRY* entry = AfxFindMessageEntry(GetMessageMap(), lookup, code, 0);
    if (entry == nullptr) return FALSE;
    // Handled here because the kind comes from the message number, which dispatchWindowMessage
    // does not work out. A null brush still counts as handled.
    if (lookup == WM_CTLCOLOR && message != WM_CTLCOLOR) {
        auto handler = AfxHandlerCast<HBRUSH (CWnd::*)(CDC*, CWnd*, UINT)>(entry->pfn);
        *result = reinterpret_cast<LRESULT>((this->*handler)(CDC::FromHandle(reinterpret_cast<HDC>(wParam)),
                                                             FromHandle(reinterpret_cast<HWND>(lParam)),
                                                             message - WM_CTLCOLORMSGBOX));
        return TRUE;
    }
    return dispatchWindowMessage(entry, message, wParam, lParam, result);
}

// The signature in the map entry decides which member type pfn is cast back to and how the
// parameters are unpacked. It must match the handler's real type, as a call through the wrong type
// is undefined behaviour.
BOOL CWnd::dispatchWindowMessage(const AFX_MSGMAP_ENTRY* e, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // These macros keep the sign, so positions left of or above the origin stay negative.
    // Signatures without a point ignore the value.
    const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    AFX_PMSG pfn = e->pfn;
    LRESULT r = 0;
    const bool reflected = message >= WM_REFLECT_BASE;
    // Entries for registered messages have one fixed handler type, so the signature is not looked
    // at.
    if (e->nMessage == AFX_REGISTERED_MESSAGE_MARK) {
        *result = (this->*AfxHandlerCast<LRESULT (CWnd::*)(WPARAM, LPARAM)>(pfn))(wParam, lParam);
        return TRUE;
    }
    switch (e->nSig) {
    case AfxSig_vv:
        if (reflected) (this->*pfn)();
        else (this->*AfxHandlerCast<void (CWnd::*)()>(pfn))();
        break;
    case AfxSig_bv:
        // FALSE from the handler means it declines, and the message counts as unhandled.
        if (!(this->*AfxHandlerCast<BOOL (CCmdTarget::*)()>(pfn))()) return FALSE;
        break;
    case AfxSig_vNMHDRpl:
        (this->*AfxHandlerCast<void (CCmdTarget::*)(NMHDR*, LRESULT*)>(pfn))(reinterpret_cast<NMHDR*>(lParam), result);
        // Returns at once because the handler wrote its answer through result; the common exit
        // would overwrite it with 0.
        return TRUE;
    case AfxSig_bNMHDRpl:
        // Here the handler's own BOOL decides whether the notification was handled.
        return (this->*AfxHandlerCast<BOOL (CCmdTarget::*)(NMHDR*, LRESULT*)>(pfn))(reinterpret_cast<NMHDR*>(lParam), result);
    case AfxSig_lwl:
        r = (this->*AfxHandlerCast<LRESULT (CWnd::*)(WPARAM, LPARAM)>(pfn))(wParam, lParam);
        break;
    // LOWORD and HIWORD are unsigned, which suits sizes; the next case uses point because its
    // coordinates may be negative.
    case AfxSig_vwii:
        (this->*AfxHandlerCast<void (CWnd::*)(UINT, int, int)>(pfn))(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
        break;
    case AfxSig_vii:
        (this->*AfxHandlerCast<void (CWnd::*)(int, int)>(pfn))(point.x, point.y);
        break;
    case AfxSig_vt:
        (this->*AfxHandlerCast<void (CWnd::*)(UINT_PTR)>(pfn))(wParam);
        break;
    case AfxSig_vwp:
        (this->*AfxHandlerCast<void (CWnd::*)(UINT, CPoint)>(pfn))(static_cast<UINT>(wParam), point);
        break;
    case AfxSig_hDWw:
        r = reinterpret_cast<LRESULT>((this->*AfxHandlerCast<HBRUSH (CWnd::*)(CDC*, CWnd*, UINT)>(pfn))(
            CDC::FromHandle(reinterpret_cast<HDC>(wParam)), FromHandle(reinterpret_cast<HWND>(lParam)), CTLCOLOR_DLG));
        break;
    case AfxSig_hDw:
        r = reinterpret_cast<LRESULT>((this->*AfxHandlerCast<HBRUSH (CWnd::*)(CDC*, UINT)>(pfn))(
            CDC::FromHandle(reinterpret_cast<HDC>(wParam)), static_cast<UINT>(lParam)));
        // A null brush from a reflected handler counts as no answer, so OnCtlColor on the parent
        // can go on.
        if (r == 0) return FALSE;
        break;
    case AfxSig_vis:
        (this->*AfxHandlerCast<void (CWnd::*)(int, LPDRAWITEMSTRUCT)>(pfn))(static_cast<int>(wParam),
                                                                              reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        r = TRUE;
        break;
    case AfxSig_vimis:
        (this->*AfxHandlerCast<void (CWnd::*)(int, LPMEASUREITEMSTRUCT)>(pfn))(
            static_cast<int>(wParam), reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        r = TRUE;
        break;
    case AfxSig_bD:
        // The BOOL becomes the message result. FALSE is still a handled answer, so default
        // processing does not follow.
        r = (this->*AfxHandlerCast<BOOL (CWnd::*)(CDC*)>(pfn))(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
        break;
    // The low word is the scroll code and the high word the thumb position, limited to 16 bits.
    case AfxSig_vwwS:
        (this->*AfxHandlerCast<void (CWnd::*)(UINT, UINT, CScrollBar*)>(pfn))(
            LOWORD(wParam), HIWORD(wParam), reinterpret_cast<CScrollBar*>(FromHandle(reinterpret_cast<HWND>(lParam))));
        break;
    case AfxSig_vbw:
        (this->*AfxHandlerCast<void (CWnd::*)(BOOL, UINT)>(pfn))(static_cast<BOOL>(wParam), static_cast<UINT>(lParam));
        break;
    case AfxSig_vMMI:
        (this->*AfxHandlerCast<void (CWnd::*)(MINMAXINFO*)>(pfn))(reinterpret_cast<MINMAXINFO*>(lParam));
        break;
    case AfxSig_is:
        // The handler's int reaches CreateEx as the result of WM_CREATE, where -1 cancels the
        // window.
        r = (this->*AfxHandlerCast<int (CWnd::*)(LPCREATESTRUCT)>(pfn))(reinterpret_cast<LPCREATESTRUCT>(lParam));
        break;
    case AfxSig_bwsp:
        // The wheel distance is signed, hence the cast to short: a high word of 0xFF88 is -120.
        r = (this->*AfxHandlerCast<BOOL (CWnd::*)(UINT, short, CPoint)>(pfn))(
            LOWORD(wParam), static_cast<short>(HIWORD(wParam)), point);
        break;
    case AfxSig_vWp:
        (this->*AfxHandlerCast<void (CWnd::*)(CWnd*, CPoint)>(pfn))(FromHandle(reinterpret_cast<HWND>(wParam)), point);
        break;
    case AfxSig_bWww:
        r = (this->*AfxHandlerCast<BOOL (CWnd::*)(CWnd*, UINT, UINT)>(pfn))(
            FromHandle(reinterpret_cast<HWND>(wParam)), LOWORD(lParam), HIWORD(lParam));
        break;
    case AfxSig_vwww:
        (this->*AfxHandlerCast<void (CWnd::*)(UINT, UINT, UINT)>(pfn))(static_cast<UINT>(wParam), LOWORD(lParam),
                                                                          HIWORD(lParam));
        break;
    // wParam is split here: the activation state is in the low word and the minimised flag in the
    // high word.
    case AfxSig_vwWb:
        (this->*AfxHandlerCast<void (CWnd::*)(UINT, CWnd*, BOOL)>(pfn))(
            LOWORD(wParam), FromHandle(reinterpret_cast<HWND>(lParam)), HIWORD(wParam));
        break;
    case AfxSig_lp:
        r = (this->*AfxHandlerCast<LRESULT (CWnd::*)(CPoint)>(pfn))(point);
        break;
    case AfxSig_vwl:
        (this->*AfxHandlerCast<void (CWnd::*)(UINT, LPARAM)>(pfn))(static_cast<UINT>(wParam), lParam);
        break;
    case AfxSig_vW:
        (this->*AfxHandlerCast<void (CWnd::*)(CWnd*)>(pfn))(FromHandle(reinterpret_cast<HWND>(wParam)));
        break;
    case AfxSig_vb:
        (this->*AfxHandlerCast<void (CWnd::*)(BOOL)>(pfn))(static_cast<BOOL>(wParam));
        break;
    default:
        // A signature without a case falls back to default processing.
        return FALSE;
    }
    *result = r;
    return TRUE;
}
