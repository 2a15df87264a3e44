// Higher-order built-ins: apply and mapcar.
#include "lisp/lisp_builtins.h"
#include "lisp/lisp_machine.h"

namespace {

using Args = std::vector<LispRef>;

// Spreads the list into separate arguments: applying + to (1 2 3) calls it with three arguments.
LispRef apply(LispMachine& m, const Args& a) {
    LispRef function = m.functionOf(a[0]);
    LispRef tail;
    std::vector<LispRef> args = lispItems(lispArgList(a[1]), &tail);
    // A dotted list such as (1 2 . 3) is refused, since its tail could not be passed as an
    // argument.
    if (tail) lispBadArgument(L"listp", a[1]);
    return m.apply(function, args);
}

// (mapcar fn list...): calls fn with the n-th items of the lists until the shortest ends.
LispRef mapcar(LispMachine& m, const Args& a) {
    LispRef function = m.functionOf(a[0]);
    std::vector<std::vector<LispRef>> lists;
    // Starts at the maximum so that the first list sets the count; lists of 3 and 2 items then
    // give 2 calls.
    size_t count = SIZE_MAX;
    for (size_t i = 1; i < a.size(); ++i) {
        lists.push_back(lispItems(lispArgList(a[i])));
        count = std::min(count, lists.back().size());
    }
    std::vector<LispRef> results;
    for (size_t n = 0; n < count; ++n) {
        std::vector<LispRef> args;
        for (const auto& list : lists) args.push_back(list[n]);
        results.push_back(m.apply(function, args));
    }
    return lispList(results);
}

// The minimum of 2 for MAPCAR guarantees at least one list; without one, count would stay at
// SIZE_MAX.
const LispBuiltin kBuiltins[] = {
    {L"APPLY", 2, 2, apply},
    {L"MAPCAR", 2, -1, mapcar},
};

}  // namespace

std::span<const LispBuiltin> lispFunctionBuiltins() { return kBuiltins; }
