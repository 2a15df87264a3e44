// CWnd: the framework's window object over a handle of the headless window system.
// Messages reach WindowProc, which routes them through the class's message map
// (OnWndMsg: commands and notifications through OnCommand/OnNotify, control
// notifications reflected to the sending control first) and falls back to the window
// class's own procedure (DefWindowProc). The window's state lives with the handle, so
// control classes add no data and any wrapper of a handle behaves alike.
#pragma once

#include "mfc/cmd_target.h"
#include "mfc/cstring.h"
#include "mfc/win_styles.h"

class CDC;
class CFont;
class CMenu;
class CRgn;
class CDataExchange;
class CScrollBar;

#define afx_msg

// m_hWnd is the only data member declared here, and copying is deleted, so a CWnd is handed around
// by pointer or reference. Derived classes change behaviour by overriding a virtual or by adding a
// message map entry; a handler that calls its base version goes on to the window class's procedure
// through Default.
class HOST_API CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
public:
    // Null means that no window is attached, which is how a default-constructed object starts.
    HWND m_hWnd = nullptr;

    CWnd() = default;
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // Lets a CWnd object be passed straight to the platform functions at the end of this header,
    // which take an HWND. It reads the member directly, so it needs an existing object.
    operator HWND() const { return m_hWnd; }
    // Safe on a null object, as the framework's callers expect.
    HWND GetSafeHwnd() const { return safeHandleOf(this); }
    // Static, so the pointer arrives as an ordinary argument that can be compared with null.
    // Inside a member function the compiler may assume that this is not null and drop such a test.
    static HWND safeHandleOf(const CWnd* window);
    // Compares handles, not objects: two wrappers of one window are equal, and so are two objects
    // that have no window.
    bool operator==(const CWnd& other) const { return m_hWnd == other.m_hWnd; }
    static CWnd* FromHandle(HWND window);
    static CWnd* FromHandlePermanent(HWND window);

    // Creation and attachment
    virtual BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                        void* context = nullptr);
    BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                  UINT id, LPVOID param = nullptr);
    // The HMENU slot has two meanings, as in the platform's own call: the control id for a child
    // window, a menu handle for the others. The overload above takes the id as a plain UINT and
    // the parent as a CWnd.
    BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int cx, int cy,
                  HWND parent, HMENU idOrMenu, LPVOID param = nullptr);
    virtual BOOL DestroyWindow();
    BOOL Attach(HWND window);
    HWND Detach();
    BOOL SubclassWindow(HWND window);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    HWND UnsubclassWindow();

    // Text
    void SetWindowText(LPCTSTR text);
    int GetWindowText(LPTSTR buffer, int size) const;
    void GetWindowText(CString& text) const;
    int GetWindowTextLength() const;
    void SetFont(CFont* font, BOOL redraw = TRUE);
    CFont* GetFont() const;

    // Dialog items
    CWnd* GetDlgItem(int id) const;
    void GetDlgItem(int id, HWND* window) const;
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int id);
    void SetDlgItemText(int id, LPCTSTR text);
    int GetDlgItemText(int id, LPTSTR buffer, int size) const;
    int GetDlgItemText(int id, CString& text) const;
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
    // A result of 0 can be a real zero or text that is not a number; pass translated to tell the
    // two apart.
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    void CheckRadioButton(int firstId, int lastId, int checkId);
    int GetCheckedRadioButton(int firstId, int lastId);
    LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    CWnd* GetNextDlgTabItem(CWnd* control, BOOL previous = FALSE) const;
    CWnd* GetNextDlgGroupItem(CWnd* control, BOOL previous = FALSE) const;

    // State and placement
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL ShowWindow(int command);
    BOOL IsWindowVisible() const;
    // IsIconic and IsZoomed answer FALSE whatever the window's state, so callers that branch on a
    // minimized or maximized window take their normal path.
    BOOL IsIconic() const { return FALSE; }
    BOOL IsZoomed() const { return FALSE; }
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    void GetWindowRect(LPRECT rect) const;
    void GetClientRect(LPRECT rect) const;
    void ScreenToClient(LPPOINT point) const;
    void ScreenToClient(LPRECT rect) const;
    void ClientToScreen(LPPOINT point) const;
    void ClientToScreen(LPRECT rect) const;
    void MapWindowPoints(CWnd* to, LPRECT rect) const;
    void MapWindowPoints(CWnd* to, LPPOINT points, UINT count) const;
    void CenterWindow(CWnd* alternateOwner = nullptr);
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);
    BOOL IsChild(const CWnd* window) const;

    // Relations and focus
    CWnd* GetParent() const;
    CWnd* GetOwner() const;
    CWnd* GetTopLevelParent() const;
    CWnd* GetWindow(UINT command) const;
    CWnd* SetFocus();
    static CWnd* GetFocus();
    CWnd* SetActiveWindow();
    static CWnd* GetActiveWindow();
    BOOL SetForegroundWindow();
    // Has no effect: callers may keep the call, but the stacking order does not change through it.
    void BringWindowToTop() {}
    CWnd* SetCapture();
    HICON SetIcon(HICON icon, BOOL big);
    HICON GetIcon(BOOL big) const;
    CMenu* GetMenu() const;
    BOOL SetMenu(CMenu* menu);

    // Messages
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL deep = TRUE);
    // Takes no arguments because it works on the message being delivered at the moment, so it
    // belongs inside a handler.
    LRESULT Default();
    static const MSG* GetCurrentMessage();

    // Painting (recorded: the dialog is drawn when it is rendered)
    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
    void ValidateRect(LPCRECT) {}
    void UpdateWindow();
    BOOL RedrawWindow(LPCRECT rect = nullptr, CRgn* region = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    // Ignores its argument and sends nothing, so SetRedraw(FALSE) before a bulk update does not
    // hold back later invalidation.
    void SetRedraw(BOOL) {}
    CDC* GetDC();
    CDC* GetWindowDC();
    int ReleaseDC(CDC* dc);

    // Timers on the virtual clock (mfc/window_system.h)
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, void (*proc)(HWND, UINT, UINT_PTR, DWORD) = nullptr);
    BOOL KillTimer(UINT_PTR id);

    int MessageBox(LPCTSTR text, LPCTSTR caption = nullptr, UINT type = MB_OK);

    // Data exchange
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    // The base exchanges nothing. An override lists each control with its variable once, and the
    // CDataExchange object carries the direction, so the list must work both ways.
    virtual void DoDataExchange(CDataExchange* dx) {}

    // Overridables
    virtual BOOL PreTranslateMessage(MSG* msg);
    // The structure comes by reference, so an override can change the class, style or size before
    // the window exists. The base accepts it as it is; returning FALSE cancels the creation.
    virtual BOOL PreCreateWindow(CREATESTRUCT&) { return TRUE; }
    virtual void PreSubclassWindow() {}
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Whether the message was handled and what it returned are separate: the BOOL answers the
    // first, result receives the second. A handler may thus yield 0 and still keep WindowProc from
    // falling back to DefWindowProc.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The last hook in an object's window life. The base deletes nothing, so a heap object that
    // should end with its window has to delete itself in an override, and nothing may touch it
    // afterwards.
    virtual void PostNcDestroy() {}
    BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

    // Default handlers: each passes the current message on to DefWindowProc.
    afx_msg int OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
    afx_msg void OnDestroy() { Default(); }
    afx_msg void OnClose() { Default(); }
    afx_msg void OnPaint() { Default(); }
    afx_msg void OnMove(int, int) { Default(); }
    afx_msg void OnSize(UINT, int, int) { Default(); }
    afx_msg void OnTimer(UINT_PTR) { Default(); }
    afx_msg void OnActivate(UINT, CWnd*, BOOL) { Default(); }
    afx_msg void OnSetFocus(CWnd*) { Default(); }
    afx_msg void OnKillFocus(CWnd*) { Default(); }
    afx_msg void OnEnable(BOOL) { Default(); }
    afx_msg void OnShowWindow(BOOL, UINT) { Default(); }
    // Nonzero reports that the background has been erased; 0 leaves that to the painting.
    afx_msg BOOL OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
    afx_msg void OnDrawItem(int id, LPDRAWITEMSTRUCT item);
    afx_msg void OnMeasureItem(int id, LPMEASUREITEMSTRUCT item);
    afx_msg void OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
    afx_msg void OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
    afx_msg void OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
    afx_msg void OnLButtonDown(UINT, CPoint) { Default(); }
    afx_msg void OnLButtonUp(UINT, CPoint) { Default(); }
    afx_msg void OnLButtonDblClk(UINT, CPoint) { Default(); }
    afx_msg void OnRButtonDown(UINT, CPoint) { Default(); }
    afx_msg void OnRButtonUp(UINT, CPoint) { Default(); }
    afx_msg void OnMouseMove(UINT, CPoint) { Default(); }
    // The short is signed: the wheel distance is positive when turned away from the user and
    // negative when turned towards them.
    afx_msg BOOL OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
    afx_msg void OnMouseLeave() { Default(); }
    afx_msg void OnContextMenu(CWnd*, CPoint) { Default(); }
    afx_msg BOOL OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
    afx_msg void OnKeyDown(UINT, UINT, UINT) { Default(); }
    afx_msg void OnKeyUp(UINT, UINT, UINT) { Default(); }
    afx_msg void OnChar(UINT, UINT, UINT) { Default(); }
    afx_msg LRESULT OnNcHitTest(CPoint) { return Default(); }
    afx_msg void OnSysCommand(UINT, LPARAM) { Default(); }

    // For the window system: delivery to an attached object, and its detachment when
    // its window is destroyed (PostNcDestroy runs then).
    static LRESULT hostWindowProc(CWnd* target, UINT message, WPARAM wParam, LPARAM lParam);
    static void hostAfterDestroy(CWnd* detached);

