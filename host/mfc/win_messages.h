// Window messages, control messages and notification codes with the window system's
// numbers, and the structures that travel with them (MSG, NMHDR and its extensions,
// owner-draw and sizing records). Modules compare these numbers with literal values,
// so every number here is the platform's.
#pragma once

#include "base/platform_types.h"
#include "mfc/win_geometry.h"

// Gives messages, notification codes and their companion structures the numeric values and member
// order that senders and window procedures must agree on. A message number selects how wParam and
// lParam are read: WM_COMMAND packs a control id and a notification code, while WM_NOTIFY,
// WM_DRAWITEM, WM_MEASUREITEM, WM_GETMINMAXINFO and WM_CREATE pass a pointer to one of the
// structures below. Several number ranges overlap between control classes, so a value has a
// meaning only together with the window or control it concerns. The handle types are plain void
// pointers, so the compiler does not stop one kind from being passed as another.
class CWnd;
using HMENU = void*;
using HBRUSH = void*;
using HDC = void*;
using HFONT = void*;
using HBITMAP = void*;
using HICON = void*;
using HCURSOR = void*;
using HGDIOBJ = void*;
using HRGN = void*;
using HPEN = void*;

// With the scalar defaults, a fresh MSG reads as WM_NULL for no window.
struct MSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    POINT pt;
};
using LPMSG = MSG*;
using LPINT = int*;

// ---- general window messages
#define WM_NULL 0x0000
// Its lParam points to a CREATESTRUCTW. A result of -1 makes CreateWindowExW destroy the new
// window and return null.
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
// The low word of lParam is the client width and the high word the client height: 200 by 100
// arrives as 0x006400C8.
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_SETREDRAW 0x000B
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_GETTEXTLENGTH 0x000E
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_ERASEBKGND 0x0014
#define WM_SHOWWINDOW 0x0018
#define WM_CTLCOLOR 0x0019
#define WM_SETCURSOR 0x0020
#define WM_GETMINMAXINFO 0x0024
#define WM_NEXTDLGCTL 0x0028
#define WM_DRAWITEM 0x002B
#define WM_MEASUREITEM 0x002C
#define WM_SETFONT 0x0030
#define WM_GETFONT 0x0031
// lParam points to an NMHDR, whose code tells which larger structure, if any, it begins.
#define WM_NOTIFY 0x004E
#define WM_CONTEXTMENU 0x007B
#define WM_SETICON 0x0080
#define WM_NCHITTEST 0x0084
#define HTNOWHERE 0
#define HTCLIENT 1
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_SYSKEYDOWN 0x0104
#define WM_INITDIALOG 0x0110
// For a control, the low word of wParam is its id, the high word the notification code (BN_, EN_,
// CBN_, LBN_), and lParam its handle.
#define WM_COMMAND 0x0111
#define WM_SYSCOMMAND 0x0112
#define WM_TIMER 0x0113
#define WM_HSCROLL 0x0114
#define WM_VSCROLL 0x0115
// The seven messages from here run in the same order as the CTLCOLOR_ values, so subtracting this
// number gives the control kind: WM_CTLCOLORSTATIC is 0x0138 - 0x0132 = 6, CTLCOLOR_STATIC. Keep
// both lists in step.
#define WM_CTLCOLORMSGBOX 0x0132
#define WM_CTLCOLOREDIT 0x0133
#define WM_CTLCOLORLISTBOX 0x0134
#define WM_CTLCOLORBTN 0x0135
#define WM_CTLCOLORDLG 0x0136
#define WM_CTLCOLORSCROLLBAR 0x0137
#define WM_CTLCOLORSTATIC 0x0138
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_RBUTTONDBLCLK 0x0206
#define WM_MOUSEWHEEL 0x020A
#define WM_MOUSELEAVE 0x02A3
#define WM_CUT 0x0300
#define WM_COPY 0x0301
#define WM_PASTE 0x0302
#define WM_CLEAR 0x0303
// Numbers from here up to WM_APP belong to each window class, so they repeat below: PBM_STEPIT and
// TBM_SETPOS are both 0x0405. Sending one to the wrong kind of control is not an error, just a
// different command.
#define WM_USER 0x0400
#define WM_APP 0x8000
// Messages a control sends back to itself through its parent (the framework's reflection).
#define WM_REFLECT_BASE 0xBC00

