// Named fields of a text by a pattern: "扁钢[T]X[B]" on "扁钢3X20" gives "T=3" and
// "B=20". Each placeholder ("[name]") takes the text between the literal before it and
// the literal after it (up to the next "["); a placeholder whose literals are not found
// adds nothing, and an unmatched "[" ends the matching.
#pragma once

#include "mfc/collections.h"
#include "mfc/cstring.h"

// Empties `fields`, then appends "name=value" for each placeholder matched, in order.
void ExtractPatternFields(CString pattern, CString text, CStringArray& fields);
