// MOVE: moves the selected objects by a displacement (base and second point, or the
// first point as the displacement).
#include "ads/commands/command_edits.h"
#include "ads/commands/command_points.h"
#include "ads/commands/command_registry.h"
#include "ge/matrix3d.h"

namespace {

CommandResult runMove(CommandContext& ctx) {
    auto selection = ctx.selectObjects();
    if (!selection) return CommandResult::Cancelled;
    if (selection->empty()) return CommandResult::Ended;
    bool cancelled = false;
    auto displacement = askDisplacement(ctx, L"Specify base point or [Displacement] <Displacement>: ", cancelled);
    if (cancelled) return CommandResult::Cancelled;
    if (!displacement) return CommandResult::Ended;
    const auto left = transformEntities(*selection, AcGeMatrix3d::translation(*displacement));
    if (!left.empty()) ctx.error(leftAsTheyWereMessage(left.size()));
    return CommandResult::Ended;
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"MOVE", runMove);
