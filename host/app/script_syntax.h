// The syntax of cadhost scripts, as plain functions. A script is read line by line:
//   - a line whose first non-blank character is ';' is a comment; a blank line is skipped;
//   - a line whose first non-blank character is '(' starts a LISP expression, which goes
//     on over the next lines until its parentheses balance;
//   - any other line is command-line input as a user types it: tokens separated by
//     blanks, a token in double quotes may hold blanks, and "" is a press of Enter.
//   - a line whose first non-blank character is '>' queues answers for what the next
//     LISP expression or command asks, without running anything: "> 10,20 5" queues
//     a point and a number; ">> verb [target [value]]" queues one dialog action (the
//     verbs are those of the dialog runners, e.g. ">> set 1001 \"M10\"", ">> click IDOK").
//     Answers that the next step leaves unread are dropped after it.
// Tokens become input entries: "x,y" or "x,y,z" of plain numbers a point, a plain number
// a number, "" Enter, anything else typed text (which a prompt reads as a keyword, a
// relative or polar point or a string, as a user's typing).
#pragma once

#include <string>
#include <vector>

#include "ads/input_queue.h"

bool isScriptComment(const std::wstring& line);
bool isBlankScriptLine(const std::wstring& line);
bool startsLispExpression(const std::wstring& line);
bool isQueuedInputLine(const std::wstring& line);
// The input entries of a '>' or '>>' line.
std::vector<InputEntry> queuedInputEntries(const std::wstring& line);
// True when the text's parentheses balance, outside strings ("..." with \ escapes) and
// comments (';' to the end of the line).
bool lispTextComplete(const std::wstring& text);

struct ScriptToken {
    std::wstring text;
    bool quoted = false;
};
std::vector<ScriptToken> tokenizeCommandLine(const std::wstring& line);
InputEntry inputEntryForToken(const ScriptToken& token);
