// Message maps: the tables that route window messages, control notifications and
// commands to member functions. A class declares its table with DECLARE_MESSAGE_MAP()
// and fills it between BEGIN_MESSAGE_MAP(theClass, baseClass) and END_MESSAGE_MAP();
// dispatch walks the class's table, then its base class's, and so on up to CCmdTarget.
//
// Handlers are named with the class: ON_BN_CLICKED(IDC_ADD, &CMyDlg::OnAdd). Each entry
// macro checks the handler's signature at compile time (a static_cast to the expected
// member-function type), stores it in a generic form and records how to call it (the
// AfxSig code).
#pragma once

#include <bit>
#include <type_traits>

#include "base/platform_types.h"
#include "mfc/win_geometry.h"
#include "mfc/win_messages.h"

class CCmdTarget;
class CDC;
class CScrollBar;

using AFX_PMSG = void (CCmdTarget::*)();

// The one conversion between a handler's own member-function type and the generic form
// a table stores. Dispatch converts back to exactly the type the entry macro checked, so
// every call goes through the handler's real signature.
template <class To, class From>
To AfxHandlerCast(From handler) noexcept {
    static_assert(std::is_member_function_pointer_v<To> && std::is_member_function_pointer_v<From>);
    static_assert(sizeof(To) == sizeof(From));
    return std::bit_cast<To>(handler);
}

enum AfxSig : UINT_PTR {
    AfxSig_end = 0,
    AfxSig_vv,          // void ()                           commands, control notifications, WM_PAINT...
    AfxSig_bv,          // BOOL ()                           ON_CONTROL_REFLECT_EX
    AfxSig_vw,          // void (UINT id)                    ON_COMMAND_RANGE, ON_CONTROL_RANGE
    AfxSig_vNMHDRpl,    // void (NMHDR*, LRESULT*)           ON_NOTIFY, ON_NOTIFY_REFLECT
    AfxSig_bNMHDRpl,    // BOOL (NMHDR*, LRESULT*)           ON_NOTIFY_REFLECT_EX
    AfxSig_vwNMHDRpl,   // void (UINT id, NMHDR*, LRESULT*)  ON_NOTIFY_RANGE
    AfxSig_lwl,         // LRESULT (WPARAM, LPARAM)          ON_MESSAGE, ON_REGISTERED_MESSAGE
    AfxSig_vwii,        // void (UINT, int, int)             WM_SIZE
    AfxSig_vii,         // void (int, int)                   WM_MOVE
    AfxSig_vt,          // void (UINT_PTR)                   WM_TIMER
    AfxSig_vwp,         // void (UINT, CPoint)               mouse buttons and moves
    AfxSig_hDWw,        // HBRUSH (CDC*, CWnd*, UINT)        WM_CTLCOLOR
    AfxSig_hDw,         // HBRUSH (CDC*, UINT)               reflected WM_CTLCOLOR
    AfxSig_vis,         // void (int, LPDRAWITEMSTRUCT)      WM_DRAWITEM
    AfxSig_vimis,       // void (int, LPMEASUREITEMSTRUCT)   WM_MEASUREITEM
    AfxSig_bD,          // BOOL (CDC*)                       WM_ERASEBKGND
    AfxSig_vwwS,        // void (UINT, UINT, CScrollBar*)    WM_HSCROLL, WM_VSCROLL
    AfxSig_vbw,         // void (BOOL, UINT)                 WM_SHOWWINDOW
    AfxSig_vMMI,        // void (MINMAXINFO*)                WM_GETMINMAXINFO
    AfxSig_is,          // int (LPCREATESTRUCT)              WM_CREATE
    AfxSig_bwsp,        // BOOL (UINT, short, CPoint)        WM_MOUSEWHEEL
    AfxSig_vWp,         // void (CWnd*, CPoint)              WM_CONTEXTMENU
    AfxSig_bWww,        // BOOL (CWnd*, UINT, UINT)          WM_SETCURSOR
    AfxSig_vwww,        // void (UINT, UINT, UINT)           keys
    AfxSig_vwWb,        // void (UINT, CWnd*, BOOL)          WM_ACTIVATE
    AfxSig_lp,          // LRESULT (CPoint)                  WM_NCHITTEST
    AfxSig_vwl,         // void (UINT, LPARAM)               WM_SYSCOMMAND
    AfxSig_vW,          // void (CWnd*)                      WM_SETFOCUS, WM_KILLFOCUS
    AfxSig_vb,          // void (BOOL)                       WM_ENABLE
};

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;
    UINT nCode;
    UINT nID;
    UINT nLastID;
    UINT_PTR nSig;  // an AfxSig, or for a registered message the address of its number
    AFX_PMSG pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// The message number that marks an ON_REGISTERED_MESSAGE entry.
