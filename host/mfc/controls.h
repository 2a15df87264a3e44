// The framework's control classes over the headless controls. They hold no data of
// their own (the state lives with the window handle), so a plain CWnd from GetDlgItem
// may be used as any of them, as on the platform.
#pragma once

#include "mfc/cwnd.h"
#include "mfc/gdi_objects.h"

// Turns typed member calls into window messages and casts the replies back, so the control's
// procedure does the work and the record behind the handle keeps the state. A few members leave
// that path: a static control's image and the adding and removing of tabs go straight to the
// record in controls.cpp, and some answers are constants. In the other direction, owner drawing
// comes back through the parent as a child notification, which the button, static and combo box
// classes pass to virtual hooks. A wrapper needs a window behind m_hWnd before its calls mean
// anything.
class HOST_API CButton : public CWnd {
public:
    BOOL Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
        return CWnd::Create(L"Button", caption, style, rect, parent, id);
    }
    int GetCheck() const { return static_cast<int>(SendMessageW(m_hWnd, BM_GETCHECK, 0, 0)); }
    void SetCheck(int check) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(check)); }
    UINT GetState() const { return static_cast<UINT>(SendMessageW(m_hWnd, BM_GETSTATE, 0, 0)); }
    void SetState(BOOL pushed) { SendMessage(BM_SETSTATE, pushed); }
    // The BS_ styles sit in the low 16 bits of the window style and the WS_ styles in the high 16,
    // so the mask drops WS_CHILD, WS_VISIBLE and the like.
    UINT GetButtonStyle() const { return GetStyle() & 0xFFFF; }
    void SetButtonStyle(UINT style, BOOL redraw = TRUE) { SendMessage(BM_SETSTYLE, style, redraw); }
    // The wParam is the image type: 0 is IMAGE_BITMAP here, and 1 is IMAGE_ICON in SetIcon below.
    // On the platform the reply is the image the button held before.
    HBITMAP SetBitmap(HBITMAP bitmap) { return reinterpret_cast<HBITMAP>(SendMessage(BM_SETIMAGE, 0, reinterpret_cast<LPARAM>(bitmap))); }
    HICON SetIcon(HICON icon) { return reinterpret_cast<HICON>(SendMessage(BM_SETIMAGE, 1, reinterpret_cast<LPARAM>(icon))); }
    // BM_CLICK stands for a user's click, unlike SetCheck, which only changes the state.
    void Click() { SendMessage(BM_CLICK); }
    // Owner-drawn buttons override this; WM_DRAWITEM reaches it through the parent.
    virtual void DrawItem(LPDRAWITEMSTRUCT) {}
    // TRUE says the message was dealt with, and it is returned even when DrawItem is left empty,
    // so an owner-drawn button without an override draws nothing here. The lParam is cast
    // unchecked and must point to a DRAWITEMSTRUCT that lives through the call. Other messages go
    // on to CWnd.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        if (message == WM_DRAWITEM) {
            DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
            return TRUE;
        }
        return CWnd::OnChildNotify(message, wParam, lParam, result);
    }
};

class HOST_API CStatic : public CWnd {
public:
    // The default id is -1 in 16 bits, the platform's IDC_STATIC, for labels that nobody looks up
    // by id.
    BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF) {
        return CWnd::Create(L"Static", text, style, rect, parent, id);
    }
    HBITMAP SetBitmap(HBITMAP bitmap);
    HBITMAP GetBitmap() const;
    // Icons and bitmaps share the one image slot of the record, so setting either replaces the
    // other. The returned handle is whatever was there, cast to HICON even if it was a bitmap.
    HICON SetIcon(HICON icon) { return reinterpret_cast<HICON>(SetBitmap(reinterpret_cast<HBITMAP>(icon))); }
    virtual void DrawItem(LPDRAWITEMSTRUCT) {}
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        if (message == WM_DRAWITEM) {
            DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
            return TRUE;
        }
        return CWnd::OnChildNotify(message, wParam, lParam, result);
    }
};

