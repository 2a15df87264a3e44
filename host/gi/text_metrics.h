// The host's one text-metrics model. Every size the host gives for text comes from here:
// text extents, the placement of aligned and fitted text, AcGiTextStyle::extents, the
// width of multiline text, hit testing and extents of drawn text, and the positions the
// renderer places glyphs at. It does not read fonts: sizes are the same on every machine.
//
// The model, for a text of height h (the style's text size) and width factor w:
//   1. Control codes are decoded first (gi/text_controls.h) unless the text is raw;
//      %%u and %%o only switch decorations and take no room.
//   2. Each shown character has an advance that depends on its class only:
//        wide   (CJK ideographs and radicals, kana, Hangul, CJK symbols and punctuation,
//                full-width forms U+FF01-FF60 and U+FFE0-FFE6)           1.0 * h * w
//        narrow (everything else that is shown: Latin letters, digits, punctuation,
//                space, the diameter, degree and plus-minus signs, Greek) 0.7 * h * w
//        none   (C0 control characters, zero-width spaces and joiners)    0
//      The obliquing angle changes no advance: it only slants the drawn glyphs.
//   3. The width of a text is the sum of its advances.
//   4. The height of a text is h when it shows at least one narrow or wide character,
//      else 0.
//   5. The box of a text, in its own frame (x along the direction from the insertion point
//      on the baseline, y up), runs from (0, 0) to (width, height). Descent rule: the box
//      has no descent; the model seats every character between the baseline and the
//      text height, and underlines and overlines (drawn at -0.15 h and 1.15 h) are not
//      part of it. The obliquing angle does not shear the box.
//   6. Styles are measured as horizontal text with no extra tracking: a style's vertical
//      flag and tracking percentage change no size.
#pragma once

#include <string_view>
#include <vector>

#include "base/platform_types.h"
#include "gi/text_controls.h"

namespace gi {

enum class CharClass { Narrow, Wide, None };

// Advance of a narrow and of a wide character for height 1 and width factor 1.
inline constexpr double kNarrowAdvance = 0.7;
inline constexpr double kWideAdvance = 1.0;
// Where decorations are drawn, as fractions of the height above the baseline.
inline constexpr double kUnderlineOffset = -0.15;
inline constexpr double kOverlineOffset = 1.15;

HOST_API CharClass characterClass(wchar_t ch);
HOST_API double characterAdvance(wchar_t ch, double height, double widthFactor);

// The measures of a text in the model, in its own frame.
struct TextMeasure {
    double width = 0;
    double height = 0;
};

HOST_API TextMeasure measureText(std::wstring_view text, double height, double widthFactor,
                                 bool raw = false);
HOST_API double textWidth(std::wstring_view text, double height, double widthFactor,
                          bool raw = false);

// One shown character placed by the model: x is the start of its cell from the insertion
// point, advance the width of the cell.
struct PlacedChar {
    wchar_t ch = 0;
    double x = 0;
    double advance = 0;
    bool underline = false;
    bool overline = false;
};

HOST_API std::vector<PlacedChar> layoutText(std::wstring_view text, double height,
                                            double widthFactor, bool raw = false);

}  // namespace gi
