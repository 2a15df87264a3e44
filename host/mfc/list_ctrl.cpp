// The list view's columns, items and states over its window record.
#include "mfc/list_ctrl.h"

#include <algorithm>
#include <utility>

#include "mfc/control_procs.h"
#include "mfc/window_system.h"

namespace {
// Carries out the list view's operations on the WindowRecord found from the window handle at each
// call. A row keeps its texts by column number, and this list may be shorter than the number of
// columns; a missing text reads as empty. SetCheck and SetItem pass state changes to SetItemState,
// which asks the parent before storing and tells it afterwards. A parent's handler may delete rows
// or close the window, so pointers and indexes taken before a notification must be looked up again
// before further use.
constexpr int kRowHeight = kListViewRowHeight;

WindowRecord* rec(const CWnd* w) { return findWindowRecord(w->m_hWnd); }

// Gives null for a missing record or an index out of range, including -1, so callers use it as
// their range check too. The pointer must not be kept across inserting, deleting or sorting rows.
ListViewItem* row(const CWnd* w, int index) {
    WindowRecord* r = rec(w);
    if (r == nullptr || index < 0 || index >= static_cast<int>(r->rows.size())) return nullptr;
    return &r->rows[index];
}

// An index of -1 stands for the list as a whole and leaves lParam at its default; otherwise lParam
// carries the row's data, so the row must still be present when this is called.
void notifyRow(WindowRecord& r, UINT code, int index, UINT oldState, UINT newState, UINT changed) {
    NMLISTVIEW nm;
    nm.iItem = index;
    nm.uOldState = oldState;
    nm.uNewState = newState;
    nm.uChanged = changed;
    if (index >= 0 && index < static_cast<int>(r.rows.size())) nm.lParam = r.rows[index].data;
    notifyParent(r, nm.hdr, code);
}
}  // namespace