#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
// Stands in the high word of a DM_GETDEFID reply when the dialog has a default button, with the
// button's id in the low word.
#define DC_HASDEFID 0x534B

// ---- buttons
#define BN_CLICKED 0
// Button, combo box and list box codes share small numbers: 1 is BN_PAINT, CBN_SELCHANGE and
// LBN_SELCHANGE. A handler must know the control before it reads the code.
#define BN_PAINT 1
#define BN_DOUBLECLICKED 5
#define BN_DBLCLK BN_DOUBLECLICKED
#define BN_SETFOCUS 6
#define BN_KILLFOCUS 7
#define BM_GETCHECK 0x00F0
#define BM_SETCHECK 0x00F1
#define BM_GETSTATE 0x00F2
#define BM_SETSTATE 0x00F3
#define BM_SETSTYLE 0x00F4
#define BM_CLICK 0x00F5
#define BM_GETIMAGE 0x00F6
#define BM_SETIMAGE 0x00F7
// The first three values are one check state in the low two bits, while BST_PUSHED and BST_FOCUS
// are separate bits. A BM_GETSTATE result of 5 is therefore checked and pushed, and must be masked
// with 3 before it is compared with a check state.
#define BST_UNCHECKED 0
#define BST_CHECKED 1
#define BST_INDETERMINATE 2
#define BST_PUSHED 4
#define BST_FOCUS 8

// ---- edits
#define EN_SETFOCUS 0x0100
#define EN_KILLFOCUS 0x0200
#define EN_CHANGE 0x0300
#define EN_UPDATE 0x0400
#define EN_ERRSPACE 0x0500
#define EN_MAXTEXT 0x0501
#define EM_GETSEL 0x00B0
#define EM_SETSEL 0x00B1
#define EM_SCROLLCARET 0x00B7
#define EM_GETRECT 0x00B2
#define EM_GETMODIFY 0x00B8
#define EM_SETMODIFY 0x00B9
#define EM_GETLINECOUNT 0x00BA
#define EM_LINEINDEX 0x00BB
#define EM_LINELENGTH 0x00C1
#define EM_REPLACESEL 0x00C2
// The first WORD of the buffer must hold its size in characters before the call, and the copied
// line gets no terminating null.
#define EM_GETLINE 0x00C4
#define EM_LIMITTEXT 0x00C5
// The same number under a second name, so a switch cannot have a case for both.
#define EM_SETLIMITTEXT EM_LIMITTEXT
#define EM_UNDO 0x00C7
#define EM_SETREADONLY 0x00CF
#define EM_GETLIMITTEXT 0x00D5
#define EM_CHARFROMPOS 0x00D7

