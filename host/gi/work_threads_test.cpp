// Threads for the renderer's large work: always at least one, never more than the machine's
// cores or the caller's most, and the caller's fewest wherever the machine has the cores;
// work in parts covers every item once.
#include "gi/work_threads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

TEST(WorkThreads, StayWithinTheBoundsAndTheCores) {
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const struct {
        int fewest, most;
    } bounds[] = {{8, 16}, {1, 1}, {0, 0}, {1, 4}, {4, 4}, {1, 1000}, {1000, 1000}};
    for (const auto& b : bounds) {
        SCOPED_TRACE(testing::Message() << b.fewest << ".." << b.most);
        const int threads = gi::workThreads(b.fewest, b.most);
        EXPECT_GE(threads, 1);
        EXPECT_GE(threads, std::min(b.fewest, cores));
        EXPECT_LE(threads, std::max(1, std::min(b.most, cores)));
    }
}

TEST(WorkThreads, PartsCoverEveryItemOnce) {
    const struct {
        size_t count, leastPerPart;
    } cases[] = {{0, 1}, {1, 1}, {5, 4096}, {17, 1}, {17, 0}, {4096, 4096}, {100001, 4096}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " items, " << c.leastPerPart << " a part");
        std::vector<std::atomic<int>> seen(c.count);
        std::atomic<int> calls = 0, shortParts = 0;
        gi::inParts(c.count, c.leastPerPart, [&](size_t begin, size_t end) {
            ++calls;
            if (end - begin < c.leastPerPart) ++shortParts;
            for (size_t i = begin; i < end; ++i) ++seen[i];
        });
        for (size_t i = 0; i < c.count; ++i) {
            ASSERT_EQ(seen[i], 1) << "item " << i;
        }
        if (calls > 1) {
            EXPECT_EQ(shortParts, 0);
        }
        EXPECT_EQ(calls == 0, c.count == 0);
    }
}

}  // namespace