// The header stores no columns: the count comes from its parent's record, and is -1 when either
// record is missing.
int CHeaderCtrl::GetItemCount() const {
    WindowRecord* header = findWindowRecord(m_hWnd);
    WindowRecord* list = header ? findWindowRecord(header->parent) : nullptr;
    return list ? static_cast<int>(list->columns.size()) : -1;
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl() const {
    WindowRecord* r = rec(this);
    if (r == nullptr) return nullptr;
    for (HWND c : r->children) {
        WindowRecord* cr = findWindowRecord(c);
        if (cr && cr->className == L"SysHeader32") return static_cast<CHeaderCtrl*>(CWnd::FromHandle(c));
    }
    // The header window is made on the first request and found by its class name among the
    // children afterwards, so repeated calls do not add a second one.
    HWND h = createWindowRecord(L"SysHeader32", L"", WS_CHILD, 0, CRect(0, 0, r->rect.Width(), 24), m_hWnd, 0);
    return static_cast<CHeaderCtrl*>(CWnd::FromHandle(h));
}

int CListCtrl::InsertColumn(int column, LPCTSTR heading, int format, int width, int) {
    WindowRecord* r = rec(this);
    if (r == nullptr) return -1;
    int count = static_cast<int>(r->columns.size());
    // An index out of range appends: with 3 columns, both -1 and 7 become 3.
    if (column < 0 || column > count) column = count;
    ListViewColumn c;
    c.text = heading ? heading : L"";
    c.width = width < 0 ? 60 : width;
    c.format = format;
    r->columns.insert(r->columns.begin() + column, c);
    // Sub-item texts move with their columns.
    for (auto& item : r->rows) {
        // Inserting at 1 turns the texts a, b, c into a, empty, b, c. Column 0 is left out, so a
        // row's main text stays first. Rows whose texts end before the column have nothing to
        // move.
        if (column > 0 && static_cast<int>(item.texts.size()) > column) item.texts.insert(item.texts.begin() + column, L"");
    }
    return column;
}

int CListCtrl::InsertColumn(int column, const LVCOLUMNW* info) {
    if (info == nullptr) return -1;
    // A width that the mask does not include is passed as -1, which the other overload turns into
    // 60.
    return InsertColumn(column, (info->mask & LVCF_TEXT) ? info->pszText : L"", (info->mask & LVCF_FMT) ? info->fmt : LVCFMT_LEFT,
                        (info->mask & LVCF_WIDTH) ? info->cx : -1);
}

BOOL CListCtrl::DeleteColumn(int column) {
    WindowRecord* r = rec(this);
    if (r == nullptr || column < 0 || column >= static_cast<int>(r->columns.size())) return FALSE;
    r->columns.erase(r->columns.begin() + column);
    for (auto& item : r->rows) {
        // Texts after the deleted column move down with their headings; for column 0 the next text
        // becomes the row's main text.
        if (static_cast<int>(item.texts.size()) > column) item.texts.erase(item.texts.begin() + column);
    }
    return TRUE;
}

int CListCtrl::GetColumnWidth(int column) const {
    WindowRecord* r = rec(this);
    return r && column >= 0 && column < static_cast<int>(r->columns.size()) ? r->columns[column].width : 0;
}

BOOL CListCtrl::SetColumnWidth(int column, int width) {
    WindowRecord* r = rec(this);
    if (r == nullptr || column < 0 || column >= static_cast<int>(r->columns.size())) return FALSE;
    // LVSCW_AUTOSIZE_USEHEADER counts the heading as well as the rows; any other negative width
    // measures the rows alone. A widest text of four Latin characters gives 4 * 6 + 12 = 36, and
    // an empty column gives 12.
    if (width < 0) {
        // Sized to the widest text: 6 pixels a Latin character, 12 a CJK one, and margins.
        size_t widest = width == LVSCW_AUTOSIZE_USEHEADER ? r->columns[column].text.size() : 0;
        int pixels = 0;
        auto measure = [](const std::wstring& s) {
            int p = 0;
            for (wchar_t ch : s) p += ch < 0x2E80 ? 6 : 12;
            return p;
        };
        if (width == LVSCW_AUTOSIZE_USEHEADER) pixels = measure(r->columns[column].text);
        for (auto& item : r->rows) {
            if (static_cast<int>(item.texts.size()) > column) pixels = std::max(pixels, measure(item.texts[column]));
        }
        (void)widest;
        width = pixels + 12;
    }
    r->columns[column].width = width;
    return TRUE;
}

BOOL CListCtrl::GetColumn(int column, LVCOLUMNW* info) const {
    WindowRecord* r = rec(this);
    if (r == nullptr || info == nullptr || column < 0 || column >= static_cast<int>(r->columns.size())) return FALSE;
    const ListViewColumn& c = r->columns[column];
    if (info->mask & LVCF_FMT) info->fmt = c.format;
    if (info->mask & LVCF_WIDTH) info->cx = c.width;
    if ((info->mask & LVCF_TEXT) && info->pszText && info->cchTextMax > 0) {
        // One place is kept for the terminator: a buffer of 5 receives the first 4 characters of a
        // longer heading.
        int n = std::min<int>(static_cast<int>(c.text.size()), info->cchTextMax - 1);
        std::copy(c.text.begin(), c.text.begin() + n, info->pszText);
        info->pszText[n] = 0;
    }
    return TRUE;
}

BOOL CListCtrl::SetColumn(int column, const LVCOLUMNW* info) {
    WindowRecord* r = rec(this);
    if (r == nullptr || info == nullptr || column < 0 || column >= static_cast<int>(r->columns.size())) return FALSE;
    ListViewColumn& c = r->columns[column];
    if (info->mask & LVCF_FMT) c.format = info->fmt;
    if (info->mask & LVCF_WIDTH) c.width = info->cx;
    if ((info->mask & LVCF_TEXT) && info->pszText) c.text = info->pszText;
    return TRUE;
}

int CListCtrl::InsertItem(int index, LPCTSTR text) {
    LVITEMW item;
    item.mask = LVIF_TEXT;
    item.iItem = index;
    // The cast is needed because LVITEMW also serves GetItem, which writes through pszText;
    // inserting only reads it.
    item.pszText = const_cast<LPWSTR>(text);
    return InsertItem(&item);
}

int CListCtrl::InsertItem(int index, LPCTSTR text, int image) {
    LVITEMW item;
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iItem = index;
    item.pszText = const_cast<LPWSTR>(text);
    item.iImage = image;
    return InsertItem(&item);
}

int CListCtrl::InsertItem(const LVITEMW* info) {
    WindowRecord* r = rec(this);
    if (r == nullptr || info == nullptr) return -1;
    int count = static_cast<int>(r->rows.size());
    // A negative index or one past the end appends the row.
    int index = info->iItem < 0 || info->iItem > count ? count : info->iItem;
    ListViewItem item;
    // A text is stored even when none is given, because the sorted insertion below compares
    // texts[0].
    item.texts.push_back((info->mask & LVIF_TEXT) && info->pszText ? info->pszText : L"");
    if (info->mask & LVIF_PARAM) item.data = info->lParam;
    if (info->mask & LVIF_IMAGE) item.image = info->iImage;
    if (info->mask & LVIF_STATE) item.state = info->state & info->stateMask;
    // State image 1 is the empty check box and 2 the ticked one, so a row given neither starts
    // unticked.
    if (r->extendedStyle & LVS_EX_CHECKBOXES && !(item.state & LVIS_STATEIMAGEMASK)) item.state |= INDEXTOSTATEIMAGEMASK(1);
    if (r->style & LVS_SORTASCENDING) {
        // A sorted list ignores the requested index. Equal texts go after those already there:
        // adding b to a, b, c gives index 2.
        index = 0;
        while (index < count && r->rows[index].texts[0] <= item.texts[0]) ++index;
    }
    r->rows.insert(r->rows.begin() + index, item);
    listViewScrollToFit(*r);
    // Sent once the row is in place, so the handler can already read it. A state given with the
    // item is stored without the item-changing messages.
    notifyRow(*r, LVN_INSERTITEM, index, 0, 0, 0);
    return index;
}

BOOL CListCtrl::DeleteItem(int index) {
    WindowRecord* r = rec(this);
    if (row(this, index) == nullptr) return FALSE;
    // Sent before the erase, while the row's data can still be put in the message and read by the
    // parent.
    notifyRow(*r, LVN_DELETEITEM, index, 0, 0, 0);
    r = rec(this);
    // The handler may have closed the window or deleted rows itself, so the record and the index
    // are tested again.
    if (r == nullptr || index >= static_cast<int>(r->rows.size())) return FALSE;
    r->rows.erase(r->rows.begin() + index);
    listViewScrollToFit(*r);
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems() {
    WindowRecord* r = rec(this);
    if (r == nullptr) return FALSE;
    // One message covers the whole list, and this method sends no LVN_DELETEITEM for the single
    // rows. A parent that releases row data has to do so here, while the rows still exist.
    notifyRow(*r, LVN_DELETEALLITEMS, -1, 0, 0, 0);
    if ((r = rec(this)) != nullptr) {
        r->rows.clear();
        listViewScrollToFit(*r);
    }
    return TRUE;
}

int CListCtrl::GetItemCount() const {
    WindowRecord* r = rec(this);
    return r ? static_cast<int>(r->rows.size()) : 0;
}

BOOL CListCtrl::SetItemText(int index, int subItem, LPCTSTR text) {
    ListViewItem* item = row(this, index);
    if (item == nullptr || subItem < 0) return FALSE;
    // Setting sub-item 3 on a row with one text makes four, with empty ones at 1 and 2.
    if (static_cast<int>(item->texts.size()) <= subItem) item->texts.resize(static_cast<size_t>(subItem) + 1);
    item->texts[subItem] = text ? text : L"";
    return TRUE;
}

CString CListCtrl::GetItemText(int index, int subItem) const {
    ListViewItem* item = row(this, index);
    if (item == nullptr || subItem < 0 || subItem >= static_cast<int>(item->texts.size())) return CString();
    return CString(item->texts[subItem].c_str());
}

int CListCtrl::GetItemText(int index, int subItem, LPTSTR buffer, int size) const {
    CString text = GetItemText(index, subItem);
    if (buffer == nullptr || size <= 0) return 0;
    // The text is cut to leave room for the terminator, and the returned length does not count it.
    int n = std::min(text.GetLength(), size - 1);
    std::copy(text.GetString(), text.GetString() + n, buffer);
    buffer[n] = 0;
    return n;
}

BOOL CListCtrl::SetItemData(int index, DWORD_PTR data) {
    ListViewItem* item = row(this, index);
    if (item == nullptr) return FALSE;
    item->data = static_cast<LPARAM>(data);
    return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int index) const {
    ListViewItem* item = row(this, index);
    return item ? static_cast<DWORD_PTR>(item->data) : 0;
}

BOOL CListCtrl::SetItem(const LVITEMW* info) {
    if (info == nullptr || row(this, info->iItem) == nullptr) return FALSE;
    if (info->mask & LVIF_TEXT) SetItemText(info->iItem, info->iSubItem, info->pszText);
    ListViewItem* item = row(this, info->iItem);
    if (info->mask & LVIF_PARAM) item->data = info->lParam;
    if (info->mask & LVIF_IMAGE) item->image = info->iImage;
    // State comes last because it notifies the parent, who then finds the new text, data and image
    // in place; the item pointer is not used after this call.
    if (info->mask & LVIF_STATE) return SetItemState(info->iItem, info->state, info->stateMask);
    return TRUE;
}

BOOL CListCtrl::GetItem(LVITEMW* info) const {
    ListViewItem* item = info ? row(this, info->iItem) : nullptr;
    if (item == nullptr) return FALSE;
    if ((info->mask & LVIF_TEXT) && info->pszText) GetItemText(info->iItem, info->iSubItem, info->pszText, info->cchTextMax);
    if (info->mask & LVIF_PARAM) info->lParam = item->data;
    if (info->mask & LVIF_IMAGE) info->iImage = item->image;
    if (info->mask & LVIF_STATE) info->state = item->state & info->stateMask;
    return TRUE;
}

UINT CListCtrl::GetItemState(int index, UINT mask) const {
    ListViewItem* item = row(this, index);
    return item ? (item->state & mask) : 0;
}

// An index of -1 applies the change to all rows. TRUE means that the index was accepted, not that
// a row changed, since the parent can refuse a change.
BOOL CListCtrl::SetItemState(int index, UINT state, UINT mask) {
    WindowRecord* r = rec(this);
    if (r == nullptr) return FALSE;
    int first = index, last = index;
    if (index == -1) {
        first = 0;
        last = static_cast<int>(r->rows.size()) - 1;
    } else if (row(this, index) == nullptr) {
        return FALSE;
    }
    for (int i = first; i <= last; ++i) {
        // Notifications for the previous row may have shortened the list or closed the window, so
        // each pass starts from a fresh lookup.
        r = rec(this);
        if (r == nullptr || i >= static_cast<int>(r->rows.size())) break;
        UINT old = r->rows[i].state;
        // Bits outside the mask are kept: a selected and focused row given state 0 with mask
        // LVIS_SELECTED stays focused.
        UINT wanted = (old & ~mask) | (state & mask);
        // A single-selection list keeps one selected item.
        if ((wanted & LVIS_SELECTED) && !(old & LVIS_SELECTED) && (r->style & LVS_SINGLESEL)) {
            for (int j = 0; j < static_cast<int>(r->rows.size()); ++j) {
                // Other rows are deselected through this same method, so each sends its own
                // messages. The nested call asks for state 0 and cannot enter this branch again.
                if (j != i && (r->rows[j].state & LVIS_SELECTED)) SetItemState(j, 0, LVIS_SELECTED);
            }
            r = rec(this);
        }
        // A row that already has the wanted state sends nothing.
        if (wanted == old) continue;
        NMLISTVIEW nm;
        nm.iItem = i;
        nm.uOldState = old;
        nm.uNewState = wanted;
        nm.uChanged = LVIF_STATE;
        nm.lParam = r->rows[i].data;
        // A nonzero answer refuses the change, and the loop goes on to the next row.
        if (notifyParent(*r, nm.hdr, LVN_ITEMCHANGING)) continue;
        r = rec(this);
        if (r == nullptr || i >= static_cast<int>(r->rows.size())) break;
        r->rows[i].state = wanted;
        NMLISTVIEW done = nm;
        notifyParent(*r, done.hdr, LVN_ITEMCHANGED);
    }
    return TRUE;
}

// Image 2 gives 2 - 1 = 1 and counts as ticked, image 1 gives 0. With no image the unsigned
// subtraction wraps to a huge value, so the result is FALSE.
BOOL CListCtrl::GetCheck(int index) const { return ((GetItemState(index, LVIS_STATEIMAGEMASK) >> 12) - 1) == 1; }

BOOL CListCtrl::SetCheck(int index, BOOL check) {
    return SetItemState(index, INDEXTOSTATEIMAGEMASK(check ? 2 : 1), LVIS_STATEIMAGEMASK);
}

// The search begins after start, so -1 includes row 0. When both flags are given, a row must be
// selected and focused.
int CListCtrl::GetNextItem(int start, int flags) const {
    WindowRecord* r = rec(this);
    if (r == nullptr) return -1;
    for (int i = start + 1; i < static_cast<int>(r->rows.size()); ++i) {
        UINT s = r->rows[i].state;
        if (flags == LVNI_ALL) return i;
        if ((flags & LVNI_SELECTED) && !(s & LVIS_SELECTED)) continue;
        if ((flags & LVNI_FOCUSED) && !(s & LVIS_FOCUSED)) continue;
        return i;
    }
    return -1;
}

UINT CListCtrl::GetSelectedCount() const {
    WindowRecord* r = rec(this);
    if (r == nullptr) return 0;
    return static_cast<UINT>(std::count_if(r->rows.begin(), r->rows.end(), [](const ListViewItem& i) { return i.state & LVIS_SELECTED; }));
}

POSITION CListCtrl::GetFirstSelectedItemPosition() const {
    int i = GetNextItem(-1, LVNI_SELECTED);
    // A position is the row index plus one, which keeps row 0 apart from the null that ends the
    // walk.
    return i < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<intptr_t>(i) + 1);
}

// Returns the row the position stands for and moves the position to the next selected one. With
// rows 2 and 5 selected, position 3 returns 2 and becomes 6, then returns 5 and becomes null.
// Deleting rows during the walk shifts indexes under the position.
int CListCtrl::GetNextSelectedItem(POSITION& position) const {
    int current = static_cast<int>(reinterpret_cast<intptr_t>(position)) - 1;
    int next = GetNextItem(current, LVNI_SELECTED);
    position = next < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<intptr_t>(next) + 1);
    return current;
}

