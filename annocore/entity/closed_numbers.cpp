// Numbers moved by closings up (see closed_numbers.h).
#include "annocore/entity/closed_numbers.h"

#include <algorithm>

int64_t ClosedNumbers::Now(int64_t first) const {
    return first - (std::lower_bound(m_cuts.begin(), m_cuts.end(), first) - m_cuts.begin());
}

// With j cuts below it, a first number x stands at x - j. The cuts less their place in
// the list never fall, so the first place j where the cut stands above now + j is found
// by halving; now + j is then the last first number standing at now.
int64_t ClosedNumbers::Last(int64_t now) const {
    size_t low = 0, high = m_cuts.size();
    while (low < high) {
        const size_t middle = low + (high - low) / 2;
        if (m_cuts[middle] - static_cast<int64_t>(middle) > now) high = middle;
        else low = middle + 1;
    }
    return now + static_cast<int64_t>(low);
}

void ClosedNumbers::Close(int64_t now) {
    const int64_t cut = Last(now);
    m_cuts.insert(std::lower_bound(m_cuts.begin(), m_cuts.end(), cut), cut);
}

NumberCounts::NumberCounts(int64_t low, int64_t high)
    : m_low(low), m_tree(static_cast<size_t>(std::max<int64_t>(high - low + 1, 0)) + 1, 0) {}

void NumberCounts::Add(int64_t number, int change) {
    if (number < m_low || number - m_low + 1 >= static_cast<int64_t>(m_tree.size())) return;
    for (size_t i = static_cast<size_t>(number - m_low + 1); i < m_tree.size(); i += i & (~i + 1))
        m_tree[i] += change;
}

int NumberCounts::UpTo(int64_t number) const {
    if (number < m_low) return 0;
    size_t i = static_cast<size_t>(std::min<int64_t>(number - m_low + 1, static_cast<int64_t>(m_tree.size()) - 1));
    int sum = 0;
    for (; i > 0; i -= i & (~i + 1)) sum += m_tree[i];
    return sum;
}

int NumberCounts::Between(int64_t after, int64_t upTo) const {
    return upTo <= after ? 0 : UpTo(upTo) - UpTo(after);
}