class HOST_API CEdit : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) { return CWnd::Create(L"Edit", L"", style, rect, parent, id); }
    // The unnamed third parameter is the platform's no-scroll flag, accepted so that calls compile
    // and then ignored. By the platform's rule, 0 and -1 select the whole text.
    void SetSel(int start, int end, BOOL = FALSE) { SendMessage(EM_SETSEL, static_cast<WPARAM>(start), end); }
    // The low word is the start and the high word the end. The SHORT cast keeps an end of 0xFFFF
    // as -1, "to the end of the text"; without it the end would be 65535. Both arguments promote
    // to int, so the call picks the overload above and does not recurse.
    void SetSel(DWORD selection, BOOL = FALSE) { SetSel(LOWORD(selection), static_cast<SHORT>(HIWORD(selection))); }
    // Positions come back through pointers at full width. The DWORD overload below has 16 bits for
    // each, so a position of 70000 only fits here.
    void GetSel(int& start, int& end) const {
        DWORD a = 0, b = 0;
        SendMessageW(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
        start = static_cast<int>(a);
        end = static_cast<int>(b);
    }
    DWORD GetSel() const { return static_cast<DWORD>(SendMessageW(m_hWnd, EM_GETSEL, 0, 0)); }
    // The can-undo flag is dropped and 0 sent in its place, in line with Undo, which restores
    // nothing.
    void ReplaceSel(LPCTSTR text, BOOL = FALSE) { SendMessage(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(text)); }
    void SetLimitText(UINT max) { SendMessage(EM_LIMITTEXT, max); }
    void LimitText(int max = 0) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(max)); }
    UINT GetLimitText() const { return static_cast<UINT>(SendMessageW(m_hWnd, EM_GETLIMITTEXT, 0, 0)); }
    BOOL SetReadOnly(BOOL readOnly = TRUE) { return static_cast<BOOL>(SendMessage(EM_SETREADONLY, readOnly)); }
    BOOL GetModify() const { return static_cast<BOOL>(SendMessageW(m_hWnd, EM_GETMODIFY, 0, 0)); }
    void SetModify(BOOL modified = TRUE) { SendMessage(EM_SETMODIFY, modified); }
    int GetLineCount() const { return static_cast<int>(SendMessageW(m_hWnd, EM_GETLINECOUNT, 0, 0)); }
    int LineIndex(int line = -1) const { return static_cast<int>(SendMessageW(m_hWnd, EM_LINEINDEX, static_cast<WPARAM>(line), 0)); }
    // The argument is a character index, not a line number: to measure line n, pass LineIndex(n).
    int LineLength(int index = -1) const { return static_cast<int>(SendMessageW(m_hWnd, EM_LINELENGTH, static_cast<WPARAM>(index), 0)); }
    // EM_GETLINE has no parameter for the buffer's size, so the size travels in the buffer's first
    // WORD and is overwritten by the text. The buffer must therefore hold at least one character,
    // and max must fit in 16 bits: 65536 would arrive as 0.
    int GetLine(int line, LPTSTR buffer, int max) const {
        *reinterpret_cast<WORD*>(buffer) = static_cast<WORD>(max);
        // On the platform the copied line gets no terminator, so callers should go by the returned
        // count.
        return static_cast<int>(SendMessageW(m_hWnd, EM_GETLINE, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(buffer)));
    }
    void Copy() { SendMessage(WM_COPY); }
    void Cut() { SendMessage(WM_CUT); }
    void Paste() { SendMessage(WM_PASTE); }
    void Clear() { SendMessage(WM_CLEAR); }
    // No message is sent: the answer is a constant "nothing undone".
    BOOL Undo() { return FALSE; }
};

