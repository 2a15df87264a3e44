// The report edit: colours, context menu, saving, and zooming over its dialog.
#include "cogsheet/controls/report_edit.h"

#include <string>

#include "lispkit/file_write_report_kit.h"
#include "mfc/cdc.h"
#include "mfc/file_dialog.h"
#include "mfc/raw_resources.h"
#include "mfc/window_classes.h"
#include "win/clipboard.h"
#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/last_error.h"

BEGIN_MESSAGE_MAP(CMyEdit, CEdit)
    ON_WM_CTLCOLOR_REFLECT()
    ON_WM_CONTEXTMENU()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

constexpr LPCWSTR kClickCursor = L"ZRV_CLICKZOOM";

}  // namespace

CMyEdit::CMyEdit() { m_backBrush.CreateSolidBrush(m_backColour); }

void CMyEdit::PreSubclassWindow() {
    CEdit::PreSubclassWindow();
    // The click cursor comes from whichever loaded module holds it as an icon group; this
    // module ships none, so the edit normally shows the standard cursor.
    const HINSTANCE holder = AfxFindResourceHandle(kClickCursor, RT_GROUP_ICON);
    if (FindResource(holder, kClickCursor, RT_GROUP_ICON) != nullptr) m_clickCursor = LoadCursorW(holder, kClickCursor);
    SetReadOnly(TRUE);
    if (m_menu.GetSafeHmenu() == nullptr) {
        m_menu.CreatePopupMenu();
        m_menu.AppendMenu(MF_STRING, ID_REPORT_SELECT_ALL, L"全  选(&A)");
        m_menu.AppendMenu(MF_SEPARATOR);
        m_menu.AppendMenu(MF_STRING, ID_REPORT_COPY, L"复  制(&C)");
        m_menu.AppendMenu(MF_STRING, ID_REPORT_PASTE, L"粘  贴(&P)");
        m_menu.AppendMenu(MF_SEPARATOR);
        m_menu.AppendMenu(MF_STRING, ID_REPORT_SAVE, L"保  存(&S)");
    }
}

HBRUSH CMyEdit::CtlColor(CDC* dc, UINT) {
    dc->SetTextColor(m_textColour);
    dc->SetBkColor(m_backColour);
    return static_cast<HBRUSH>(m_backBrush.GetSafeHandle());
}

void CMyEdit::UpdateMenuStates() {
    int start = 0, end = 0;
    GetSel(start, end);
    const int length = GetWindowTextLength();
    const bool readOnly = (GetStyle() & ES_READONLY) != 0;
    m_menu.EnableMenuItem(ID_REPORT_SELECT_ALL, start == 0 && end >= length ? MF_GRAYED : MF_ENABLED);
    m_menu.EnableMenuItem(ID_REPORT_COPY, start == end ? MF_GRAYED : MF_ENABLED);
    const bool canPaste = !readOnly && (IsClipboardFormatAvailable(CF_UNICODETEXT) || IsClipboardFormatAvailable(CF_TEXT));
    m_menu.EnableMenuItem(ID_REPORT_PASTE, canPaste ? MF_ENABLED : MF_GRAYED);
    m_menu.EnableMenuItem(ID_REPORT_SAVE, MF_ENABLED);
}

void CMyEdit::OnContextMenu(CWnd*, CPoint point) {
    UpdateMenuStates();
    m_menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

BOOL CMyEdit::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
    case ID_REPORT_SELECT_ALL:
        SetSel(0, -1);
        SendMessage(EM_SCROLLCARET);
        return TRUE;
    case ID_REPORT_COPY:
        SendMessage(WM_COPY);
        return TRUE;
    case ID_REPORT_PASTE:
        SendMessage(WM_PASTE);
        return TRUE;
    case ID_REPORT_SAVE:
        SaveToTextFile();
        return TRUE;
    default:
        return CEdit::OnCommand(wParam, lParam);
    }
}

void CMyEdit::SaveToTextFile() {
    CFileDialog dialog(FALSE, L"txt", L"*.txt", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, L"文本文件(*.txt)||", this);
    dialog.m_ofn.lpstrTitle = L"保存数据";
    if (dialog.DoModal() != IDOK) return;
    CString text;
    GetWindowText(text);
    // The whole file at once: a failed save leaves the old file as it was. A folder that is
    // not there is skipped without a word, as before; any other failure says why.
    const std::wstring path = static_cast<LPCWSTR>(dialog.GetPathName());
    if (!winWriteFileBytes(path, winWideToAnsi(static_cast<LPCWSTR>(text))) && GetLastError() != ERROR_PATH_NOT_FOUND)
        PrintFileNotWritten(path);
}

BOOL CMyEdit::OnSetCursor(CWnd* window, UINT hitTest, UINT message) {
    if (m_clickCursor != nullptr && hitTest == HTCLIENT) {
        ::SetCursor(m_clickCursor);
        return TRUE;
    }
    return CEdit::OnSetCursor(window, hitTest, message);
}

void CMyEdit::OnLButtonDblClk(UINT flags, CPoint point) {
    ToggleZoom();
    m_bZoom = !m_bZoom;
    CEdit::OnLButtonDblClk(flags, point);
}

void CMyEdit::ToggleZoom() {
    CWnd* parent = GetParent();
    if (parent == nullptr) return;
    if (m_bZoom) {
        GetWindowRect(&m_restoreRect);
        parent->ScreenToClient(&m_restoreRect);
        CRect target;
        parent->GetWindowRect(&target);
        parent->ScreenToClient(&target);
        target.DeflateRect(5, 25, 5, 5);
        m_hiddenSiblings.clear();
        for (CWnd* sibling = GetWindow(GW_HWNDFIRST); sibling != nullptr; sibling = sibling->GetWindow(GW_HWNDNEXT)) {
            if (!sibling->IsWindowVisible()) m_hiddenSiblings.push_back(sibling->m_hWnd);
            else if (sibling->m_hWnd != m_hWnd) sibling->ShowWindow(SW_HIDE);
        }
        MoveWindow(&target);
        Invalidate();
        UpdateWindow();
    } else {
        for (CWnd* sibling = GetWindow(GW_HWNDFIRST); sibling != nullptr; sibling = sibling->GetWindow(GW_HWNDNEXT))
            sibling->ShowWindow(SW_SHOW);
        for (HWND hidden : m_hiddenSiblings) ::ShowWindow(hidden, SW_HIDE);
        m_hiddenSiblings.clear();
        MoveWindow(&m_restoreRect);
        ShowWindow(SW_HIDE);
    }
    SetFocus();
}

void CMyEdit::OnDestroy() {
    m_hiddenSiblings.clear();
    CEdit::OnDestroy();
}