protected:
    // The static form names this class's own map whatever the object's real type, so a derived map
    // can link to it as its base. The virtual GetMessageMap gives the most derived map, where the
    // search for a handler starts.
    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override;
    // Handlers differ in their parameters and return types, so the matched entry has to say how
    // wParam and lParam are unpacked and how the return value becomes an LRESULT.
    BOOL dispatchWindowMessage(const AFX_MSGMAP_ENTRY* entry, UINT message, WPARAM wParam, LPARAM lParam,
                               LRESULT* result);
};

// The window calls of the platform over the same window system.
HOST_API LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
HOST_API BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// SendMessage and PostMessage are inline functions and not macros, because a macro of that name
// would also rename the CWnd members that share it.
inline LRESULT SendMessage(HWND w, UINT m, WPARAM wp, LPARAM lp) { return SendMessageW(w, m, wp, lp); }
inline BOOL PostMessage(HWND w, UINT m, WPARAM wp, LPARAM lp) { return PostMessageW(w, m, wp, lp); }
HOST_API BOOL IsWindow(HWND window);
HOST_API BOOL IsWindowVisible(HWND window);
HOST_API BOOL IsWindowEnabled(HWND window);
HOST_API BOOL EnableWindow(HWND window, BOOL enable);
HOST_API BOOL ShowWindow(HWND window, int command);
HOST_API BOOL DestroyWindow(HWND window);
HOST_API HWND GetParent(HWND window);
HOST_API HWND GetDlgItem(HWND dialog, int id);
HOST_API int GetDlgCtrlID(HWND window);
HOST_API HWND SetFocus(HWND window);
HOST_API HWND GetFocus();
HOST_API HWND GetActiveWindow();
HOST_API HWND SetActiveWindow(HWND window);
HOST_API BOOL SetForegroundWindow(HWND window);
HOST_API HWND GetForegroundWindow();
HOST_API HWND SetCapture(HWND window);
HOST_API BOOL ReleaseCapture();
HOST_API HWND GetCapture();
HOST_API BOOL GetWindowRect(HWND window, LPRECT rect);
HOST_API BOOL GetClientRect(HWND window, LPRECT rect);
HOST_API BOOL ScreenToClient(HWND window, LPPOINT point);
HOST_API BOOL ClientToScreen(HWND window, LPPOINT point);
HOST_API BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
HOST_API BOOL SetWindowTextW(HWND window, LPCWSTR text);
HOST_API int GetWindowTextW(HWND window, LPWSTR buffer, int size);
HOST_API int GetWindowTextLengthW(HWND window);
HOST_API int GetClassNameW(HWND window, LPWSTR buffer, int size);
HOST_API LONG_PTR GetWindowLongPtrW(HWND window, int index);
HOST_API LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value);
// The cast keeps the low 32 bits only, so pointers, such as those kept under GWLP_USERDATA, have
// to go through the Ptr forms. In the setter the signed LONG widens with its sign: -1 stays -1.
inline LONG GetWindowLongW(HWND w, int i) { return static_cast<LONG>(GetWindowLongPtrW(w, i)); }
inline LONG SetWindowLongW(HWND w, int i, LONG v) { return static_cast<LONG>(SetWindowLongPtrW(w, i, v)); }
HOST_API BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
HOST_API BOOL UpdateWindow(HWND window);
HOST_API BOOL RedrawWindow(HWND window, const RECT* rect, HRGN region, UINT flags);
HOST_API UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, void (*proc)(HWND, UINT, UINT_PTR, DWORD));
HOST_API BOOL KillTimer(HWND window, UINT_PTR id);
HOST_API UINT RegisterWindowMessageW(LPCWSTR name);
HOST_API HWND WindowFromPoint(POINT point);
// The callback keeps the enumeration going by returning TRUE and ends it with FALSE; param is
// passed to it unchanged.
HOST_API BOOL EnumWindows(BOOL (*callback)(HWND, LPARAM), LPARAM param);
HOST_API BOOL IsDialogMessageW(HWND dialog, LPMSG msg);
#define GWLP_USERDATA (-21)
#define GWLP_ID GWL_ID
// These macros replace the bare word wherever it follows this header, so a class method called
// GetClassName becomes GetClassNameW. Its declaration, definition and callers must all see the
// macro, or the names no longer match.
#define GetWindowLong GetWindowLongW
#define SetWindowLong SetWindowLongW
#define GetWindowLongPtr GetWindowLongPtrW
#define SetWindowLongPtr SetWindowLongPtrW
#define RegisterWindowMessage RegisterWindowMessageW
#define GetClassName GetClassNameW
