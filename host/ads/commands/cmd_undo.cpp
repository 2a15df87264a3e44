// UNDO: takes back steps of the drawing's undo history and controls it (number, BEgin or
// Group, End, Mark, Back, Control All/None/One, Auto On/Off). U takes back one step, as
// UNDO 1 does, without a prompt. UNDOCTL shows the state: 1 undo enabled, 2 only one step
// kept, 4 auto, 8 a group is open; bits 16 and 32 are kept as they were. What a U or an
// UNDO takes back, REDO puts back (cmd_redo.cpp).
#include "ads/commands/command_registry.h"
#include "ads/commands/command_settings_undo.h"
#include "ads/commands/undo_control.h"
#include "db/db_database.h"
#include "db/undo/undo_controller.h"
#include "ed/document.h"

namespace {

CommandResult askControl(CommandContext& ctx, AcDbUndoController& undo) {
    for (;;) {
        CommandAnswer a =
            ctx.keyword(L"Enter an UNDO control option [All/None/One/Combine/Layer] <All>: ", L"All None One Combine Layer");
        if (a.isCancel()) return CommandResult::Cancelled;
        if (a.isEnter() || a.isKeyword(L"All")) {
            undo.setControl(AcDbUndoController::kAll);
        } else if (a.isKeyword(L"None")) {
            undo.endGroups();
            undo.setControl(AcDbUndoController::kNone);
        } else if (a.isKeyword(L"One")) {
            undo.endGroups();
            undo.setControl(AcDbUndoController::kOne);
        } else {
            // Combine zoom and pan, layer operations: a yes/no asked and kept as it was.
            if (!ctx.yesNo(L"Combine operations into one undo? [Yes/No] <Yes>: ", true)) return CommandResult::Cancelled;
        }
        return CommandResult::Ended;
    }
}

CommandResult undoSteps(CommandContext& ctx, AcDbUndoController& undo, int count) {
    if (count <= 0) return CommandResult::Ended;
    undo.endGroups();
    int done = 0;
    runUndoInCommand(ctx.database(), [&] { done = undo.undo(count); });
    if (done == 0) ctx.message(L"\nEverything has been undone");
    return CommandResult::Ended;
}

CommandResult runUndo(CommandContext& ctx) {
    AcDbDatabase* db = ctx.database();
    if (!db) return CommandResult::Failed;
    AcDbUndoController& undo = db->undoController();
    loadUndoControl(undo);
    CommandResult result = CommandResult::Ended;
    if (undo.control() == AcDbUndoController::kNone) {
        result = askControl(ctx, undo);
    } else if (undo.control() == AcDbUndoController::kOne) {
        CommandAnswer a = ctx.ask(L"Enter the number of operations to undo or [Control] <1>: ", kAcceptNumber, L"Control");
        if (a.isCancel()) result = CommandResult::Cancelled;
        else if (a.isKeyword(L"Control")) result = askControl(ctx, undo);
        else result = undoSteps(ctx, undo, 1);
    } else {
        CommandAnswer a = ctx.ask(L"Enter the number of operations to undo or [Auto/Control/BEgin/End/Mark/Back] <1>: ",
                                  kAcceptNumber, L"Auto Control BEgin Group End Mark Back");
        if (a.isCancel()) {
            result = CommandResult::Cancelled;
        } else if (a.isEnter()) {
            result = undoSteps(ctx, undo, 1);
        } else if (a.kind == CommandAnswer::Kind::Number) {
            if (a.number < 1 || a.number > 32767) {
                ctx.error(L"\nRequires an integer between 1 and 32767.");
                result = CommandResult::Failed;
            } else {
                result = undoSteps(ctx, undo, static_cast<int>(a.number));
            }
        } else if (a.isKeyword(L"Auto")) {
            CommandAnswer on = ctx.keyword(L"Enter UNDO Auto mode [ON/OFF] <On>: ", L"ON OFF");
            if (on.isCancel()) result = CommandResult::Cancelled;
            else undo.setAuto(!on.isKeyword(L"OFF"));
        } else if (a.isKeyword(L"Control")) {
            result = askControl(ctx, undo);
        } else if (a.isKeyword(L"BEgin") || a.isKeyword(L"Group")) {
            // Groups do not nest: a new one closes the open one (while a command runs, the
            // one that command began: the command's own step stays whole).
            undo.endGroups();
            undo.beginGroup(L"GROUP");
        } else if (a.isKeyword(L"End")) {
            if (undo.inGroup()) undo.endGroup();
        } else if (a.isKeyword(L"Mark")) {
            undo.endGroups();
            undo.addMark();
        } else if (a.isKeyword(L"Back")) {
            undo.endGroups();
            bool reachedMark = false;
            runUndoInCommand(db, [&] { reachedMark = undo.undoBack(); });
            if (!reachedMark) ctx.message(L"\nEverything has been undone");
        }
    }
    storeUndoControl(undo);
    return result;
}

CommandResult runU(CommandContext& ctx) {
    AcDbDatabase* db = ctx.database();
    if (!db) return CommandResult::Failed;
    AcDbUndoController& undo = db->undoController();
    loadUndoControl(undo);
    if (undo.control() == AcDbUndoController::kNone) {
        ctx.error(L"\nU command disabled. Use UNDO command to turn it on.");
        return CommandResult::Ended;
    }
    const CommandResult result = undoSteps(ctx, undo, 1);
    storeUndoControl(undo);
    return result;
}

}  // namespace

HOST_BUILT_IN_COMMAND_WITHOUT_UNDO_STEP(L"UNDO", runUndo);
HOST_BUILT_IN_COMMAND_WITHOUT_UNDO_STEP(L"U", runU);
