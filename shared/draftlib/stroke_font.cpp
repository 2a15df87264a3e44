// The stroke font's glyph table.
#include "draftlib/stroke_font.h"

#include <map>

namespace {

using Stroke = std::vector<std::pair<int, int>>;

// Holds the glyphs in a map built on first use and never changed afterwards, so references handed
// out by the lookup stay valid. A caller takes a character's strokes, turns their grid numbers
// into text heights with the step function and moves on by the advance.
const std::map<wchar_t, StrokeGlyph>& glyphs() {
    // A stroke that closes repeats its first point, as in '0'. Except for '`', the advance is the
    // glyph's width plus two sixths: '0' is 3 wide, so 5/6 = 0.833333, and '2' is 4 wide, so 1.0.
    static const std::map<wchar_t, StrokeGlyph> table = {
        {L'.', {{Stroke{{0, 0}, {0, 1}}}, 0.3333335}},
        {L'0', {{Stroke{{0, 1}, {1, 0}, {2, 0}, {3, 1}, {3, 5}, {2, 6}, {1, 6}, {0, 5}, {0, 1}}}, 0.833333}},
        {L'1', {{Stroke{{0, 0}, {2, 0}}, Stroke{{1, 0}, {1, 6}, {0, 5}}}, 0.666667}},
        {L'2', {{Stroke{{4, 0}, {0, 0}, {0, 2}, {1, 3}, {3, 3}, {4, 4}, {4, 5}, {3, 6}, {1, 6}, {0, 5}}}, 1.0}},
        {L'3',
         {{Stroke{{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {2, 3}},
           Stroke{{3, 3}, {4, 4}, {4, 5}, {3, 6}, {1, 6}, {0, 5}}},
          1.0}},
        {L'4', {{Stroke{{3, 0}, {3, 6}, {0, 2}, {4, 2}}}, 1.0}},
        {L'5', {{Stroke{{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 3}, {3, 4}, {0, 4}, {0, 6}, {4, 6}}}, 1.0}},
        {L'6',
         {{Stroke{{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {0, 3}}, Stroke{{0, 1}, {0, 4}, {2, 6}, {3, 6}}},
          1.0}},
        {L'7', {{Stroke{{1, 0}, {4, 6}, {0, 6}}}, 1.0}},
        {L'8',
         {{Stroke{{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {1, 3}, {0, 2}, {0, 1}},
           Stroke{{1, 3}, {0, 4}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 4}, {3, 3}}},
          1.0}},
        {L'9', {{Stroke{{1, 0}, {2, 0}, {4, 2}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 4}, {1, 3}, {4, 3}}}, 1.0}},
        {L'=', {{Stroke{{0, 2}, {4, 2}}, Stroke{{0, 4}, {4, 4}}}, 1.0}},
        {L'A', {{Stroke{{0, 0}, {0, 2}, {2, 6}, {4, 2}, {4, 0}}, Stroke{{0, 2}, {4, 2}}}, 1.0}},
        {L'L', {{Stroke{{0, 6}, {0, 0}, {4, 0}}}, 1.0}},
        {L'`', {{Stroke{{0, 5}, {1, 4}, {2, 5}, {1, 6}, {0, 5}}}, 0.5}},
    };
    return table;
}

}  // namespace

const StrokeGlyph& StrokeGlyphOf(wchar_t ch) {
    // Static because a reference to it is returned; it has no strokes, so an unknown character
    // leaves a gap one height wide.
    static const StrokeGlyph none{{}, 1.0};
    auto found = glyphs().find(ch);
    return found == glyphs().end() ? none : found->second;
}

double StrokeGridStep(int k) {
    static const double kSteps[7] = {0.0, 0.1666667, 0.3333333, 0.5, 0.6666667, 0.8333334, 1.0};
    // The table is not the plain product: step 3 is exactly 0.5, where 3 * 0.1666667 gives
    // 0.5000001. Outside 0 to 6 the product is used, so 7 gives 1.1666669 and no index leaves the
    // table.
    return k >= 0 && k <= 6 ? kSteps[k] : k * 0.1666667;
}
