// REDO: puts back what the U or UNDO just before it took back (an UNDO of several steps
// as one), while nothing has changed the drawing since; U then takes it back again.
#include "ads/commands/command_registry.h"
#include "ads/commands/command_settings_undo.h"
#include "ads/commands/undo_control.h"
#include "db/db_database.h"
#include "db/undo/undo_controller.h"

namespace {

CommandResult runRedo(CommandContext& ctx) {
    AcDbDatabase* db = ctx.database();
    if (!db) return CommandResult::Failed;
    AcDbUndoController& undo = db->undoController();
    loadUndoControl(undo);
    bool redone = false;
    runUndoInCommand(db, [&] { redone = undo.redo(); });
    if (!redone) ctx.message(L"\nEverything has been redone");
    storeUndoControl(undo);
    return CommandResult::Ended;
}

}  // namespace

HOST_BUILT_IN_COMMAND_WITHOUT_UNDO_STEP(L"REDO", runRedo);
