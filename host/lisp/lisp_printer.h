// Text forms of LISP values as princ (raw strings) and prin1 (strings quoted with
// escapes, so that the reader reads them back) write them.
#pragma once

#include <string>

#include "lisp/lisp_value.h"

enum class LispPrintStyle { Princ, Prin1 };

std::wstring lispToText(const LispRef& value, LispPrintStyle style = LispPrintStyle::Prin1);

// A real as the evaluator prints it: six significant digits, always with a point.
std::wstring lispRealText(double value);
