// System variables from LISP: getvar and setvar, through the C interface's
// acedGetVar/acedSetVar.
#include "ads/sysvars.h"
#include "lisp/lisp_builtins.h"
#include "lisp/lisp_error.h"
#include "lisp/lisp_machine.h"
#include "lisp/lisp_printer.h"
#include "lisp/lisp_resbuf.h"

namespace {

using Args = std::vector<LispRef>;

// (getvar name): the value, or nil for an unknown name.
LispRef getvar(LispMachine&, const Args& a) {
    const std::wstring& name = lispArgString(a[0]);
    resbuf* rb = acutNewRb(RTNONE);
    LispRef value;
    if (acedGetVar(name.c_str(), rb) == RTNORM) {
        rb->rbnext = nullptr;
        value = lispValueFromChain(rb);
    }
    acutRelRb(rb);
    return value;
}

// The item acedSetVar takes for a value: a list of two or three numbers is a point even
// when all of them are integers.
resbuf* setvarItem(const LispRef& value) {
    std::vector<LispRef> coords;
    LispRef tail;
    if (lispIs(value, LispKind::Cons)) coords = lispItems(value, &tail);
    bool point = !tail && (coords.size() == 2 || coords.size() == 3);
    for (const LispRef& c : coords) point = point && lispIsNumber(c);
    if (!point) return lispValueToChain(value);
    resbuf* rb = acutNewRb(coords.size() == 2 ? RTPOINT : RT3DPOINT);
    for (size_t i = 0; i < coords.size(); ++i) rb->resval.rpoint[i] = lispNumber(coords[i]);
    return rb;
}

// (setvar name value): gives the value; an unknown or read-only variable, or a value
// of the wrong type, is an error.
LispRef setvar(LispMachine&, const Args& a) {
    const std::wstring& name = lispArgString(a[0]);
    resbuf* rb = setvarItem(a[1]);
    int status = acedSetVar(name.c_str(), rb);
    acutRelRb(rb);
    if (status != RTNORM) {
        throw LispError(L"variable setting rejected: " + lispToText(a[0]) + L" " + lispToText(a[1]));
    }
    return a[1];
}

const LispBuiltin kBuiltins[] = {
    {L"GETVAR", 1, 1, getvar},
    {L"SETVAR", 2, 2, setvar},
};

}  // namespace

std::span<const LispBuiltin> lispSysvarBuiltins() { return kBuiltins; }
