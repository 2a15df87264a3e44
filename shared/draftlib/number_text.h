// Numbers in texts: the suite's one reader of numbers typed by users or read from
// settings, trimming of needless zeros, incrementing the number inside a label and
// reading a "low~high" range.
#pragma once

#include <string>

#include "mfc/cstring.h"

// Blanks trimmed; an optional sign, then only ASCII digits and points. No exponent, no
// separators. An empty remainder reads as 0. The output is written only on true.
bool TextToDouble(CString text, double& value);
// The same for the length characters at text (which need not end there).
bool TextToDouble(const wchar_t* text, int length, double& value);
// The real in fixed-point notation as "%.<decimals>f" prints it, as long as that takes
// (1e308 gives 309 digits before the point): the suite's one way of writing a real into
// a fixed-point text, which a text buffer of fixed size would cut short.
std::wstring FixedPointText(double value, int decimals = 6);
// The same for a printf format holding one real conversion among other text (a prompt
// "\n输入尺寸值<%f>：").
std::wstring FormatWithReal(const wchar_t* format, double value);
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
