// Runs a cadhost script in the current document (how it is walked: app/script_reader.h).
// A command runs through the command processor; while it waits, the script's next words
// answer it through the input queue. A LISP expression runs through the evaluator.
// Answers of '>' lines that the next step leaves unread are dropped with a note and fail
// the script under the line of the first (after the last step as well); an answer a
// question refused fails it under its own line. The transcript shows each step after
// "Command: ".
#pragma once

#include <functional>
#include <string>
#include <vector>

struct ScriptFailure {
    int line = 0;          // where the step starts, from 1 (a refused or unused answer: its own line)
    std::wstring what;     // the command as typed, the LISP expression's first line, or the answer's line
    std::wstring message;  // what went wrong, as a user can act on it
};

struct ScriptRunResult {
    int steps = 0;  // LISP expressions and commands run, unknown commands included
    // LISP errors, unknown, cancelled and failed commands, refused and unused answers.
    std::vector<ScriptFailure> failures;
};

// What a script does at a failed step: stop there, as the host stops a script file, or go
// on with the next step.
enum class ScriptFailureAction { Stop, KeepGoing };

// output gets the transcript's new text after each step.
ScriptRunResult runScript(const std::wstring& script, const std::function<void(const std::wstring&)>& output,
                          ScriptFailureAction onFailure = ScriptFailureAction::Stop);

// Reads a script file: UTF-8 (with or without a byte-order mark), UTF-16LE with a mark,
// else GBK. False when the file cannot be read.
bool readScriptFile(const std::wstring& path, std::wstring& text);
// The text of a script file's bytes, decoded as readScriptFile does.
std::wstring decodeScriptBytes(const std::string& bytes);
