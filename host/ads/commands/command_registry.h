// The built-in commands by global name. Each command lives in a file of its own and
// registers itself there:
//
//     namespace {
//     CommandResult runPoint(CommandContext& ctx) { ... }
//     }
//     HOST_BUILT_IN_COMMAND(L"POINT", runPoint);
//
// Adding a command is adding such a file; nothing else lists the commands.
#pragma once

#include <string>
#include <vector>

#include "ads/commands/command_context.h"

using CommandFunction = CommandResult (*)(CommandContext& ctx);

struct BuiltInCommand {
    std::wstring name;  // global name in capitals ("LINE", "-LAYER")
    CommandFunction run = nullptr;
    // UNDO works on the undo history itself and is no step of it.
    bool opensUndoStep = true;
};

// Returns true (for the static registration); a second registration of a name replaces
// the first.
bool registerBuiltInCommand(const wchar_t* name, CommandFunction run, bool opensUndoStep = true);
const BuiltInCommand* findBuiltInCommand(const std::wstring& globalName);
std::vector<std::wstring> builtInCommandNames();

#define HOST_COMMAND_CONCAT_(a, b) a##b
#define HOST_COMMAND_CONCAT(a, b) HOST_COMMAND_CONCAT_(a, b)
#define HOST_BUILT_IN_COMMAND(NAME, FUNCTION) \
    static const bool HOST_COMMAND_CONCAT(builtInCommandRegistered_, __LINE__) = registerBuiltInCommand(NAME, FUNCTION)
#define HOST_BUILT_IN_COMMAND_WITHOUT_UNDO_STEP(NAME, FUNCTION)                                                \
    static const bool HOST_COMMAND_CONCAT(builtInCommandRegistered_, __LINE__) = registerBuiltInCommand(NAME, \
                                                                                                        FUNCTION, false)
