// Out-of-line members of the control classes.
#include "mfc/controls.h"

#include "mfc/window_system.h"

// Reads list text by asking for its length first, and keeps images and tabs directly in the
// window's record, which is looked up from the handle on every use. Without a record those members
// return null, -1 or FALSE. They send no message, so the window procedures don't see these
// changes.
void CComboBox::GetLBText(int index, CString& text) const {
    int n = GetLBTextLen(index);
    if (n < 0) {
        text.Empty();
        return;
    }
    std::wstring buffer(static_cast<size_t>(n) + 1, L'\0');
    GetLBText(index, buffer.data());
    text = CString(buffer.c_str(), n);
}

void CListBox::GetText(int index, CString& text) const {
    int n = GetTextLen(index);
    if (n < 0) {
        text.Empty();
        return;
    }
    // One character more than the length leaves room for the terminator: a text of 3 needs 4.
    std::wstring buffer(static_cast<size_t>(n) + 1, L'\0');
    GetText(index, buffer.data());
    text = CString(buffer.c_str(), n);
}

HBITMAP CStatic::SetBitmap(HBITMAP bitmap) {
    WindowRecord* w = findWindowRecord(m_hWnd);
    if (w == nullptr) return nullptr;
    HBITMAP old = w->image;
    w->image = bitmap;
    // The bitmap it held goes to the caller, who frees it (and the new one).
    w->ownsImage = false;
    return old;
}

HBITMAP CStatic::GetBitmap() const {
    WindowRecord* w = findWindowRecord(m_hWnd);
    return w ? w->image : nullptr;
}

LONG CTabCtrl::InsertItem(int index, LPCTSTR text) {
    WindowRecord* w = findWindowRecord(m_hWnd);
    if (w == nullptr) return -1;
    int count = static_cast<int>(w->tabs.size());
    // With 2 tabs, -1 and 9 both become 2, which appends.
    if (index < 0 || index > count) index = count;
    ListViewColumn tab;
    tab.text = text ? text : L"";
    w->tabs.insert(w->tabs.begin() + index, tab);
    // With nothing selected, tab 0 becomes the selection. Otherwise the selected tab stays the
    // same one: with curSel 1, an insertion at 0 makes it 2.
    if (w->curSel < 0) w->curSel = 0;
    else if (w->curSel >= index && count > 0) ++w->curSel;
    return index;
}

BOOL CTabCtrl::DeleteItem(int index) {
    WindowRecord* w = findWindowRecord(m_hWnd);
    if (w == nullptr || index < 0 || index >= static_cast<int>(w->tabs.size())) return FALSE;
    w->tabs.erase(w->tabs.begin() + index);
    // Removing the only tab brings curSel to -1.
    if (w->curSel >= static_cast<int>(w->tabs.size())) w->curSel = static_cast<int>(w->tabs.size()) - 1;
    return TRUE;
}

BOOL CTabCtrl::DeleteAllItems() {
    WindowRecord* w = findWindowRecord(m_hWnd);
    if (w == nullptr) return FALSE;
    w->tabs.clear();
    w->curSel = -1;
    return TRUE;
}
