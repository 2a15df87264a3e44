// The sort between barriers gives what swapping out-of-order neighbours (barriers never
// swapped) until none is left gives, on many random lists with repeated keys.
#include "draftlib/sorting_between_barriers.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

struct Item {
    int key;    // 0 is a barrier
    int label;  // its place in the input, to see that equal keys keep their order
    bool operator==(const Item&) const = default;
};

std::vector<Item> SwappedUntilSorted(std::vector<Item> items) {
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (size_t i = 0; i + 1 < items.size(); ++i)
            if (items[i].key != 0 && items[i + 1].key != 0 && items[i + 1].key < items[i].key) {
                std::swap(items[i], items[i + 1]);
                swapped = true;
            }
    }
    return items;
}

TEST(SortingBetweenBarriers, MatchesNeighbourSwappingWithBarriersInPlace) {
    std::mt19937 random(7);
    for (int round = 0; round < 500; ++round) {
        std::vector<Item> items(random() % 12);
        for (size_t i = 0; i < items.size(); ++i) items[i] = {static_cast<int>(random() % 5), static_cast<int>(i)};
        std::vector<Item> sorted = items;
        StableSortBetweenBarriers(
            sorted, [](const Item& x) { return x.key == 0; }, [](const Item& a, const Item& b) { return a.key < b.key; });
        EXPECT_EQ(sorted, SwappedUntilSorted(items)) << "round " << round;
    }
}

}  // namespace
