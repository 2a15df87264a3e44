// The gear-table module's LISP function table: six functions whose row number is the
// function code given to the host, their definition in each drawing and the dispatcher
// that runs the row of a LISP call. Every user-facing entry point of the module is a row.
#pragma once

#include "draftlib/lisp_function_entry.h"

// The flags of the rows (LispFunctionEntry::kind):
//   0  a command: runs between "UNDO" "G" and "UNDO" "E" with CMDECHO 0 (left at 0
//      afterwards) and returns nothing to LISP;
//   2  a function: runs bare and sets its own LISP result.
constexpr int kCogsheetLispFunctionCount = 6;
// Row 0 is empty and never defined; rows 1 to 6 hold the functions.
extern const LispFunctionEntry kCogsheetLispFunctionTable[kCogsheetLispFunctionCount + 1];

// Defines rows 1..6 in order in the current drawing and stops at the first name the host
// refuses, leaving that row and the later ones undefined. RTNORM when all were defined.
int DefineCogsheetLispFunctions();
// Undefines rows 1..6; RTNORM.
int UndefineCogsheetLispFunctions();
// Runs the row of the current LISP call. A code outside 1..6 runs nothing and sets no
// result. RTNORM when a row ran, RTERROR otherwise.
int DispatchCogsheetLispFunction();
