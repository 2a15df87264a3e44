// The LISP function table of each document: functions that modules define with
// acedDefun on the drawing-load message, called back through the module's entry point
// with the invoke-subroutine message; argument passing and results; acedInvoke.
#pragma once

#include <string>
#include <vector>

#include "ads/resbuf.h"

HOST_API int acedDefun(const ACHAR* name, int funcNumber);
HOST_API int acedUndef(const ACHAR* name, int funcNumber);
// The code of the function being invoked, or RTERROR outside an invocation.
HOST_API int acedGetFunCode();
// The arguments of the function being invoked (owned by the host; do not release).
HOST_API resbuf* acedGetArgs();

HOST_API int acedRetVoid();
HOST_API int acedRetNil();
HOST_API int acedRetT();
HOST_API int acedRetInt(int value);
HOST_API int acedRetReal(ads_real value);
HOST_API int acedRetStr(const ACHAR* value);
HOST_API int acedRetPoint(const ads_point value);
HOST_API int acedRetList(const resbuf* list);
HOST_API int acedRetName(const ads_name value, int type);
HOST_API int acedRetVal(const resbuf* value);

// Calls a LISP function by name: the first item of args is the name (RTSTR), the rest
// are the arguments. Module functions are tried first, then the LISP evaluator's.
// *result gets the value: a list value as its items (without the enclosing RTLB/RTLE),
// null for nil or no value. The caller releases *result with acutRelRb. RTERROR when no
// such function is defined.
HOST_API int acedInvoke(const resbuf* args, resbuf** result);

// Host side: the module-defined functions of the current document. Names are compared
// without regard to case. A call sends the defining module kInvkSubrMsg with the code
// and arguments set for acedGetFunCode and acedGetArgs; *result gets the value the module
// handed back with an acedRet function in LISP form (a list as RTLB ... RTLE), null when
// it handed back none. RTNORM when the module ran the call, RTERROR when the name is not
// defined or the module failed.
HOST_API bool hostHasDefunFunction(const std::wstring& name);
// Whether a module function (or a built-in command inside a command) ran out of memory
// since the last call (which clears it).
HOST_API bool hostTakeOutOfMemory();
HOST_API void hostNoteOutOfMemory();
HOST_API int hostCallDefunFunction(const std::wstring& name, const resbuf* args, resbuf** result);
// The names defined in the current document, as defined, in name order.
HOST_API std::vector<std::wstring> hostDefunNames();
// Removes every function the module defined, in every document (the module is going).
HOST_API void hostForgetDefunsOfApp(void* appId);
