// Splitting texts into string arrays (at a character, at a text, at blanks, into
// characters) and looking texts up in arrays. Indices are 0-based, -1 means not found.
#pragma once

#include "mfc/collections.h"
#include "mfc/cstring.h"

// Clears `parts`. The pieces between separators, empty ones included, and the piece
// after the last separator; a text without the separator gives no piece at all.
void SplitString(CString text, wchar_t separator, CStringArray& parts);
// Clears `parts`. Splits while the separator occurs after the start of the remainder; a
// separator at the very start ends the splitting and stays in the last piece.
void SplitStringBy(CString text, CString separator, CStringArray& parts);
// Clears `parts`. Every piece between occurrences of the (non-empty) separator, empty
// pieces included, and the piece after the last one: n separators give n + 1 pieces, a
// text without the separator is one piece and an empty text one empty piece.
void SplitStringAtEvery(const CString& text, const CString& separator, CStringArray& parts);
// Clears `parts`. The words between blanks (U+0020 only), empty words skipped.
void SplitAtSpaces(CString text, CStringArray& parts);
// Appends: each unit below 128 as one piece, two consecutive units of 128 or more as one
// two-unit piece; a unit of 128 or more not followed by another such unit is skipped.
void SplitIntoCharacters(CString text, CStringArray& parts);

int FindStringInArray(const CStringArray& items, CString text);
int FindStringInArrayNoCase(const CStringArray& items, CString text);
int FindInUIntArray(const CUIntArray& items, UINT value);
// The value paired with the first key equal to `text` without regard to case; "" when
// none matches or `values` is shorter.
CString LookupPairedString(CString text, const CStringArray& keys, const CStringArray& values);
