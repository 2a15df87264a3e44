// Number and path texts of the involute gear table.
#include "cogsheet/involute/value_formatting.h"

#include <cstdint>
#include <cwchar>
#include <cwctype>
#include <string>

#include "cogsheet/frame/number_helpers.h"
#include "draftlib/number_text.h"

namespace {

// The length of the decimal number at the start of the text (blanks, sign, digits, point,
// exponent); 0 when it holds no digit. Words such as "inf" or "nan" are no numbers here.
size_t LeadingDecimalLength(const wchar_t* t) {
    size_t i = 0;
    while (t[i] == L' ' || t[i] == L'\t') ++i;
    if (t[i] == L'+' || t[i] == L'-') ++i;
    size_t digits = 0;
    while (std::iswdigit(t[i])) ++i, ++digits;
    if (t[i] == L'.') {
        ++i;
        while (std::iswdigit(t[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (t[i] == L'e' || t[i] == L'E') {
        size_t j = i + 1;
        if (t[j] == L'+' || t[j] == L'-') ++j;
        if (std::iswdigit(t[j])) {
            while (std::iswdigit(t[j])) ++j;
            i = j;
        }
    }
    return i;
}

}  // namespace

double CStringToDouble(const CString& text) {
    const size_t length = LeadingDecimalLength(text.GetString());
    if (length == 0) return 0.0;
    const std::wstring number(text.GetString(), length);
    return std::wcstod(number.c_str(), nullptr);
}

int CStringToInt(const CString& text) {
    const long value = std::wcstol(text.GetString(), nullptr, 10);
    return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : static_cast<int>(value);
}

CString TrimNumberTextCog(const CString& text) { return TrimNumberText(text); }

CString FormatTrimmed(double value, int n) { return TrimNumberTextCog(FormatNumber(value, n)); }

void SplitPath(const CString& path, CString& name, CString& folder) {
    folder.Empty();
    name = path;
    const int slash = path.ReverseFind(L'\\');
    if (slash >= 0) {
        folder = path.Left(slash);
        name = path.Mid(slash + 1);
    }
    const int point = name.ReverseFind(L'.');
    if (point >= 0) name = name.Left(point);
}
