// How many threads a large piece of the renderer's work is shared by: the cores that other
// work leaves free (the machine's cores less its load over the last minute), within the
// caller's bounds and never more than the machine has. On a quiet machine a picture takes
// more of its cores; on a busy one it takes no more threads than it took before.
// Internal to the renderer.
#pragma once

#include <cstddef>
#include <functional>

namespace gi {

// fewest <= most; the result lies in [min(fewest, cores), min(most, cores)], and is at least 1.
int workThreads(int fewest, int most);

// Calls work(begin, end) for parts that together cover [0, count) once, side by side on up
// to workThreads(8, 16) threads (this one among them); no part holds fewer than leastPerPart
// items unless it is the only one. work must be safe to run on several threads at once.
void inParts(size_t count, size_t leastPerPart, const std::function<void(size_t, size_t)>& work);

}  // namespace gi
