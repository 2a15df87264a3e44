// SETVAR's work on one variable, shared by the SETVAR command and the command line,
// where a system variable's name typed as a command sets it.
#pragma once

#include <string>

#include "ads/commands/command_context.h"

CommandResult setVariableFromAnswer(CommandContext& ctx, const std::wstring& name);