#define AFX_REGISTERED_MESSAGE_MARK 0xC000
// Command notifications (menu items and accelerators carry code 0, as BN_CLICKED does).
#define CN_COMMAND 0

#define DECLARE_MESSAGE_MAP()                          \
protected:                                             \
    static const AFX_MSGMAP* GetThisMessageMap();      \
    const AFX_MSGMAP* GetMessageMap() const override;

// Handlers of every signature are stored in one generic member-function type (and
// called back through their real type), so the table silences the cast warning.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                    \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    _Pragma("GCC diagnostic push")                                                \
    _Pragma("GCC diagnostic ignored \"-Wcast-function-type\"")                    \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                             \
        typedef theClass ThisClass;                                               \
        typedef baseClass TheBaseClass;                                           \
        (void)sizeof(ThisClass*);                                                 \
        static const AFX_MSGMAP_ENTRY messageEntries[] = {

#define END_MESSAGE_MAP()                                                         \
        {0, 0, 0, 0, AfxSig_end, nullptr}};                                       \
        static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &messageEntries[0]}; \
        return &messageMap;                                                       \
    }                                                                             \
    _Pragma("GCC diagnostic pop")

// A handler checked against its expected type, stored in the generic form.
#define AFX_HANDLER(Type, fn) AfxHandlerCast<AFX_PMSG>(static_cast<Type>(fn))

// ---- commands and control notifications (WM_COMMAND)
#define ON_COMMAND(id, fn) \
    {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id), static_cast<UINT>(id), AfxSig_vv, AFX_HANDLER(void (CCmdTarget::*)(), fn)},
#define ON_COMMAND_RANGE(id, idLast, fn) \
    {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id), static_cast<UINT>(idLast), AfxSig_vw, AFX_HANDLER(void (CCmdTarget::*)(UINT), fn)},
#define ON_CONTROL(code, id, fn) \
    {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id), AfxSig_vv, AFX_HANDLER(void (CCmdTarget::*)(), fn)},
#define ON_CONTROL_RANGE(code, id, idLast, fn) \
    {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(idLast), AfxSig_vw, AFX_HANDLER(void (CCmdTarget::*)(UINT), fn)},
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
#define ON_BN_DOUBLECLICKED(id, fn) ON_CONTROL(BN_DOUBLECLICKED, id, fn)
#define ON_BN_SETFOCUS(id, fn) ON_CONTROL(BN_SETFOCUS, id, fn)
#define ON_BN_KILLFOCUS(id, fn) ON_CONTROL(BN_KILLFOCUS, id, fn)
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
#define ON_EN_UPDATE(id, fn) ON_CONTROL(EN_UPDATE, id, fn)
#define ON_EN_SETFOCUS(id, fn) ON_CONTROL(EN_SETFOCUS, id, fn)
#define ON_EN_KILLFOCUS(id, fn) ON_CONTROL(EN_KILLFOCUS, id, fn)
#define ON_EN_MAXTEXT(id, fn) ON_CONTROL(EN_MAXTEXT, id, fn)
#define ON_CBN_SELCHANGE(id, fn) ON_CONTROL(CBN_SELCHANGE, id, fn)
#define ON_CBN_DBLCLK(id, fn) ON_CONTROL(CBN_DBLCLK, id, fn)
#define ON_CBN_SETFOCUS(id, fn) ON_CONTROL(CBN_SETFOCUS, id, fn)
#define ON_CBN_KILLFOCUS(id, fn) ON_CONTROL(CBN_KILLFOCUS, id, fn)
#define ON_CBN_EDITCHANGE(id, fn) ON_CONTROL(CBN_EDITCHANGE, id, fn)
#define ON_CBN_EDITUPDATE(id, fn) ON_CONTROL(CBN_EDITUPDATE, id, fn)
#define ON_CBN_DROPDOWN(id, fn) ON_CONTROL(CBN_DROPDOWN, id, fn)
#define ON_CBN_CLOSEUP(id, fn) ON_CONTROL(CBN_CLOSEUP, id, fn)
#define ON_CBN_SELENDOK(id, fn) ON_CONTROL(CBN_SELENDOK, id, fn)
#define ON_CBN_SELENDCANCEL(id, fn) ON_CONTROL(CBN_SELENDCANCEL, id, fn)
#define ON_LBN_SELCHANGE(id, fn) ON_CONTROL(LBN_SELCHANGE, id, fn)
#define ON_LBN_DBLCLK(id, fn) ON_CONTROL(LBN_DBLCLK, id, fn)
#define ON_LBN_SETFOCUS(id, fn) ON_CONTROL(LBN_SETFOCUS, id, fn)
#define ON_LBN_KILLFOCUS(id, fn) ON_CONTROL(LBN_KILLFOCUS, id, fn)
#define ON_STN_CLICKED(id, fn) ON_CONTROL(0, id, fn)
#define ON_STN_DBLCLK(id, fn) ON_CONTROL(1, id, fn)

