// The tooltip control's messages: its list of tools, its active state and the messages
// relayed to it; and CToolTipCtrl's calls that build the messages' tool records.
#include <algorithm>

#include "mfc/control_procs.h"
#include "mfc/controls.h"
#include "mfc/window_system.h"

namespace {

// Keeps a tooltip's tools in its window record, where a tool is identified by its window and id
// together. CToolTipCtrl's calls build a tool record with toolOf and send it as a message;
// toolTipProc then adds, finds, changes or removes the stored entry. The two functions at the end
// let other code see the active state and the relayed messages.
bool sameTool(const ToolTipTool& tool, const TOOLINFOW* info) {
    return tool.window == info->hwnd && tool.id == info->uId;
}

// Gives the first match, or end() when there is none, which callers must test before using it.
std::vector<ToolTipTool>::iterator findTool(WindowRecord& w, const TOOLINFOW* info) {
    return std::find_if(w.tools.begin(), w.tools.end(), [&](const ToolTipTool& t) { return sameTool(t, info); });
}

std::wstring textOf(const TOOLINFOW* info) {
    // Text to be supplied by callback is stored as empty. This test comes first because the
    // callback marker is not a readable pointer.
    if (info->lpszText == nullptr || info->lpszText == LPSTR_TEXTCALLBACKW) return {};
    auto value = reinterpret_cast<ULONG_PTR>(info->lpszText);
    // Such a small value is a string's number and not an address; if the string cannot be loaded,
    // the text is empty.
    if (value <= 0xFFFF) {  // a string resource of info->hinst
        CString text;
        return text.LoadString(static_cast<UINT>(value)) ? std::wstring(text.GetString()) : std::wstring();
    }
    return info->lpszText;
}

}  // namespace

// The result counts only while handled stays true; for a message this control does not know, it is
// set to false and the caller has to deal with it.
LRESULT toolTipProc(WindowRecord& w, UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    handled = true;
    // The cast reads nothing, so it does no harm for messages whose lParam is something else; only
    // the tool cases follow the pointer.
    auto* info = reinterpret_cast<TOOLINFOW*>(lParam);
    switch (message) {
    case TTM_ADDTOOLW: {
        if (info == nullptr) return FALSE;
        ToolTipTool tool;
        tool.window = info->hwnd;
        tool.id = info->uId;
        tool.flags = info->uFlags;
        tool.rect = info->rect;
        // The text is copied into the entry, so the caller's string and record need not outlive
        // the message.
        tool.text = textOf(info);
        // Duplicates are not looked for: a tool added twice is counted twice, and later updates
        // and deletions reach the first entry.
        w.tools.push_back(tool);
        return TRUE;
    }
    case TTM_DELTOOLW:
        if (info) {
            auto it = findTool(w, info);
            if (it != w.tools.end()) w.tools.erase(it);
        }
        return 0;
    case TTM_GETTOOLCOUNT:
        return static_cast<LRESULT>(w.tools.size());
    case TTM_UPDATETIPTEXTW:
        if (info) {
            auto it = findTool(w, info);
            if (it != w.tools.end()) it->text = textOf(info);
        }
        return 0;
    case TTM_GETTEXTW:
        // wParam: the buffer's size in characters; the text goes to info->lpszText.
        if (info && info->lpszText) {
            auto it = findTool(w, info);
            std::wstring text = it != w.tools.end() ? it->text : std::wstring();
            // An unknown tool gives an empty text, and a size of 0 stands for a buffer of 80
            // characters.
            copyTextToBuffer(text, info->lpszText, wParam ? static_cast<int>(wParam) : 80);
        }
        return 0;
    case TTM_ACTIVATE:
        w.tipActive = wParam != 0;
        return 0;
    case TTM_RELAYEVENT:
        // Just the message number is kept, in order of arrival.
        if (const auto* relayed = reinterpret_cast<const MSG*>(lParam)) w.relayedMessages.push_back(relayed->message);
        return 0;
    case TTM_SETDELAYTIME:
        return 0;
    case TTM_SETMAXTIPWIDTH:
        return static_cast<LRESULT>(lParam);
    default:
        break;
    }
    // Other messages in this range are accepted with 0 and have no effect.
    if (message >= WM_USER && message < WM_USER + 100) return 0;
    handled = false;
    return 0;
}

namespace {

// With id 0 the window itself is the tool and its handle serves as the id. Adding, updating,
// reading and deleting all go through here, so the same window and id lead to the same entry.
TOOLINFOW toolOf(CWnd* window, UINT_PTR id) {
    TOOLINFOW info;
    if (window) info.hwnd = window->m_hWnd;
    info.uId = id;
    if (id == 0 && window) {
        info.uFlags = TTF_IDISHWND;
        info.uId = reinterpret_cast<UINT_PTR>(window->m_hWnd);
    }
    return info;
}

}  // namespace

BOOL CToolTipCtrl::AddTool(CWnd* window, LPCTSTR text, LPCRECT rect, UINT_PTR id) {
    if (window == nullptr) return FALSE;
    TOOLINFOW info = toolOf(window, id);
    if (rect) info.rect = *rect;
    // The cast only satisfies the field's type; adding a tool reads the text and does not write to
    // it. A null text becomes the callback marker, which is stored as empty.
    info.lpszText = text ? const_cast<LPWSTR>(text) : LPSTR_TEXTCALLBACKW;
    return static_cast<BOOL>(SendMessage(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info)));
}

BOOL CToolTipCtrl::AddTool(CWnd* window, UINT textId, LPCRECT rect, UINT_PTR id) {
    CString text;
    text.LoadString(textId);
    return AddTool(window, text.GetString(), rect, id);
}

void CToolTipCtrl::DelTool(CWnd* window, UINT_PTR id) {
    TOOLINFOW info = toolOf(window, id);
    SendMessage(TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::UpdateTipText(LPCTSTR text, CWnd* window, UINT_PTR id) {
    TOOLINFOW info = toolOf(window, id);
    // Null clears the text here, where AddTool turns it into the callback marker.
    info.lpszText = const_cast<LPWSTR>(text ? text : L"");
    SendMessage(TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::GetText(CString& text, CWnd* window, UINT_PTR id) const {
    TOOLINFOW info = toolOf(window, id);
    // Zeroed so that the result is an empty string if the message writes nothing.
    wchar_t buffer[1024] = {};
    info.lpszText = buffer;
    SendMessageW(m_hWnd, TTM_GETTEXTW, 1024, reinterpret_cast<LPARAM>(&info));
    text = buffer;
}

// The kind is checked because a record of any window has this field, but it has meaning for
// tooltips.
BOOL toolTipIsActive(HWND toolTip) {
    WindowRecord* w = findWindowRecord(toolTip);
    return w && w->kind == WindowKind::ToolTip && w->tipActive;
}

// Returns a copy, which later messages do not change; it is empty for a window that is no tooltip.
std::vector<UINT> toolTipRelayedMessages(HWND toolTip) {
    WindowRecord* w = findWindowRecord(toolTip);
    return w && w->kind == WindowKind::ToolTip ? w->relayedMessages : std::vector<UINT>();
}
