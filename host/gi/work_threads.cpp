// Threads for the renderer's large work (see work_threads.h).
#include "gi/work_threads.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <thread>

namespace gi {

int workThreads(int fewest, int most) {
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    double load = 0.0;
    const int freeCores =
        getloadavg(&load, 1) == 1 && std::isfinite(load) ? cores - static_cast<int>(std::lround(load)) : 0;
    return std::max(1, std::min({std::max(fewest, freeCores), most, cores}));
}

}  // namespace gi
