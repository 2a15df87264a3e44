// Predicates and type questions: eq, equal, null, not, atom, listp, numberp, type.
#include "lisp/lisp_builtins.h"
#include "lisp/lisp_machine.h"

namespace {

using Args = std::vector<LispRef>;

LispRef eq(LispMachine&, const Args& a) { return lispBool(lispEq(a[0], a[1])); }

LispRef equal(LispMachine&, const Args& a) {
    // The third argument is the tolerance passed on to lispEqual; left out, it is 0.0.
    double fuzz = a.size() > 2 ? lispArgNumber(a[2]) : 0.0;
    return lispBool(lispEqual(a[0], a[1], fuzz));
}

// Nil is the null reference itself, so testing the pointer is enough. The table uses this one
// function for both NULL and NOT, as false and the empty list are the same value.
LispRef null(LispMachine&, const Args& a) { return lispBool(!a[0]); }
// Whatever is not a cell counts as an atom. Nil is therefore both an atom and a list.
LispRef atom(LispMachine&, const Args& a) { return lispBool(!lispIs(a[0], LispKind::Cons)); }
LispRef listp(LispMachine&, const Args& a) { return lispBool(lispIsList(a[0])); }
LispRef numberp(LispMachine&, const Args& a) { return lispBool(lispIsNumber(a[0])); }

LispRef type(LispMachine&, const Args& a) {
    const LispRef& v = a[0];
    // Nil has no object behind it, so this must come before the kind is read; its type is nil.
    if (!v) return nullptr;
    switch (v->kind) {
    case LispKind::Symbol: return lispSymbol(L"SYM");
    case LispKind::Integer: return lispSymbol(L"INT");
    case LispKind::Real: return lispSymbol(L"REAL");
    case LispKind::String: return lispSymbol(L"STR");
    case LispKind::Cons: return lispSymbol(L"LIST");
    case LispKind::Ename: return lispSymbol(L"ENAME");
    case LispKind::Pickset: return lispSymbol(L"PICKSET");
    case LispKind::Subr: return lispSymbol(L"SUBR");
    case LispKind::Function: return lispSymbol(L"USUBR");
    case LispKind::Raw: return lispSymbol(L"RESBUF");
    }
    // Reached only by a kind without a case above, so a kind added to LispKind answers nil until
    // it gets its own symbol here.
    return nullptr;
}

const LispBuiltin kBuiltins[] = {
    {L"EQ", 2, 2, eq},          {L"EQUAL", 2, 3, equal},    {L"NULL", 1, 1, null},
    {L"NOT", 1, 1, null},       {L"ATOM", 1, 1, atom},      {L"LISTP", 1, 1, listp},
    {L"NUMBERP", 1, 1, numberp}, {L"TYPE", 1, 1, type},
};

}  // namespace

std::span<const LispBuiltin> lispPredicateBuiltins() { return kBuiltins; }
