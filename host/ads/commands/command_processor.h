// The command processor: acedCommandS and its relatives send token runs to the built-in
// commands (see command_registry.h). A run is read as the command line reads typed
// input: a command name (with optional "_", "." and "'" prefixes; a system variable name
// works as SETVAR; a LISP command C:NAME runs as NAME), then the answers to its prompts,
// then the next command. A command that runs out of tokens takes its further answers
// from the user (the input queue); an empty queue cancels it. A cancelled or failed
// command ends the run. Unknown names print the platform's message and fail the run.
//
// Each run is recorded for tests (hostCommandRuns) with the tokens as they came and the
// commands it started; editor reactors hear each command's start and end. CMDNAMES and
// CMDACTIVE follow the running command; with CMDECHO 0 the runs of the C interface are
// not echoed.
#pragma once

#include <string>
#include <vector>

#include "ads/commands/command_token.h"
#include "ads/resbuf.h"

class AcApDocument;

typedef int (*AcEdCoroutineCallback)(void* data);

// (type, value) pairs ended by RTNONE or 0. RTNORM when every command ended, RTCAN when
// one was cancelled, RTERROR for an unknown command, a failed command or a bad token.
HOST_API int acedCommandS(int rtype, ...);
// As acedCommandS, but when the tokens run out (a command waiting for input, or the
// run's end) the callback is called first; tokens it sends with acedCommandC or acedCmdC
// continue the same run, and the callback sent with them is asked next. Only when it
// sends none does a waiting command turn to the user. Called from inside such a callback
// the result is RTNORM; otherwise the run's result.
HOST_API int acedCommandC(AcEdCoroutineCallback callback, void* data, int rtype, ...);
HOST_API int acedCmdS(const resbuf* rb, bool forFutureUse = false, AcApDocument* doc = nullptr);
HOST_API int acedCmdC(AcEdCoroutineCallback callback, void* data, const resbuf* rb);
// The older forms, same behaviour.
HOST_API int acedCommand(int rtype, ...);
HOST_API int acedCmd(const resbuf* rb);

// Runs a prepared token list (the LISP (command ...) function, tests).
HOST_API int hostRunCommandTokens(const std::vector<CommandToken>& tokens, bool echo);

// Text as typed on the command line (what sendStringToExecute sends): a blank or a line
// end submits what was typed, an empty submission is Enter; a leading "'" marks a
// transparent command; text in parentheses is a LISP expression, evaluated with
// lispWillStart / lispEnded told. Text after the last submission stays unsent.
HOST_API int hostExecuteCommandString(const std::wstring& text, bool echo = true);

// A LISP expression typed at the command prompt or on a script line, evaluated with
// lispWillStart (its first line) and lispEnded or lispCancelled told; echoed as
// "Command: " and the expression. The evaluator's result.
HOST_API int hostEvaluateLispInput(const std::wstring& expression, bool echo = true);

// The record of the current document's runs, oldest first.
struct HOST_API CommandRunRecord {
    std::vector<CommandToken> tokens;     // as they came
    std::vector<std::wstring> commands;   // global names of the commands started, in order
    int status = RTNORM;
    std::wstring text() const { return commandTokensText(tokens); }
};
HOST_API const std::vector<CommandRunRecord>& hostCommandRuns();
HOST_API void hostClearCommandRuns();