class HOST_API CComboBox : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) { return CWnd::Create(L"ComboBox", L"", style, rect, parent, id); }
    int AddString(LPCTSTR text) { return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text))); }
    int InsertString(int index, LPCTSTR text) { return static_cast<int>(SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text))); }
    int DeleteString(UINT index) { return static_cast<int>(SendMessage(CB_DELETESTRING, index)); }
    void ResetContent() { SendMessage(CB_RESETCONTENT); }
    int GetCount() const { return static_cast<int>(SendMessageW(m_hWnd, CB_GETCOUNT, 0, 0)); }
    int GetCurSel() const { return static_cast<int>(SendMessageW(m_hWnd, CB_GETCURSEL, 0, 0)); }
    int SetCurSel(int index) { return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index))); }
    // The message carries no buffer size, so the buffer must hold GetLBTextLen(index) + 1
    // characters. The CString overload measures first and suits callers that don't know the
    // length.
    int GetLBText(int index, LPTSTR buffer) const { return static_cast<int>(SendMessageW(m_hWnd, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer))); }
    void GetLBText(int index, CString& text) const;
    int GetLBTextLen(int index) const { return static_cast<int>(SendMessageW(m_hWnd, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0)); }
    // By the platform's rule the search begins after the item at start, so -1 begins at the top.
    // FindString matches the beginning of an item's text, FindStringExact the whole of it.
    int FindString(int start, LPCTSTR text) const { return static_cast<int>(SendMessageW(m_hWnd, CB_FINDSTRING, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(text))); }
    int FindStringExact(int start, LPCTSTR text) const { return static_cast<int>(SendMessageW(m_hWnd, CB_FINDSTRINGEXACT, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(text))); }
    int SelectString(int start, LPCTSTR text) { return static_cast<int>(SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(text))); }
    DWORD_PTR GetItemData(int index) const { return static_cast<DWORD_PTR>(SendMessageW(m_hWnd, CB_GETITEMDATA, static_cast<WPARAM>(index), 0)); }
    int SetItemData(int index, DWORD_PTR data) { return static_cast<int>(SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data))); }
    // The pointer and integer forms share one value per item, so a SetItemData call replaces a
    // pointer stored earlier. DWORD_PTR is as wide as a pointer, so nothing is lost in the casts.
    void* GetItemDataPtr(int index) const { return reinterpret_cast<void*>(GetItemData(index)); }
    int SetItemDataPtr(int index, void* data) { return SetItemData(index, reinterpret_cast<DWORD_PTR>(data)); }
    // On the platform, index -1 means the selection field and 0 or more an item of the list.
    int SetItemHeight(int index, UINT height) { return static_cast<int>(SendMessage(CB_SETITEMHEIGHT, static_cast<WPARAM>(index), height)); }
    int GetItemHeight(int index) const { return static_cast<int>(SendMessageW(m_hWnd, CB_GETITEMHEIGHT, static_cast<WPARAM>(index), 0)); }
    int SetDroppedWidth(UINT width) { return static_cast<int>(SendMessage(CB_SETDROPPEDWIDTH, width)); }
    int GetDroppedWidth() const { return static_cast<int>(SendMessageW(m_hWnd, CB_GETDROPPEDWIDTH, 0, 0)); }
    void ShowDropDown(BOOL show = TRUE) { SendMessage(CB_SHOWDROPDOWN, show); }
    BOOL GetDroppedState() const { return static_cast<BOOL>(SendMessageW(m_hWnd, CB_GETDROPPEDSTATE, 0, 0)); }
    BOOL LimitText(int max) { return static_cast<BOOL>(SendMessage(CB_LIMITTEXT, static_cast<WPARAM>(max))); }
    // Start and end are packed into one lParam, 16 bits each, so an end of -1 travels as 0xFFFF.
    BOOL SetEditSel(int start, int end) { return static_cast<BOOL>(SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(start, end))); }
    DWORD GetEditSel() const { return static_cast<DWORD>(SendMessageW(m_hWnd, CB_GETEDITSEL, 0, 0)); }
    virtual void DrawItem(LPDRAWITEMSTRUCT) {}
    virtual void MeasureItem(LPMEASUREITEMSTRUCT) {}
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        if (message == WM_DRAWITEM) { DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)); return TRUE; }
        // The empty MeasureItem leaves the structure as it was sent, yet the message still counts
        // as handled. An owner-drawn combo box that wants its own row height must override it.
        if (message == WM_MEASUREITEM) { MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam)); return TRUE; }
        return CWnd::OnChildNotify(message, wParam, lParam, result);
    }
};