// ---- WM_NOTIFY
#define ON_NOTIFY(code, id, fn)                                                              \
    {WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id), AfxSig_vNMHDRpl, \
     AFX_HANDLER(void (CCmdTarget::*)(NMHDR*, LRESULT*), fn)},
#define ON_NOTIFY_RANGE(code, id, idLast, fn)                                                    \
    {WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(idLast), AfxSig_vwNMHDRpl, \
     AFX_HANDLER(void (CCmdTarget::*)(UINT, NMHDR*, LRESULT*), fn)},

// ---- notifications reflected back to the control that sent them
#define ON_CONTROL_REFLECT(code, fn) \
    {WM_REFLECT_BASE + WM_COMMAND, static_cast<UINT>(code), 0, 0, AfxSig_vv, AFX_HANDLER(void (CCmdTarget::*)(), fn)},
#define ON_CONTROL_REFLECT_EX(code, fn) \
    {WM_REFLECT_BASE + WM_COMMAND, static_cast<UINT>(code), 0, 0, AfxSig_bv, AFX_HANDLER(BOOL (CCmdTarget::*)(), fn)},
#define ON_NOTIFY_REFLECT(code, fn) \
    {WM_REFLECT_BASE + WM_NOTIFY, static_cast<UINT>(code), 0, 0, AfxSig_vNMHDRpl, AFX_HANDLER(void (CCmdTarget::*)(NMHDR*, LRESULT*), fn)},
#define ON_NOTIFY_REFLECT_EX(code, fn) \
    {WM_REFLECT_BASE + WM_NOTIFY, static_cast<UINT>(code), 0, 0, AfxSig_bNMHDRpl, AFX_HANDLER(BOOL (CCmdTarget::*)(NMHDR*, LRESULT*), fn)},
#define ON_CBN_SELCHANGE_REFLECT(fn) ON_CONTROL_REFLECT(CBN_SELCHANGE, fn)
#define ON_WM_CTLCOLOR_REFLECT() \
    {WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0, 0, AfxSig_hDw, AFX_HANDLER(HBRUSH (CWnd::*)(CDC*, UINT), &ThisClass::CtlColor)},

// ---- user and registered messages
#define ON_MESSAGE(message, fn) \
    {static_cast<UINT>(message), 0, 0, 0, AfxSig_lwl, AFX_HANDLER(LRESULT (CWnd::*)(WPARAM, LPARAM), fn)},
#define ON_REGISTERED_MESSAGE(messageVariable, fn)                                        \
    {AFX_REGISTERED_MESSAGE_MARK, 0, 0, 0, reinterpret_cast<UINT_PTR>(&(messageVariable)), \
     AFX_HANDLER(LRESULT (CWnd::*)(WPARAM, LPARAM), fn)},

