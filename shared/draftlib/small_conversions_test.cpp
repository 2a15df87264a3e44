// The colour index palette and the exclusive-or scramble.
#include <gtest/gtest.h>

#include "draftlib/aci_colors.h"
#include "draftlib/xor_scramble.h"

namespace {
constexpr COLORREF rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }
}  // namespace

TEST(AciColors, PaletteEntries) {
    struct Case {
        int index;
        COLORREF expected;
    };
    const Case cases[] = {
        {0, rgb(0, 0, 0)},         {1, rgb(255, 0, 0)},       {7, rgb(255, 255, 255)},
        {9, rgb(192, 192, 192)},   {10, rgb(255, 0, 0)},      {30, rgb(255, 128, 0)},
        {50, rgb(255, 255, 0)},    {60, rgb(191, 255, 0)},    {90, rgb(0, 255, 0)},
        {150, rgb(0, 127, 255)},   {171, rgb(127, 127, 255)}, {240, rgb(255, 0, 63)},
        {250, rgb(51, 51, 51)},    {255, rgb(255, 255, 255)}, {256, 0},
        {-1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(AciToRgb(c.index), c.expected) << c.index;
}

TEST(XorScramble, TwiceGivesTheTextBack) {
    CString text = L"图号 A-01";
    CString scrambled = XorWithKey(text, L"key1");
    EXPECT_NE(scrambled, text);
    EXPECT_EQ(XorWithKey(scrambled, L"key1"), text);
    EXPECT_EQ(XorWithKeyReverse(text, L"key1"), scrambled);
    EXPECT_EQ(XorWithKey(text, L""), text);
}
