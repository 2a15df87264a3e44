// The text-metrics model: character classes, advances and text layout (see text_metrics.h).
#include "gi/text_metrics.h"

namespace gi {
namespace {

struct CodeRange {
    wchar_t first;
    wchar_t last;
};

// Characters shown full width.
constexpr CodeRange kWideRanges[] = {
    {0x1100, 0x115F},  // Hangul Jamo leading consonants
    {0x2E80, 0x2FDF},  // CJK radicals, Kangxi radicals
    {0x2FF0, 0x303F},  // ideographic description, CJK symbols and punctuation
    {0x3040, 0x33FF},  // kana, Bopomofo, Hangul compatibility Jamo, enclosed CJK, compatibility
    {0x3400, 0x4DBF},  // CJK extension A
    {0x4E00, 0x9FFF},  // CJK unified ideographs
    {0xA000, 0xA4CF},  // Yi
    {0xAC00, 0xD7A3},  // Hangul syllables
    {0xF900, 0xFAFF},  // CJK compatibility ideographs
    {0xFE30, 0xFE4F},  // CJK compatibility forms
    {0xFF01, 0xFF60},  // full-width forms
    {0xFFE0, 0xFFE6},  // full-width signs
};

bool inRanges(wchar_t ch, const CodeRange* begin, const CodeRange* end) {
    for (const CodeRange* r = begin; r != end; ++r)
        if (ch >= r->first && ch <= r->last)
            return true;
    return false;
}

}  // namespace

CharClass characterClass(wchar_t ch) {
    if (ch < 0x20 || ch == 0x7F || (ch >= 0x200B && ch <= 0x200D) || ch == 0xFEFF)
        return CharClass::None;
    if (ch < kWideRanges[0].first)  // Latin and most other scripts: no range to search
        return CharClass::Narrow;
    if (inRanges(ch, std::begin(kWideRanges), std::end(kWideRanges)))
        return CharClass::Wide;
    return CharClass::Narrow;
}

double characterAdvance(wchar_t ch, double height, double widthFactor) {
    switch (characterClass(ch)) {
    case CharClass::Wide: return kWideAdvance * height * widthFactor;
    case CharClass::Narrow: return kNarrowAdvance * height * widthFactor;
    case CharClass::None: break;
    }
    return 0.0;
}

std::vector<PlacedChar> layoutText(std::wstring_view text, double height, double widthFactor,
                                   bool raw) {
    std::vector<PlacedChar> placed;
    double x = 0.0;
    for (const StyledChar& sc : decodeTextControls(text, raw)) {
        const double advance = characterAdvance(sc.ch, height, widthFactor);
        placed.push_back({sc.ch, x, advance, sc.underline, sc.overline});
        x += advance;
    }
    return placed;
}

TextMeasure measureText(std::wstring_view text, double height, double widthFactor, bool raw) {
    TextMeasure m;
    bool shows = false;
    // Control codes start with "%%" or "\U+": a text with neither sign shows its characters
    // as they stand, and is measured without decoding it first.
    if (raw || text.find_first_of(L"%\\") == std::wstring_view::npos) {
        for (const wchar_t ch : text) {
            m.width += characterAdvance(ch, height, widthFactor);
            shows = shows || characterClass(ch) != CharClass::None;
        }
        m.height = shows ? height : 0.0;
        return m;
    }
    for (const StyledChar& sc : decodeTextControls(text, raw)) {
        m.width += characterAdvance(sc.ch, height, widthFactor);
        shows = shows || characterClass(sc.ch) != CharClass::None;
    }
    m.height = shows ? height : 0.0;
    return m;
}

double textWidth(std::wstring_view text, double height, double widthFactor, bool raw) {
    return measureText(text, height, widthFactor, raw).width;
}

}  // namespace gi
