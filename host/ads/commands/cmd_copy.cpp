// COPY: one copy of the selected objects, moved by a displacement. Copies are made by
// the database's deep clone. One copy per command, as the single copy mode does: a
// program's token run ends after the second point.
#include "ads/commands/command_edits.h"
#include "ads/commands/command_points.h"
#include "ads/commands/command_registry.h"
#include "ge/matrix3d.h"

namespace {

CommandResult runCopy(CommandContext& ctx) {
    auto selection = ctx.selectObjects();
    if (!selection) return CommandResult::Cancelled;
    if (selection->empty()) return CommandResult::Ended;
    ctx.message(L"\nCurrent settings:  Copy mode = Single");
    bool cancelled = false;
    auto displacement = askDisplacement(ctx, L"Specify base point or [Displacement/mOde] <Displacement>: ", cancelled);
    if (cancelled) return CommandResult::Cancelled;
    if (!displacement) return CommandResult::Ended;
    std::vector<AcDbObjectId> copies = copyEntities(ctx.database(), *selection);
    std::vector<AcDbObjectId> made;
    for (const AcDbObjectId& id : copies)
        if (!id.isNull()) made.push_back(id);
    const size_t left = transformCopies(made, AcGeMatrix3d::translation(*displacement));
    if (made.size() - left != selection->size()) ctx.error(L"\nSome objects could not be copied.");
    return CommandResult::Ended;
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"COPY", runCopy);
