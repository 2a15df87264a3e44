// Questions the input queue held no answer for, and answers that named nothing the
// question has. The host still goes on as a user would (an unanswered question is
// cancelled, a click on no control does nothing); the watcher (cadhost's script runner)
// hears of each one and fails the step that asked.
#pragma once

#include <functional>
#include <string>

#include "base/platform_types.h"

enum class InputFault {
    Unanswered,  // a dialog, file or folder dialog or question box found the queue empty
    BadAnswer,   // an answer the question cannot take: a dialog action on no control ...
};

// what: the question as the transcript shows it ("[Dialog] 参数表"), or what was wrong
// with the answer ("click 9999: no such control").
using InputFaultWatcher = std::function<void(InputFault, const std::wstring& what)>;
// An empty function removes the watcher.
HOST_API void hostSetInputFaultWatcher(InputFaultWatcher watcher);
HOST_API void hostReportInputFault(InputFault fault, const std::wstring& what);
