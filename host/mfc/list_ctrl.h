// CListCtrl: the list view (report view with columns and sub-items, item data,
// selection and check states, extended styles). State changes notify the parent with
// LVN_ITEMCHANGING / LVN_ITEMCHANGED even when made by code, as the control does;
// inserting and deleting send LVN_INSERTITEM / LVN_DELETEITEM.
//
// Geometry (client coordinates): a 24-pixel header row in report view (unless
// LVS_NOCOLUMNHEADER), then rows of 20 pixels; with LVS_EX_CHECKBOXES the check box is
// the first 18 pixels of column 0.
#pragma once

#include "mfc/controls.h"
#include "mfc/position.h"
#include "mfc/tree_nodes.h"

#include "mfc/image_list.h"

// Declares the list view control with the flags and structures that its callers exchange with it.
// The mask in an item or column structure says which members count, both when values are handed in
// and when they are asked for. Hit tests take a point and fill in the row, the sub-item and one of
// the LVHT_ flags. Several methods send messages to the parent before they return, so the parent's
// handlers run inside the call.
#define LVIF_TEXT 0x0001
#define LVIF_IMAGE 0x0002
#define LVIF_PARAM 0x0004
#define LVIF_STATE 0x0008
#define LVIF_INDENT 0x0010
#define LVCF_FMT 0x0001
#define LVCF_WIDTH 0x0002
#define LVCF_TEXT 0x0004
#define LVCF_SUBITEM 0x0008
#define LVCFMT_LEFT 0x0000
#define LVCFMT_RIGHT 0x0001
#define LVCFMT_CENTER 0x0002
#define LVNI_ALL 0x0000
#define LVNI_FOCUSED 0x0001
#define LVNI_SELECTED 0x0002
#define LVIR_BOUNDS 0
#define LVIR_ICON 1
#define LVIR_LABEL 2
#define LVHT_NOWHERE 0x0001
#define LVHT_ONITEMICON 0x0002
#define LVHT_ONITEMLABEL 0x0004
#define LVHT_ONITEMSTATEICON 0x0008
// Testing flags against this union tells whether a point was on a row, whichever part it hit.
#define LVHT_ONITEM (LVHT_ONITEMICON | LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON)
// Negative values cannot be real widths, so SetColumnWidth reads them as requests to measure the
// texts.
#define LVSCW_AUTOSIZE (-1)
#define LVSCW_AUTOSIZE_USEHEADER (-2)

// One structure serves both directions. For inserting and setting, pszText is read up to its
// terminator; for GetItem it is the caller's buffer, and cchTextMax is its size including the
// terminator.
struct LVITEMW {
    UINT mask = 0;
    int iItem = 0;
    int iSubItem = 0;
    UINT state = 0;
    // Limits which bits of state count. Left at 0 with LVIF_STATE, it makes SetItem change nothing
    // and GetItem return a state of 0.
    UINT stateMask = 0;
    LPWSTR pszText = nullptr;
    int cchTextMax = 0;
    int iImage = 0;
    LPARAM lParam = 0;
    int iIndent = 0;
};
using LVITEM = LVITEMW;
struct LVCOLUMNW {
    UINT mask = 0;
    int fmt = 0;
    int cx = 0;
    LPWSTR pszText = nullptr;
    // Needed only by GetColumn, which copies no text unless this is positive and pszText points to
    // a buffer.
    int cchTextMax = 0;
    int iSubItem = 0;
};
using LVCOLUMN = LVCOLUMNW;
struct LVHITTESTINFO {
    // The caller's input, in client coordinates; the members below it are overwritten by the hit
    // test.
    POINT pt;
    UINT flags = 0;
    int iItem = -1;
    int iSubItem = 0;
};
using PFNLVCOMPARE = int (*)(LPARAM, LPARAM, LPARAM);
struct NMLVDISPINFOW {
    // The header comes first so that a handler given an NMHDR pointer can cast it to the whole
    // structure.
    NMHDR hdr;
    LVITEMW item;
};
using NMLVDISPINFO = NMLVDISPINFOW;
using LV_DISPINFO = NMLVDISPINFOW;

// The header of a list view: a view of its columns.
class HOST_API CHeaderCtrl : public CWnd {
public:
    int GetItemCount() const;
};

// Adds no data members to CWnd: columns, rows and states belong to the window's record, so they
// are reached through the handle, and two objects with the same handle see the same list.
class HOST_API CListCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) { return CWnd::Create(L"SysListView32", L"", style, rect, parent, id); }
    // The zero wParam is the message's mask, which in Win32 means that the whole extended style is
    // replaced. To add one style, combine it with GetExtendedStyle first.
    DWORD SetExtendedStyle(DWORD style) { return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, style)); }
    DWORD GetExtendedStyle() const { return static_cast<DWORD>(SendMessageW(m_hWnd, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0)); }

    int InsertColumn(int column, LPCTSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
    int InsertColumn(int column, const LVCOLUMNW* info);
    BOOL DeleteColumn(int column);
    int GetColumnWidth(int column) const;
    BOOL SetColumnWidth(int column, int width);
    BOOL GetColumn(int column, LVCOLUMNW* info) const;
    BOOL SetColumn(int column, const LVCOLUMNW* info);
    CHeaderCtrl* GetHeaderCtrl() const;

    int InsertItem(int index, LPCTSTR text);
    int InsertItem(int index, LPCTSTR text, int image);
    // Use the returned index for later calls: it differs from the requested one when the list
    // sorts itself or the request was out of range.
    int InsertItem(const LVITEMW* item);
    // Later rows move up by one, so a loop that deletes several should run from the last row to
    // the first.
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    BOOL SetItemText(int index, int subItem, LPCTSTR text);
    CString GetItemText(int index, int subItem) const;
    int GetItemText(int index, int subItem, LPTSTR buffer, int size) const;
    BOOL SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
    BOOL SetItem(const LVITEMW* item);
    BOOL GetItem(LVITEMW* item) const;
    UINT GetItemState(int index, UINT mask) const;
    BOOL SetItemState(int index, UINT state, UINT mask);
    BOOL GetCheck(int index) const;
    BOOL SetCheck(int index, BOOL check = TRUE);
    int GetNextItem(int start, int flags) const;
    UINT GetSelectedCount() const;
    // The mark is not tracked separately: it is the first selected row, or -1 when none is
    // selected.
    int GetSelectionMark() const { return GetNextItem(-1, LVNI_SELECTED); }
    POSITION GetFirstSelectedItemPosition() const;
    int GetNextSelectedItem(POSITION& position) const;
    BOOL EnsureVisible(int index, BOOL partialOk);
    BOOL GetItemRect(int index, LPRECT rect, UINT code) const;
    int HitTest(CPoint point, UINT* flags = nullptr) const;
    int HitTest(LVHITTESTINFO* info) const;
    int SubItemHitTest(LVHITTESTINFO* info) const;
    BOOL SortItems(PFNLVCOMPARE compare, DWORD_PTR data);
    int GetTopIndex() const;
    int GetCountPerPage() const;
    CImageList* SetImageList(CImageList* list, int kind);
    CImageList* GetImageList(int kind) const;
    BOOL SetBkColor(COLORREF) { return TRUE; }
    BOOL SetTextColor(COLORREF) { return TRUE; }
    BOOL SetTextBkColor(COLORREF) { return TRUE; }
    BOOL RedrawItems(int, int) { return TRUE; }
    BOOL Update(int) { return TRUE; }

    // Row geometry in client coordinates.
    int headerHeight() const;
};
