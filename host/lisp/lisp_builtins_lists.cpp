// List built-ins: list, car, cdr and their pairs, cons, append, length, nth, reverse,
// assoc, member, last, subst.
#include "lisp/lisp_builtins.h"
#include "lisp/lisp_machine.h"

namespace {

using Args = std::vector<LispRef>;

// Nil has no cell to read, so it yields a static nil, which also lets the function return a
// reference. This is what allows the calls to be nested below.
const LispRef& carOf(const LispRef& v) {
    static const LispRef nil;
    if (!lispArgList(v)) return nil;
    return v->car;
}

const LispRef& cdrOf(const LispRef& v) {
    static const LispRef nil;
    if (!lispArgList(v)) return nil;
    return v->cdr;
}

// The items of a proper list argument.
std::vector<LispRef> properItems(const LispRef& v) {
    LispRef tail;
    std::vector<LispRef> items = lispItems(lispArgList(v), &tail);
    if (tail) lispBadArgument(L"listp", v);
    return items;
}

LispRef list(LispMachine&, const Args& a) { return lispList(a); }
LispRef car(LispMachine&, const Args& a) { return carOf(a[0]); }
LispRef cdr(LispMachine&, const Args& a) { return cdrOf(a[0]); }
// On a list that is too short the inner step gives nil and the outer one passes it on: (1) gives
// nil. On the pair (1 . 2) the inner step gives 2, which the outer one refuses as not a list.
LispRef cadr(LispMachine&, const Args& a) { return carOf(cdrOf(a[0])); }
LispRef cddr(LispMachine&, const Args& a) { return cdrOf(cdrOf(a[0])); }
LispRef caddr(LispMachine&, const Args& a) { return carOf(cdrOf(cdrOf(a[0]))); }
LispRef cons(LispMachine&, const Args& a) { return lispCons(a[0], a[1]); }

LispRef append(LispMachine&, const Args& a) {
    // Must come first, because a.back() below needs at least one argument.
    if (a.empty()) return nullptr;
    std::vector<LispRef> items;
    for (size_t i = 0; i + 1 < a.size(); ++i) {
        for (const LispRef& item : properItems(a[i])) items.push_back(item);
    }
    // The last argument becomes the tail and is not taken apart, so it may be dotted where the
    // earlier ones may not: (1) and (2 . 3) give (1 2 . 3).
    return lispList(items, lispArgList(a.back()));
}

// Counts through properItems, so a dotted list is an error and nil has length 0.
LispRef length(LispMachine&, const Args& a) { return lispInteger(static_cast<int32_t>(properItems(a[0]).size())); }

LispRef nth(LispMachine&, const Args& a) {
    int32_t n = lispArgInteger(a[0]);
    std::vector<LispRef> items = lispItems(lispArgList(a[1]));
    // Positions count from 0, and one outside the list gives nil, not an error: on (5 6 7), 1
    // gives 6 and 3 gives nil.
    if (n < 0 || static_cast<size_t>(n) >= items.size()) return nullptr;
    return items[static_cast<size_t>(n)];
}

LispRef reverse(LispMachine&, const Args& a) {
    LispRef out;
    // Each item is put in front of those already taken, so (1 2 3) grows as (1), (2 1), (3 2 1).
    for (const LispRef& item : properItems(a[0])) out = lispCons(item, out);
    return out;
}

// Gives the last item itself, not the last cell: (1 2 3) gives 3.
LispRef last(LispMachine&, const Args& a) {
    std::vector<LispRef> items = lispItems(lispArgList(a[0]));
    return items.empty() ? nullptr : items.back();
}

LispRef assoc(LispMachine&, const Args& a) {
    for (const LispRef& entry : lispItems(lispArgList(a[1]))) {
        // Entries that are not cells are skipped, so a mixed list raises no error. The first match
        // wins and the whole entry is returned, key included.
        if (lispIs(entry, LispKind::Cons) && lispEqual(entry->car, a[0])) return entry;
    }
    return nullptr;
}

LispRef member(LispMachine&, const Args& a) {
    // Walks the cells themselves because the result is the rest of the list from the match on:
    // looking for 2 in (1 2 3) gives (2 3). The walk stops at nil or at a dotted tail, which is
    // not compared.
    for (LispRef cell = lispArgList(a[1]); lispIs(cell, LispKind::Cons); cell = cell->cdr) {
        if (lispEqual(cell->car, a[0])) return cell;
    }
    return nullptr;
}

// (subst new old list): a copy of the list with every item equal to old replaced by new
// (items at the top level, as entity lists are edited).
LispRef subst(LispMachine&, const Args& a) {
    // The tail is kept apart so that a dotted list is rebuilt as one. It is not compared with the
    // old item, so replacing 2 in (1 . 2) changes nothing.
    LispRef tail;
    std::vector<LispRef> items = lispItems(lispArgList(a[2]), &tail);
    for (LispRef& item : items) {
        if (lispEqual(item, a[1])) item = a[0];
    }
    return lispList(items, tail);
}

// The functions index their arguments without looking at the size, so each minimum here must cover
// the highest index its function reads unconditionally.
const LispBuiltin kBuiltins[] = {
    {L"LIST", 0, -1, list},       {L"CAR", 1, 1, car},         {L"CDR", 1, 1, cdr},
    {L"CADR", 1, 1, cadr},        {L"CDDR", 1, 1, cddr},       {L"CADDR", 1, 1, caddr},
    {L"CONS", 2, 2, cons},
    {L"APPEND", 0, -1, append},   {L"LENGTH", 1, 1, length},   {L"NTH", 2, 2, nth},
    {L"REVERSE", 1, 1, reverse},  {L"LAST", 1, 1, last},       {L"ASSOC", 2, 2, assoc},
    {L"MEMBER", 2, 2, member},    {L"SUBST", 3, 3, subst},
};

}  // namespace

std::span<const LispBuiltin> lispListBuiltins() { return kBuiltins; }
