// Case folding for name comparisons: lower case, by character, as the C runtime's
// case-blind comparison does (so '_' sorts before letters).
#include "win/case_fold.h"

#include <cwctype>

namespace {

// The comparisons below fold through this one, inlined (an exported function is called
// through the symbol table, character by character).
inline wchar_t foldCase(wchar_t ch) {
    if (ch < 0x80) return (ch >= L'A' && ch <= L'Z') ? static_cast<wchar_t>(ch + 32) : ch;
    return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(ch)));
}

}  // namespace

wchar_t winFoldCase(wchar_t ch) { return foldCase(ch); }

std::wstring winUpperCase(std::wstring_view text) {
    std::wstring upper(text);
    for (auto& ch : upper) ch = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(ch)));
    return upper;
}

bool winEqualNoCase(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && foldCase(a[i]) != foldCase(b[i])) return false;
    }
    return true;
}

int winCompareNoCase(std::wstring_view a, std::wstring_view b) {
    size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        if (a[i] == b[i]) continue;
        wchar_t x = foldCase(a[i]);
        wchar_t y = foldCase(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}
