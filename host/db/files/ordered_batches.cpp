// The worker threads of OrderedBatches and the consumer's waiting.
#include "db/files/ordered_batches.h"

#include <algorithm>

// Workers claim job numbers under one mutex, run the job with the mutex released, then record its
// end in slot job % window, where waitFor looks for it. The consumer calls waitFor and then
// release for each job in turn; release raises the bound that holds the workers back, so without
// it they stall once the window is used up. A failing thread start or the destructor both go
// through stop.
OrderedBatches::OrderedBatches(size_t jobs, unsigned threads, size_t window, Job job)
    : m_jobs(jobs), m_window(std::max<size_t>(window, 1)), m_job(std::move(job)), m_doneInSlot(m_window, 0),
      m_errors(m_window) {
    try {
        for (unsigned i = 0; i < std::max(threads, 1u); ++i) m_threads.emplace_back([this] { work(); });
    } catch (...) {
        stop();
        throw;
    }
}

OrderedBatches::~OrderedBatches() { stop(); }

void OrderedBatches::stop() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_startable.notify_all();
    for (std::thread& thread : m_threads) thread.join();
    m_threads.clear();
}

void OrderedBatches::work() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        // With a window of 4 and nothing released, jobs 0 to 3 start and job 4 waits for
        // release(0).
        m_startable.wait(lock, [this] { return m_stopping || m_next >= m_jobs || m_next < m_released + m_window; });
        if (m_stopping || m_next >= m_jobs) return;
        const size_t job = m_next++;
        lock.unlock();
        std::exception_ptr error;
        try {
            m_job(job);
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        m_errors[job % m_window] = error;
        // Job + 1 leaves 0 to mean that nothing has finished here.
        m_doneInSlot[job % m_window] = job + 1;
        m_finished.notify_one();
    }
}

void OrderedBatches::waitFor(size_t job) {
    std::unique_lock<std::mutex> lock(m_mutex);
    const size_t slot = job % m_window;
    m_finished.wait(lock, [&] { return m_doneInSlot[slot] == job + 1; });
    if (std::exception_ptr error = std::exchange(m_errors[slot], nullptr)) std::rethrow_exception(error);
}

void OrderedBatches::release(size_t job) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_released = std::max(m_released, job + 1);
    }
    m_startable.notify_one();
}
