// Text-metrics model and control-code decoding: expected sizes come from the model's
// advances (narrow 0.7, wide 1.0 per unit height and width factor), never from fonts.
#include "gi/text_metrics.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using gi::CharClass;
using gi::StyledChar;

// Both advances come from the model's header, so the expected widths below move with it: these
// tests check character counts, classes and scaling, not the values 0.7 and 1.0 themselves.
constexpr double N = gi::kNarrowAdvance;
constexpr double W = gi::kWideAdvance;

// A code that can't be decoded has the same string in both fields, because it must come back
// unchanged.
struct DecodeCase {
    const wchar_t* typed;
    const wchar_t* shown;
};

TEST(TextControls, DecodesEachCodeAndKeepsMalformedOnesAsTyped) {
    // A numeric code takes exactly three digits: in "%%065%%0662" the codes 065 and 066 give A and
    // B, and the final 2 stays an ordinary character. With only two digits, "%%12" is left alone.
    const DecodeCase cases[] = {
        {L"plain", L"plain"},
        {L"%%c20", L"\u230020"},
        {L"%%C20", L"\u230020"},
        {L"45%%d", L"45\u00B0"},
        {L"%%p0.02", L"\u00B10.02"},
        {L"50%%%", L"50%"},
        {L"%%uAB%%u", L"AB"},
        {L"%%oX", L"X"},
        {L"%%065%%0662", L"AB2"},
        {L"\\U+4E2D\\u+6587", L"\u4E2D\u6587"},
        {L"\\U+00b1", L"\u00B1"},
        {L"\\U+12", L"\\U+12"},        // too few digits
        {L"\\U+12G4x", L"\\U+12G4x"},  // not hexadecimal
        {L"%%x", L"%%x"},              // unknown code
        {L"%%12", L"%%12"},            // only two digits
        {L"%%", L"%%"},
        {L"%", L"%"},
        {L"100%", L"100%"},
        {L"\u76F4\u5F84%%c", L"\u76F4\u5F84\u2300"},
    };
    for (const DecodeCase& c : cases)
        EXPECT_EQ(gi::decodedTextString(c.typed), c.shown) << "typed: " << c.typed;
}

// The true argument turns decoding off for both kinds of code, the percent codes and the \U+ form.
TEST(TextControls, RawTextKeepsEveryCharacter) {
    EXPECT_EQ(gi::decodedTextString(L"%%c10 \\U+4E2D", true), L"%%c10 \\U+4E2D");
}

// The two spans overlap without nesting: underline covers b and c, overline covers c and d, so
// ending the underline after c must leave the overline on for d.
TEST(TextControls, UnderlineAndOverlineToggleIndependently) {
    const auto shown = gi::decodeTextControls(L"a%%ub%%oc%%ud%%oe");
    const std::vector<StyledChar> expected = {
        {L'a', false, false}, {L'b', true, false}, {L'c', true, true},
        {L'd', false, true},  {L'e', false, false},
    };
    // Comparing whole vectors also checks the count, so a toggle code that left a character of its
    // own behind would fail here.
    EXPECT_EQ(shown, expected);
}

