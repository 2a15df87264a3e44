// The busy depth of the editor and the work waiting for its idle point.
#include "ed/idle_work.h"

#include <deque>
#include <exception>
#include <utility>

namespace {

struct IdleState {
    int depth = 0;
    bool running = false;  // idle work is being run
    std::deque<std::function<void()>> pending;
};

IdleState& idle() {
    static IdleState s;
    return s;
}

void runPending() {
    IdleState& s = idle();
    if (s.running) return;
    s.running = true;
    struct Done {
        IdleState& s;
        ~Done() { s.running = false; }
    } done{s};
    while (!s.pending.empty()) {
        std::function<void()> work = std::move(s.pending.front());
        s.pending.pop_front();
        if (work) work();
    }
}

}  // namespace

HostBusyScope::HostBusyScope() { ++idle().depth; }

HostBusyScope::~HostBusyScope() {
    IdleState& s = idle();
    if (--s.depth == 0 && std::uncaught_exceptions() == 0) runPending();
}

bool hostIsBusy() { return idle().depth > 0 || idle().running; }

void hostRunWhenIdle(std::function<void()> work) {
    idle().pending.push_back(std::move(work));
    if (!hostIsBusy()) runPending();
}

int hostPendingIdleWork() { return static_cast<int>(idle().pending.size()); }
