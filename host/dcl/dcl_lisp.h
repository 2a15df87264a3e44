// DCL action expressions: a tile's "action" attribute is LISP text, evaluated with the
// symbols $key, $value, $reason, $x and $y of the event set, and with the LISP functions
// done_dialog, set_tile, get_tile and mode_tile working on the running dialog.
#pragma once

#include <string>

#include "dcl/dcl_dialog.h"

void dclRunActionExpression(DclDialog& dialog, DclTile& tile, const std::wstring& expression, int reason,
                            long x, long y);
// Registers done_dialog, set_tile, get_tile and mode_tile with the LISP evaluator (once).
void dclRegisterLispFunctions();
