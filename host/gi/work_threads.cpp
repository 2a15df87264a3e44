// Threads for the renderer's large work (see work_threads.h).
#include "gi/work_threads.h"

#include "base/side_by_side.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <thread>

namespace gi {

int workThreads(int fewest, int most) {
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    double load = 0.0;
    // An unreadable load counts as no free cores, which makes the result fall back to fewest.
    const int freeCores =
        getloadavg(&load, 1) == 1 && std::isfinite(load) ? cores - static_cast<int>(std::lround(load)) : 0;
    // With bounds 8 and 16 on 32 cores, a load of 20 gives 12 threads and a load of 30 gives 8.
    return std::max(1, std::min({std::max(fewest, freeCores), most, cores}));
}

void inParts(size_t count, size_t leastPerPart, const std::function<void(size_t, size_t)>& work) {
    const size_t most = std::max<size_t>(1, count / std::max<size_t>(1, leastPerPart));
    const size_t parts = std::min(most, static_cast<size_t>(workThreads(8, 16)));
    if (parts <= 1) {
        if (count > 0) work(0, count);
        return;
    }
    // Each part ends where the next begins, so rounding loses nothing: 17 items in 4 parts split
    // at 4, 8 and 12.
    hostRunSideBySide(parts, [&](size_t k) { work(count * k / parts, count * (k + 1) / parts); });
}

}  // namespace gi
