// The pointer set: membership through growth, erasure, reuse of gone slots and shrinking.
#include "base/pointer_set.h"

#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Against std::set over a run of inserts and erasures that grows the set, empties most of
// it (so that it shrinks) and fills it again.
TEST(PointerSet, KeepsTheSameMembersAsAnOrderedSet) {
    std::vector<long> storage(20000);
    auto at = [&](size_t i) { return static_cast<const void*>(&storage[i]); };
    PointerSet set;
    std::set<const void*> expected;
    auto check = [&] {
        ASSERT_EQ(set.size(), expected.size());
        for (size_t i = 0; i < storage.size(); i += 7) EXPECT_EQ(set.contains(at(i)), expected.count(at(i)) == 1) << i;
        size_t visited = 0;
        EXPECT_FALSE(set.any([&](const void* p) {
            ++visited;
            return expected.count(p) == 0;
        }));
        EXPECT_EQ(visited, expected.size());
    };
    for (size_t i = 0; i < storage.size(); ++i) EXPECT_EQ(set.insert(at(i)), expected.insert(at(i)).second);
    EXPECT_FALSE(set.insert(at(5))) << "a member is not added twice";
    check();
    for (size_t i = 0; i < storage.size(); ++i) {
        if (i % 50 != 0) {
            EXPECT_EQ(set.erase(at(i)), expected.erase(at(i)) == 1);
        }
    }
    EXPECT_FALSE(set.erase(at(1))) << "nor taken away twice";
    check();
    for (size_t i = 0; i < storage.size(); i += 3) EXPECT_EQ(set.insert(at(i)), expected.insert(at(i)).second);
    check();
    EXPECT_FALSE(set.contains(nullptr));
    EXPECT_TRUE(set.any([&](const void* p) { return p == at(0); }));
}

}  // namespace
