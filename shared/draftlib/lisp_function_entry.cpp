// The wide form of a LISP table row's name.
#include "draftlib/lisp_function_entry.h"

#include <cstring>
#include <vector>

#include "draftlib/resbuf_chain.h"

std::wstring WideFunctionName(const char* name) {
    std::vector<wchar_t> wide(std::strlen(name) + 1);
    AnsiToWide(name, wide.data());
    return std::wstring(wide.data());
}
