// Reading and writing the texts, marks and widths strings of the older weld entities.
#include "annocore/legacy/legacy_weld_strings.h"

#include <climits>
#include <cmath>
#include <cwchar>
#include <cwctype>

#include "draftlib/number_text.h"

// Converts between the packed strings of the weld entities and fixed arrays. Reading stops at the
// first field that does not fit and keeps what came before. A text counts only when a tab closes
// it: "A", tab, "B" gives just "A".
WeldTexts ParseWeldTexts(const std::wstring& texts) {
    WeldTexts parsed;
    size_t start = 0;
    for (int k = 0; k < kWeldTextCount; ++k) {
        const size_t tab = texts.find(L'\t', start);
        if (tab == std::wstring::npos) break;
        parsed[k] = texts.substr(start, tab - start);
        start = tab + 1;
    }
    return parsed;
}

WeldMarks ParseWeldMarks(const std::wstring& marks) {
    WeldMarks parsed{};
    const wchar_t* at = marks.c_str();
    for (int k = 0; k < kWeldMarkCount; ++k) {
        while (*at && std::iswspace(*at)) ++at;
        wchar_t* end = nullptr;
        const long value = std::wcstol(at, &end, 10);
        // Marks from the first unreadable one on stay 0.
        if (end == at) break;
        // Where long is wider than int, a larger value is clamped rather than cut.
        parsed[k] = value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
        at = end;
    }
    return parsed;
}

std::wstring FormatWeldTextWidths(const WeldTextWidths& widths) {
    std::wstring text;
    for (int k = 0; k < kWeldTextCount; ++k) {
        if (k > 0) text += L',';
        text += FixedPointText(widths[k]);
    }
    return text;
}

// Returns how many leading widths were read and leaves the others untouched: "3.5,2,x" sets two
// and returns 2.
int ScanWeldTextWidths(const std::wstring& text, WeldTextWidths& widths) {
    const wchar_t* at = text.c_str();
    for (int k = 0; k < kWeldTextCount; ++k) {
        if (k > 0) {
            if (*at != L',') return k;
            ++at;
        }
        wchar_t* end = nullptr;
        const double value = std::wcstod(at, &end);
        if (end == at || !std::isfinite(value)) return k;
        widths[k] = value;
        at = end;
    }
    return kWeldTextCount;
}
