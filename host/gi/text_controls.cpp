// Decoder of single-line text control codes (see text_controls.h for the codes).
#include "gi/text_controls.h"

#include <cwctype>

#include "base/unicode_escape.h"

namespace gi {
namespace {

// Turns typed text into shown characters in one pass from left to right, each taking the
// decorations switched on at that point; the plain-string form runs the same pass and keeps only
// the characters.
bool isDecimalDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

}  // namespace

std::vector<StyledChar> decodeTextControls(std::wstring_view text, bool raw) {
    std::vector<StyledChar> shown;
    // Enough for any input, as no code yields more than one character.
    shown.reserve(text.size());
    bool underline = false;
    bool overline = false;
    auto emit = [&](wchar_t ch) { shown.push_back({ch, underline, overline}); };

    size_t i = 0;
    while (i < text.size()) {
        const wchar_t c = text[i];
        if (raw) {
            emit(c);
            ++i;
            continue;
        }
        if (c == L'%' && i + 2 < text.size() && text[i + 1] == L'%') {
            const wchar_t code = text[i + 2];
            switch (std::towlower(code)) {
            case L'c': emit(L'\u2300'); i += 3; continue;
            case L'd': emit(L'\u00B0'); i += 3; continue;
            case L'p': emit(L'\u00B1'); i += 3; continue;
            // Three signs are used up at once, so "%%%%d" shows "%%d", not a percent sign and a
            // degree sign.
            case L'%': emit(L'%'); i += 3; continue;
            case L'u': underline = !underline; i += 3; continue;
            case L'o': overline = !overline; i += 3; continue;
            default: break;
            }
            // "%%065" gives 0 * 100 + 6 * 10 + 5 = 65, an "A"; "%%65" at the end of the text stays
            // as typed.
            if (i + 4 < text.size() && isDecimalDigit(text[i + 2]) &&
                isDecimalDigit(text[i + 3]) && isDecimalDigit(text[i + 4])) {
                const int value = (text[i + 2] - L'0') * 100 + (text[i + 3] - L'0') * 10 +
                                  (text[i + 4] - L'0');
                emit(static_cast<wchar_t>(value));
                i += 5;
                continue;
            }
        }
        wchar_t escaped;
        if (hostUnicodeEscapeAt(text, i, escaped)) {
            emit(escaped);
            // The length of "\U+" and its four digits.
            i += 7;
            continue;
        }
        // An unknown code moves on by one sign only, so its second "%" is tried again as a start.
        emit(c);
        ++i;
    }
    return shown;
}

std::wstring decodedTextString(std::wstring_view text, bool raw) {
    std::wstring result;
    for (const StyledChar& sc : decodeTextControls(text, raw))
        result.push_back(sc.ch);
    return result;
}

}  // namespace gi
