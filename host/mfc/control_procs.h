// The window-class procedures of the headless controls: what a window does with a
// message when no attached object handles it (CWnd::DefWindowProc ends here). They keep
// the control's state in its record and send the parent the notifications the real
// controls send. Programmatic changes (CB_SETCURSEL, BM_SETCHECK...) notify nobody, as
// with the real controls; the user-action helpers at the end do what a click or typing
// does, notifications included.
#pragma once

#include <string>

#include "mfc/window_record.h"

HOST_API void initialiseControlState(WindowRecord& w);
// The procedure of a window's class: a registered class's own procedure, else the
// stand-in's control procedure (controlWindowProcFor).
HOST_API LRESULT controlWindowProc(WindowRecord& w, UINT message, WPARAM wParam, LPARAM lParam);
HOST_API LRESULT controlWindowProcFor(WindowRecord& w, UINT message, WPARAM wParam, LPARAM lParam);

// Per-class procedures (one file each).
LRESULT buttonProc(WindowRecord& w, UINT message, WPARAM wParam, LPARAM lParam, bool& handled);
LRESULT editProc(WindowRecord& w, UINT message, WPARAM wParam, LPARAM lParam, bool& handled);
LRESULT listProc(WindowRecord& w, UINT message, WPARAM wParam, LPARAM lParam, bool& handled);
LRESULT commonControlProc(WindowRecord& w, UINT message, WPARAM wParam, LPARAM lParam, bool& handled);
LRESULT toolTipProc(WindowRecord& w, UINT message, WPARAM wParam, LPARAM lParam, bool& handled);

// List boxes' scrolling (list_scroll.cpp): the rows that show (items are at least
// kListRowMinimumHeight high), the vertical bar of a WS_VSCROLL list as its items need it
// with the first row kept in range, an item scrolled into view, and WM_VSCROLL,
// WM_MOUSEWHEEL and the arrow, page, Home and End keys (true when the message was one).
constexpr int kListRowMinimumHeight = 14;
int listVisibleRows(const WindowRecord& list);
void listScrollToFit(WindowRecord& list);
void listEnsureVisible(WindowRecord& list, int index);
bool listScrollProc(WindowRecord& list, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

// List views' scrolling (list_view_scroll.cpp): rows kListViewRowHeight high under a
// header of kListViewHeaderHeight (report view with a header), the vertical bar as the
// rows need it (none with LVS_NOSCROLL) with the first row kept in range, a row scrolled
// into view, and WM_VSCROLL and WM_MOUSEWHEEL (true when the message was one).
constexpr int kListViewRowHeight = 20;
constexpr int kListViewHeaderHeight = 24;
int listViewHeaderHeight(const WindowRecord& list);
int listViewRowsShown(const WindowRecord& list);
void listViewScrollToFit(WindowRecord& list);
void listViewEnsureVisible(WindowRecord& list, int index);
bool listViewScrollProc(WindowRecord& list, UINT message, WPARAM wParam, LPARAM lParam);

// Text copy into a caller's buffer of `size` characters (NUL included); the length copied.
int copyTextToBuffer(const std::wstring& text, wchar_t* buffer, int size);

// ---- user actions
// A click on a button: check boxes and radio buttons of the automatic kinds change
// state (a radio button unchecks the others of its group), then BN_CLICKED.
HOST_API void userClickButton(WindowRecord& button);
// Whether the button can hold a check: a check box or radio button, or an owner-drawn
// button its dialog has set a check on.
HOST_API bool buttonHoldsCheck(const WindowRecord& button);
// The radio buttons of the group a button belongs to, in order (the siblings from the
// nearest one with WS_GROUP up to the next one with WS_GROUP).
HOST_API std::vector<HWND> radioGroupOf(const WindowRecord& button);
// Typing a whole new text into an edit (or the edit of a combo box), as select-all and
// type: read-only edits refuse it, ES_NUMBER drops non-digits, the text limit cuts it
// (EN_MAXTEXT), case styles apply; then EN_UPDATE and EN_CHANGE (CBN_EDITUPDATE and
// CBN_EDITCHANGE for a combo box). FALSE when refused.
HOST_API BOOL userTypeText(WindowRecord& edit, const std::wstring& text);
// Picking an item of a list box or combo box: the selection moves (a list box scrolls it
// into view) and the parent hears
// LBN_SELCHANGE (list boxes with LBS_NOTIFY) or CBN_DROPDOWN, CBN_SELCHANGE,
// CBN_SELENDOK and CBN_CLOSEUP (combo boxes).
HOST_API void userPickListItem(WindowRecord& list, int index);
// The index of an item named by its text (exact, then without regard to case), or by
// "#n" (zero-based position). -1 if none.
HOST_API int findListItemByName(const WindowRecord& list, const std::wstring& name);
