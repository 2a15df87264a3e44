// The arguments of the steel LISP functions, checked one by one.
#pragma once

#include <string>

#include "ads/resbuf.h"

// Takes the integer argument and moves on, or prints the message (which argument is wrong).
bool IntegerArgument(const resbuf*& arg, const wchar_t* message, int& value);

// The argument list of qdn_angle_steel and qdn_channel_steel: the kind, the type code
// text, two view integers, then layer name and colours.
struct SteelCommandArguments {
    int kind = 0;
    std::wstring typeCode;
    int view1 = 0, view2 = 0;  // orientation and reference edge, or mirror and placement
    int code = 0;              // the type code read as an integer
};
// Reads the call's arguments; false after the usage line naming the function (no
// arguments) or the message of the first wrong one.
bool ReadSteelCommandArguments(const wchar_t* functionName, SteelCommandArguments& out);
