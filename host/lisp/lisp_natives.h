// The registry of LISP functions written in C++ (lispRegisterFunction): one for the
// whole process, names compared without regard to case.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lisp/lisp_engine.h"

// A copy of the function registered under the name, if any (a copy, so that a function
// may unregister itself while it runs).
std::optional<LispNativeFunction> lispFindNative(const std::wstring& upperName);
// The names registered now, in upper case.
std::vector<std::wstring> lispNativeNames();
