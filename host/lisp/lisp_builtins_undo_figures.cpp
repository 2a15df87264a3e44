// What the working drawing's last undo step that recorded anything holds, for scripts
// that measure it:
// (host-undo-step) gives (records changed bytes): its records, those of changed objects
// among them, and the bytes they take; nil without a drawing.
#include "db/db_database.h"
#include "db/undo/undo_controller.h"
#include "lisp/lisp_builtins.h"
#include "lisp/lisp_machine.h"

namespace {

using Args = std::vector<LispRef>;

LispRef hostUndoStep(LispMachine&, const Args&) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!db) return nullptr;
    const AcDbUndoController::StepFigures figures = db->undoController().lastStepFigures();
    return lispList({lispReal(static_cast<double>(figures.records)), lispReal(static_cast<double>(figures.modified)),
                     lispReal(static_cast<double>(figures.bytes))});
}

const LispBuiltin kBuiltins[] = {
    {L"HOST-UNDO-STEP", 0, 0, hostUndoStep},
};

}  // namespace

std::span<const LispBuiltin> lispUndoFigureBuiltins() { return kBuiltins; }