class HOST_API CListBox : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) { return CWnd::Create(L"ListBox", L"", style, rect, parent, id); }
    int AddString(LPCTSTR text) { return static_cast<int>(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text))); }
    int InsertString(int index, LPCTSTR text) { return static_cast<int>(SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text))); }
    int DeleteString(UINT index) { return static_cast<int>(SendMessage(LB_DELETESTRING, index)); }
    void ResetContent() { SendMessage(LB_RESETCONTENT); }
    int GetCount() const { return static_cast<int>(SendMessageW(m_hWnd, LB_GETCOUNT, 0, 0)); }
    int GetCurSel() const { return static_cast<int>(SendMessageW(m_hWnd, LB_GETCURSEL, 0, 0)); }
    int SetCurSel(int index) { return static_cast<int>(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(index))); }
    int GetSel(int index) const { return static_cast<int>(SendMessageW(m_hWnd, LB_GETSEL, static_cast<WPARAM>(index), 0)); }
    // LB_SETSEL takes the flag in wParam and the index in lParam, the reverse of what GetSel's
    // index in wParam suggests. Swapping them would compile and select the wrong item.
    int SetSel(int index, BOOL select = TRUE) { return static_cast<int>(SendMessage(LB_SETSEL, select, index)); }
    int GetSelCount() const { return static_cast<int>(SendMessageW(m_hWnd, LB_GETSELCOUNT, 0, 0)); }
    // The array must have room for max integers. The reply is the count written, or an error code
    // below zero, so check it before looping.
    int GetSelItems(int max, LPINT items) const { return static_cast<int>(SendMessageW(m_hWnd, LB_GETSELITEMS, static_cast<WPARAM>(max), reinterpret_cast<LPARAM>(items))); }
    int GetText(int index, LPTSTR buffer) const { return static_cast<int>(SendMessageW(m_hWnd, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer))); }
    void GetText(int index, CString& text) const;
    int GetTextLen(int index) const { return static_cast<int>(SendMessageW(m_hWnd, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0)); }
    int FindString(int start, LPCTSTR text) const { return static_cast<int>(SendMessageW(m_hWnd, LB_FINDSTRING, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(text))); }
    int FindStringExact(int start, LPCTSTR text) const { return static_cast<int>(SendMessageW(m_hWnd, LB_FINDSTRINGEXACT, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(text))); }
    int SelectString(int start, LPCTSTR text) { return static_cast<int>(SendMessage(LB_SELECTSTRING, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(text))); }
    DWORD_PTR GetItemData(int index) const { return static_cast<DWORD_PTR>(SendMessageW(m_hWnd, LB_GETITEMDATA, static_cast<WPARAM>(index), 0)); }
    int SetItemData(int index, DWORD_PTR data) { return static_cast<int>(SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data))); }
    int GetTopIndex() const { return static_cast<int>(SendMessageW(m_hWnd, LB_GETTOPINDEX, 0, 0)); }
    int SetTopIndex(int index) { return static_cast<int>(SendMessage(LB_SETTOPINDEX, static_cast<WPARAM>(index))); }
    int GetItemRect(int index, LPRECT rect) const { return static_cast<int>(SendMessageW(m_hWnd, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect))); }
    int SetItemHeight(int index, UINT height) { return static_cast<int>(SendMessage(LB_SETITEMHEIGHT, static_cast<WPARAM>(index), height)); }
    void SetHorizontalExtent(int extent) { SendMessage(LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(extent)); }
    int GetHorizontalExtent() const { return static_cast<int>(SendMessageW(m_hWnd, LB_GETHORIZONTALEXTENT, 0, 0)); }
};

