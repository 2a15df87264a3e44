// Number and path texts of the involute gear table: reading the leading number of a text,
// writing a number without needless zeros, and splitting a path into title and folder.
#pragma once

#include "mfc/cstring.h"

// The leading decimal number of the text (optional blanks and sign, digits, point,
// exponent); 0 when there is none.
double CStringToDouble(const CString& text);
// The leading whole number of the text; 0 when there is none.
int CStringToInt(const CString& text);
// Zeros at the end of a text with a point removed, then a point at its end: "2.500" ->
// "2.5", "3.000" -> "3", "100" -> "100".
CString TrimNumberTextCog(const CString& text);
// The value rounded half up to |n| decimals, written as FormatNumber does, then trimmed:
// never a zero after the point at the end, never a bare point (FormatDecimal).
CString FormatTrimmed(double value, int n);
// The file title without its last extension and the folder before the last backslash
// (empty when there is none).
void SplitPath(const CString& path, CString& name, CString& folder);
