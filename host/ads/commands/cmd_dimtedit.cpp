// DIMTEDIT: moves a dimension's text to a point, next to the first (Left) or second
// (Right) extension line, back to the centre or home, or turns it (Angle).
#include "ads/commands/cmd_dim_support.h"
#include "ads/commands/command_registry.h"
#include "db/db.h"
#include "db/dims/dimension.h"

namespace {

// Asks for a dimension, opens it for write and holds it open over the second prompt, whose answer
// decides what changes. A point places the text; a keyword works through DIMJUST, the default
// position or the rotation; Enter changes nothing. Cancel at any prompt gives Cancelled.
CommandResult runDimTedit(CommandContext& ctx) {
    CommandAnswer pick = ctx.ask(L"Select dimension: ", kAcceptEntity);
    if (pick.isCancel()) return CommandResult::Cancelled;
    if (pick.kind != CommandAnswer::Kind::Entity) return CommandResult::Ended;
    AcDbDimension* dim = nullptr;
    // The typed open also fails for an entity of another class, so this test covers a wrong pick
    // too.
    if (acdbOpenObject(dim, pick.entity, AcDb::kForWrite) != Acad::eOk) {
        ctx.error(L"\nObject selected is not a dimension.");
        return CommandResult::Ended;
    }
    CommandAnswer a = ctx.point(L"Specify new location for dimension text or [Left/Right/Center/Home/Angle]: ",
                                L"Left Right Center Home Angle");
    CommandResult result = CommandResult::Ended;
    if (a.isCancel()) {
        result = CommandResult::Cancelled;
    } else if (a.kind == CommandAnswer::Kind::Point) {
        dim->setTextPosition(a.point);
    } else if (a.isKeyword(L"Left") || a.isKeyword(L"Right") || a.isKeyword(L"Center")) {
        // Left stores 1, Right 2 and Center 0, before the text returns to its default position.
        dim->setDimVar(L"DIMJUST", a.isKeyword(L"Left") ? 1 : a.isKeyword(L"Right") ? 2 : 0);
        dim->useDefaultTextPosition();
    } else if (a.isKeyword(L"Home")) {
        dim->useDefaultTextPosition();
    } else if (a.isKeyword(L"Angle")) {
        CommandAnswer angle = ctx.angle(L"Specify angle for dimension text: ");
        if (angle.isCancel()) result = CommandResult::Cancelled;
        else if (angle.kind == CommandAnswer::Kind::Number) dim->setTextRotation(angle.number);
    }
    // Reached after a cancel too, so the dimension is not left open for write.
    dim->close();
    return result;
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"DIMTEDIT", runDimTedit);
