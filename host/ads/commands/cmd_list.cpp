// LIST: prints what each selected object tells of itself (its list()) on the command line.
#include "ads/commands/command_registry.h"
#include "db/db_entity.h"

namespace {

CommandResult runList(CommandContext& ctx) {
    auto selection = ctx.selectObjects();
    if (!selection) return CommandResult::Cancelled;
    for (const AcDbObjectId& id : *selection) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        entity->list();
        entity->close();
    }
    return CommandResult::Ended;
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"LIST", runList);
