// NETLOAD: takes the assembly's file name and refuses it: the stand-in runs no managed
// modules, so a LISP function that one would define stays undefined.
#include "ads/commands/command_registry.h"

namespace {

CommandResult runNetload(CommandContext& ctx) {
    const CommandAnswer answer = ctx.text(L"Assembly file name: ");
    if (answer.isCancel()) return CommandResult::Cancelled;
    ctx.error(L"\nCannot load assembly " + answer.text + L": managed modules do not run in this host.");
    return CommandResult::Failed;
}

}  // namespace

HOST_BUILT_IN_COMMAND_WITHOUT_UNDO_STEP(L"NETLOAD", runNetload);
