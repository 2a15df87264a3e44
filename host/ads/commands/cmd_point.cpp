// POINT: a point object at each answered point (one per command run).
#include "ads/commands/command_drawing.h"
#include "ads/commands/command_registry.h"
#include "ads/sysvars.h"
#include "db/entities/point.h"

namespace {

// Asks for one point and appends an AcDbPoint there to the current space. Any answer that is
// neither a point nor a cancel ends the command with nothing created, and a null id from the
// append is reported as failure.
CommandResult runPoint(CommandContext& ctx) {
    ctx.message(L"\nCurrent point modes:  PDMODE=" + std::to_wstring(hostGetVarInt(L"PDMODE")) + L"  PDSIZE=0.0000");
    CommandAnswer a = ctx.point(L"Specify a point: ");
    if (a.isCancel()) return CommandResult::Cancelled;
    if (a.kind != CommandAnswer::Kind::Point) return CommandResult::Ended;
    return appendToCurrentSpace(ctx.database(), new AcDbPoint(a.point)).isNull() ? CommandResult::Failed
                                                                                 : CommandResult::Ended;
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"POINT", runPoint);
