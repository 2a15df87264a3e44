// The keystroke rule of the module's number fields (CqimNumEdit): which characters a
// decimal-number field passes to the edit, given its text and the caret's index.
#pragma once

#include "mfc/cstring.h"

// Backspace and digits pass; '-' at index 0 unless the text starts with '-', elsewhere
// only right after 'e' or 'E'; '.' unless the text holds one or an 'e'/'E' stands before
// the caret; everything else ('e', '+', control characters of copy and paste) is dropped.
bool NumberFieldAcceptsKey(wchar_t key, const CString& text, int caret);
