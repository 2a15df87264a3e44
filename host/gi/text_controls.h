// Decoding of the control codes of single-line text into the characters that are shown:
//   %%c or %%C  diameter sign (U+2300)      %%d  degree sign (U+00B0)
//   %%p         plus-minus sign (U+00B1)    %%%  a single percent sign
//   %%u         underline on/off            %%o  overline on/off  (no character)
//   %%nnn       the character with decimal code nnn (exactly three digits)
//   \U+XXXX     the character with hexadecimal code XXXX (exactly four digits)
// A "%%" followed by anything else, and a "\U+" not followed by four hexadecimal digits,
// are kept as typed. Letters in the codes may be upper or lower case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/platform_types.h"

namespace gi {

// One shown character with the decorations in force where it stands.
struct StyledChar {
    wchar_t ch = 0;
    bool underline = false;
    bool overline = false;

    bool operator==(const StyledChar&) const = default;
};

// The shown characters of a text; raw keeps every character as typed (no decoding).
HOST_API std::vector<StyledChar> decodeTextControls(std::wstring_view text, bool raw = false);

// The shown characters as a plain string (decorations dropped).
HOST_API std::wstring decodedTextString(std::wstring_view text, bool raw = false);

}  // namespace gi
