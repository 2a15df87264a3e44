// Walks a cadhost script as the command line reads a script file: at the command prompt
// the next word names a command, and a command that still waits takes the words that
// follow, over as many lines as it needs, as the answers a user would type. So a command
// ends where its answers end (an Enter: a blank line, a blank at a line's end, ""), and
// the word after that is the next command, on the same line or the next.
//
// At the command prompt an Enter does nothing, a word that names no command (a built-in
// command, a system variable or a "C:" function) is an unknown command and the rest of its
// line is skipped; a line starting with '(' is a LISP expression (continued until its
// parentheses balance); '>' and '>>' lines queue answers for the next step, except a
// ">> grip" line, which is a grip edit at the command prompt (a step), and a ">!" line,
// a user action at the command prompt such as a double-click (a step). Comment lines
// are skipped everywhere. A waiting command is not given a LISP line, a '>' line or the
// end of the script: it is left to cancel. (Syntax of lines and words: app/script_syntax.h.)
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/input_queue.h"
#include "app/script_syntax.h"

struct ScriptStep {
    enum class Kind { Command, Lisp, UnknownCommand, GripEdit, UserAction, End };
    Kind kind = Kind::End;
    int line = 0;       // where the step starts, from 1
    std::wstring text;  // the command as typed, the LISP text, the word that names nothing, or the grip line
    std::vector<InputEntry> queuedAnswers;  // from '>' lines read before the step
};

class ScriptReader {
public:
    using CommandNameTest = std::function<bool(const std::wstring& typed)>;
    ScriptReader(const std::wstring& script, CommandNameTest isCommandName);

    // The next step at the command prompt (End after the last line).
    ScriptStep nextStep();
    // The next answer for the step that waits: the words left on the current line, then
    // the typed lines that follow; nullopt at a LISP line, a '>' line or the end.
    std::optional<InputEntry> nextAnswer();
    // A line of the script as written, without its outer blanks ("" past the end).
    std::wstring lineText(int line) const;

private:
    // Takes the next line as the current words when it is typed input (comments are
    // passed over); false at a LISP line, a '>' line or the end.
    bool takeTypedLine();

    std::vector<std::wstring> m_lines;
    size_t m_next = 0;  // index of the next line to read
    std::deque<ScriptToken> m_words;
    int m_wordsLine = 0;
    CommandNameTest m_isCommandName;
};
