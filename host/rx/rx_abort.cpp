// acrx_abort: the fatal stop of the host, observable by tests through a handler.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/format.h"
#include "rx/rx_abort_hook.h"
#include "rx/rx_dictionary.h"

namespace {
RxAbortHandler& abortHandler() {
    static RxAbortHandler handler;
    return handler;
}

}  // namespace

RxAbortHandler acrxSetAbortHandler(RxAbortHandler handler) {
    RxAbortHandler previous = abortHandler();
    abortHandler() = std::move(handler);
    return previous;
}

void acrx_abort(const ACHAR* format, ...) {
    std::wstring message;
    if (format) {
        va_list args;
        va_start(args, format);
        message = hostFormatV(format, args);
        va_end(args);
    }
    if (abortHandler()) abortHandler()(message);
    std::fprintf(stderr, "fatal error: %ls\n", message.c_str());
    std::abort();
}
