// The small LISP of the host: symbols of each document (also reached by acedGetSym and
// acedPutSym), functions defined by scripts with defun, functions written in C++ and
// registered by tests or host areas, and evaluation of script text.
#pragma once

#include <functional>
#include <string>

#include "ads/resbuf.h"

HOST_API int acedGetSym(const ACHAR* name, resbuf** value);
HOST_API int acedPutSym(const ACHAR* name, resbuf* value);

// A LISP function written in C++: takes the arguments, sets *result (may stay null for
// nil), returns RTNORM or an error status.
using LispNativeFunction = std::function<int(const resbuf* args, resbuf** result)>;
HOST_API void lispRegisterFunction(const std::wstring& name, LispNativeFunction fn);
HOST_API void lispUnregisterFunction(const std::wstring& name);

// True when the current document's evaluator knows the name (defun or registered).
HOST_API bool lispHasFunction(const std::wstring& name);
HOST_API int lispCallFunction(const std::wstring& name, const resbuf* args, resbuf** result);

// Reads and evaluates every form of source in the current document. *lastValue (if
// given) gets the value of the last form. Errors go to the transcript as the host
// prints them ("; error: ...") and give RTERROR.
HOST_API int lispEvaluate(const std::wstring& source, resbuf** lastValue = nullptr);
