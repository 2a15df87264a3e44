// The annotation module's LISP function table: 71 rows whose row number is the function
// code given to the host, their definition in each drawing and the dispatcher that runs
// the row of a LISP call. Every user-facing entry point of the module is a row here.
#pragma once

#include "draftlib/lisp_function_entry.h"

// The kinds of the rows (LispFunctionEntry::kind):
//   0  a command: runs inside the command environment (BeginLispCommand/EndLispCommand),
//      LISP gets no value;
//   2  a function: runs bare; LISP gets (status) as a list of one 16-bit integer, except
//      for the rows whose handler hands back its own value (LispRowHandsOwnResult) and
//      zrv_dblClick, which gives no value;
//   3  runs bare; the handler alone decides what LISP gets.

constexpr int kLispFunctionCount = 71;
// Row 0 is empty; rows 1 to 71 hold the functions.
extern const LispFunctionEntry kLispFunctionTable[kLispFunctionCount + 1];

// Whether a kind-2 row's handler hands LISP its own value.
bool LispRowHandsOwnResult(int code);

// Defines rows 1..71 in the current drawing; stops at the first name the host refuses.
// RTNORM, or RTERROR when a row was refused.
int DefineLispFunctions();
// Undefines rows 1..71; RTNORM.
int UndefineLispFunctions();
// Runs the row of the current LISP call (sets CMDECHO to 0 first, on every call); a code
// outside 1..71 runs nothing. Answers the handler's status, RTERROR for a bad code.
int DispatchLispFunction();

// A handler that prints "\nNo Support 64Bit" and gives LISP no value; RTNORM. No row of
// the table uses it.
int NoSupport64BitStub();