// The limits are symmetric and fit a short: -32767 to 32767. Wider ranges need the 32-bit members.
#define UD_MAXVAL 0x7fff
#define UD_MINVAL (-UD_MAXVAL)
class HOST_API CSpinButtonCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) { return CWnd::Create(L"msctls_updown32", L"", style, rect, parent, id); }
    // UDM_SETRANGE wants the upper limit in the low word and the lower limit in the high word. The
    // progress bar's SetRange packs them the other way round, so the two lines must not be copied
    // from one another.
    void SetRange(short lower, short upper) { SendMessage(UDM_SETRANGE, 0, MAKELPARAM(upper, lower)); }
    void SetRange32(int lower, int upper) { SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(lower), upper); }
    // The control writes through the two addresses, so the references must name real integers for
    // the length of the call.
    void GetRange32(int& lower, int& upper) const { SendMessageW(m_hWnd, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper)); }
    // The position goes in the low word and keeps only 16 bits: 70000 would arrive as 4464.
    // SetPos32 sends the whole integer.
    int SetPos(int pos) { return static_cast<int>(SendMessage(UDM_SETPOS, 0, MAKELPARAM(pos, 0))); }
    int SetPos32(int pos) { return static_cast<int>(SendMessage(UDM_SETPOS32, 0, pos)); }
    int GetPos() const { return static_cast<int>(SendMessageW(m_hWnd, UDM_GETPOS, 0, 0)); }
    int GetPos32() const { return static_cast<int>(SendMessageW(m_hWnd, UDM_GETPOS32, 0, 0)); }
    // A null buddy is sent as a null handle. The reply is a window handle, turned into a CWnd by
    // FromHandle, so the pointer returned is not the caller's to delete.
    CWnd* SetBuddy(CWnd* buddy) { return CWnd::FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy ? buddy->m_hWnd : nullptr)))); }
    CWnd* GetBuddy() const { return CWnd::FromHandle(reinterpret_cast<HWND>(SendMessageW(m_hWnd, UDM_GETBUDDY, 0, 0))); }
};

class HOST_API CProgressCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) { return CWnd::Create(L"msctls_progress32", L"", style, rect, parent, id); }
    // PBM_SETRANGE has the lower limit in the low word, so the order here is not that of the spin
    // button.
    void SetRange(short lower, short upper) { SendMessage(PBM_SETRANGE, 0, MAKELPARAM(lower, upper)); }
    void SetRange32(int lower, int upper) { SendMessage(PBM_SETRANGE32, static_cast<WPARAM>(lower), upper); }
    int SetPos(int pos) { return static_cast<int>(SendMessage(PBM_SETPOS, static_cast<WPARAM>(pos))); }
    int GetPos() const { return static_cast<int>(SendMessageW(m_hWnd, PBM_GETPOS, 0, 0)); }
    int SetStep(int step) { return static_cast<int>(SendMessage(PBM_SETSTEP, static_cast<WPARAM>(step))); }
    // Advances by the amount last given to SetStep.
    int StepIt() { return static_cast<int>(SendMessage(PBM_STEPIT)); }
};

class HOST_API CSliderCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) { return CWnd::Create(L"msctls_trackbar32", L"", style, rect, parent, id); }
    // The minimum goes first with no redraw and the caller's wish goes with the maximum, so a
    // redraw is asked for at most once, when both limits are in place.
    void SetRange(int lower, int upper, BOOL redraw = FALSE) { SendMessage(TBM_SETRANGEMIN, FALSE, lower); SendMessage(TBM_SETRANGEMAX, redraw, upper); }
    void SetPos(int pos) { SendMessage(TBM_SETPOS, TRUE, pos); }
    int GetPos() const { return static_cast<int>(SendMessageW(m_hWnd, TBM_GETPOS, 0, 0)); }
};

// Counting and selecting go through TCM_ messages, while inserting and deleting edit the record's
// tabs and curSel directly. Both ways must keep to the same two fields.
class HOST_API CTabCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) { return CWnd::Create(L"SysTabControl32", L"", style, rect, parent, id); }
    // Returns the position used, which differs from the one asked for when that was out of range.
    LONG InsertItem(int index, LPCTSTR text);
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    int GetItemCount() const { return static_cast<int>(SendMessageW(m_hWnd, TCM_GETITEMCOUNT, 0, 0)); }
    int GetCurSel() const { return static_cast<int>(SendMessageW(m_hWnd, TCM_GETCURSEL, 0, 0)); }
    int SetCurSel(int index) { return static_cast<int>(SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(index))); }
    // The stand-in's tabs stand in one row.
    int GetRowCount() const { return 1; }
    // The area under the tabs, in the control's client coordinates.
    void AdjustRect(BOOL larger, LPRECT rect) {
        // Only the top edge moves. A window rectangle with top 0 gives a page area with top 22,
        // and larger set to TRUE turns 22 back into 0.
        if (larger) rect->top -= 22;
        else rect->top += 22;
    }
};

