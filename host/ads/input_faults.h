// Questions the input queue held no answer for, and answers the question could not take.
// The host still goes on as a user would (an unanswered question is cancelled, a click on
// no control does nothing); the watcher (cadhost's script runner) hears of each one and
// fails the step that asked.
#pragma once

#include <functional>
#include <string>

#include "ads/input_queue.h"
#include "base/platform_types.h"

enum class InputFault {
    Unanswered,  // a dialog, file or folder dialog or question box found the queue empty
    BadAnswer,   // an answer the question cannot take: a dialog action on no control ...
};

// what: the question as the transcript shows it ("[Dialog] 参数表"), or what was wrong
// with the answer ("click 9999: no such control"); line: the script line of the answer
// (0 when the fault is the question's, or the answer came from no script line).
using InputFaultWatcher = std::function<void(InputFault, const std::wstring& what, int line)>;
// An empty function removes the watcher.
HOST_API void hostSetInputFaultWatcher(InputFaultWatcher watcher);
HOST_API void hostReportInputFault(InputFault fault, const std::wstring& what, int line = 0);
// A second listener that hears every fault the watcher hears (a check of the watcher's
// work, such as the script fuzzer's); an empty function removes it.
HOST_API void hostSetInputFaultObserver(InputFaultWatcher observer);
// The answer being applied (a dialog action), whose line a refusal of it names; the
// previous one comes back when the scope ends.
class HOST_API AnswerLineScope {
public:
    explicit AnswerLineScope(int line);
    ~AnswerLineScope();
    AnswerLineScope(const AnswerLineScope&) = delete;
    AnswerLineScope& operator=(const AnswerLineScope&) = delete;

private:
    int m_previous;
};
// The line of the answer being applied, 0 outside one.
HOST_API int hostAnswerLine();

// The front entry of the queue that the question can take: entries of another kind are
// taken off the front one by one, each refused as an answer the question cannot take
// (reported with its line, "[另存为] cannot take the dialog action \"click IDCANCEL\"").
// Null when the queue holds no answer the question takes.
HOST_API const InputEntry* hostFrontAnswerOfKind(const std::wstring& question,
                                                 const std::function<bool(const InputEntry&)>& takes);
// Whether the entry is the Escape key (an Escape entry or the key pressed) / the Enter key.
HOST_API bool isEscapeEntry(const InputEntry& e);
HOST_API bool isEnterEntry(const InputEntry& e);
