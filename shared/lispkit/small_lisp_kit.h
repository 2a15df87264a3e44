// Small functions of the kit: a file created and removed again, the exclusive or of two
// integers for LISP, and a printer of resbuf chains for diagnostics.
#pragma once

#include "ads/resbuf.h"

// LISP: (file-name) -> CreateAndDeleteFile; no value; "The argment must be a string."
// for another argument. RTNORM.
int CreateAndDeleteFileLisp();
// Creates the file, writes a line feed and a blank, closes and deletes it: a probe that
// the place can be written. A file that exists already is left untouched (never emptied
// or deleted). 1 when the probe file was written and removed, else 0.
int CreateAndDeleteFile(const ACHAR* fileName);
// LISP: (short short) -> their bitwise exclusive or; nil for other arguments. RTNORM.
int XorIntegersLisp();
// Prints the chain on the command line: ( ) for lists, texts quoted, numbers, braces.
void PrintResbufList(const resbuf* chain);
