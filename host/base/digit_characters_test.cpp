// Digits written eight or sixteen at a time must be the number's own, in order, leading
// zeros kept: every digit value at every place, and random numbers.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "base/digit_characters.h"

namespace {

// Compares the digit writers with the C library's zero-padded printing of the same number.
// sixteenDigits and eightDigits turn the raw characters into strings, printed gives the expected
// text, and the test at the end runs both over one list of values.
std::string sixteenDigits(uint64_t v) {
    char text[17];
    const uint64_t first = putSixteenDigitCharacters(text, v);
    text[16] = '\0';
    char firstEight[9] = {};
    std::memcpy(firstEight, &first, 8);
    EXPECT_EQ(std::string(firstEight), std::string(text, 8)) << v;
    return text;
}

std::string eightDigits(uint32_t v) {
    const uint64_t word = eightDigitCharacters(v);
    char text[9] = {};
    std::memcpy(text, &word, 8);
    return text;
}

std::string printed(uint64_t v, int width) {
    char text[24];
    std::snprintf(text, sizeof text, "%0*" PRIu64, width, v);
    return text;
}

TEST(DigitCharacters, EveryDigitAtEveryPlaceAndRandomNumbers) {
    // Zero, all nines, a lone leading digit, an empty upper half and an empty lower half.
    std::vector<uint64_t> values = {0, 9999999999999999, 1000000000000000, 12345678, 100000000};
    // Values such as 7 * 10^3, which put a single nonzero digit at one place: 16 places times 9
    // digits.
    uint64_t place = 1;
    for (int i = 0; i < 16; ++i, place *= 10)
        for (uint64_t digit = 1; digit <= 9; ++digit) values.push_back(digit * place);
    std::mt19937_64 random(20261221);
    for (int i = 0; i < 100000; ++i) values.push_back(random() % 10000000000000000);
    for (uint64_t v : values) {
        ASSERT_EQ(sixteenDigits(v), printed(v, 16));
        // The remainder keeps the argument below 10^8, the range eightDigitCharacters requires.
        ASSERT_EQ(eightDigits(static_cast<uint32_t>(v % 100000000)), printed(v % 100000000, 8));
    }
}

}  // namespace