// The class picks the advance, so a character moved to another class changes the width of every
// text that holds it. Class None is for characters that take no cell, such as a tab or a
// zero-width space.
TEST(TextMetrics, CharacterClasses) {
    const struct {
        wchar_t ch;
        CharClass cls;
    } cases[] = {
        {L'A', CharClass::Narrow},      {L'1', CharClass::Narrow},
        {L' ', CharClass::Narrow},      {L'.', CharClass::Narrow},
        {L'\u2300', CharClass::Narrow}, {L'\u00B0', CharClass::Narrow},
        {L'\u00B1', CharClass::Narrow}, {L'\u03B1', CharClass::Narrow},
        {L'\u4E2D', CharClass::Wide},   {L'\u9F8D', CharClass::Wide},
        {L'\u3001', CharClass::Wide},   {L'\uFF08', CharClass::Wide},
        {L'\uFF21', CharClass::Wide},   {L'\uFFE5', CharClass::Wide},
        {L'\uFF61', CharClass::Narrow},  // half-width katakana punctuation
        {L'\t', CharClass::None},       {L'\u200B', CharClass::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gi::characterClass(c.ch), c.cls) << "U+" << std::hex << int(c.ch);
}

// Each width is the sum of the advances times height times width factor. "M10" at height 2.5 and
// factor 0.7 gives 3 * 0.7 * 2.5 * 0.7 = 3.675. In the mixed case the space counts as a narrow
// character, so 2 * 3.5 + 4 * 0.7 * 3.5 = 16.8.
TEST(TextMetrics, WidthsFollowTheModel) {
    const struct {
        const wchar_t* text;
        double height;
        double widthFactor;
        double width;
    } cases[] = {
        {L"", 2.5, 1.0, 0.0},
        {L"M10", 2.5, 1.0, 3 * N * 2.5},
        {L"M10", 2.5, 0.7, 3 * N * 2.5 * 0.7},
        {L"\u9F7F\u8F6E", 5.0, 1.0, 2 * W * 5.0},                   // two ideographs
        {L"\u9F7F\u8F6E", 5.0, 0.8, 2 * W * 5.0 * 0.8},
        {L"\u6A21\u6570 m=2", 3.5, 1.0, 2 * W * 3.5 + 4 * N * 3.5},  // mixed
        {L"%%c20", 3.5, 1.0, 3 * N * 3.5},                        // ⌀ is one narrow character
        {L"45%%d", 2.0, 1.0, 3 * N * 2.0},
        {L"%%p0.1", 2.0, 1.0, 4 * N * 2.0},
        {L"%%uAB%%u", 2.0, 1.0, 2 * N * 2.0},                     // toggles take no room
        {L"50%%%", 2.0, 1.0, 3 * N * 2.0},
        {L"\\U+4E2D", 2.0, 1.0, W * 2.0},
        {L"%%065", 2.0, 1.0, N * 2.0},
        {L"\uFF08\uFF11\uFF09", 1.0, 1.0, 3 * W},                  // full-width forms
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(gi::textWidth(c.text, c.height, c.widthFactor), c.width)
            << "text: " << c.text;
    }
}

TEST(TextMetrics, ATextWithoutCodesMeasuresAsItsDecodedCharactersDo) {
    // "%%u%%u" switches the underline on and off and shows nothing: the text after it is
    // measured through the decoder, the text alone without it. Both agree to the bit.
    for (const wchar_t* text : {L"M10", L"\u6A21\u6570 m=2", L"1234567.89 x", L"\t\u200B", L"", L"\uFF08A\uFF09"}) {
        // 0.1 has no exact binary form and 1e-300 is extremely small, so a different order of
        // multiplication or a size threshold in one of the two paths would show up.
        for (const double height : {3.5, 0.1, 1e-300}) {
            const gi::TextMeasure plain = gi::measureText(text, height, 0.7);
            const gi::TextMeasure decoded = gi::measureText(std::wstring(L"%%u%%u") + text, height, 0.7);
            // EXPECT_EQ is deliberate: EXPECT_DOUBLE_EQ would accept results a few units in the
            // last place apart.
            EXPECT_EQ(plain.width, decoded.width);
            EXPECT_EQ(plain.height, decoded.height);
        }
    }
}

// Undecoded, the five typed characters are all narrow: 3.5 at height 1, against 2.1 for the three
// characters shown after decoding.
TEST(TextMetrics, RawTextMeasuresTheCodesAsCharacters) {
    EXPECT_DOUBLE_EQ(gi::textWidth(L"%%c20", 1.0, 1.0, true), 5 * N);
}

TEST(TextMetrics, HeightIsTheTextHeightOnlyWhenSomethingIsShown) {
    EXPECT_DOUBLE_EQ(gi::measureText(L"abc", 3.5, 1.0).height, 3.5);
    // The width factor of 0.5 narrows the text but must not touch its height.
    EXPECT_DOUBLE_EQ(gi::measureText(L"\u4E2D", 3.5, 0.5).height, 3.5);
    EXPECT_DOUBLE_EQ(gi::measureText(L"", 3.5, 1.0).height, 0.0);
    // The input isn't empty, yet it shows no character, so the height is 0 as for an empty string.
    EXPECT_DOUBLE_EQ(gi::measureText(L"%%u%%u", 3.5, 1.0).height, 0.0);
}

TEST(TextMetrics, LayoutPlacesCellsEndToEnd) {
    // Height 2.0 times factor 0.5 is 1, so the cells have the bare advances: they start at 0, 0.7
    // and 1.7, and the last ends at 2.4.
    const auto placed = gi::layoutText(L"A%%u\u4E2D%%uB", 2.0, 0.5);
    // ASSERT stops the test on a wrong count, since the indexing below would otherwise read past
    // the end.
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_DOUBLE_EQ(placed[0].x, 0.0);
    EXPECT_DOUBLE_EQ(placed[0].advance, N);
    EXPECT_DOUBLE_EQ(placed[1].x, N);
    EXPECT_DOUBLE_EQ(placed[1].advance, W);
    EXPECT_TRUE(placed[1].underline);
    EXPECT_DOUBLE_EQ(placed[2].x, N + W);
    EXPECT_FALSE(placed[2].underline);
    // The end of the last cell must equal the measured width, which ties layout and measuring to
    // the same model.
    EXPECT_DOUBLE_EQ(placed[2].x + placed[2].advance, gi::textWidth(L"A%%u\u4E2D%%uB", 2.0, 0.5));
}

}  // namespace
