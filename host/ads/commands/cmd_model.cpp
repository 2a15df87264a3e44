// MODEL: makes model space the current space (TILEMODE 1), as the Model tab does.
#include "ads/commands/command_registry.h"
#include "ads/sysvars.h"
#include "db/db_database.h"

namespace {

CommandResult runModel(CommandContext& ctx) {
    AcDbDatabase* db = ctx.database();
    if (!db) return CommandResult::Failed;
    db->setCurrentSpaceId(db->modelSpaceId());
    hostSetVarInt(L"TILEMODE", 1);
    return CommandResult::Ended;
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"MODEL", runModel);
