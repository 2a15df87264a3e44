// The clipboard: open state, owner and one text, with blocks made on request in the
// format asked for.
#include "win/clipboard.h"

#include <cstring>
#include <optional>
#include <vector>

#include "win/code_pages.h"

namespace {
struct Clipboard {
    bool open = false;
    HWND opener = nullptr;
    std::optional<std::wstring> text;
    std::vector<HGLOBAL> blocks;  // blocks owned by the clipboard
};
Clipboard& board() {
    static Clipboard c;
    return c;
}
void releaseBlocks() {
    for (HGLOBAL b : board().blocks) GlobalFree(b);
    board().blocks.clear();
}
bool isTextFormat(UINT format) { return format == CF_TEXT || format == CF_OEMTEXT || format == CF_UNICODETEXT; }
}  // namespace

BOOL OpenClipboard(HWND owner) {
    Clipboard& c = board();
    if (c.open && c.opener != owner) return FALSE;
    c.open = true;
    c.opener = owner;
    return TRUE;
}

BOOL CloseClipboard() {
    Clipboard& c = board();
    if (!c.open) return FALSE;
    c.open = false;
    return TRUE;
}

BOOL EmptyClipboard() {
    Clipboard& c = board();
    if (!c.open) return FALSE;
    c.text.reset();
    releaseBlocks();
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
    Clipboard& c = board();
    if (!c.open || !isTextFormat(format) || data == nullptr) return nullptr;
    const auto* bytes = static_cast<const char*>(GlobalLock(data));
    if (bytes == nullptr) return nullptr;
    size_t size = GlobalSize(data);
    if (format == CF_UNICODETEXT) {
        const auto* wide = reinterpret_cast<const wchar_t*>(bytes);
        size_t n = 0;
        while (n < size / sizeof(wchar_t) && wide[n] != 0) ++n;
        c.text = std::wstring(wide, n);
    } else {
        c.text = winDecode(CP_GBK, std::string_view(bytes, strnlen(bytes, size)));
    }
    GlobalUnlock(data);
    c.blocks.push_back(data);
    return data;
}

HANDLE GetClipboardData(UINT format) {
    Clipboard& c = board();
    if (!c.open || !c.text || !isTextFormat(format)) return nullptr;
    HGLOBAL block;
    if (format == CF_UNICODETEXT) {
        block = GlobalAlloc(GMEM_MOVEABLE, (c.text->size() + 1) * sizeof(wchar_t));
        std::memcpy(GlobalLock(block), c.text->c_str(), (c.text->size() + 1) * sizeof(wchar_t));
    } else {
        std::string narrow = winEncode(CP_GBK, *c.text);
        block = GlobalAlloc(GMEM_MOVEABLE, narrow.size() + 1);
        std::memcpy(GlobalLock(block), narrow.c_str(), narrow.size() + 1);
    }
    GlobalUnlock(block);
    c.blocks.push_back(block);
    return block;
}

BOOL IsClipboardFormatAvailable(UINT format) { return board().text && isTextFormat(format); }

int CountClipboardFormats() { return board().text ? 3 : 0; }

void clipboardPutText(const std::wstring& text) {
    releaseBlocks();
    board().text = text;
}

bool clipboardGetText(std::wstring& text) {
    if (!board().text) return false;
    text = *board().text;
    return true;
}
