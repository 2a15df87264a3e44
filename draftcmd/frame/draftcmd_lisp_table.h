// The drafting-command module's LISP function table: kDraftLispFunctionCount rows whose
// row number is the function code given to the host, their definition in each drawing
// and the dispatcher that runs the row of a LISP call. Every user-facing entry point of the module is a row.
#pragma once

#include "draftlib/lisp_function_entry.h"

// The flags of the rows (LispFunctionEntry::kind):
//   0  a command: runs inside the module's command environment (CMDECHO 0, an UNDO
//      group, OSMODE kept and set back);
//   2  a function: runs bare; LISP gets what its handler handed back, nil otherwise.
// The flag belongs to the row, not to the name: c:ZrvTKK, c:ZrvDKX, c:pzcs and c:tsj run
// bare. Some names stand twice (the later row's code wins in the host); both rows of such
// a name, and the rows of a few pairs of different names, share one handler.

constexpr int kDraftLispFunctionCount = 363;
// Row 0 is empty; rows 1 to kDraftLispFunctionCount hold the functions (a row added
// beyond the count does not compile; docs/modules.md's count is checked by the test
// module_row_counts).
extern const LispFunctionEntry kDraftLispFunctionTable[kDraftLispFunctionCount + 1];

// Defines rows 1..kDraftLispFunctionCount in table order in the current drawing. A name
// the host refuses is reported ("\n定义函数%s失败。") and the rest are still defined;
// RTNORM when all were, else RTERROR.
int DefineDraftLispFunctions();
// Undefines rows 1..kDraftLispFunctionCount; RTNORM.
int UndefineDraftLispFunctions();
// Runs the row of the current LISP call (the command environment around flag-0 rows). 1
// when a handler ran, RTERROR for a code outside 1..kDraftLispFunctionCount.
int DispatchDraftLispFunction();

// The handler of a row with no behaviour of its own: one line saying the command is not
// provided; no LISP value.
int NotProvidedYet();
