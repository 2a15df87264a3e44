// The host's idle point. Commands, LISP evaluation and calls of module functions keep
// the editor busy while they run (each holds a HostBusyScope); work handed to
// hostRunWhenIdle runs at once when the editor is idle, else when the outermost busy
// scope ends, in the order it was handed over. Work that runs there may start commands
// and hand over more work, which runs after it in the same round.
#pragma once

#include <functional>

#include "base/platform_types.h"

class HOST_API HostBusyScope {
public:
    HostBusyScope();
    ~HostBusyScope();
    HostBusyScope(const HostBusyScope&) = delete;
    HostBusyScope& operator=(const HostBusyScope&) = delete;
};

// True while a command, a LISP evaluation or a module function runs, or while idle work
// runs.
HOST_API bool hostIsBusy();
HOST_API void hostRunWhenIdle(std::function<void()> work);
// Work handed over and not yet run.
HOST_API int hostPendingIdleWork();
