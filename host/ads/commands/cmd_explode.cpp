// EXPLODE: replaces objects by the pieces their explode gives (a block reference by its
// block's entities, a polyline by lines and arcs). From a program one object is taken, as
// the platform does when EXPLODE runs from a program; a selection set token gives all of
// its objects.
#include "ads/commands/command_owner.h"
#include "ads/commands/command_registry.h"
#include "ads/commands/finite_numbers.h"
#include "db/db_arrays.h"
#include "db/db_entity.h"

namespace {

bool explodeOne(AcDbObjectId id) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) return false;
    AcDbVoidPtrArray pieces;
    // Pieces the drawing file could not hold (a block placed or scaled far, whose parts
    // come out past the range of reals) leave the object as it was.
    if (entity->explode(pieces) != Acad::eOk || pieces.length() == 0 || !piecesFileOnlyFiniteNumbers(pieces)) {
        for (int i = 0; i < pieces.length(); ++i) delete static_cast<AcDbEntity*>(pieces[i]);
        entity->close();
        return false;
    }
    // An object whose erase is refused stays whole: its pieces are not added beside it.
    const AcDbObjectId owner = entity->ownerId();
    const bool erased = entity->erase() == Acad::eOk;
    entity->close();
    for (int i = 0; i < pieces.length(); ++i) {
        if (erased) appendToBlock(owner, static_cast<AcDbEntity*>(pieces[i]));
        else delete static_cast<AcDbEntity*>(pieces[i]);
    }
    return erased;
}

CommandResult runExplode(CommandContext& ctx) {
    auto selection = ctx.selectObjects(true);
    if (!selection) return CommandResult::Cancelled;
    int failed = 0;
    for (const AcDbObjectId& id : *selection)
        if (!explodeOne(id)) ++failed;
    if (failed) ctx.error(L"\n" + std::to_wstring(failed) + L" was not able to be exploded.");
    return CommandResult::Ended;
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"EXPLODE", runExplode);