// ---- combo boxes
#define CBN_ERRSPACE (-1)
#define CBN_SELCHANGE 1
#define CBN_DBLCLK 2
#define CBN_SETFOCUS 3
#define CBN_KILLFOCUS 4
#define CBN_EDITCHANGE 5
#define CBN_EDITUPDATE 6
#define CBN_DROPDOWN 7
#define CBN_CLOSEUP 8
#define CBN_SELENDOK 9
#define CBN_SELENDCANCEL 10
#define CB_GETEDITSEL 0x0140
#define CB_LIMITTEXT 0x0141
#define CB_SETEDITSEL 0x0142
#define CB_ADDSTRING 0x0143
#define CB_DELETESTRING 0x0144
#define CB_GETCOUNT 0x0146
#define CB_GETCURSEL 0x0147
#define CB_GETLBTEXT 0x0148
#define CB_GETLBTEXTLEN 0x0149
#define CB_INSERTSTRING 0x014A
#define CB_RESETCONTENT 0x014B
#define CB_FINDSTRING 0x014C
#define CB_SELECTSTRING 0x014D
#define CB_SETCURSEL 0x014E
#define CB_SHOWDROPDOWN 0x014F
#define CB_GETITEMDATA 0x0150
#define CB_SETITEMDATA 0x0151
#define CB_GETDROPPEDCONTROLRECT 0x0152
#define CB_SETITEMHEIGHT 0x0153
#define CB_GETITEMHEIGHT 0x0154
#define CB_GETDROPPEDSTATE 0x0157
#define CB_FINDSTRINGEXACT 0x0158
#define CB_GETTOPINDEX 0x015B
#define CB_SETTOPINDEX 0x015C
#define CB_GETDROPPEDWIDTH 0x015F
#define CB_SETDROPPEDWIDTH 0x0160
// Also the reply of CB_GETCURSEL when nothing is selected. CB_GETITEMDATA can return it for an
// item whose stored data is -1, so there it does not prove failure.
#define CB_ERR (-1)
#define CB_ERRSPACE (-2)

// ---- list boxes
#define LBN_ERRSPACE (-2)
#define LBN_SELCHANGE 1
#define LBN_DBLCLK 2
#define LBN_SELCANCEL 3
// The focus codes are one higher than the combo box ones: 4 is LBN_SETFOCUS here but CBN_KILLFOCUS
// there.
#define LBN_SETFOCUS 4
#define LBN_KILLFOCUS 5
#define LB_ADDSTRING 0x0180
#define LB_INSERTSTRING 0x0181
#define LB_DELETESTRING 0x0182
#define LB_RESETCONTENT 0x0184
#define LB_SETSEL 0x0185
#define LB_SETCURSEL 0x0186
#define LB_GETSEL 0x0187
#define LB_GETCURSEL 0x0188
#define LB_GETTEXT 0x0189
#define LB_GETTEXTLEN 0x018A
#define LB_GETCOUNT 0x018B
#define LB_SELECTSTRING 0x018C
#define LB_GETTOPINDEX 0x018E
#define LB_GETHORIZONTALEXTENT 0x0193
#define LB_SETHORIZONTALEXTENT 0x0194
#define LB_FINDSTRING 0x018F
#define LB_GETSELCOUNT 0x0190
#define LB_GETSELITEMS 0x0191
#define LB_SETTOPINDEX 0x0197
#define LB_GETITEMRECT 0x0198
#define LB_GETITEMDATA 0x0199
#define LB_SETITEMDATA 0x019A
#define LB_SETITEMHEIGHT 0x01A0
#define LB_GETITEMHEIGHT 0x01A1
#define LB_FINDSTRINGEXACT 0x01A2
#define LB_ERR (-1)
#define LB_ERRSPACE (-2)

