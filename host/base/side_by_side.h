// Jobs run side by side: job(0) on the calling thread, job(1..count-1) each on a thread
// of its own (on the calling thread too when no thread is to be had); the call returns
// when all are done.
#pragma once

#include <cstddef>
#include <functional>

void hostRunSideBySide(size_t count, const std::function<void(size_t)>& job);
