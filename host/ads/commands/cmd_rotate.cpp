// ROTATE: turns the selected objects about a base point by an angle (degrees typed,
// counter-clockwise; a point gives the angle from the base point), or by Reference.
#include <cmath>

#include "ads/commands/command_edits.h"
#include "ads/commands/command_registry.h"
#include "ge/matrix3d.h"

namespace {

// Collects a selection, a base point and an angle, then turns the selection about the Z direction
// through the base point with one matrix. The angle comes from a typed number, from the direction
// base point to picked point, or from the difference of two angles under Reference. Nothing is
// changed until all prompts are answered, so a cancel at any of them leaves the objects alone.
CommandResult runRotate(CommandContext& ctx) {
    auto selection = ctx.selectObjects();
    if (!selection) return CommandResult::Cancelled;
    if (selection->empty()) return CommandResult::Ended;
    ctx.message(L"\nCurrent positive angle in UCS:  ANGDIR=counterclockwise  ANGBASE=0");
    CommandAnswer base = ctx.point(L"Specify base point: ");
    if (base.kind != CommandAnswer::Kind::Point) return base.isCancel() ? CommandResult::Cancelled : CommandResult::Ended;
    double angle = 0.0;
    CommandAnswer a = ctx.ask(L"Specify rotation angle or [Copy/Reference] <0>: ", kAcceptAngle | kAcceptPoint,
                              L"Copy Reference", &base.point);
    if (a.isCancel()) return CommandResult::Cancelled;
    if (a.kind == CommandAnswer::Kind::Number) angle = a.number;
    else if (a.kind == CommandAnswer::Kind::Point) angle = std::atan2(a.point.y - base.point.y, a.point.x - base.point.x);
    else if (a.isKeyword(L"Reference")) {
        CommandAnswer ref = ctx.angle(L"Specify the reference angle <0>: ");
        if (ref.isCancel()) return CommandResult::Cancelled;
        CommandAnswer to = ctx.ask(L"Specify the new angle or [Points] <0>: ", kAcceptAngle | kAcceptPoint, L"Points",
                                   &base.point);
        if (to.isCancel()) return CommandResult::Cancelled;
        double newAngle = to.kind == CommandAnswer::Kind::Number ? to.number : 0.0;
        if (to.kind == CommandAnswer::Kind::Point)
            newAngle = std::atan2(to.point.y - base.point.y, to.point.x - base.point.x);
        // Enter at either prompt counts as 0. A reference of 30 degrees and a new angle of 90 turn
        // the objects by 60.
        angle = newAngle - (ref.kind == CommandAnswer::Kind::Number ? ref.number : 0.0);
    }
    // The entities handed back were not transformed; their number is reported, but the command
    // still ends normally.
    const auto left = transformEntities(*selection, AcGeMatrix3d::rotation(angle, AcGeVector3d::kZAxis, base.point));
    if (!left.empty()) ctx.error(leftAsTheyWereMessage(left.size()));
    return CommandResult::Ended;
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"ROTATE", runRotate);
