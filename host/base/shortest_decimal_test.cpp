// The exact facts the shortest-decimal search rests on, checked with exact integers: the
// table of scaled powers of ten and the logarithm formulas that pick the power and the
// shift, over every exponent a double has.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/shortest_decimal.h"

namespace {

// An unsigned integer of any size, just enough to compare products of powers.
class Big {
public:
    explicit Big(uint64_t v = 0) { words_ = {static_cast<uint32_t>(v), static_cast<uint32_t>(v >> 32)}; }
    static Big of128(uint64_t high, uint64_t low) {
        Big big(low);
        big.words_.push_back(static_cast<uint32_t>(high));
        big.words_.push_back(static_cast<uint32_t>(high >> 32));
        return big;
    }
    Big& times(uint32_t factor) {
        uint64_t carry = 0;
        for (uint32_t& word : words_) {
            carry += uint64_t{word} * factor;
            word = static_cast<uint32_t>(carry);
            carry >>= 32;
        }
        if (carry) words_.push_back(static_cast<uint32_t>(carry));
        return *this;
    }
    Big& timesPowerOfTen(int n) {
        for (int i = 0; i < n; ++i) times(10);
        return *this;
    }
    Big& timesPowerOfTwo(int n) {
        for (; n >= 16; n -= 16) times(1u << 16);
        return times(1u << n);
    }
    friend int compare(const Big& a, const Big& b) {
        const size_t size = std::max(a.words_.size(), b.words_.size());
        for (size_t i = size; i-- > 0;) {
            const uint32_t x = i < a.words_.size() ? a.words_[i] : 0, y = i < b.words_.size() ? b.words_[i] : 0;
            if (x != y) return x < y ? -1 : 1;
        }
        return 0;
    }

private:
    std::vector<uint32_t> words_;
};

// Compares m1 * 10^ten1 * 2^two1 with m2 * 10^ten2 * 2^two2: -1, 0 or 1.
int compareScaled(Big m1, int ten1, int two1, Big m2, int ten2, int two2) {
    (ten1 >= ten2 ? m1 : m2).timesPowerOfTen(ten1 >= ten2 ? ten1 - ten2 : ten2 - ten1);
    (two1 >= two2 ? m1 : m2).timesPowerOfTwo(two1 >= two2 ? two1 - two2 : two2 - two1);
    return compare(m1, m2);
}

constexpr int kLeastBinaryExponent = -1074, kGreatestBinaryExponent = 971;

TEST(ShortestDecimal, LogarithmFormulasAreExactForEveryExponent) {
    const Big one(1), three(3);
    for (int q = kLeastBinaryExponent; q <= kGreatestBinaryExponent; ++q) {
        // 10^k <= 2^q < 10^(k+1)
        const int k = floorLog10Pow2(q);
        EXPECT_LE(compareScaled(one, k, 0, one, 0, q), 0) << q;
        EXPECT_LT(compareScaled(one, 0, q, one, k + 1, 0), 0) << q;
        // 10^k <= 3 * 2^(q-2) < 10^(k+1)
        const int narrow = floorLog10ThreeQuartersPow2(q);
        EXPECT_LE(compareScaled(one, narrow, 0, three, 0, q - 2), 0) << q;
        EXPECT_LT(compareScaled(three, 0, q - 2, one, narrow + 1, 0), 0) << q;
    }
    for (int n = kLowestTenPower; n <= kHighestTenPower; ++n) {
        // 2^f <= 10^n < 2^(f+1)
        const int f = floorLog2Pow10(n);
        EXPECT_LE(compareScaled(one, 0, f, one, n, 0), 0) << n;
        EXPECT_LT(compareScaled(one, n, 0, one, 0, f + 1), 0) << n;
    }
}

TEST(ShortestDecimal, TableHoldsEveryScaledPowerOfTenRoundedUp) {
    for (int n = kLowestTenPower; n <= kHighestTenPower; ++n) {
        const TenPower& g = kTenPowers[n - kLowestTenPower];
        // g - 1 = floor(10^n / 2^r) with 2^127 <= 10^n / 2^r < 2^128: g - 1 has its top
        // bit set (and g fits in 128 bits), and (g - 1) * 2^r <= 10^n < g * 2^r.
        const uint64_t belowLow = g.low - 1, belowHigh = g.high - (g.low == 0 ? 1 : 0);
        ASSERT_GE(belowHigh, uint64_t{1} << 63) << n;
        const int r = floorLog2Pow10(n) - 127;
        const Big one(1);
        EXPECT_LE(compareScaled(Big::of128(belowHigh, belowLow), 0, r, one, n, 0), 0) << n;
        EXPECT_LT(compareScaled(one, n, 0, Big::of128(g.high, g.low), 0, r), 0) << n;
    }
}

}  // namespace
