// SELECT: a selection that later commands reach with "Previous".
#include "ads/commands/command_registry.h"

namespace {

CommandResult runSelect(CommandContext& ctx) {
    auto selection = ctx.selectObjects();
    return selection ? CommandResult::Ended : CommandResult::Cancelled;
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"SELECT", runSelect);
