// Numbers in texts: the suite's one reader of numbers typed by users or read from
// settings, trimming of needless zeros, incrementing the number inside a label and
// reading a "low~high" range.
#pragma once

#include "mfc/cstring.h"

// Blanks trimmed; an optional sign, then only ASCII digits and points. No exponent, no
// separators. An empty remainder reads as 0. The output is written only on true.
bool TextToDouble(CString text, double& value);
// The same for the length characters at text (which need not end there).
bool TextToDouble(const wchar_t* text, int length, double& value);
// "2.500" -> "2.5", "3.000" -> "3", "100" -> "100".
CString TrimNumberText(CString text);
// Adds `increment` to the number of the text (the whole text when it is a number, else
// the last run of digits), keeping the text's length with leading zeros: A009 -> A010.
CString IncrementNumberInText(CString text, int increment);
// "5~10", "5-10", "-5~10": both sides must be numbers; outputs written only on true.
bool ParseNumberRange(CString text, double& low, double& high);

// Rounds the decimal number text in place to n decimals (half up), then removes
// trailing zeros and a trailing point; a text without a point is left alone. A negative
// n only strips. 2.675 (2) -> 2.68, 19.96 (1) -> 20, 0.04 (1) -> 0.
void RoundNumberText(ACHAR* text, int decimals);
