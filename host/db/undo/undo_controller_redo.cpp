// Redo: what an undo took back, put back as it was before the undo, and the steps it took
// off the history made again from what the redo puts back over.
#include <algorithm>
#include <iterator>
#include <string_view>

#include "db/db_database.h"
#include "db/db_object.h"
#include "db/db_stub.h"
#include "db/undo/filed_state.h"
#include "db/undo/undo_controller.h"

void AcDbUndoController::spareRedo(std::unique_ptr<Redo> redo) {
    redo->taken.clear();
    redo->found.clear();
    redo->bytes.clear();
    redo->states.clear();
    redo->actions.clear();
    m_spare = std::move(redo);
}

void AcDbUndoController::beginTaking() {
    forgetRedo();
    m_redo = m_spare ? std::move(m_spare) : std::make_unique<Redo>();
    m_taking = true;
}

// An undo that took back nothing leaves nothing to redo.
void AcDbUndoController::endTaking() {
    m_taking = false;
    if (m_redo && m_redo->taken.empty()) forgetRedo();
}

AcDbUndoController::RedoFigures AcDbUndoController::redoFigures() const {
    if (!m_redo) return {};
    return {m_redo->found.size(), m_redo->states.size(), m_redo->bytes.written()};
}

void AcDbUndoController::noteTaken(const Step& step) {
    if (m_taking) m_redo->taken.push_back({step.name, step.isMark, step.group, step.records.size()});
}

AcDbUndoController::Found& AcDbUndoController::noteFound(const Record& record) {
    Found& found = m_redo->found.emplace_back();
    found.kind = record.kind;
    found.stub = record.stub;
    found.wasErased = record.stub->isErased();
    found.lengthBefore = record.lengthBefore;
    const AcDbObject* object = record.stub->object();
    if (!object) return found;
    found.stamp = object->hostStateStamp();
    // A created object is only erased by the undo: its erased flag is all there is to put
    // back. A changed object's state is noted as it is put back.
    if (record.kind != Record::kAppended) return found;
    m_redo->bytes.begin();
    found.reader = object->hostNoteAppendedTail(record.lengthBefore, m_redo->bytes);
    if (found.reader) found.place = m_redo->bytes.place();
    else keepApart(found, object->hostFileAppendedTail(record.lengthBefore));
    return found;
}

void AcDbUndoController::noteFoundAction(AcDbUndoAction action) {
    Found& found = m_redo->found.emplace_back();
    found.kind = Record::kAction;
    found.apart = m_redo->actions.size();
    m_redo->actions.push_back(std::move(action));
}

void AcDbUndoController::keepApart(Found& found, std::shared_ptr<AcDbFiledState> state) {
    if (!state) return;
    found.apart = m_redo->states.size();
    m_redo->states.push_back(std::move(state));
}

void AcDbUndoController::putBackNotingFound(Found& found, AcDbObject* object, const AcDbFiledState& state) {
    AcDbFoundBytes& bytes = m_redo->bytes;
    bytes.begin();
    found.reader = object->hostRestoreNotingFound(state, bytes);
    if (found.reader) {
        found.place = bytes.place();
        return;
    }
    bytes.truncate(0);
    keepApart(found, state.fileCounterpart(object));
    object->hostRestoreFromUndo(state);
}

AcDbUndoController::Record AcDbUndoController::putBackFound(const Found& found, const Redo& redo) {
    if (found.kind == Record::kAction)
        return {Record::kAction, nullptr, nullptr, false, redo.actions[found.apart].putBack()};
    AcDbStub* stub = found.stub;
    AcDbObject* object = stub->object();
    std::shared_ptr<AcDbFiledState> state;
    if (found.reader) state = found.reader(redo.bytes.view(found.place));
    else if (found.apart != npos) state = redo.states[found.apart];
    Record again{found.kind, stub, nullptr, stub->isErased()};
    again.lengthBefore = found.lengthBefore;
    if (object) {
        again.stamp = object->hostStateStamp();
        if (found.kind == Record::kModified && state) again.state = state->fileCounterpart(object);
    }
    m_db->hostNoteChangedForDisplay(stub);
    if (object && state) object->hostRestoreFromUndo(*state);
    stub->setErased(found.wasErased);
    // The state put back is the one the object had with that stamp.
    if (object) object->hostSetStateStamp(found.stamp);
    return again;
}

// The undo put its records back last first, each over the state it found: the redo puts
// those states back first first, each record of the steps made again holding what it
// put back over. The steps go on the history as they were, before the running command's
// (a LISP line's) step, which has recorded nothing since the undo.
bool AcDbUndoController::redo() {
    if (!m_redo) return false;
    std::unique_ptr<Redo> redo = std::move(m_redo);
    m_undoing = true;
    std::vector<Record> again;
    again.reserve(redo->found.size());
    for (auto it = redo->found.rbegin(); it != redo->found.rend(); ++it) again.push_back(putBackFound(*it, *redo));
    std::optional<Step> running = takeRunningStep();
    auto next = again.begin();
    for (auto it = redo->taken.rbegin(); it != redo->taken.rend(); ++it) {
        Step step;
        step.name = it->name;
        step.isMark = it->isMark;
        step.group = it->group;
        step.closed = true;
        const auto end = next + static_cast<std::ptrdiff_t>(std::min(it->records, static_cast<size_t>(again.end() - next)));
        step.records.assign(std::make_move_iterator(next), std::make_move_iterator(end));
        next = end;
        m_steps.push_back(std::move(step));
    }
    if (running) m_steps.push_back(std::move(*running));
    trim();
    m_undoing = false;
    spareRedo(std::move(redo));
    return true;
}
