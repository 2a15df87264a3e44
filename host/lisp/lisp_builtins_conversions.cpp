// Number-to-text conversion for scripts: rtos, through the C interface's acdbRToS (the
// drawing's LUNITS/LUPREC when the mode or precision is left out).
#include "ads/conversions.h"
#include "lisp/lisp_builtins.h"
#include "lisp/lisp_error.h"
#include "lisp/lisp_machine.h"
#include "lisp/lisp_printer.h"

namespace {

using Args = std::vector<LispRef>;

// (rtos number [mode [precision]])
LispRef rtos(LispMachine&, const Args& a) {
    double value = lispArgNumber(a[0]);
    int mode = a.size() > 1 && a[1] ? lispArgInteger(a[1]) : -1;
    int precision = a.size() > 2 && a[2] ? lispArgInteger(a[2]) : -1;
    ACHAR text[256] = {};
    if (acdbRToS(value, mode, precision, text, std::size(text)) != RTNORM) {
        throw LispError(L"bad argument value: " + lispToText(a.size() > 1 ? a[1] : nullptr));
    }
    return lispString(text);
}

const LispBuiltin kBuiltins[] = {
    {L"RTOS", 1, 3, rtos},
};

}  // namespace

std::span<const LispBuiltin> lispConversionBuiltins() { return kBuiltins; }
