// The verify mode of kept answers (see kept_answer_check.h).
#include "base/kept_answer_check.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "win/code_pages.h"

namespace {

// One atomic holds the mode and starts as kUnread, so the first query reads the environment and
// later ones just load it. The comparison does not consult the mode: it acts on any difference.
enum Mode : int { kUnread, kOff, kOn };

std::atomic<int> g_mode{kUnread};

int ReadMode() {
    const char* mode = std::getenv("SUITE_VERIFY_CACHES");
    // A null from getenv must not reach strcmp; "01" or "true" gives kOff too.
    return mode && std::strcmp(mode, "1") == 0 ? kOn : kOff;
}

}  // namespace

bool hostCachesVerified() {
    int mode = g_mode.load(std::memory_order_relaxed);
    // Threads arriving together may each read the variable; relaxed order suffices, as the mode
    // publishes no other data.
    if (mode == kUnread) {
        mode = ReadMode();
        g_mode.store(mode, std::memory_order_relaxed);
    }
    return mode == kOn;
}

void hostRereadCachesVerified() { g_mode.store(ReadMode(), std::memory_order_relaxed); }

void hostVerifyKeptAnswer(const char* cache, const std::wstring& kept, const std::wstring& walked) {
    if (kept == walked) return;
    std::fprintf(stderr, "SUITE_VERIFY_CACHES: %s answered %s where a full walk gives %s\n", cache,
                 winWideToUtf8(kept).c_str(), winWideToUtf8(walked).c_str());
    // What the program wrote before, a transcript say, goes out too.
    std::fflush(nullptr);
    // abort runs no exit handlers and need not flush streams, so the flush comes first.
    std::abort();
}