// ---- list views, tree views, up-downs, tabs (messages the modules send by number)
#define LVM_FIRST 0x1000
#define LVM_GETITEMCOUNT (LVM_FIRST + 4)
#define LVM_DELETEALLITEMS (LVM_FIRST + 9)
#define LVM_ENSUREVISIBLE (LVM_FIRST + 19)
#define LVM_SETEXTENDEDLISTVIEWSTYLE (LVM_FIRST + 54)
#define LVM_GETEXTENDEDLISTVIEWSTYLE (LVM_FIRST + 55)
#define TVM_FIRST 0x1100
#define TVM_EXPAND (TVM_FIRST + 2)
#define TVM_SELECTITEM (TVM_FIRST + 11)
#define TVM_SORTCHILDREN (TVM_FIRST + 19)
#define TVM_ENSUREVISIBLE (TVM_FIRST + 20)
// Both limits travel in one lParam as signed 16-bit values, the upper in the low word and the
// lower in the high word: 0 to 100 is 0x00000064.
#define UDM_SETRANGE (WM_USER + 101)
#define UDM_GETRANGE (WM_USER + 102)
#define UDM_SETPOS (WM_USER + 103)
#define UDM_GETPOS (WM_USER + 104)
#define UDM_SETBUDDY (WM_USER + 105)
#define UDM_GETBUDDY (WM_USER + 106)
// Takes full 32-bit limits, the lower in wParam and the upper in lParam, so larger ranges are not
// cut to 16 bits.
#define UDM_SETRANGE32 (WM_USER + 111)
#define UDM_GETRANGE32 (WM_USER + 112)
#define UDM_SETPOS32 (WM_USER + 113)
#define UDM_GETPOS32 (WM_USER + 114)
#define PBM_SETRANGE (WM_USER + 1)
#define PBM_SETPOS (WM_USER + 2)
#define PBM_STEPIT (WM_USER + 5)
#define PBM_SETSTEP (WM_USER + 4)
#define PBM_GETPOS (WM_USER + 8)
#define PBM_SETRANGE32 (WM_USER + 6)
#define TBM_GETPOS (WM_USER)
#define TBM_SETPOS (WM_USER + 5)
#define TBM_SETRANGE (WM_USER + 6)
#define TBM_SETRANGEMIN (WM_USER + 7)
#define TBM_SETRANGEMAX (WM_USER + 8)
#define TCM_FIRST 0x1300
#define TCM_GETITEMCOUNT (TCM_FIRST + 4)
#define TCM_GETCURSEL (TCM_FIRST + 11)
#define TCM_SETCURSEL (TCM_FIRST + 12)
#define TTM_RELAYEVENT (WM_USER + 7)
#define TTM_ACTIVATE (WM_USER + 1)
#define TTM_SETDELAYTIME (WM_USER + 3)
#define TTM_GETTOOLCOUNT (WM_USER + 13)
#define TTM_SETMAXTIPWIDTH (WM_USER + 24)
#define TTM_ADDTOOLW (WM_USER + 50)
#define TTM_DELTOOLW (WM_USER + 51)
#define TTM_GETTEXTW (WM_USER + 56)
#define TTM_UPDATETIPTEXTW (WM_USER + 57)
// The plain tooltip names map to the wide-character messages whatever the build's character set.
#define TTM_ADDTOOL TTM_ADDTOOLW
#define TTM_DELTOOL TTM_DELTOOLW
#define TTM_GETTEXT TTM_GETTEXTW
#define TTM_UPDATETIPTEXT TTM_UPDATETIPTEXTW