int CListCtrl::headerHeight() const {
    WindowRecord* r = rec(this);
    return r ? listViewHeaderHeight(*r) : 0;
}

int CListCtrl::GetTopIndex() const {
    WindowRecord* r = rec(this);
    return r ? r->topIndex : 0;
}

BOOL CListCtrl::EnsureVisible(int index, BOOL) {
    WindowRecord* r = rec(this);
    if (r == nullptr || row(this, index) == nullptr) return FALSE;
    listViewEnsureVisible(*r, index);
    return TRUE;
}

BOOL CListCtrl::GetItemRect(int index, LPRECT rect, UINT code) const {
    WindowRecord* r = rec(this);
    if (r == nullptr || rect == nullptr || row(this, index) == nullptr) return FALSE;
    int width = 0;
    for (const auto& c : r->columns) width += c.width;
    // A list without columns uses the full client width.
    if (width == 0) width = clientRectOf(*r).Width();
    // With a 24-pixel header and topIndex 2, row 5 starts at 24 + 3 * 20 = 84. Rows scrolled off
    // above get a smaller or negative top rather than a failure.
    int top = headerHeight() + (index - r->topIndex) * kRowHeight;
    int left = code == LVIR_LABEL && (r->extendedStyle & LVS_EX_CHECKBOXES) ? 18 : 0;
    *rect = CRect(left, top, code == LVIR_BOUNDS ? width : (r->columns.empty() ? width : r->columns[0].width), top + kRowHeight);
    return TRUE;
}

