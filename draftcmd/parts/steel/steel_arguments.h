// The integer arguments of the steel LISP functions, checked one by one.
#pragma once

#include "ads/resbuf.h"

// Takes the integer argument and moves on, or prints the message (which argument is wrong).
bool IntegerArgument(const resbuf*& arg, const wchar_t* message, int& value);