// ---- window messages with their crackers
#define AFX_WM_ENTRY_(message, sig, Type, fn) {message, 0, 0, 0, sig, AFX_HANDLER(Type, &ThisClass::fn)},
#define ON_WM_CREATE() AFX_WM_ENTRY_(WM_CREATE, AfxSig_is, int (CWnd::*)(LPCREATESTRUCT), OnCreate)
#define ON_WM_DESTROY() AFX_WM_ENTRY_(WM_DESTROY, AfxSig_vv, void (CWnd::*)(), OnDestroy)
#define ON_WM_CLOSE() AFX_WM_ENTRY_(WM_CLOSE, AfxSig_vv, void (CWnd::*)(), OnClose)
#define ON_WM_PAINT() AFX_WM_ENTRY_(WM_PAINT, AfxSig_vv, void (CWnd::*)(), OnPaint)
#define ON_WM_MOVE() AFX_WM_ENTRY_(WM_MOVE, AfxSig_vii, void (CWnd::*)(int, int), OnMove)
#define ON_WM_SIZE() AFX_WM_ENTRY_(WM_SIZE, AfxSig_vwii, void (CWnd::*)(UINT, int, int), OnSize)
#define ON_WM_TIMER() AFX_WM_ENTRY_(WM_TIMER, AfxSig_vt, void (CWnd::*)(UINT_PTR), OnTimer)
#define ON_WM_ACTIVATE() AFX_WM_ENTRY_(WM_ACTIVATE, AfxSig_vwWb, void (CWnd::*)(UINT, CWnd*, BOOL), OnActivate)
#define ON_WM_SETFOCUS() AFX_WM_ENTRY_(WM_SETFOCUS, AfxSig_vW, void (CWnd::*)(CWnd*), OnSetFocus)
#define ON_WM_KILLFOCUS() AFX_WM_ENTRY_(WM_KILLFOCUS, AfxSig_vW, void (CWnd::*)(CWnd*), OnKillFocus)
#define ON_WM_ENABLE() AFX_WM_ENTRY_(WM_ENABLE, AfxSig_vb, void (CWnd::*)(BOOL), OnEnable)
#define ON_WM_SHOWWINDOW() AFX_WM_ENTRY_(WM_SHOWWINDOW, AfxSig_vbw, void (CWnd::*)(BOOL, UINT), OnShowWindow)
#define ON_WM_ERASEBKGND() AFX_WM_ENTRY_(WM_ERASEBKGND, AfxSig_bD, BOOL (CWnd::*)(CDC*), OnEraseBkgnd)
#define ON_WM_CTLCOLOR() AFX_WM_ENTRY_(WM_CTLCOLOR, AfxSig_hDWw, HBRUSH (CWnd::*)(CDC*, CWnd*, UINT), OnCtlColor)
#define ON_WM_DRAWITEM() AFX_WM_ENTRY_(WM_DRAWITEM, AfxSig_vis, void (CWnd::*)(int, LPDRAWITEMSTRUCT), OnDrawItem)
#define ON_WM_MEASUREITEM() AFX_WM_ENTRY_(WM_MEASUREITEM, AfxSig_vimis, void (CWnd::*)(int, LPMEASUREITEMSTRUCT), OnMeasureItem)
#define ON_WM_HSCROLL() AFX_WM_ENTRY_(WM_HSCROLL, AfxSig_vwwS, void (CWnd::*)(UINT, UINT, CScrollBar*), OnHScroll)
#define ON_WM_VSCROLL() AFX_WM_ENTRY_(WM_VSCROLL, AfxSig_vwwS, void (CWnd::*)(UINT, UINT, CScrollBar*), OnVScroll)
#define ON_WM_GETMINMAXINFO() AFX_WM_ENTRY_(WM_GETMINMAXINFO, AfxSig_vMMI, void (CWnd::*)(MINMAXINFO*), OnGetMinMaxInfo)
#define ON_WM_LBUTTONDOWN() AFX_WM_ENTRY_(WM_LBUTTONDOWN, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_WM_ENTRY_(WM_LBUTTONUP, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_WM_ENTRY_(WM_LBUTTONDBLCLK, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_WM_ENTRY_(WM_RBUTTONDOWN, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_WM_ENTRY_(WM_RBUTTONUP, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnRButtonUp)
#define ON_WM_MOUSEMOVE() AFX_WM_ENTRY_(WM_MOUSEMOVE, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnMouseMove)
#define ON_WM_MOUSEWHEEL() AFX_WM_ENTRY_(WM_MOUSEWHEEL, AfxSig_bwsp, BOOL (CWnd::*)(UINT, short, CPoint), OnMouseWheel)
#define ON_WM_MOUSELEAVE() AFX_WM_ENTRY_(WM_MOUSELEAVE, AfxSig_vv, void (CWnd::*)(), OnMouseLeave)
#define ON_WM_CONTEXTMENU() AFX_WM_ENTRY_(WM_CONTEXTMENU, AfxSig_vWp, void (CWnd::*)(CWnd*, CPoint), OnContextMenu)
#define ON_WM_SETCURSOR() AFX_WM_ENTRY_(WM_SETCURSOR, AfxSig_bWww, BOOL (CWnd::*)(CWnd*, UINT, UINT), OnSetCursor)
#define ON_WM_KEYDOWN() AFX_WM_ENTRY_(WM_KEYDOWN, AfxSig_vwww, void (CWnd::*)(UINT, UINT, UINT), OnKeyDown)
#define ON_WM_KEYUP() AFX_WM_ENTRY_(WM_KEYUP, AfxSig_vwww, void (CWnd::*)(UINT, UINT, UINT), OnKeyUp)
#define ON_WM_CHAR() AFX_WM_ENTRY_(WM_CHAR, AfxSig_vwww, void (CWnd::*)(UINT, UINT, UINT), OnChar)
#define ON_WM_NCHITTEST() AFX_WM_ENTRY_(WM_NCHITTEST, AfxSig_lp, LRESULT (CWnd::*)(CPoint), OnNcHitTest)
#define ON_WM_SYSCOMMAND() AFX_WM_ENTRY_(WM_SYSCOMMAND, AfxSig_vwl, void (CWnd::*)(UINT, LPARAM), OnSysCommand)
