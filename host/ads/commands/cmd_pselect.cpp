// PSELECT: selects objects ("P" gives the previous selection) and makes them the
// pick-first selection.
#include "ads/commands/command_registry.h"
#include "ads/selection/pickfirst.h"

namespace {

CommandResult runPselect(CommandContext& ctx) {
    auto selection = ctx.selectObjects();
    if (!selection) return CommandResult::Cancelled;
    hostSetPickfirstSelection(*selection);
    return CommandResult::Ended;
}

}  // namespace

HOST_BUILT_IN_COMMAND_WITHOUT_UNDO_STEP(L"PSELECT", runPselect);