int CListCtrl::SubItemHitTest(LVHITTESTINFO* info) const {
    WindowRecord* r = rec(this);
    if (r == nullptr || info == nullptr) return -1;
    info->iItem = -1;
    info->iSubItem = 0;
    info->flags = LVHT_NOWHERE;
    int y = info->pt.y - headerHeight();
    // This must come before the division, which rounds toward zero: -5 / 20 is 0 and would report
    // the top row for a point in the header.
    if (y < 0) return -1;
    // With a 24-pixel header, a point at y 70 is 46 pixels into the rows, and 46 / 20 = 2 picks
    // the second row below the top one.
    int index = r->topIndex + y / kRowHeight;
    if (index >= static_cast<int>(r->rows.size())) return -1;
    int x = info->pt.x;
    int left = 0;
    for (int c = 0; c < static_cast<int>(r->columns.size()); ++c) {
        if (x >= left && x < left + r->columns[c].width) {
            info->iSubItem = c;
            break;
        }
        left += r->columns[c].width;
        // A point right of the last column hits nothing, and iItem is still -1. A list without
        // columns skips this loop and reports sub-item 0.
        if (c + 1 == static_cast<int>(r->columns.size())) return -1;
    }
    info->iItem = index;
    // These 18 pixels must match the label offset in GetItemRect.
    bool onCheck = (r->extendedStyle & LVS_EX_CHECKBOXES) && info->iSubItem == 0 && x < 18;
    info->flags = onCheck ? LVHT_ONITEMSTATEICON : LVHT_ONITEMLABEL;
    return index;
}

