// Result codes in words: the name of an Acad::ErrorStatus ("eFileNotFound") and what it
// means ("the file does not exist"), for messages that a user reads.
#pragma once

#include <string>

#include "base/error_status.h"
#include "base/platform_types.h"

// The code's name; "eUnknownErrorStatus" for a value outside the list.
HOST_API const wchar_t* acadErrorStatusText(Acad::ErrorStatus status);
// What the code means, or "" when the name says it well enough.
HOST_API std::wstring hostErrorStatusMeaning(Acad::ErrorStatus status);
// "eFileNotFound (the file does not exist)", or the bare name when no meaning is kept.
HOST_API std::wstring hostErrorStatusWithMeaning(Acad::ErrorStatus status);
