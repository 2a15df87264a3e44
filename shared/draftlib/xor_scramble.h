// A reversible character scramble: each character combined by exclusive or with every
// character of a key. Applying it twice with the same key gives the text back. It hides
// nothing from anyone who has the code; it is no encryption.
#pragma once

#include "mfc/cstring.h"

CString XorWithKey(CString text, CString key);
// The key's characters taken last to first, which gives the same result.
CString XorWithKeyReverse(CString text, CString key);