// ---- notification codes carried by WM_NOTIFY
#define NM_FIRST 0
// Codes are negative, but NMHDR::code is unsigned: NM_CLICK, -2, is stored as 0xFFFFFFFE.
// Comparing code with the macro still works because the macro is converted to unsigned too.
#define NM_OUTOFMEMORY (NM_FIRST - 1)
#define NM_CLICK (NM_FIRST - 2)
#define NM_DBLCLK (NM_FIRST - 3)
#define NM_RETURN (NM_FIRST - 4)
#define NM_RCLICK (NM_FIRST - 5)
#define NM_RDBLCLK (NM_FIRST - 6)
#define NM_SETFOCUS (NM_FIRST - 7)
#define NM_KILLFOCUS (NM_FIRST - 8)
#define NM_CUSTOMDRAW (NM_FIRST - 12)
#define LVN_FIRST (-100)
#define LVN_ITEMCHANGING (LVN_FIRST - 0)
#define LVN_ITEMCHANGED (LVN_FIRST - 1)
#define LVN_INSERTITEM (LVN_FIRST - 2)
#define LVN_DELETEITEM (LVN_FIRST - 3)
#define LVN_DELETEALLITEMS (LVN_FIRST - 4)
#define LVN_COLUMNCLICK (LVN_FIRST - 8)
#define LVN_ITEMACTIVATE (LVN_FIRST - 14)
#define LVN_KEYDOWN (LVN_FIRST - 55)
#define LVN_BEGINLABELEDIT (LVN_FIRST - 75)
#define LVN_ENDLABELEDIT (LVN_FIRST - 76)
#define TVN_FIRST (-400)
#define TVN_KEYDOWN (TVN_FIRST - 12)
#define TVN_ITEMCHANGING (TVN_FIRST - 17)
#define TVN_ITEMCHANGED (TVN_FIRST - 19)
// Where the platform has separate narrow and wide codes, these are the wide ones, so
// TVN_SELCHANGED is -400 - 51 = -451.
#define TVN_SELCHANGING (TVN_FIRST - 50)
#define TVN_SELCHANGED (TVN_FIRST - 51)
#define TVN_ITEMEXPANDING (TVN_FIRST - 54)
#define TVN_ITEMEXPANDED (TVN_FIRST - 55)
#define TVN_DELETEITEM (TVN_FIRST - 58)
#define TVN_BEGINLABELEDIT (TVN_FIRST - 59)
#define TVN_ENDLABELEDIT (TVN_FIRST - 60)
#define TCN_FIRST (-550)
#define TCN_KEYDOWN (TCN_FIRST - 0)
#define TCN_SELCHANGE (TCN_FIRST - 1)
#define TCN_SELCHANGING (TCN_FIRST - 2)
#define UDN_FIRST (-721)
// Sent before the position changes; a nonzero result refuses the change.
#define UDN_DELTAPOS (UDN_FIRST - 1)

// The common start of WM_NOTIFY data. It must stay the first member of each extended structure,
// because receivers get an NMHDR pointer and cast it to the larger type once code has told them
// which one it is.
struct NMHDR {
    HWND hwndFrom = nullptr;
    UINT_PTR idFrom = 0;
    UINT code = 0;
};
using LPNMHDR = NMHDR*;

struct NMLISTVIEW {
    NMHDR hdr;
    // -1 means that the notification concerns no single item.
    int iItem = -1;
    int iSubItem = 0;
    UINT uNewState = 0;
    UINT uOldState = 0;
    // Tells which attributes changed. When it reports state, comparing uNewState with uOldState
    // shows which state bits were switched on or off.
    UINT uChanged = 0;
    POINT ptAction;
    LPARAM lParam = 0;
};
using NM_LISTVIEW = NMLISTVIEW;
using LPNMLISTVIEW = NMLISTVIEW*;

// Repeats the members of NMLISTVIEW in the same order and appends uKeyFlags, so the shared part
// reads alike through either type. Adding a member in the middle of one would break that.
struct NMITEMACTIVATE {
    NMHDR hdr;
    int iItem = -1;
    int iSubItem = 0;
    UINT uNewState = 0;
    UINT uOldState = 0;
    UINT uChanged = 0;
    POINT ptAction;
    LPARAM lParam = 0;
    UINT uKeyFlags = 0;
};
using LPNMITEMACTIVATE = NMITEMACTIVATE*;

// LVN_KEYDOWN, TVN_KEYDOWN and TCN_KEYDOWN carry the key.
struct NMKEY_DOWN_ {
    NMHDR hdr;
    // Holds a virtual key, to be compared with the VK_ values, not a character.
    WORD wVKey = 0;
    UINT flags = 0;
};
using NMLVKEYDOWN = NMKEY_DOWN_;
using NMTVKEYDOWN = NMKEY_DOWN_;
using NMTCKEYDOWN = NMKEY_DOWN_;
using LPNMLVKEYDOWN = NMLVKEYDOWN*;
using LPNMTVKEYDOWN = NMTVKEYDOWN*;

// iPos is the position before the change and iDelta the proposed step: 10 and -1 would lead to 9.
// A handler may alter iDelta to change the step.
struct NMUPDOWN {
    NMHDR hdr;
    int iPos = 0;
    int iDelta = 0;
};
using NM_UPDOWN = NMUPDOWN;
using LPNMUPDOWN = NMUPDOWN*;

