// The headless window system: handles, creation and destruction, the parent/child tree,
// focus, message delivery (sent and posted), window timers and a virtual clock.
// Windows are records (mfc/window_record.h); a message goes to the window's attached
// object (CWnd::WindowProc, through its message map) or, without one, straight to the
// window class's own procedure (mfc/control_procs.h).
#pragma once

#include <string>

#include "mfc/window_record.h"

HOST_API WindowRecord* findWindowRecord(HWND window);
// Creates a window record. The kind comes from the class name ("Button", "Edit",
// "ComboBox", "ListBox", "Static", "SysListView32", "SysTreeView32", "msctls_updown32",
// "SysTabControl32", "msctls_progress32", "msctls_trackbar32", "tooltips_class32",
// "#32770" for dialogs; any other name makes a generic window). No message is sent.
HOST_API HWND createWindowRecord(const std::wstring& className, const std::wstring& text, DWORD style,
                                 DWORD exStyle, const RECT& rect, HWND parent, UINT id);
// Sends WM_DESTROY to the window and then to its children, detaches attached objects
// (calling their PostNcDestroy) and removes the records. Kills the windows' timers.
HOST_API void destroyWindowTree(HWND window);

// The object for a handle: the attached one, or a temporary stand-in kept with the
// window (as the framework's FromHandle gives). nullptr for an unknown handle.
HOST_API CWnd* windowObjectFromHandle(HWND window);

// Delivery: to the attached object's WindowProc, else to the class procedure.
HOST_API LRESULT deliverWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Posted messages wait in one queue until pumped; pumping delivers those queued so far
// and those they post, for windows that still exist. Returns the number delivered.
HOST_API void postWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
HOST_API int pumpPostedMessages();

// Focus: the window with the keyboard focus (nullptr: none).
HOST_API HWND focusedWindow();
// Moves the focus: WM_KILLFOCUS to the old window, then WM_SETFOCUS to the new one.
HOST_API HWND moveFocus(HWND window);

// Timers: SetTimer records them on a virtual clock; advanceWindowClock moves the clock
// forward and delivers WM_TIMER for each due timer, in time order (a timer due several
// times fires each time). Returns the number of WM_TIMER messages delivered.
// A timer with a procedure calls it instead of sending WM_TIMER.
using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);
HOST_API UINT_PTR setWindowTimer(HWND window, UINT_PTR id, UINT elapseMs, TIMERPROC proc = nullptr);
HOST_API BOOL killWindowTimer(HWND window, UINT_PTR id);
HOST_API int advanceWindowClock(UINT milliseconds);
HOST_API int activeTimerCount(HWND window);

// Registered message numbers (0xC000 and up), one per name regardless of case.
HOST_API UINT registerWindowMessageName(const std::wstring& name);

// Coordinates: the top-left of a window's client area on the screen.
HOST_API CPoint clientOriginOnScreen(HWND window);
// The client rectangle of a window in its own coordinates (the window rectangle less
// the frame: dialogs with a caption have a title bar and borders).
HOST_API CRect clientRectOf(const WindowRecord& w);

// The top-level window that contains a window (itself for a top-level one).
HOST_API HWND topLevelWindowOf(HWND window);

// A drop-down combo box's window is its selection field; the height it is given also
// sizes its list. Applies that rule to a rectangle given for the window.
HOST_API CRect comboFieldRect(WindowRecord& w, const CRect& given);
constexpr int kComboFieldHeight = 20;

// Sends WM_COMMAND(id, code) from a control to its parent.
HOST_API void notifyParentCommand(const WindowRecord& control, int code);
// Sends WM_NOTIFY with the header filled from the control; returns the parent's result.
HOST_API LRESULT notifyParent(const WindowRecord& control, NMHDR& header, UINT code);

// Frame sizes of the headless windows (pixels).
constexpr int kCaptionHeight = 23;
constexpr int kFrameWidth = 3;
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
