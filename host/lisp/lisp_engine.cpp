// The C interface of the evaluator: symbols through acedGetSym/acedPutSym, calls by
// name for acedInvoke, and evaluation of script text with errors reported on the
// transcript.
#include "lisp/lisp_engine.h"

#include "ed/document.h"
#include "ed/idle_work.h"
#include "ed/transcript.h"
#include "lisp/lisp_error.h"
#include "lisp/lisp_machine.h"
#include "lisp/lisp_reader.h"
#include "lisp/lisp_resbuf.h"
#include "win/read_trace.h"

namespace {

// Keeps acedPutSym from giving nil or T another value. The name must already be in upper case, or
// "nil" would slip past the comparison.
bool validSymbolName(const std::wstring& upperName) {
    return !upperName.empty() && upperName != L"NIL" && upperName != L"T";
}

void reportError(Transcript& transcript, const LispError& error) {
    const std::wstring& text = transcript.text();
    // A line break goes first only when the transcript stops in the middle of a line, so the
    // message starts its own line without leaving a blank one.
    std::wstring line = (!text.empty() && text.back() != L'\n') ? L"\n" : L"";
    transcript.append(line + L"; error: " + error.message() + L"\n");
}

}  // namespace

int acedGetSym(const ACHAR* name, resbuf** value) {
    if (!value) return RTERROR;
    *value = nullptr;
    // The result is already null at this point, so a caller sees no stale pointer after a bad
    // name.
    if (!name) return RTERROR;
    std::wstring upper = lispUpper(name);
    if (upper.empty()) return RTERROR;
    hostTraceSymbolRead(upper);
    // The machine lasts only for this call, while the symbols belong to the document; that is how
    // a value set by acedPutSym can be read here later.
    LispMachine machine(curDoc());
    *value = lispValueToChain(upper == L"T" ? lispT() : machine.symbolValue(upper));
    return RTNORM;
}

int acedPutSym(const ACHAR* name, resbuf* value) {
    if (!name) return RTERROR;
    std::wstring upper = lispUpper(name);
    if (!validSymbolName(upper)) return RTERROR;
    LispMachine machine(curDoc());
    machine.setSymbolValue(upper, lispValueFromChain(value));
    return RTNORM;
}

bool lispHasFunction(const std::wstring& name) {
    LispMachine machine(curDoc());
    return machine.knowsFunction(lispUpper(name));
}

int lispCallFunction(const std::wstring& name, const resbuf* args, resbuf** result) {
    if (result) *result = nullptr;
    HostBusyScope busy;
    LispMachine machine(curDoc());
    std::wstring upper = lispUpper(name);
    try {
        // The symbol's own value is tried first, so a script's defun takes precedence over a
        // registered or built-in function of that name. A value that cannot be called, such as a
        // number, is passed over and the name is looked up.
        LispRef value = machine.symbolValue(upper);
        std::vector<LispRef> argValues = lispValuesFromChain(args);
        LispRef out = lispIsCallable(value) ? machine.apply(value, argValues)
                                            : machine.callByName(upper, argValues, false);
        if (result) *result = lispValueToChain(out);
        return RTNORM;
    } catch (const LispError& error) {
        reportError(machine.transcript(), error);
        // The error carries its own status, which lets a cancel reach the caller as RTCAN and not
        // as a plain RTERROR.
        return error.status();
    }
}

int lispEvaluate(const std::wstring& source, resbuf** lastValue) {
    if (lastValue) *lastValue = nullptr;
    HostBusyScope busy;
    LispMachine machine(curDoc());
    LispReader reader(source);
    // The status remembers a failure anywhere in the text, while lastFailed follows only the
    // latest form. For "(/ 1 0) (+ 1 2)" the result is RTERROR, yet *lastValue holds 3.
    int status = RTNORM;
    LispRef last;
    bool lastFailed = false;
    for (;;) {
        LispRef form;
        try {
            if (!reader.next(&form)) break;
        } catch (const LispError& error) {
            // The rest of the text cannot be read reliably after malformed input.
            reportError(machine.transcript(), error);
            status = RTERROR;
            lastFailed = true;
            break;
        }
        try {
            // Errors are caught per form, so the loop goes on with the next one, and whatever
            // earlier forms changed stays in place.
            last = machine.eval(form);
            lastFailed = false;
        } catch (const LispError& error) {
            reportError(machine.transcript(), error);
            status = RTERROR;
            lastFailed = true;
        }
    }
    // Text without any form leaves last as nil and counts as success, so the caller gets the chain
    // for nil.
    if (lastValue && !lastFailed) *lastValue = lispValueToChain(last);
    return status;
}