int CListCtrl::HitTest(LVHITTESTINFO* info) const { return SubItemHitTest(info); }

int CListCtrl::HitTest(CPoint point, UINT* flags) const {
    LVHITTESTINFO info;
    info.pt = point;
    int index = SubItemHitTest(&info);
    if (flags) *flags = info.flags;
    return index;
}

BOOL CListCtrl::SortItems(PFNLVCOMPARE compare, DWORD_PTR data) {
    WindowRecord* r = rec(this);
    if (r == nullptr || compare == nullptr) return FALSE;
    // The callback receives the rows' data values, not indexes or texts. Whole rows move, so state
    // and image stay with their texts, and rows that compare equal keep their order.
    std::stable_sort(r->rows.begin(), r->rows.end(), [&](const ListViewItem& a, const ListViewItem& b) {
        return compare(a.data, b.data, static_cast<LPARAM>(data)) < 0;
    });
    return TRUE;
}

int CListCtrl::GetCountPerPage() const {
    WindowRecord* r = rec(this);
    // Only whole rows count: a client height of 200 with a 24-pixel header gives 176 / 20 = 8. The
    // lower bound covers a window shorter than its header.
    return r ? std::max(0, (clientRectOf(*r).Height() - headerHeight()) / kRowHeight) : 0;
}

CImageList* CListCtrl::SetImageList(CImageList* list, int kind) {
    WindowRecord* r = rec(this);
    if (r == nullptr) return nullptr;
    // The record keeps the pointer and not a copy, so the image list must outlive its use here. A
    // kind other than 1 or 2 means the normal list. The previous pointer goes back to the caller.
    CImageList*& slot = kind == 2 ? r->stateImages : (kind == 1 ? r->smallImages : r->normalImages);
    return std::exchange(slot, list);
}

CImageList* CListCtrl::GetImageList(int kind) const {
    WindowRecord* r = rec(this);
    if (r == nullptr) return nullptr;
    return kind == 2 ? r->stateImages : (kind == 1 ? r->smallImages : r->normalImages);
}
