// Stable sorting of the runs between fixed items: the items that `isBarrier` picks keep
// their places, and each run between them is sorted by `less`, equal items keeping their
// order. This is what swapping strictly out-of-order neighbours, barriers never swapped,
// until none is left gives, in O(n log n).
#pragma once

#include <algorithm>
#include <vector>

template <class Item, class IsBarrier, class Less>
void StableSortBetweenBarriers(std::vector<Item>& items, IsBarrier isBarrier, Less less) {
    auto runStart = items.begin();
    for (auto it = items.begin();; ++it) {
        const bool end = it == items.end();
        if (end || isBarrier(*it)) {
            std::stable_sort(runStart, it, less);
            if (end) return;
            runStart = it + 1;
        }
    }
}
