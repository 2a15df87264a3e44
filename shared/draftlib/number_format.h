// Number and angle texts: rounding to decimals, numbers with the drawing's linear or
// angular unit precision (LUPREC, AUPREC) without needless zeros, and
// degree-minute-second texts.
#pragma once

#include "mfc/cstring.h"

// The value printed with n decimals (none for n <= 0) and read back.
double RoundToDecimals(double value, int decimals);
// The value with LUPREC (0 when unreadable) decimals, trailing zeros and point removed.
void FormatLinearNumber(CString& text, double value);
// The same with AUPREC; the value is not converted to any angle unit.
void FormatAngularNumber(CString& text, double value);
// "90°", "30°30′", "10°0′15″". Seconds that would print as 60 carry into the minutes.
void FormatDegMinSec(CString& text, double radians);
