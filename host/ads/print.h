// Command-line output of the C interface: acutPrintf and acedAlert write to the current
// document's transcript. acutPrintf formats with the platform's conventions (see
// base/format.h: %s takes wide text); CString and std::wstring arguments are accepted.
// An alert shows in the transcript as the line "[Alert] <message>".
#pragma once

#include <string>

#include "base/format.h"
#include "base/platform_types.h"

HOST_API int acutPrintfC(const ACHAR* format, ...);

template <class... Args>
int acutPrintf(const ACHAR* format, const Args&... args) {
    return acutPrintfC(format, formatArg(args)...);
}

// Appends already formatted text to the transcript.
HOST_API void acutPrintText(const std::wstring& text);

HOST_API int acedAlert(const ACHAR* message);

// The transcript form of an alert, for tests that look for one.
HOST_API std::wstring alertTranscriptLine(const std::wstring& message);
