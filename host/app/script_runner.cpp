// Running script lines: LISP expressions through the evaluator, command lines through
// the "C:" functions with their input queued.
#include "app/script_runner.h"

#include <vector>

#include "ads/commands/command_context.h"
#include "ads/commands/command_processor.h"
#include "ads/commands/command_registry.h"
#include "ads/input_queue.h"
#include "ads/lisp_function_table.h"
#include "ads/sysvar_table.h"
#include "app/script_syntax.h"
#include "ed/transcript.h"
#include "lisp/lisp_engine.h"
#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/text_files.h"

namespace {

// A built-in command, a system variable (typed as a command it runs SETVAR) or a "C:"
// function of a module or of a script.
bool isCommandName(const std::wstring& typed) {
    std::wstring name = commandGlobalName(typed);
    if (findBuiltInCommand(name) || findSysVarDef(name)) return true;
    return hostHasDefunFunction(L"C:" + name) || lispHasFunction(L"C:" + name);
}

// Runs the command through the command processor, which echoes it, tells the editor
// reactors and takes the command's answers from the input queue.
bool runCommand(const std::wstring& typed) {
    return hostRunCommandTokens({CommandToken::makeText(typed)}, true) == RTNORM;
}

// A line that carries more input for the command before it.
bool continuesCommand(const std::wstring& line) {
    if (isBlankScriptLine(line) || isScriptComment(line)) return true;
    if (startsLispExpression(line) || isQueuedInputLine(line)) return false;
    auto tokens = tokenizeCommandLine(line);
    return tokens.empty() || tokens.front().quoted || !isCommandName(tokens.front().text);
}

// Answers a step left unread do not leak into the next one.
void dropUnreadInput() {
    InputQueue& queue = currentInputQueue();
    if (queue.empty()) return;
    currentTranscript().append(L"\n; " + std::to_wstring(queue.size()) + L" unused input(s) dropped.");
    queue.clear();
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

ScriptRunResult runScript(const std::wstring& script, const std::function<void(const std::wstring&)>& output) {
    ScriptRunResult result;
    std::vector<std::wstring> lines = winSplitLines(script);
    auto flush = [&] {
        if (output) output(currentTranscript().takeNew());
    };
    size_t i = 0;
    while (i < lines.size()) {
        const std::wstring& line = lines[i];
        if (isBlankScriptLine(line) || isScriptComment(line)) {
            ++i;
            continue;
        }
        if (isQueuedInputLine(line)) {
            for (const auto& entry : queuedInputEntries(line)) currentInputQueue().push(entry);
            ++i;
            continue;
        }
        ++result.steps;
        if (startsLispExpression(line)) {
            std::wstring text = line;
            while (!lispTextComplete(text) && i + 1 < lines.size()) text += L"\n" + lines[++i];
            ++i;
            currentTranscript().append(L"\nCommand: " + text);
            if (lispEvaluate(text) != RTNORM) ++result.failures;
            dropUnreadInput();
            flush();
            continue;
        }
        std::vector<ScriptToken> tokens = tokenizeCommandLine(line);
        std::wstring name = tokens.front().text;
        ++i;
        if (tokens.front().quoted || !isCommandName(name)) {
            currentTranscript().append(L"\nCommand: " + line);
            currentTranscript().append(L"\nUnknown command \"" + name + L"\".");
            ++result.failures;
            flush();
            continue;
        }
        InputQueue& queue = currentInputQueue();
        for (size_t t = 1; t < tokens.size(); ++t) queue.push(inputEntryForToken(tokens[t]));
        while (i < lines.size() && continuesCommand(lines[i])) {
            if (!isScriptComment(lines[i])) {
                for (const auto& token : tokenizeCommandLine(lines[i])) queue.push(inputEntryForToken(token));
            }
            ++i;
        }
        if (!runCommand(name)) ++result.failures;
        dropUnreadInput();
        flush();
    }
    return result;
}

bool readScriptFile(const std::wstring& path, std::wstring& text) {
    std::string bytes;
    if (!winReadFileBytes(path, bytes)) return false;
    bool utf8Mark = bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0;
    bool utf16Mark = bytes.size() >= 2 && bytes.compare(0, 2, "\xFF\xFE") == 0;
    if (utf8Mark || utf16Mark) {
        text = winDecodeText(bytes);
    } else if (validUtf8(bytes)) {
        text = winUtf8ToWide(bytes);
    } else {
        text = winAnsiToWide(bytes);
    }
    return true;
}
