// The quick path of the shortest double text must give to_chars' bytes for every value:
// whole numbers and short decimals (where it answers itself, choosing between fixed and
// scientific notation) and everything else (where it hands over); and it tells rightly
// whether the text is digits only.
#include <gtest/gtest.h>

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
                          1.000000000000001, 123456789012345.6, inf, std::nan("")}),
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

}  // namespace
