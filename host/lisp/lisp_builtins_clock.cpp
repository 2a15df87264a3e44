// The stand-in's own clock for scripts: (host-clock) gives the seconds of a monotonic
// clock as a real, so that a script can time its own steps (a difference of two calls).
#include <chrono>

#include "lisp/lisp_builtins.h"
#include "lisp/lisp_machine.h"

namespace {

using Args = std::vector<LispRef>;

LispRef hostClock(LispMachine&, const Args&) {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return lispReal(std::chrono::duration<double>(since).count());
}

const LispBuiltin kBuiltins[] = {
    {L"HOST-CLOCK", 0, 0, hostClock},
};

}  // namespace

std::span<const LispBuiltin> lispClockBuiltins() { return kBuiltins; }
