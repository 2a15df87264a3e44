// String built-ins: strcat, strlen, substr, strcase.
#include <cwctype>

#include "lisp/lisp_builtins.h"
#include "lisp/lisp_error.h"
#include "lisp/lisp_machine.h"

namespace {

using Args = std::vector<LispRef>;

LispRef strcat(LispMachine&, const Args& a) {
    std::wstring out;
    // Numbers are refused, not converted, so a script has to turn them into text first. No
    // arguments give an empty string.
    for (const LispRef& v : a) out += lispArgString(v);
    return lispString(out);
}

LispRef strlen(LispMachine&, const Args& a) {
    size_t n = 0;
    // Adds up the lengths of all arguments, counted in wchar_t units: "ab" and "c" give 3.
    for (const LispRef& v : a) n += lispArgString(v).size();
    return lispInteger(static_cast<int32_t>(n));
}

// (substr text start [length]): start counts from 1.
LispRef substr(LispMachine&, const Args& a) {
    const std::wstring& text = lispArgString(a[0]);
    int32_t start = lispArgInteger(a[1]);
    if (start < 1) lispBadArgument(L"positive", a[1]);
    size_t from = static_cast<size_t>(start - 1);
    // A start past the end gives an empty string; wstring::substr would throw for a position
    // beyond the size.
    if (from >= text.size()) return lispString(L"");
    size_t count = std::wstring::npos;
    // A nil length means the same as none: everything up to the end.
    if (a.size() > 2 && a[2]) {
        int32_t length = lispArgInteger(a[2]);
        if (length < 0) lispBadArgument(L"positive", a[2]);
        count = static_cast<size_t>(length);
    }
    // A count that reaches past the end is cut off: "abcde" from 2 for 3 gives "bcd", "abc" from 2
    // for 10 gives "bc".
    return lispString(text.substr(from, count));
}

// (strcase text [lower]): upper case, or lower case when the second argument is not nil.
LispRef strcase(LispMachine&, const Args& a) {
    std::wstring text = lispArgString(a[0]);
    // Anything but nil asks for lower case, even the integer 0.
    bool lower = a.size() > 1 && a[1];
    for (auto& c : text) c = static_cast<wchar_t>(lower ? std::towlower(c) : std::towupper(c));
    return lispString(text);
}

const LispBuiltin kBuiltins[] = {
    {L"STRCAT", 0, -1, strcat},
    {L"STRLEN", 0, -1, strlen},
    {L"SUBSTR", 2, 3, substr},
    {L"STRCASE", 1, 2, strcase},
};

}  // namespace

std::span<const LispBuiltin> lispStringBuiltins() { return kBuiltins; }
