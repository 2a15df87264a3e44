// Output to the document's transcript: princ, prin1, print, terpri.
#include "ed/transcript.h"
#include "lisp/lisp_builtins.h"
#include "lisp/lisp_machine.h"
#include "lisp/lisp_printer.h"

namespace {

using Args = std::vector<LispRef>;

// (princ [value]): without a value prints nothing and gives nil, the quiet ending of
// a command function.
LispRef princ(LispMachine& m, const Args& a) {
    if (a.empty()) return nullptr;
    m.transcript().append(lispToText(a[0], LispPrintStyle::Princ));
    return a[0];
}

LispRef prin1(LispMachine& m, const Args& a) {
    if (a.empty()) return nullptr;
    m.transcript().append(lispToText(a[0], LispPrintStyle::Prin1));
    return a[0];
}

LispRef print(LispMachine& m, const Args& a) {
    if (a.empty()) return nullptr;
    m.transcript().append(L"\n" + lispToText(a[0], LispPrintStyle::Prin1) + L" ");
    return a[0];
}

LispRef terpri(LispMachine& m, const Args&) {
    m.transcript().append(L"\n");
    return nullptr;
}

// The second argument (a file) of the printing functions is accepted and ignored: the
// transcript is the only output here.
const LispBuiltin kBuiltins[] = {
    {L"PRINC", 0, 2, princ},
    {L"PRIN1", 0, 2, prin1},
    {L"PRINT", 0, 2, print},
    {L"TERPRI", 0, 0, terpri},
};

}  // namespace

std::span<const LispBuiltin> lispOutputBuiltins() { return kBuiltins; }
