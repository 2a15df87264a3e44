// The syntax of cadhost scripts, as plain functions (how the lines are walked and when a
// word is a command: app/script_reader.h). A script is read line by line:
//   - a line whose first non-blank character is ';' is a comment;
//   - a line whose first non-blank character is '(' starts a LISP expression, which goes
//     on over the next lines until its parentheses balance;
//   - any other line is command-line input as a user types it: words separated by
//     blanks (a run of blanks is one separator), a word in double quotes may hold blanks,
//     "" is a press of Enter, a line that ends with a blank gives one Enter after its
//     last word, and a blank line is one Enter.
//   - a line whose first non-blank character is '>' queues answers for what the next
//     LISP expression or command asks, without running anything: "> 10,20 5" queues
//     a point and a number; ">> verb [target [value]]" queues one dialog action (the
//     verbs are those of the dialog runners, e.g. ">> set 1001 \"M10\"", ">> click IDOK").
//     Answers that the next step leaves unread are dropped after it (and fail the script). In a '>' line the
//     words "move:X,Y", "click:X,Y" and "rclick:X,Y" are the mouse in the drawing window:
//     the cursor moves to the point, the left button clicks there (a pick), the right
//     button is pressed there. A point outside the current view lies outside the drawing
//     window, as a move over another window would.
//   - ">> grip ENTITY GRIP TO" is a grip edit by the user at the command prompt, a step of
//     its own: ENTITY is the point the entity is picked at ("x,y" or "x,y,z") or "#" and
//     its handle ("#2A"); GRIP the point the grip is taken at; TO where it is dropped.
//   - a line whose first non-blank characters are ">!" is a user action at the command
//     prompt, a step of its own: ">! dblclick x,y" (or x,y,z) is a double-click at the
//     point (ads/commands/double_click.h).
// Tokens become input entries: "x,y" or "x,y,z" of plain numbers a point, a plain number
// a number, "" Enter, anything else typed text (which a prompt reads as a keyword, a
// relative or polar point or a string, as a user's typing).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/commands/grip_edit.h"
#include "ads/input_queue.h"

// The one definition of white space in scripts, for blank lines and word splitting
// alike: space, tab, form feed, vertical tab, carriage return and line feed.
bool isScriptBlank(wchar_t ch);

bool isScriptComment(const std::wstring& line);
bool isBlankScriptLine(const std::wstring& line);
bool startsLispExpression(const std::wstring& line);
bool isQueuedInputLine(const std::wstring& line);
// The input entries of a '>' or '>>' line.
std::vector<InputEntry> queuedInputEntries(const std::wstring& line);
// A ">> grip" line (the verb in any case).
bool isGripActionLine(const std::wstring& line);
// The grip edit of such a line; false when its words are not an entity, a grip point and
// a destination.
bool gripActionOfLine(const std::wstring& line, GripAction& action);
// A ">!" line (a user action).
bool isUserActionLine(const std::wstring& line);
// The point of a ">! dblclick POINT" line (the verb in any case); false for another line.
bool doubleClickPointOfLine(const std::wstring& line, AcGePoint3d& point);
// True when the text's parentheses balance, outside strings ("..." with \ escapes) and
// comments (';' to the end of the line).
bool lispTextComplete(const std::wstring& text);

// The same answer for a text that only grows at its end, read on from where the last
// question left it (an expression left open is continued line by line to a script's end).
class LispTextScan {
public:
    bool complete(const std::wstring& text);

private:
    size_t m_next = 0;
    int m_depth = 0;
    bool m_inString = false;
    bool m_inComment = false;
};

struct ScriptToken {
    std::wstring text;
    bool quoted = false;
};
std::vector<ScriptToken> tokenizeCommandLine(const std::wstring& line);
// The words a typed line gives, Enters included: a blank line gives one Enter (a quoted
// empty token), a line ending in a blank gives its words and then one Enter.
std::vector<ScriptToken> typedLineTokens(const std::wstring& line);
bool isEnterToken(const ScriptToken& token);
InputEntry inputEntryForToken(const ScriptToken& token);
// The mouse entry of a "move:", "click:" or "rclick:" word (the verb in any case) with a
// point after the colon, the Escape key of "key:esc"; nothing for any other word.
std::optional<InputEntry> mouseEntryOfWord(const ScriptToken& word);
