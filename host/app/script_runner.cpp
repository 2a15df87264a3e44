// Running a script: its steps through the command processor and the LISP evaluator, its
// words as the answers of a waiting command, and what went wrong in each failed step.
#include "app/script_runner.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "ads/commands/command_context.h"
#include "ads/commands/command_processor.h"
#include "ads/commands/command_registry.h"
#include "ads/commands/double_click.h"
#include "ads/input_faults.h"
#include "ads/input_queue.h"
#include "ads/lisp_function_table.h"
#include "ads/sysvar_table.h"
#include "app/script_reader.h"
#include "app/script_syntax.h"
#include "base/trim_blanks.h"
#include "ed/transcript.h"
#include "ed/wait_input.h"
#include "lisp/lisp_engine.h"
#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/text_files.h"

namespace {

// Written after a prompt that the script gave no answer to, before its "*Cancel*".
constexpr const wchar_t* kNoAnswerMark = L"[no answer in the script] ";

// A built-in command, a system variable (typed as a command it runs SETVAR) or a "C:"
// function of a module or of a script.
bool isCommandName(const std::wstring& typed) {
    std::wstring name = commandGlobalName(typed);
    if (name.empty()) return false;
    if (findBuiltInCommand(name) || findSysVarDef(name)) return true;
    return hostHasDefunFunction(L"C:" + name) || lispHasFunction(L"C:" + name);
}

// Answers a step left unread do not leak into the next one; the first of them, and the
// line that queued it, come back (a line of 0: none was left).
InputEntry dropUnreadInput() {
    InputQueue& queue = currentInputQueue();
    if (queue.empty()) return InputEntry{};
    const InputEntry first = *queue.peek();
    currentTranscript().append(L"\n; " + std::to_wstring(queue.size()) + L" unused input(s) dropped.");
    queue.clear();
    return first;
}

// A callback handed to the host for as long as the run lasts.
template <class Callback, void (*install)(Callback)>
class HostCallbackScope {
public:
    explicit HostCallbackScope(Callback callback) { install(std::move(callback)); }
    ~HostCallbackScope() { install(nullptr); }
    HostCallbackScope(const HostCallbackScope&) = delete;
    HostCallbackScope& operator=(const HostCallbackScope&) = delete;
};
// The script's words answer waiting calls.
using WaitInputSourceScope = HostCallbackScope<WaitInputSource, hostSetWaitInputSource>;
// The script hears of the questions it left unanswered and the answers that named nothing.
using InputFaultWatcherScope = HostCallbackScope<InputFaultWatcher, hostSetInputFaultWatcher>;

std::vector<std::wstring> nonEmptyLines(const std::wstring& text) {
    std::vector<std::wstring> lines;
    for (const std::wstring& line : winSplitLines(text)) {
        std::wstring trimmed = hostTrimBlanks(line);
        if (!trimmed.empty()) lines.push_back(trimmed);
    }
    return lines;
}

// The text's last line that is not blank, read from the end (the transcript grows long).
std::wstring lastLine(const std::wstring& text) {
    size_t end = text.size();
    while (end > 0) {
        const size_t start = text.rfind(L'\n', end - 1);
        const size_t from = start == std::wstring::npos ? 0 : start + 1;
        std::wstring line = hostTrimBlanks(std::wstring_view(text).substr(from, end - from));
        if (!line.empty()) return line;
        if (start == std::wstring::npos) break;
        end = start;
    }
    return L"";
}

// The failure of a question the script gave no answer to, on one line (a message box's
// text may hold line breaks).
std::wstring noAnswerMessage(std::wstring question) {
    std::replace(question.begin(), question.end(), L'\n', L' ');
    return L"cancelled: the script gave no answer to \"" + question + L"\"";
}

// What went wrong in a step: the first question the script left unanswered or answer it
// could not take, a LISP error as it was printed, or the last line the step printed.
std::wstring failureMessage(const std::wstring& output, int status, const std::wstring& inputFault) {
    if (!inputFault.empty()) return inputFault;
    std::vector<std::wstring> lines = nonEmptyLines(output);
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        if (it->rfind(L"; error: ", 0) == 0) return it->substr(2);
    }
    if (status == RTCAN) return L"cancelled";
    while (!lines.empty() && (lines.back() == L"*Cancel*" || lines.back().rfind(L"Command: ", 0) == 0)) lines.pop_back();
    return lines.empty() ? L"failed" : L"failed: " + lines.back();
}

// A LISP expression as a failure names it: on one line, each run of blanks and line
// breaks one space, cut short.
std::wstring expressionName(const std::wstring& text) {
    constexpr size_t kLongest = 60;
    std::wstring name;
    for (wchar_t ch : text) {
        if (!isScriptBlank(ch)) name += ch;
        else if (!name.empty() && name.back() != L' ') name += L' ';
    }
    while (!name.empty() && name.back() == L' ') name.pop_back();
    if (name.size() > kLongest) name = name.substr(0, kLongest) + L"...";
    return name;
}

bool validUtf8(const std::string& bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        auto c = static_cast<unsigned char>(bytes[i]);
        int follow = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (follow < 0) return false;
        if (i + static_cast<size_t>(follow) >= bytes.size() && follow > 0) return false;  // cut short
        for (int k = 1; k <= follow; ++k) {
            if ((static_cast<unsigned char>(bytes[i + k]) >> 6) != 0x2) return false;
        }
        i += static_cast<size_t>(follow) + 1;
    }
    return true;
}

}  // namespace

