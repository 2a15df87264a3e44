// Digits are ASCII digits; letters include letters of every script.
#include "ads/char_class.h"

#include <gtest/gtest.h>

// Each row pins both answers for one character, so fullwidth '１' and Arabic-Indic 0x0663 must come
// out as neither digit nor letter.
TEST(CharClass, DigitsAndLetters) {
    struct Case {
        wchar_t c;
        int digit;
        int alpha;
    } cases[] = {
        {L'0', 1, 0}, {L'9', 1, 0}, {L'a', 0, 1}, {L'Z', 0, 1}, {L'_', 0, 0},  {L' ', 0, 0},
        {L'.', 0, 0}, {L'é', 0, 1}, {L'Ω', 0, 1}, {L'中', 0, 1}, {L'１', 0, 0}, {L'，', 0, 0}, {0x0663, 0, 0},
        {L'\0', 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(acutIsDigit(c.c), c.digit) << static_cast<int>(c.c);
        EXPECT_EQ(acutIsAlpha(c.c), c.alpha) << static_cast<int>(c.c);
    }
    // A negative code is turned away before the cast to wint_t.
    EXPECT_EQ(acutIsAlpha(-1), 0);
}
