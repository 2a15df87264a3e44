// acrx_abort: the fatal stop of the host, observable by tests through a handler.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>

#include "rx/rx_abort_hook.h"
#include "rx/rx_dictionary.h"

namespace {
RxAbortHandler& abortHandler() {
    static RxAbortHandler handler;
    return handler;
}

// The platform's %s and %c take wide arguments; the C library's take narrow ones.
std::wstring toLibraryFormat(const ACHAR* format) {
    std::wstring out;
    for (const ACHAR* p = format; *p; ++p) {
        out += *p;
        if (*p != L'%') continue;
        ++p;
        while (*p && std::wcschr(L"-+ #0123456789.*hlL", *p)) out += *p++;
        if (!*p) break;
        if (*p == L's' || *p == L'c') {
            if (out.back() != L'l') out += L'l';
            out += *p;
        } else if (*p == L'S') {
            out += L's';
        } else {
            out += *p;
        }
    }
    return out;
}
}  // namespace

RxAbortHandler acrxSetAbortHandler(RxAbortHandler handler) {
    RxAbortHandler previous = abortHandler();
    abortHandler() = std::move(handler);
    return previous;
}

void acrx_abort(const ACHAR* format, ...) {
    wchar_t buffer[2048] = {0};
    if (format) {
        std::wstring libraryFormat = toLibraryFormat(format);
        va_list args;
        va_start(args, format);
        std::vswprintf(buffer, sizeof(buffer) / sizeof(buffer[0]), libraryFormat.c_str(), args);
        va_end(args);
    }
    std::wstring message = buffer;
    if (abortHandler()) abortHandler()(message);
    std::fprintf(stderr, "fatal error: %ls\n", message.c_str());
    std::abort();
}
