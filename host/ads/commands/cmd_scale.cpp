// SCALE: scales the selected objects about a base point by a factor (a point gives the
// distance from the base point as the factor), or by Reference.
#include <cmath>

#include "ads/commands/command_edits.h"
#include "ads/commands/command_registry.h"
#include "ge/matrix3d.h"

namespace {

CommandResult runScale(CommandContext& ctx) {
    auto selection = ctx.selectObjects();
    if (!selection) return CommandResult::Cancelled;
    if (selection->empty()) return CommandResult::Ended;
    CommandAnswer base = ctx.point(L"Specify base point: ");
    if (base.kind != CommandAnswer::Kind::Point) return base.isCancel() ? CommandResult::Cancelled : CommandResult::Ended;
    for (;;) {
        CommandAnswer f = ctx.ask(L"Specify scale factor or [Copy/Reference]: ", kAcceptNumber | kAcceptPoint,
                                  L"Copy Reference", &base.point);
        if (f.isCancel()) return CommandResult::Cancelled;
        if (f.isEnter()) return CommandResult::Ended;
        double factor = 0.0;
        if (f.kind == CommandAnswer::Kind::Number) factor = f.number;
        else if (f.kind == CommandAnswer::Kind::Point) factor = base.point.distanceTo(f.point);
        else if (f.isKeyword(L"Reference")) {
            CommandAnswer ref = ctx.number(L"Specify reference length <1.0000>: ");
            if (ref.isCancel()) return CommandResult::Cancelled;
            CommandAnswer to = ctx.number(L"Specify new length or [Points] <1.0000>: ");
            if (to.isCancel()) return CommandResult::Cancelled;
            const double r = ref.kind == CommandAnswer::Kind::Number ? ref.number : 1.0;
            const double n = to.kind == CommandAnswer::Kind::Number ? to.number : 1.0;
            factor = r != 0.0 ? n / r : 0.0;
        } else {
            continue;
        }
        // A factor from a point so far off that its distance overflows is no factor either.
        if (!(factor > 0.0) || !std::isfinite(factor)) {
            ctx.error(L"\nValue must be positive and nonzero.");
            continue;
        }
        const auto left = transformEntities(*selection, AcGeMatrix3d::scaling(factor, base.point));
        if (!left.empty()) ctx.error(leftAsTheyWereMessage(left.size()));
        return CommandResult::Ended;
    }
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"SCALE", runScale);
