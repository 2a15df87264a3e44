// Calls into LISP functions of the host and of sibling modules.
#pragma once

#include "ads/resbuf.h"

// The host's colour dialog ("acad_colordlg", initial colour 0): the colour index
// chosen, or -1 when the call gives no answer.
int ShowColorDialog();

// Runs a function of the calculator module (loaded first if need be) through its LISP
// function "zrvjx_lsp": the call passes the function name, the number of items of
// `args`, the items of `args` and then those of `further` (linked behind `args`; the
// link stays). On success *results gets the answer's first n items (n being the
// answer's leading count) and *rest the items after them, both the caller's to
// release, and the result is 1. 0 when the name is missing, the call fails (with a
// message) or the answer does not begin with a count of at least 1.
int CallCalculator(resbuf* args, resbuf* further, const ACHAR* function, resbuf** rest, resbuf** results);
