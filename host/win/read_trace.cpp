// The read trace's file, opened once at the first read when CADHOST_TRACE_READS is set.
#include "win/read_trace.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "win/code_pages.h"

namespace {

// The variable is looked up and the file opened once, on the first call, even when several threads
// arrive together; later changes to the variable have no effect. Null means that the variable is
// unset or empty, or that the file could not be opened. Lines are appended to what the file
// already holds.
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
    // Held over both write and flush, so that lines from different threads do not mix. The
    // conversion is done before, outside the lock.
    std::lock_guard<std::mutex> lock(mutex);
    std::fwrite(utf8.data(), 1, utf8.size(), file);
    // Puts each line in the file at once, so that it is there even if the process ends abruptly.
    std::fflush(file);
}

// Both separators: a module's path is the host's, a DCL file's may be written either way.
std::wstring fileName(const std::wstring& source) {
    const size_t slash = source.find_last_of(L"/\\");
    return slash == std::wstring::npos ? source : source.substr(slash + 1);
}

// {3, 7} gives "3 7" and an empty list gives an empty field.
std::wstring idList(const std::vector<int>& ids) {
    std::wstring out;
    for (int id : ids) out += (out.empty() ? L"" : L" ") + std::to_wstring(id);
    return out;
}

}  // namespace

void hostTraceProfileRead(const wchar_t* file, const wchar_t* section, const wchar_t* key) {
    if (!traceFile()) return;
    // A null name becomes an empty field, so the line keeps its four columns.
    writeLine(std::wstring(L"profile\t") + (file ? file : L"") + L"\t" + (section ? section : L"") + L"\t" +
              (key ? key : L""));
}

void hostTraceSymbolRead(const std::wstring& name) {
    if (traceFile()) writeLine(L"symbol\t" + name);
}

void hostTraceMark(const wchar_t* what) {
    if (traceFile()) writeLine(std::wstring(L"mark\t") + (what ? what : L""));
}

bool hostTracing() { return traceFile() != nullptr; }

void hostTraceDialogOpened(const wchar_t* form, const std::wstring& source, const std::wstring& name) {
    // form must not be null, as it goes straight into a string.
    if (traceFile()) writeLine(std::wstring(form) + L"\t" + fileName(source) + L"\t" + name);
}

void hostTraceDialogControls(const std::wstring& source, const std::wstring& name, const std::vector<int>& hidden,
                             const std::vector<int>& disabled) {
    if (traceFile())
        writeLine(L"controls\t" + fileName(source) + L"\t" + name + L"\thidden\t" + idList(hidden) + L"\tdisabled\t" +
                  idList(disabled));
}

void hostTraceCommandValue(const std::wstring& function, const std::wstring& value) {
    if (traceFile()) writeLine(L"value\t" + function + L"\t" + value);
}
