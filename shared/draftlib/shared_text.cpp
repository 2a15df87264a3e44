// Shared-memory text and system-string conversion.
#include "draftlib/shared_text.h"

#include <algorithm>
#include <cstring>

#include "draftlib/resbuf_chain.h"
#include "win/code_pages.h"
#include "win/file_api.h"
#include "win/shared_memory.h"

namespace {
constexpr int kSharedTextBufferBytes = 100;
constexpr int kBstrMaxChars = 255;
}  // namespace

int ReadSharedMemory(char* buffer, int bufferSize, const wchar_t* sectionName) {
    if (!buffer || bufferSize < 1) return -1;
    HANDLE section = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, kSharedTextSectionBytes,
                                        sectionName);
    if (!section) return -1;
    auto* view = static_cast<const char*>(MapViewOfFile(section, FILE_MAP_ALL_ACCESS, 0, 0, 0));
    if (!view) {
        CloseHandle(section);
        return -2;
    }
    // Bounded by the buffer and by the section: a text without its NUL stops at the end.
    size_t limit = std::min<size_t>(static_cast<size_t>(bufferSize) - 1, kSharedTextSectionBytes);
    size_t length = strnlen(view, limit);
    std::memcpy(buffer, view, length);
    buffer[length] = '\0';
    UnmapViewOfFile(view);
    CloseHandle(section);
    return 0;
}

CString ReadSharedText() {
    char text[kSharedTextBufferBytes] = "";
    if (ReadSharedMemory(text, kSharedTextBufferBytes, kSharedBookSection) != 0) return CString();
    wchar_t wide[kSharedTextBufferBytes] = L"";
    AnsiToWide(text, wide);
    return CString(wide);
}

BSTR AnsiToBstr(const char* ansi) {
    if (!ansi) return nullptr;
    std::wstring wide = winAnsiToWide(ansi);
    if (wide.size() > kBstrMaxChars) wide.resize(kBstrMaxChars);
    return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}
