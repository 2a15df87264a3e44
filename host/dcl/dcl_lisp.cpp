// LISP action expressions of tiles and the LISP dialog functions they call.
#include "dcl/dcl_lisp.h"

#include <mutex>

#include "ads/resbuf.h"
#include "dcl/dcl_runtime.h"
#include "lisp/lisp_engine.h"

namespace {

// Connects tiles and the LISP evaluator in both directions. For an action, the event is put into
// LISP symbols and the expression evaluated; the registered functions then act on the dialog that
// dclRunningDialog reports, not on the one handed to dclRunActionExpression. Their arguments come
// as a linked list, read by position with a type check.
void putString(const wchar_t* name, const std::wstring& value) {
    resbuf* rb = acutBuildList(RTSTR, value.c_str(), 0);
    acedPutSym(name, rb);
    // acedPutSym does not take over the list, so it is released here.
    acutRelRb(rb);
}

void putInteger(const wchar_t* name, long value) {
    resbuf* rb = acutBuildList(RTSHORT, static_cast<int>(value), 0);
    acedPutSym(name, rb);
    acutRelRb(rb);
}

// Counts from 0 and gives null when the list is shorter.
const resbuf* nth(const resbuf* args, int n) {
    for (; args && n > 0; --n) args = args->rbnext;
    return args;
}

bool textArg(const resbuf* args, int n, std::wstring& out) {
    const resbuf* rb = nth(args, n);
    if (!rb || rb->restype != RTSTR || !rb->resval.rstring) return false;
    out = rb->resval.rstring;
    return true;
}

// Leaves out untouched on failure; done_dialog relies on this for its default status.
bool integerArg(const resbuf* args, int n, long& out) {
    const resbuf* rb = nth(args, n);
    if (!rb) return false;
    if (rb->restype == RTSHORT) out = rb->resval.rint;
    else if (rb->restype == RTLONG) out = rb->resval.rlong;
    else return false;
    return true;
}

// The running dialog and the tile named by the first argument.
DclTile* argumentTile(const resbuf* args) {
    DclDialog* dialog = dclRunningDialog();
    std::wstring key;
    // get_tile and set_tile answer a null tile with a null result, not with an error.
    if (!dialog || !textArg(args, 0, key)) return nullptr;
    return dialog->find(key);
}

}  // namespace

void dclRunActionExpression(DclDialog& dialog, DclTile& tile, const std::wstring& expression, int reason,
                            long x, long y) {
    (void)dialog;
    // The symbols must be set before the evaluation that reads them. $value is the tile's value at
    // this moment; a set_tile within the expression does not change it.
    putString(L"$key", tile.key());
    putString(L"$value", tile.value());
    putInteger(L"$reason", reason);
    putInteger(L"$x", x);
    putInteger(L"$y", y);
    acedPutSym(L"$data", nullptr);
    lispEvaluate(expression);
}

void dclRegisterLispFunctions() {
    // Repeated calls register nothing further.
    static std::once_flag once;
    std::call_once(once, [] {
        lispRegisterFunction(L"done_dialog", [](const resbuf* args, resbuf** result) {
            DclDialog* dialog = dclRunningDialog();
            if (!dialog) return RTERROR;
            // Without an integer argument the dialog ends with DLGOK; (done_dialog 5) ends it with
            // 5.
            long status = DLGOK;
            integerArg(args, 0, status);
            dialog->end(static_cast<int>(status));
            *result = nullptr;
            return RTNORM;
        });
        lispRegisterFunction(L"get_tile", [](const resbuf* args, resbuf** result) {
            DclTile* tile = argumentTile(args);
            *result = tile ? acutBuildList(RTSTR, tile->value().c_str(), 0) : nullptr;
            return RTNORM;
        });
        lispRegisterFunction(L"set_tile", [](const resbuf* args, resbuf** result) {
            DclTile* tile = argumentTile(args);
            std::wstring value;
            // Checked before the tile is used: a value that is not text is an error even when no
            // tile was found.
            if (!textArg(args, 1, value)) return RTERROR;
            // The result repeats the text passed in, not what the tile made of it.
            if (tile) tile->setValue(value);
            *result = tile ? acutBuildList(RTSTR, value.c_str(), 0) : nullptr;
            return RTNORM;
        });
        lispRegisterFunction(L"mode_tile", [](const resbuf* args, resbuf** result) {
            DclDialog* dialog = dclRunningDialog();
            std::wstring key;
            long mode = 0;
            if (!dialog || !textArg(args, 0, key) || !integerArg(args, 1, mode)) return RTERROR;
            ads_mode_tile(dialog, key.c_str(), static_cast<short>(mode));
            *result = nullptr;
            return RTNORM;
        });
    });
}