ScriptRunResult runScript(const std::wstring& script, const std::function<void(const std::wstring&)>& output,
                          ScriptFailureAction onFailure) {
    ScriptRunResult result;
    ScriptReader reader(script, isCommandName);
    auto flush = [&] {
        if (output) output(currentTranscript().takeNew());
    };
    // What first went wrong with a step's input: a question the script had no more
    // answers for (a prompt, a dialog, a message box with several buttons ...), or an
    // answer that named nothing the question has. An unanswered question is cancelled,
    // which the transcript marks as the script's lack; either fails the step.
    std::wstring inputFault;
    int inputFaultLine = 0;  // the line of the answer refused, 0 for a question unanswered
    WaitInputSourceScope feed([&] {
        if (auto answer = reader.nextAnswer()) {
            currentInputQueue().push(*answer);
            return;
        }
        if (inputFault.empty()) inputFault = noAnswerMessage(lastLine(currentTranscript().text()));
        currentTranscript().append(kNoAnswerMark);
    });
    InputFaultWatcherScope faults([&](InputFault fault, const std::wstring& what, int line) {
        if (fault == InputFault::Unanswered) {
            if (inputFault.empty()) inputFault = noAnswerMessage(what);
            const std::wstring& text = currentTranscript().text();
            const bool lineStarted = text.empty() || text.back() == L'\n';
            currentTranscript().append((lineStarted ? L"" : L"\n") + hostTrimBlanks(kNoAnswerMark));
        } else if (inputFault.empty()) {
            inputFault = L"refused: " + what;
            std::replace(inputFault.begin(), inputFault.end(), L'\n', L' ');
            inputFaultLine = line;
        }
    });
    // Answers left in the queue after a step that went well fail it, under the line of the
    // first; after the last step no question is left to take them.
    auto checkUnused = [&](const std::wstring& stepName, bool stepFailed) {
        const InputEntry first = dropUnreadInput();
        if (first.line == 0 || stepFailed) return;
        const std::wstring message = stepName.empty() ? L"left unused: no step follows to take it"
                                                      : L"left unused: " + stepName + L" asked for no more";
        result.failures.push_back({first.line, reader.lineText(first.line), message});
    };
    for (;;) {
        ScriptStep step = reader.nextStep();
        for (const InputEntry& entry : step.queuedAnswers) currentInputQueue().push(entry);
        if (step.kind == ScriptStep::Kind::End) break;
        ++result.steps;
        inputFault.clear();
        inputFaultLine = 0;
        const size_t failuresBefore = result.failures.size();
        std::wstring stepName = step.text;
        const size_t outputStart = currentTranscript().text().size();
        if (step.kind == ScriptStep::Kind::UnknownCommand) {
            const std::wstring message = L"Unknown command \"" + step.text + L"\".";
            currentTranscript().append(L"\nCommand: " + step.text + L"\n" + message);
            result.failures.push_back({step.line, step.text, message});
        } else {
            int status = RTNORM;
            std::wstring what = step.text;
            if (step.kind == ScriptStep::Kind::GripEdit) {
                currentTranscript().append(L"\nCommand: " + step.text);
                GripAction action;
                if (gripActionOfLine(step.text, action)) {
                    status = hostRunGripAction(action);
                } else {
                    currentTranscript().append(
                        L"\nGrip edit: expected \">> grip ENTITY GRIP TO\" (points x,y or x,y,z; ENTITY also #handle).");
                    status = RTERROR;
                }
            } else if (step.kind == ScriptStep::Kind::UserAction) {
                currentTranscript().append(L"\nCommand: " + step.text);
                AcGePoint3d point;
                if (doubleClickPointOfLine(step.text, point)) {
                    status = hostRunDoubleClick(point);
                } else {
                    currentTranscript().append(L"\nUser action: expected \">! dblclick x,y\" (or x,y,z).");
                    status = RTERROR;
                }
            } else if (step.kind == ScriptStep::Kind::Lisp) {
                status = hostEvaluateLispInput(step.text);
                what = expressionName(step.text);
                stepName = what;
            } else {
                status = hostRunCommandTokens({CommandToken::makeText(step.text)}, true);
            }
            // A question left unanswered fails the step even where the code that asked took
            // the cancel in its stride (a LISP function that answers a status).
            if (status != RTNORM || !inputFault.empty()) {
                const std::wstring& text = currentTranscript().text();
                const std::wstring stepOutput = outputStart <= text.size() ? text.substr(outputStart) : text;
                const std::wstring message = failureMessage(stepOutput, status, inputFault);
                if (inputFaultLine > 0) {
                    result.failures.push_back({inputFaultLine, reader.lineText(inputFaultLine), message + L" (in " + what + L")"});
                } else {
                    result.failures.push_back({step.line, what, message});
                }
            }
        }
        checkUnused(stepName, result.failures.size() > failuresBefore);
        flush();
        if (!result.failures.empty() && onFailure == ScriptFailureAction::Stop) break;
    }
    checkUnused(L"", !result.failures.empty() && onFailure == ScriptFailureAction::Stop);
    flush();
    return result;
}

bool readScriptFile(const std::wstring& path, std::wstring& text) {
    std::string bytes;
    if (!winReadFileBytes(path, bytes)) return false;
    text = decodeScriptBytes(bytes);
    return true;
}

std::wstring decodeScriptBytes(const std::string& bytes) {
    bool utf8Mark = bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0;
    bool utf16Mark = bytes.size() >= 2 && bytes.compare(0, 2, "\xFF\xFE") == 0;
    if (utf8Mark || utf16Mark) return winDecodeText(bytes);
    return validUtf8(bytes) ? winUtf8ToWide(bytes) : winAnsiToWide(bytes);
}
