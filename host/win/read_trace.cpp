// The read trace's file, opened once at the first read when CADHOST_TRACE_READS is set.
#include "win/read_trace.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "win/code_pages.h"

namespace {

std::FILE* traceFile() {
    static std::FILE* file = [] {
        const char* path = std::getenv("CADHOST_TRACE_READS");
        return path && *path ? std::fopen(path, "a") : nullptr;
    }();
    return file;
}

void writeLine(const std::wstring& line) {
    static std::mutex mutex;
    std::FILE* file = traceFile();
    if (!file) return;
    const std::string utf8 = winWideToUtf8(line + L"\n");
    std::lock_guard<std::mutex> lock(mutex);
    std::fwrite(utf8.data(), 1, utf8.size(), file);
    std::fflush(file);
}

}  // namespace

void hostTraceProfileRead(const wchar_t* file, const wchar_t* section, const wchar_t* key) {
    if (!traceFile()) return;
    writeLine(std::wstring(L"profile\t") + (file ? file : L"") + L"\t" + (section ? section : L"") + L"\t" +
              (key ? key : L""));
}

void hostTraceSymbolRead(const std::wstring& name) {
    if (traceFile()) writeLine(L"symbol\t" + name);
}

void hostTraceMark(const wchar_t* what) {
    if (traceFile()) writeLine(std::wstring(L"mark\t") + (what ? what : L""));
}

void hostTraceDialogOpened(const wchar_t* form, const std::wstring& source, const std::wstring& name) {
    if (!traceFile()) return;
    // Both separators: a module's path is the host's, a DCL file's may be written either way.
    const size_t slash = source.find_last_of(L"/\\");
    const std::wstring file = slash == std::wstring::npos ? source : source.substr(slash + 1);
    writeLine(std::wstring(form) + L"\t" + file + L"\t" + name);
}
