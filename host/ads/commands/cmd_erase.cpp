// ERASE: erases the selected objects.
#include "ads/commands/command_edits.h"
#include "ads/commands/command_registry.h"

namespace {

// Hands the selected objects to eraseEntities in one call; a cancelled selection returns Cancelled
// first, with nothing erased.
CommandResult runErase(CommandContext& ctx) {
    auto selection = ctx.selectObjects();
    if (!selection) return CommandResult::Cancelled;
    eraseEntities(*selection);
    return CommandResult::Ended;
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"ERASE", runErase);
