// The gear-table module's number and text helpers: the inverse involute from the table
// file Inv.dat, the module's rule for writing a number with a count of decimals, and two
// text splitters. The module reads and sets system variables and splits texts at one
// character with the shared library's GetSysVarInt, SetSysVarInt and SplitString
// (draftlib), which do what its own GetSysVarIntCog, SetSysVarIntCog and SplitStringCog
// would.
#pragma once

#include "mfc/collections.h"
#include "mfc/cstring.h"

// The angle alpha (radians) with tan(alpha) - alpha = x. The table file holds inv of 0..60
// degrees by 1 degree, then of 60 degrees + k * 5' on each further line. The bracket is
// taken from the first line not below x and narrowed by bisection and small steps. A file
// that cannot be opened shows "无数据文件" and gives 0.
double InverseInvolute(double x, const CString& tablePath);

// The value rounded half up to |n| decimals. n >= 1 writes exactly n decimals (at most
// six); n <= 0 writes at most |n| decimals without trailing zeros or a bare point. A value
// that is not finite (or overflows in the rounding) writes nothing: no "inf" or "nan".
CString FormatNumber(double value, int n);

// Clears `parts` and appends the non-empty fields between commas, untrimmed.
void SplitByComma(const CString& text, CStringArray& parts);
// Clears `parts`; splits the trimmed text before each space after the first character, so
// every part after the first begins with its space ("a b c" gives "a", " b", " c"); a
// blank text gives one empty part.
void SplitBySpace(const CString& text, CStringArray& parts);

// A limit deviation as the parameter tables write it: trimmed; "0" becomes " 0"; a text
// that starts with a digit gets `sign` in front; anything else stays.
CString PrepareDeviationText(const CString& text, wchar_t sign);
