// The threads of jobs run side by side.
#include "base/side_by_side.h"

#include <system_error>
#include <thread>
#include <vector>

// Starts its threads first, so job(0) on the caller overlaps them, and joins them last.
void hostRunSideBySide(size_t count, const std::function<void(size_t)>& job) {
    std::vector<std::thread> threads;
    size_t inline_from = count;
    for (size_t i = 1; i < count; ++i) {
        try {
            threads.emplace_back(job, i);
        } catch (const std::system_error&) {
            // If starting job 3 of 5 fails, jobs 3 and 4 follow job(0) here.
            inline_from = i;
            break;
        }
    }
    if (count > 0) job(0);
    for (size_t i = inline_from; i < count; ++i) job(i);
    for (std::thread& t : threads) t.join();
}
