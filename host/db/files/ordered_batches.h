// OrderedBatches: jobs 0..n-1 run on a few worker threads while one consumer takes their
// results in job order. A job starts only while it is fewer than `window` jobs ahead of
// the oldest one the consumer has not released, so the caller keeps `window` result
// slots (job % window) and memory stays bounded. Destruction stops the workers (a job
// under way is finished first) and joins them, so an exception or early return of the
// consumer leaves no thread behind.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

class OrderedBatches {
public:
    using Job = std::function<void(size_t job)>;

    // Starts `threads` workers (at least one); throws std::system_error when a thread
    // cannot be made (those made are joined first).
    OrderedBatches(size_t jobs, unsigned threads, size_t window, Job job);
    ~OrderedBatches();
    OrderedBatches(const OrderedBatches&) = delete;
    OrderedBatches& operator=(const OrderedBatches&) = delete;

    // Waits until `job` is done and rethrows what it threw. Jobs are taken in order.
    void waitFor(size_t job);
    // The consumer is done with `job`'s slot: the job `window` places further may start.
    void release(size_t job);

private:
    void work();
    void stop();

    std::mutex m_mutex;
    std::condition_variable m_startable;
    std::condition_variable m_finished;
    const size_t m_jobs;
    const size_t m_window;
    const Job m_job;
    size_t m_next = 0;      // the next job to start
    size_t m_released = 0;  // jobs below it are released
    std::vector<size_t> m_doneInSlot;  // per slot: 1 + the last job finished in it
    std::vector<std::exception_ptr> m_errors;  // per slot: what that job threw
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};
