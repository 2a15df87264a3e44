// Digit and letter tests over the UTF-8 character classes of the C library, which is
// independent of the process's own locale.
#include "ads/char_class.h"

#include <clocale>
#include <cwctype>
#include <locale.h>

namespace {

// First code points of the runs of ten decimal digits of other scripts (Arabic-Indic to
// fullwidth). The C library counts them as letters; they are digits, not letters.
constexpr int kOtherDigitRuns[] = {0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6,
                                   0x0B66, 0x0BE6, 0x0C66, 0x0CE6, 0x0D66, 0x0DE6, 0x0E50,
                                   0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0, 0x1810, 0xFF10};

bool isOtherScriptDigit(int c) {
    for (int first : kOtherDigitRuns)
        if (c >= first && c < first + 10) return true;
    return false;
}

locale_t unicodeClasses() {
    static locale_t classes = [] {
        locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
        return l ? l : newlocale(LC_CTYPE_MASK, "C", static_cast<locale_t>(0));
    }();
    return classes;
}

}  // namespace

int acutIsDigit(int c) { return c >= L'0' && c <= L'9' ? 1 : 0; }

int acutIsAlpha(int c) {
    if (c < 0) return 0;
    if (c < 0x80) return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') ? 1 : 0;
    if (isOtherScriptDigit(c)) return 0;
    locale_t classes = unicodeClasses();
    return classes && iswalpha_l(static_cast<wint_t>(c), classes) ? 1 : 0;
}
