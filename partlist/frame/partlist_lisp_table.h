// The parts-list module's LISP function table: 70 functions in rows 1 to 68, 70 and 71
// (row 69 is a gap), the row number being the function code given to the host; their
// definition in each drawing and the dispatcher that runs the row of a LISP call inside
// the module's command environment. Every user-facing entry point of the module is a
// row here.
#pragma once

#include "draftlib/lisp_function_entry.h"

// The flags of the rows (LispFunctionEntry::kind):
//   0  a command: runs inside the command environment (CMDECHO 0; OSMODE, ORTHOMODE,
//      AUTOSNAP and CLAYER saved before the handler and restored after it); LISP gets
//      no value;
//   2  a function: runs bare; LISP gets what the handler handed back with an acedRet
//      function (nil when it handed back nothing).
constexpr int kPartlistLispRowCount = 71;
// Row 0 and row 69 are empty; row 72 is the empty row that closes the table.
extern const LispFunctionEntry kPartlistLispTable[kPartlistLispRowCount + 2];

// Whether the row of that number holds a function (rows 1 to 71 less the gap).
bool IsPartlistLispRow(int code);

// Defines every row in the current drawing with its row number as the code, walking the
// table by row number and skipping the gap; a name the host refuses does not stop the
// rest. RTNORM.
int DefineLispFunctionsPart();
// Undefines every row; RTNORM.
int UndefineLispFunctionsPart();

// Runs the row of the current LISP call (acedGetFunCode); a code that names no row of
// the table runs nothing. RTNORM.
int DispatchLispFunctionPart();
// The dispatcher over any table of rows 0..rowCount (rows with a null handler are gaps):
// a flag-0 row runs inside the command environment, every row but a flag-2 one gives
// LISP no value. Each call keeps its own saved environment, so a handler that calls
// another row through acedInvoke gets its own values back afterwards.
int DispatchLispRow(const LispFunctionEntry* table, int rowCount);

