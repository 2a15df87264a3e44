// Runs a cadhost script in the current document (syntax: app/script_syntax.h). A command
// line whose first token names a command (a built-in command of the host, a system
// variable, or a defined "C:" function of a module or of the script) runs that command
// through the command processor with the remaining tokens queued as typed input; the
// lines that follow and do not start a command or a LISP expression add their tokens to
// the same command's input. Input the command leaves unread is dropped with a note. Each
// line is echoed on the transcript after "Command: ".
#pragma once

#include <functional>
#include <string>

struct ScriptRunResult {
    int steps = 0;     // LISP expressions and commands run
    int failures = 0;  // LISP errors, unknown commands, commands that failed
};

// output gets the transcript's new text after each step.
ScriptRunResult runScript(const std::wstring& script, const std::function<void(const std::wstring&)>& output);

// Reads a script file: UTF-8 (with or without a byte-order mark), UTF-16LE with a mark,
// else GBK. False when the file cannot be read.
bool readScriptFile(const std::wstring& path, std::wstring& text);
