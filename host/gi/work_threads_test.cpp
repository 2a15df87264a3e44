// Threads for the renderer's large work: always at least one, never more than the machine's
// cores or the caller's most, and the caller's fewest wherever the machine has the cores.
#include "gi/work_threads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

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

}  // namespace
