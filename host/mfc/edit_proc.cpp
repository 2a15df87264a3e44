// Edits (and the edit part of combo boxes): text, selection, limit, read-only state,
// lines of multi-line edits, clipboard messages, and what typing does.
#include <algorithm>
#include <cwctype>

#include "mfc/cdc.h"
#include "mfc/control_procs.h"
#include "mfc/cwnd.h"
#include "mfc/window_system.h"
#include "mfc/win_styles.h"
#include "win/clipboard.h"

static bool isMultiline(const WindowRecord& w) { return w.kind == WindowKind::Edit && (w.style & ES_MULTILINE); }

static void notifyChanged(WindowRecord& w) {
    if (w.kind == WindowKind::ComboBox) {
        notifyParentCommand(w, CBN_EDITUPDATE);
        notifyParentCommand(w, CBN_EDITCHANGE);
    } else {
        notifyParentCommand(w, EN_UPDATE);
        notifyParentCommand(w, EN_CHANGE);
    }
}

static std::wstring applyCase(const WindowRecord& w, std::wstring text) {
    if (w.kind != WindowKind::Edit) return text;
    if (w.style & ES_UPPERCASE) std::transform(text.begin(), text.end(), text.begin(), [](wchar_t c) { return static_cast<wchar_t>(std::towupper(c)); });
    if (w.style & ES_LOWERCASE) std::transform(text.begin(), text.end(), text.begin(), [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    return text;
}

// Lines of a multi-line edit: separated by CR LF (a lone LF also ends a line).
static std::vector<std::pair<int, int>> lineSpans(const std::wstring& text) {
    std::vector<std::pair<int, int>> spans;
    int start = 0;
    for (int i = 0; i < static_cast<int>(text.size()); ++i) {
        if (text[i] == L'\n') {
            int end = (i > start && text[i - 1] == L'\r') ? i - 1 : i;
            spans.emplace_back(start, end - start);
            start = i + 1;
        }
    }
    spans.emplace_back(start, static_cast<int>(text.size()) - start);
    return spans;
}

static void replaceSelection(WindowRecord& w, const std::wstring& insert) {
    int len = static_cast<int>(w.text.size());
    int a = std::clamp(std::min(w.selStart, w.selEnd), 0, len);
    int b = std::clamp(std::max(w.selStart, w.selEnd), 0, len);
    w.text.replace(a, b - a, insert);
    w.selStart = w.selEnd = a + static_cast<int>(insert.size());
    w.modified = true;
}

BOOL userTypeText(WindowRecord& w, const std::wstring& typed) {
    // Typing goes into an edit or a combo box's edit (or a window of a class the stand-in
    // does not know); a button, a static text, a list and the like take none.
    if (w.kind != WindowKind::Edit && w.kind != WindowKind::ComboBox && w.kind != WindowKind::Generic) return FALSE;
    if (w.kind == WindowKind::Edit && (w.style & ES_READONLY)) return FALSE;
    if (w.kind == WindowKind::ComboBox && (w.style & 0x3) == CBS_DROPDOWNLIST) return FALSE;
    std::wstring text;
    for (wchar_t c : typed) {
        if (w.kind == WindowKind::Edit && (w.style & ES_NUMBER) && !(c >= L'0' && c <= L'9')) continue;
        if (w.kind == WindowKind::Edit && !isMultiline(w) && (c == L'\r' || c == L'\n')) continue;
        text.push_back(c);
    }
    bool cut = false;
    if (static_cast<int>(text.size()) > w.textLimit) {
        text.resize(w.textLimit);
        cut = true;
    }
    w.text = applyCase(w, text);
    w.selStart = w.selEnd = static_cast<int>(w.text.size());
    w.modified = true;
    if (w.kind == WindowKind::ComboBox) w.curSel = -1;  // typed text leaves the list unselected
    if (cut) notifyParentCommand(w, w.kind == WindowKind::ComboBox ? CBN_EDITUPDATE : EN_MAXTEXT);
    notifyChanged(w);
    return TRUE;
}

LRESULT editProc(WindowRecord& w, UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    handled = true;
    const int len = static_cast<int>(w.text.size());
    switch (message) {
    case WM_SETTEXT:
        if (w.kind != WindowKind::Edit) break;
        w.text = applyCase(w, lParam ? reinterpret_cast<const wchar_t*>(lParam) : L"");
        w.modified = false;
        w.selStart = w.selEnd = 0;
        // A single-line edit reports a programmatic change as it does typing.
        if (!isMultiline(w)) notifyChanged(w);
        return TRUE;
    case EM_GETSEL:
    case CB_GETEDITSEL:
        if (wParam) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(w.selStart);
        if (lParam) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(w.selEnd);
        return MAKELONG(w.selStart, w.selEnd);
    case EM_SETSEL: {
        int a = static_cast<int>(static_cast<LONG>(wParam));
        int b = static_cast<int>(lParam);
        if (a == -1) {
            w.selStart = w.selEnd = std::clamp(w.selStart, 0, len);
        } else {
            if (b == -1) b = len;
            w.selStart = std::clamp(std::min(a, b), 0, len);
            w.selEnd = std::clamp(std::max(a, b), 0, len);
        }
        return 0;
    }
    case CB_SETEDITSEL: {
        int a = static_cast<SHORT>(LOWORD(lParam));
        int b = static_cast<SHORT>(HIWORD(lParam));
        w.selStart = a < 0 ? 0 : std::min(a, len);
        w.selEnd = b < 0 ? len : std::min(b, len);
        return TRUE;
    }
    case EM_REPLACESEL:
        replaceSelection(w, lParam ? reinterpret_cast<const wchar_t*>(lParam) : L"");
        notifyChanged(w);
        return 0;
    case EM_LIMITTEXT:
    case CB_LIMITTEXT:
        w.textLimit = wParam == 0 ? 0x7FFFFFFE : static_cast<int>(wParam);
        return TRUE;
    case EM_GETLIMITTEXT:
        return w.textLimit;
    case EM_SETREADONLY:
        if (wParam) w.style |= ES_READONLY; else w.style &= ~static_cast<DWORD>(ES_READONLY);
        return TRUE;
    case EM_GETMODIFY:
        return w.modified ? TRUE : FALSE;
    case EM_SETMODIFY:
        w.modified = wParam != 0;
        return 0;
    case EM_GETLINECOUNT:
        return isMultiline(w) ? static_cast<LRESULT>(lineSpans(w.text).size()) : 1;
    case EM_LINEINDEX: {
        auto spans = lineSpans(w.text);
        int line = static_cast<int>(static_cast<LONG>(wParam));
        if (line == -1) {
            for (auto it = spans.rbegin(); it != spans.rend(); ++it) {
                if (it->first <= w.selStart) return it->first;
            }
            return 0;
        }
        return line >= 0 && line < static_cast<int>(spans.size()) ? spans[line].first : -1;
    }
    case EM_LINELENGTH: {
        for (auto& [start, count] : lineSpans(w.text)) {
            if (static_cast<int>(wParam) >= start && static_cast<int>(wParam) <= start + count) return count;
        }
        return 0;
    }
    case EM_GETLINE: {
        auto spans = lineSpans(w.text);
        if (wParam >= spans.size() || lParam == 0) return 0;
        auto* buffer = reinterpret_cast<wchar_t*>(lParam);
        int size = *reinterpret_cast<WORD*>(buffer);  // the first word holds the buffer size
        std::wstring line = w.text.substr(spans[wParam].first, spans[wParam].second);
        int n = std::min<int>(size, static_cast<int>(line.size()));
        std::copy(line.begin(), line.begin() + n, buffer);  // not terminated, as the control does
        return n;
    }
    case EM_CHARFROMPOS: {
        // Lines of the font's height from the top (a single-line edit has one), text
        // starting 3 pixels in; the nearest character boundary to the point.
        CWindowDC dc(CWnd::FromHandle(w.handle));
        int x = GET_X_LPARAM(lParam) - 3, y = GET_Y_LPARAM(lParam);
        int lineHeight = std::max(1, static_cast<int>(dc.GetTextExtent(L"国", 1).cy));
        auto spans = lineSpans(w.text);
        int line = isMultiline(w) ? std::clamp(y / lineHeight, 0, static_cast<int>(spans.size()) - 1) : 0;
        auto [start, count] = isMultiline(w) ? spans[line] : std::pair<int, int>(0, len);
        int index = start + count;
        for (int i = 0; i < count; ++i) {
            int before = dc.GetTextExtent(w.text.c_str() + start, i).cx;
            int after = dc.GetTextExtent(w.text.c_str() + start, i + 1).cx;
            if (x < (before + after) / 2) {
                index = start + i;
                break;
            }
        }
        return MAKELONG(index, line);
    }
    case WM_CHAR: {
        if (w.kind == WindowKind::Edit && (w.style & ES_READONLY)) return 0;
        wchar_t c = static_cast<wchar_t>(wParam);
        if (c == VK_BACK) {
            if (w.selStart == w.selEnd && w.selStart > 0) --w.selStart;
            replaceSelection(w, L"");
        } else if (c >= 0x20 || (c == L'\r' && isMultiline(w))) {
            if (w.kind == WindowKind::Edit && (w.style & ES_NUMBER) && !(c >= L'0' && c <= L'9')) return 0;
            if (static_cast<int>(w.text.size()) >= w.textLimit) {
                notifyParentCommand(w, EN_MAXTEXT);
                return 0;
            }
            replaceSelection(w, c == L'\r' ? std::wstring(L"\r\n") : applyCase(w, std::wstring(1, c)));
        } else {
            return 0;
        }
        notifyChanged(w);
        return 0;
    }
    case WM_COPY:
    case WM_CUT: {
        int a = std::clamp(std::min(w.selStart, w.selEnd), 0, len);
        int b = std::clamp(std::max(w.selStart, w.selEnd), 0, len);
        if (a == b) return 0;
        clipboardPutText(w.text.substr(a, b - a));
        if (message == WM_CUT && !(w.style & ES_READONLY)) {
            replaceSelection(w, L"");
            notifyChanged(w);
        }
        return 0;
    }
    case WM_PASTE: {
        if (w.style & ES_READONLY) return 0;
        std::wstring text;
        if (!clipboardGetText(text)) return 0;
        replaceSelection(w, text);
        notifyChanged(w);
        return 0;
    }
    case WM_CLEAR:
        if (w.style & ES_READONLY) return 0;
        replaceSelection(w, L"");
        notifyChanged(w);
        return 0;
    default:
        break;
    }
    handled = false;
    return 0;
}
