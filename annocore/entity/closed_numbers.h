// Numbers as a run of closings up moves them. Closing up the number standing at n moves
// every larger number down by one, as erasing a balloon closes up its class's numbers.
// After any run of closings a number x that stood before them all stands at x less the
// count of closings that cut below it; each closing is kept as the largest first number
// that it left in place (its cut), so that every question is a binary search among the
// cuts instead of a walk over every numbered balloon and row.
#pragma once

#include <cstdint>
#include <vector>

class ClosedNumbers {
public:
    // Where the first number stands now.
    int64_t Now(int64_t first) const;
    // The largest first number standing at `now` or below; the first numbers standing at
    // `now` are those above Last(now - 1) up to Last(now).
    int64_t Last(int64_t now) const;
    // Whether the first number stands lower now than it stood.
    bool Moved(int64_t first) const { return !m_cuts.empty() && first > m_cuts.front(); }
    // Closes up the number standing at `now`: every number standing above it moves down.
    void Close(int64_t now);

private:
    std::vector<int64_t> m_cuts;  // ascending, each at most once
};

// How many of the numbers counted stand in a span of first numbers: counts over a fixed
// span of whole numbers that change one at a time (a Fenwick tree).
class NumberCounts {
public:
    NumberCounts() = default;
    NumberCounts(int64_t low, int64_t high);
    void Add(int64_t number, int change);
    // The numbers counted above `after`, up to and with `upTo`.
    int Between(int64_t after, int64_t upTo) const;
    int At(int64_t number) const { return Between(number - 1, number); }

private:
    int UpTo(int64_t number) const;

    int64_t m_low = 0;
    std::vector<int> m_tree;
};
