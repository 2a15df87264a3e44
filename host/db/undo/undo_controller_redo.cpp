// Redo: what an undo took back, put back as it was before the undo.
#include "db/db_database.h"
#include "db/db_object.h"
#include "db/db_stub.h"
#include "db/undo/filed_state.h"
#include "db/undo/undo_controller.h"

void AcDbUndoController::beginTaking() {
    m_redo = std::make_unique<Redo>();
    m_taking = true;
}

// An undo that took back nothing leaves nothing to redo.
void AcDbUndoController::endTaking() {
    m_taking = false;
    if (m_redo && m_redo->taken.empty()) forgetRedo();
}

void AcDbUndoController::undoRunningStep(Step& running) {
    if (running.records.empty()) return;
    Step ended;
    ended.name = running.name;
    ended.group = running.group;
    ended.closed = true;
    ended.records = std::move(running.records);
    shrinkStates(ended);
    undoStep(ended);
    m_redo->taken.push_back(std::move(ended));
}

AcDbUndoController::Record AcDbUndoController::takeFound(const Record& record) const {
    Record found{Record::kModified, record.stub, nullptr, record.stub->isErased()};
    const AcDbObject* object = record.stub->object();
    if (!object) return found;
    found.stamp = object->hostStateStamp();
    // A created object is only erased by the undo: its erased flag is all there is to put back.
    if (record.kind == Record::kAppended) found.state = object->hostFileAppendedTail(record.lengthBefore);
    else if (record.kind == Record::kModified) found.state = record.state->fileCounterpart(object);
    return found;
}

void AcDbUndoController::putBackFound(Record& found) {
    if (found.kind == Record::kAction) {
        found.action.putBack();
        return;
    }
    AcDbStub* stub = found.stub;
    AcDbObject* object = stub->object();
    m_db->hostNoteChangedForDisplay(stub);
    if (object && found.state) object->hostRestoreFromUndo(*found.state);
    stub->setErased(found.wasErased);
    // The state put back is the one the object had with that stamp.
    if (object) object->hostSetStateStamp(found.stamp);
}

// The undo put its records back last first, each over the state it found: the redo puts
// those states back first first. The steps go on the history as they were, before the
// running command's (a LISP line's) step, which has recorded nothing since the undo.
bool AcDbUndoController::redo() {
    if (!m_redo) return false;
    const std::unique_ptr<Redo> redo = std::move(m_redo);
    m_undoing = true;
    for (auto it = redo->found.rbegin(); it != redo->found.rend(); ++it) putBackFound(*it);
    std::optional<Step> running = takeRunningStep();
    for (auto it = redo->taken.rbegin(); it != redo->taken.rend(); ++it) m_steps.push_back(std::move(*it));
    if (running) m_steps.push_back(std::move(*running));
    trim();
    m_undoing = false;
    return true;
}
