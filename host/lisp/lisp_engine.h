// The small LISP of the host: symbols of each document (also reached by acedGetSym and
// acedPutSym), functions defined by scripts with defun, functions written in C++ and
// registered by tests or host areas, and evaluation of script text.
//
// Names of symbols and functions are compared without regard to case. A function name in
// call position is looked up in this order: the document's symbol value (defun, lambda),
// a registered C++ function, a built-in, a function a module defined (acedDefun). The
// "command" function of scripts is a registered C++ function that the command processor
// provides. Values cross the boundary as resbuf chains by the rules in
// lisp/lisp_resbuf.h (integers as RTSHORT when they fit 16 bits, else RTLONG; lists as
// RTLB ... RTLE; dotted pairs with RTDOTE; 2 or 3 numbers with a real as a point).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ads/resbuf.h"

// The value of a symbol of the current document as a new chain (the caller releases it);
// an unset symbol gives RTNORM and a single RTNIL item.
HOST_API int acedGetSym(const ACHAR* name, resbuf** value);
// Sets a symbol of the current document from a chain: one top-level item (or one
// bracketed list) is the value, several top-level items form a list; a null chain or
// RTNIL unsets it. RTERROR for an empty name, "nil" or "T".
HOST_API int acedPutSym(const ACHAR* name, resbuf* value);

// A LISP function written in C++: takes the arguments, sets *result (may stay null for
// nil), returns RTNORM or an error status. The arguments are the evaluated values one
// after another; *result becomes one value as acedPutSym reads a chain. Another status
// than RTNORM is a LISP error ("Function cancelled" for RTCAN). The caller releases
// *result.
using LispNativeFunction = std::function<int(const resbuf* args, resbuf** result)>;
HOST_API void lispRegisterFunction(const std::wstring& name, LispNativeFunction fn);
HOST_API void lispUnregisterFunction(const std::wstring& name);

// True when the current document's evaluator knows the name (defun, registered or
// built-in; functions of modules are not counted, acedInvoke tries those first).
HOST_API bool lispHasFunction(const std::wstring& name);
// The names the evaluator itself knows, in upper case and sorted: its special forms, its
// built-ins and the C++ functions registered so far (functions of modules and of scripts
// are not among them). docs/cadhost.md lists them.
HOST_API std::vector<std::wstring> lispFunctionNames();
// Calls it with the top-level items of args as the arguments; *result gets the value as a
// new chain (RTNIL for nil). An error is printed on the transcript and gives RTERROR (RTCAN
// for a cancel), with *result null.
HOST_API int lispCallFunction(const std::wstring& name, const resbuf* args, resbuf** result);

// Reads and evaluates every form of source in the current document. *lastValue (if
// given) gets the value of the last form (null when that form failed). Errors go to the
// transcript as the host prints them ("; error: ...") and give RTERROR; an error aborts
// only its own top-level form, malformed text ends the reading.
HOST_API int lispEvaluate(const std::wstring& source, resbuf** lastValue = nullptr);

// Caps the evaluation steps of each top-level form (0, the default: no cap). A host that
// runs scripts nobody watches (the fuzzing harnesses) sets one, so that a form that loops
// without end stops with the error "evaluation step limit reached".
HOST_API void lispSetStepLimit(uint64_t steps);
