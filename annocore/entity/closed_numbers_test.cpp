// Numbers moved by closings up, against closing each number up one by one.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "annocore/entity/closed_numbers.h"

namespace {

// Random closings over the first numbers 0..kCount-1, each at a number that stands now,
// with every first number moved down by hand at each one; runs of closings at one spot
// (as erasing a run of balloons makes) and closings at the ends are among them.
TEST(ClosedNumbers, StandAsClosingEachUpByHand) {
    constexpr int kCount = 80;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        ClosedNumbers closed;
        std::vector<int64_t> now(kCount);
        for (int x = 0; x < kCount; ++x) now[x] = x;
        const int closings = 1 + static_cast<int>(random() % 40);
        for (int c = 0; c < closings; ++c) {
            const int64_t at = seed % 4 == 0 ? 10 : static_cast<int64_t>(random() % (kCount - 41));
            closed.Close(at);
            for (int64_t& n : now)
                if (n > at) --n;
            for (int x = 0; x < kCount; ++x) {
                ASSERT_EQ(closed.Now(x), now[x]) << "seed " << seed << " first " << x;
                EXPECT_EQ(closed.Moved(x), now[x] < x) << "seed " << seed << " first " << x;
            }
            for (int64_t n = -2; n < kCount - 41; ++n) {
                int64_t last = -1000;
                for (int x = 0; x < kCount; ++x)
                    if (now[x] <= n) last = x;
                if (n < 0) last = n;  // below every first number nothing was closed
                EXPECT_EQ(closed.Last(n), last) << "seed " << seed << " now " << n;
            }
        }
    }
}

TEST(NumberCounts, CountAsTheNumbersAddedInTheSpan) {
    std::mt19937 random(7);
    NumberCounts counts(-5, 30);
    std::vector<int> held(36, 0);
    for (int step = 0; step < 400; ++step) {
        const int number = -5 + static_cast<int>(random() % 36);
        const int change = held[number + 5] > 0 && random() % 2 ? -1 : 1;
        counts.Add(number, change);
        held[number + 5] += change;
        const int64_t after = -8 + static_cast<int64_t>(random() % 42), upTo = after + random() % 12;
        int expected = 0;
        for (int64_t n = after + 1; n <= upTo; ++n)
            if (n >= -5 && n <= 30) expected += held[n + 5];
        ASSERT_EQ(counts.Between(after, upTo), expected) << "step " << step;
        EXPECT_EQ(counts.At(number), held[number + 5]);
    }
    // Numbers outside the span are neither counted nor found.
    counts.Add(31, 1);
    counts.Add(-6, 1);
    EXPECT_EQ(counts.At(31), 0);
    EXPECT_EQ(counts.At(-6), 0);
}

}  // namespace
