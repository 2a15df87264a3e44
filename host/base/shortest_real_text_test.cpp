// The shortest double text must give to_chars' bytes for every value: whole numbers and
// short decimals (found without a search), values of many digits, tiny and huge ones in
// scientific notation, and those it hands over; and it tells rightly whether the text is
// digits only.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "base/shortest_real_text.h"

namespace {

// The quick text, with the digits-only answer checked against the text itself.
std::string quick(double v) {
    char buf[kShortestRealTextMax];
    bool digitsOnly = false;
    const std::string text(buf, putShortestReal(buf, v, digitsOnly));
    EXPECT_EQ(digitsOnly, text.find_first_of(".en") == std::string::npos) << text;
    return text;
}

std::string reference(double v) {
    char buf[64];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// Checks each value and its negative; returns the number of mismatches (each reported).
int mismatches(const std::vector<double>& values) {
    int bad = 0;
    for (double v : values)
        for (double signed_v : {v, -v}) {
            const std::string got = quick(signed_v), want = reference(signed_v);
            if (got != want && ++bad <= 10) ADD_FAILURE() << "value " << want << " written as " << got;
        }
    return bad;
}

TEST(ShortestRealText, EdgeValuesGiveTheBytesOfToChars) {
    const double inf = std::numeric_limits<double>::infinity();
    // Ties and turns between fixed and scientific notation, the limit of 15 digits, values
    // just off whole or short decimals, and values the quick path must hand over.
    EXPECT_EQ(mismatches({0.0, 1.0, 0.5, 0.1, 0.2, 0.3, 0.7, 2.5, 25.0, 1.0 / 3, 2.0 / 3 * 1000, 3.141592653589793,
                          1e-3, 1e-4, 1.2e-4, 1.25e-4, 1e-5, 1.5e-5, 0.000123456, 1e4, 1e5, 1.2e5, 1e6, 1.2e6,
                          1.23e6, 1.234e7, 12345678, 1e14, 1e15, 1e15 - 1, 1e15 + 2, 999999999999999.9,
                          99999999999999.98, 123456789.12345679, 9007199254740993.0, 1e16, 1e300, 1e-310,
                          5e-324, std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                          std::nextafter(1.0, 2.0), std::nextafter(1.0, 0.0), std::nextafter(100.0, 0.0),
                          std::nextafter(0.1, 1.0), 0.30000000000000004, 4.35, 1234.5678, 0.000001, 1e-15,
                          1.000000000000001, 123456789012345.6, 123456789012345.0, 0.123456789012345,
                          1.23456789012345, 0.1234567890123456, 99999.99999999999, 1e-5, 9.99999e-6,
                          std::nextafter(1e-5, 0.0), std::nextafter(10.0, 0.0), std::nextafter(1e-4, 1.0),
                          std::nextafter(1e15, 0.0), 0.000099999, 0.00099999999999999, inf, std::nan("")}),
              0);
    EXPECT_EQ(quick(-0.0), "-0");
}

TEST(ShortestRealText, ManyValuesGiveTheBytesOfToChars) {
    std::mt19937_64 random(20261218);
    std::vector<double> values;
    // Whole numbers of every length, with and without trailing zeros.
    for (int64_t scale = 1; scale <= 1000000000000000; scale *= 10)
        for (int i = 0; i < 2000; ++i) values.push_back(static_cast<double>(random() % 1000 * scale + (i % 3 ? 0 : i)));
    // Decimals of a few places, as drawings hold them, at every magnitude.
    for (int places = 1; places <= 17; ++places)
        for (int i = 0; i < 4000; ++i)
            values.push_back(static_cast<double>(random() % 100000000) / std::pow(10.0, places + (i % 9)));
    // Decimals of 14 to 16 significant digits, the values next to short decimals (which
    // need 16 or 17), and values next to powers of ten.
    for (int i = 0; i < 20000; ++i) {
        const double digits = static_cast<double>(random() % 9000000000000000 + 100000000000000) / 10;
        const double decimal = digits / std::pow(10.0, static_cast<int>(random() % 30));
        values.push_back(decimal);
        values.push_back(std::nextafter(decimal, 0.0));
        const double shortDecimal = static_cast<double>(random() % 100000) / 1000;
        values.push_back(std::nextafter(shortDecimal, 1e300));
        const double power = std::pow(10.0, static_cast<int>(random() % 30) - 10);
        values.push_back(std::nextafter(power, 0.0));
        values.push_back(power * (1 + static_cast<double>(random() % 1000) * 1e-15));
    }
    // Values of full precision and any bit pattern.
    std::uniform_real_distribution<double> coordinate(-1000, 1000);
    for (int i = 0; i < 20000; ++i) {
        values.push_back(coordinate(random));
        const uint64_t bits = random();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        values.push_back(any);
    }
    EXPECT_EQ(mismatches(values), 0);
}

// Every binary exponent, subnormals included, with the significands where the search's
// cases turn: the smallest of a binade (the gap below it is half as wide), the next, the
// greatest, and random ones; all small subnormals; and the value whose scaled significand
// comes nearest to a whole number without being one (2^-65 from it).
TEST(ShortestRealText, EveryBinaryExponentGivesTheBytesOfToChars) {
    std::mt19937_64 random(20261220);
    const auto fromFields = [](uint64_t biasedExponent, uint64_t fraction) {
        return std::bit_cast<double>(biasedExponent << 52 | fraction);
    };
    constexpr uint64_t kFractionMask = (uint64_t{1} << 52) - 1;
    std::vector<double> values;
    for (uint64_t biasedExponent = 0; biasedExponent < 0x7ff; ++biasedExponent) {
        for (uint64_t fraction : {uint64_t{0}, uint64_t{1}, uint64_t{2}, kFractionMask, kFractionMask - 1})
            values.push_back(fromFields(biasedExponent, fraction));
        for (int i = 0; i < 40; ++i) values.push_back(fromFields(biasedExponent, random() & kFractionMask));
    }
    for (uint64_t fraction = 1; fraction <= 20000; ++fraction) values.push_back(fromFields(0, fraction));
    values.push_back(fromFields(664 + 1075, 8887055249355788 & kFractionMask));
    values.push_back(std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(mismatches(values), 0);
}

// Values of 16 and 17 significant digits, which the quick path finds by exact arithmetic
// in [1e-5, 1e15): the ends of that range, the smallest significand of every binade in it
// (where the gap to the next lower double is half as wide), values next to powers of ten,
// and random values, uniform in each decade and as random bit patterns.
TEST(ShortestRealText, FullPrecisionValuesGiveTheBytesOfToChars) {
    std::vector<double> values = {0.1 + 0.2, 1.0 / 3, 2.0 / 3, 0.1 * 3, 1e15 - 0.125, 1e15 - 0.25, 1e-5, 1e-4,
                                  123456789012345.67, 12345678901234.567, 1.2345678901234567, 9.999999999999998,
                                  0.000099999999999999991, 0.000010000000000000001};
    const auto addAround = [&values](double v) {
        double below = v, above = v;
        for (int i = 0; i < 3; ++i) {
            values.push_back(below = std::nextafter(below, 0.0));
            values.push_back(above = std::nextafter(above, 1e300));
        }
        values.push_back(v);
    };
    for (int exponent = -18; exponent <= 50; ++exponent) addAround(std::ldexp(1.0, exponent));
    for (int exponent = -6; exponent <= 15; ++exponent) addAround(std::pow(10.0, exponent));

    std::mt19937_64 random(20261219);
    for (int decade = -5; decade < 15; ++decade) {
        std::uniform_real_distribution<double> inDecade(std::pow(10.0, decade), std::pow(10.0, decade + 1));
        for (int i = 0; i < 25000; ++i) values.push_back(inDecade(random));
    }
    uint64_t lowest, highest;  // bit patterns of 1e-5 and 1e15
    const double lowestValue = 1e-5, highestValue = 1e15;
    std::memcpy(&lowest, &lowestValue, sizeof lowest);
    std::memcpy(&highest, &highestValue, sizeof highest);
    std::uniform_int_distribution<uint64_t> pattern(lowest, highest);
    for (int i = 0; i < 500000; ++i) {
        const uint64_t bits = pattern(random);
        double v;
        std::memcpy(&v, &bits, sizeof v);
        values.push_back(v);
    }
    EXPECT_EQ(mismatches(values), 0);
}

}  // namespace