// ---- owner draw, sizing, creation
#define ODT_MENU 1
#define ODT_LISTBOX 2
#define ODT_COMBOBOX 3
#define ODT_BUTTON 4
#define ODT_STATIC 5
// The ODA_ values are bits that tell why drawing is asked for, so test them with a mask.
#define ODA_DRAWENTIRE 0x0001
#define ODA_SELECT 0x0002
#define ODA_FOCUS 0x0004
// State bits combine: 0x0011 is a selected item that also has the focus.
#define ODS_SELECTED 0x0001
#define ODS_GRAYED 0x0002
#define ODS_DISABLED 0x0004
#define ODS_CHECKED 0x0008
#define ODS_FOCUS 0x0010
#define ODS_DEFAULT 0x0020
// Marks drawing in the combo box's selection field rather than in its dropped list.
#define ODS_COMBOBOXEDIT 0x1000

struct DRAWITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    // An index for list and combo boxes, a command id for menu items. An empty list or combo box
    // uses -1, seen here as 0xFFFFFFFF, so check for it before using it as an index.
    UINT itemID = 0;
    UINT itemAction = 0;
    UINT itemState = 0;
    HWND hwndItem = nullptr;
    HDC hDC = nullptr;
    RECT rcItem;
    ULONG_PTR itemData = 0;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

// Travels both ways: the sender identifies the item, and the handler writes itemWidth and
// itemHeight back.
struct MEASUREITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemWidth = 0;
    UINT itemHeight = 0;
    ULONG_PTR itemData = 0;
};
using LPMEASUREITEMSTRUCT = MEASUREITEMSTRUCT*;

// The handler edits these limits in place; values it leaves alone keep what the sender put there.
struct MINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};

// CreateWindowExW fills one on its stack for WM_CREATE, so a handler must copy what it needs and
// not keep the pointer. hMenu and hInstance keep their null defaults there.
struct CREATESTRUCTW {
    LPVOID lpCreateParams = nullptr;
    HINSTANCE hInstance = nullptr;
    HMENU hMenu = nullptr;
    HWND hwndParent = nullptr;
    int cy = 0, cx = 0, y = 0, x = 0;
    LONG style = 0;
    LPCWSTR lpszName = nullptr;
    LPCWSTR lpszClass = nullptr;
    DWORD dwExStyle = 0;
};
using CREATESTRUCT = CREATESTRUCTW;
using LPCREATESTRUCT = CREATESTRUCTW*;

#define CTLCOLOR_MSGBOX 0
#define CTLCOLOR_EDIT 1
#define CTLCOLOR_LISTBOX 2
#define CTLCOLOR_BTN 3
#define CTLCOLOR_DLG 4
#define CTLCOLOR_SCROLLBAR 5
#define CTLCOLOR_STATIC 6

#define SIZE_RESTORED 0
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2
#define SB_LINEUP 0
#define SB_LINELEFT 0
#define SB_LINEDOWN 1
#define SB_LINERIGHT 1
#define SB_PAGEUP 2
#define SB_PAGEDOWN 3
// For both thumb codes the high word of wParam carries the position, which limits it to 16 bits.
#define SB_THUMBPOSITION 4
#define SB_THUMBTRACK 5
#define SB_TOP 6
#define SB_BOTTOM 7
#define SB_ENDSCROLL 8
// The scroll bars of a window.
#define SB_HORZ 0
// Names which bar a call concerns; these numbers overlap the scroll codes above and must not be
// mixed with them.
#define SB_VERT 1
#define SB_CTL 2
#define SB_BOTH 3
#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
#define WA_INACTIVE 0
#define WA_ACTIVE 1

#ifndef VK_BACK
// The guard tests VK_BACK alone, so whatever defines it earlier must supply all the other keys in
// this block as well.
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_DELETE 0x2E
#define VK_F1 0x70
#endif
