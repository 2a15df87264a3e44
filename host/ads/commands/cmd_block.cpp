// BLOCK (and -BLOCK): a named block definition from the selected objects, with its
// insertion base point as origin; an existing block is redefined on "Y". The selected
// objects are copied into the definition by the database's deep clone and then erased
// from the drawing, as the command does.
#include "ads/commands/command_drawing.h"
#include "ads/commands/command_edits.h"
#include "ads/commands/command_registry.h"
#include "db/clone/id_mapping.h"
#include "db/db_database.h"
#include "db/db_entity.h"
#include "db/tables/block_table_record.h"
#include "db/tables/symbol_tables.h"

namespace {

// The definition to fill: an emptied existing one or a new one; null on failure.
AcDbObjectId prepareBlock(AcDbDatabase* db, const std::wstring& name, const AcGePoint3d& base) {
    AcDbBlockTable* table = nullptr;
    if (db->getBlockTable(table, AcDb::kForWrite) != Acad::eOk) return AcDbObjectId();
    AcDbObjectId id;
    AcDbBlockTableRecord* block = nullptr;
    if (table->getAt(name.c_str(), block, AcDb::kForWrite) == Acad::eOk) {
        for (const AcDbObjectId& old : block->hostEntityIds()) {
            AcDbEntity* e = nullptr;
            if (acdbOpenObject(e, old, AcDb::kForWrite) == Acad::eOk) {
                e->erase();
                e->close();
            }
        }
        id = block->objectId();
    } else {
        block = new AcDbBlockTableRecord();
        block->setName(name.c_str());
        if (table->add(id, block) != Acad::eOk) {
            delete block;
            table->close();
            return AcDbObjectId();
        }
    }
    block->setOrigin(base);
    block->close();
    table->close();
    return id;
}

CommandResult runBlock(CommandContext& ctx) {
    AcDbDatabase* db = ctx.database();
    if (!db) return CommandResult::Failed;
    CommandAnswer n = ctx.text(L"Enter block name or [?]: ");
    if (n.isCancel()) return CommandResult::Cancelled;
    if (n.isEnter()) return CommandResult::Ended;
    const std::wstring name = n.text;
    if (!acdbIsValidSymbolName(name.c_str())) {
        ctx.error(L"\nInvalid block name.");
        return CommandResult::Failed;
    }
    const AcDbObjectId existing = findRecord(db, db->blockTableId(), name);
    if (!existing.isNull()) {
        if (existing == db->modelSpaceId() || existing == db->paperSpaceId()) {
            ctx.error(L"\nInvalid block name.");
            return CommandResult::Failed;
        }
        auto redefine = ctx.yesNo(L"Block \"" + recordName(existing) + L"\" already exists. Redefine it? [Yes/No] <N>: ",
                                  false);
        if (!redefine) return CommandResult::Cancelled;
        if (!*redefine) return CommandResult::Ended;
    }
    CommandAnswer base = ctx.point(L"Specify insertion base point or [Annotative]: ", L"Annotative");
    if (base.isCancel()) return CommandResult::Cancelled;
    const AcGePoint3d origin = base.kind == CommandAnswer::Kind::Point ? base.point : AcGePoint3d::kOrigin;
    auto selection = ctx.selectObjects();
    if (!selection) return CommandResult::Cancelled;
    const AcDbObjectId block = prepareBlock(db, name, origin);
    if (block.isNull()) return CommandResult::Failed;
    if (!selection->empty()) {
        AcDbObjectIdArray ids;
        for (const AcDbObjectId& id : *selection) ids.append(id);
        AcDbIdMapping map;
        if (db->deepCloneObjects(ids, block, map) != Acad::eOk) {
            ctx.error(L"\nThe objects could not be copied into the block.");
            return CommandResult::Failed;
        }
        eraseEntities(*selection);
    } else {
        ctx.message(L"\nA block with no objects has been created.");
    }
    return CommandResult::Ended;
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"BLOCK", runBlock);
HOST_BUILT_IN_COMMAND(L"-BLOCK", runBlock);