// A tooltip's tool as the messages carry it.
#define TTF_IDISHWND 0x0001
#define TTF_SUBCLASS 0x0010
// A marker, not a string: compare a pointer with it before reading any text through that pointer.
#define LPSTR_TEXTCALLBACKW (reinterpret_cast<LPWSTR>(-1))
// The member defaults make a plain TOOLINFOW a valid start, with cbSize filled in and the rest
// zero. A tool is identified by hwnd and uId together.
struct TOOLINFOW {
    UINT cbSize = sizeof(TOOLINFOW);
    UINT uFlags = 0;
    HWND hwnd = nullptr;
    // With TTF_IDISHWND in uFlags this holds a window handle, otherwise a number the caller chose.
    UINT_PTR uId = 0;
    RECT rect{0, 0, 0, 0};
    HINSTANCE hinst = nullptr;
    // A bare pointer: the structure neither copies nor frees the text.
    LPWSTR lpszText = nullptr;
    LPARAM lParam = 0;
    void* lpReserved = nullptr;
};
using TOOLINFO = TOOLINFOW;
using LPTOOLINFOW = TOOLINFOW*;

// The tooltip control keeps a real list of tools (TTM_ADDTOOL, TTM_DELTOOL,
// TTM_GETTOOLCOUNT, TTM_UPDATETIPTEXT, TTM_GETTEXT), its active state (TTM_ACTIVATE, on
// when created) and the messages relayed to it (TTM_RELAYEVENT). Tips are never shown.
class HOST_API CToolTipCtrl : public CWnd {
public:
    // The window gets an empty rectangle and id 0, since it is reached through its handle and not
    // as a numbered child of a dialog.
    BOOL Create(CWnd* parent, DWORD style = 0) { return CWnd::CreateEx(0, L"tooltips_class32", L"", style, CRect(0, 0, 0, 0), parent, 0); }
    // A tool of the window over the rectangle of its client area; id 0 names the tool by
    // the window itself (TTF_IDISHWND).
    BOOL AddTool(CWnd* window, LPCTSTR text = nullptr, LPCRECT rect = nullptr, UINT_PTR id = 0);
    // Takes a number for the text in place of a string. A literal 0 as the second argument fits
    // this overload and the one above equally well and doesn't compile, so pass nullptr for no
    // text.
    BOOL AddTool(CWnd* window, UINT textId, LPCRECT rect = nullptr, UINT_PTR id = 0);
    // Window and id must be the pair given to AddTool. A tool added with id 0 is found by its
    // window alone.
    void DelTool(CWnd* window, UINT_PTR id = 0);
    int GetToolCount() const { return static_cast<int>(SendMessageW(m_hWnd, TTM_GETTOOLCOUNT, 0, 0)); }
    void UpdateTipText(LPCTSTR text, CWnd* window, UINT_PTR id = 0);
    void GetText(CString& text, CWnd* window, UINT_PTR id = 0) const;
    void RelayEvent(LPMSG message) { SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(message)); }
    void Activate(BOOL activate) { SendMessage(TTM_ACTIVATE, activate); }
    // The wParam of 0 is TTDT_AUTOMATIC, by which the platform derives its separate delays from
    // this one number.
    void SetDelayTime(UINT delay) { SendMessage(TTM_SETDELAYTIME, 0, static_cast<LPARAM>(delay)); }
    int SetMaxTipWidth(int width) { return static_cast<int>(SendMessage(TTM_SETMAXTIPWIDTH, 0, width)); }
};

// The stand-in's view of a tooltip for tests: whether it is active and the messages
// relayed to it so far.
HOST_API BOOL toolTipIsActive(HWND toolTip);
// A copy, oldest first: WM_MOUSEMOVE relayed before WM_LBUTTONDOWN comes back in that order.
HOST_API std::vector<UINT> toolTipRelayedMessages(HWND toolTip);

// Adds nothing to CWnd, but gives scroll bars a type of their own.
class HOST_API CScrollBar : public CWnd {};
