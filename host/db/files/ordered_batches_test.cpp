// OrderedBatches: every job runs once, results are taken in order, no job starts more
// than the window ahead of what the consumer released, a job's exception reaches the
// consumer at that job, and leaving early joins the workers.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

#include "db/files/ordered_batches.h"

namespace {

TEST(OrderedBatches, JobsRunOnceAndStayWithinTheWindow) {
    const struct {
        size_t jobs;
        unsigned threads;
        size_t window;
    } cases[] = {{0, 2, 3}, {1, 1, 1}, {100, 1, 1}, {500, 4, 2}, {500, 8, 18}, {7, 16, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.jobs) + " jobs, " + std::to_string(c.threads) + " threads, window " +
                     std::to_string(c.window));
        std::vector<std::atomic<int>> runs(c.jobs);
        std::vector<size_t> slots(c.window, 0);
        std::atomic<size_t> released{0};
        std::atomic<bool> beyondWindow{false};
        {
            OrderedBatches batches(c.jobs, c.threads, c.window, [&](size_t job) {
                if (job >= released.load() + c.window) beyondWindow = true;
                ++runs[job];
                slots[job % c.window] = job * 3 + 1;
            });
            for (size_t job = 0; job < c.jobs; ++job) {
                batches.waitFor(job);
                EXPECT_EQ(slots[job % c.window], job * 3 + 1);
                released = job + 1;
                batches.release(job);
            }
        }
        EXPECT_FALSE(beyondWindow);
        for (size_t job = 0; job < c.jobs; ++job) EXPECT_EQ(runs[job].load(), 1) << "job " << job;
    }
}

TEST(OrderedBatches, AJobsExceptionReachesTheConsumerAtThatJob) {
    OrderedBatches batches(50, 3, 4, [](size_t job) {
        if (job == 9) throw std::runtime_error("job 9 failed");
    });
    for (size_t job = 0; job < 9; ++job) {
        batches.waitFor(job);
        batches.release(job);
    }
    EXPECT_THROW(batches.waitFor(9), std::runtime_error);
}

// The consumer stops after a few jobs; destruction joins workers that wait for room and
// workers in the middle of a job.
TEST(OrderedBatches, LeavingEarlyJoinsTheWorkers) {
    std::atomic<int> started{0};
    {
        OrderedBatches batches(1000, 4, 8, [&](size_t) { ++started; });
        batches.waitFor(0);
        batches.release(0);
    }
    EXPECT_LE(started.load(), 9);
    EXPECT_GE(started.load(), 1);
}

}  // namespace
