// DRAWORDER: the selected objects drawn in front of (Front) or behind (Back) the other
// objects of their block. The draw order is the order of the block's entity list, which
// the renderer follows and the files keep (DXF writes the entities in it); the selected
// objects keep their order among themselves. Above objects and Under objects are not
// offered.
#include <map>

#include "ads/commands/command_registry.h"
#include "db/db_entity.h"
#include "db/tables/block_table_record.h"

namespace {

CommandResult runDrawOrder(CommandContext& ctx) {
    auto selection = ctx.selectObjects();
    if (!selection) return CommandResult::Cancelled;
    if (selection->empty()) return CommandResult::Ended;
    CommandAnswer option =
        ctx.keyword(L"Enter object ordering option [Above objects/Under objects/Front/Back] <Back>: ", L"Above Under Front Back");
    if (option.isCancel()) return CommandResult::Cancelled;
    if (option.isKeyword(L"Above") || option.isKeyword(L"Under")) {
        ctx.error(L"\nOnly Front and Back are available here.");
        return CommandResult::Failed;
    }
    const bool toFront = option.isKeyword(L"Front");
    std::map<AcDbObjectId, std::vector<AcDbObjectId>> byOwner;
    for (const AcDbObjectId& id : *selection) {
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) continue;
        byOwner[e->ownerId()].push_back(id);
        e->close();
    }
    for (const auto& [owner, ids] : byOwner) {
        AcDbBlockTableRecord* block = nullptr;
        if (acdbOpenObject(block, owner, AcDb::kForWrite) != Acad::eOk) continue;
        block->hostMoveInDrawOrder(ids, toFront);
        block->close();
    }
    return CommandResult::Ended;
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"DRAWORDER", runDrawOrder);
