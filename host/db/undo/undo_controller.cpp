// Undo recording and rollback through the objects' own DWG filing.
#include "db/undo/undo_controller.h"

#include <optional>

#include "db/db_database.h"
#include "db/db_object.h"
#include "db/db_stub.h"
#include "db/undo/filed_state.h"

AcDbUndoController::AcDbUndoController(AcDbDatabase* db) : m_db(db) {}
AcDbUndoController::~AcDbUndoController() = default;

// The open step is reused, so successive changes share it. When the last entry is closed, a mark
// or absent, an unnamed step is opened, which is how a change outside a command gets one.
AcDbUndoController::Step& AcDbUndoController::currentStep() {
    if (m_steps.empty() || m_steps.back().closed || m_steps.back().isMark) {
        m_steps.emplace_back();
        m_steps.back().group = m_group;
        trim();
    }
    // Taken afresh, since trim may have erased steps at the front and so moved this one within the
    // vector.
    return m_steps.back();
}

void AcDbUndoController::closeOpenStep() {
    if (m_steps.empty() || m_steps.back().isMark || m_steps.back().closed) return;
    m_steps.back().closed = true;
    // A closed step never comes back here, so its states are shrunk once, while its objects still
    // are as the step left them.
    shrinkStates(m_steps.back());
}

// Objects still open for write are told too: a state may need to know that the step
// ended (filed_state.h).
void AcDbUndoController::shrinkStates(Step& step) {
    for (Record& record : step.records) {
        if (record.kind != Record::kModified || !record.state) continue;
        const AcDbObject* object = record.stub->object();
        // Without the object in memory there is nothing to tell the state against, so the whole
        // state stays.
        if (!object) continue;
        if (std::shared_ptr<AcDbFiledState> shorter = record.state->againstPresent(object))
            record.state = std::move(shorter);
    }
}

AcDbUndoController::StepFigures AcDbUndoController::lastStepFigures() const {
    StepFigures figures;
    auto last = m_steps.rbegin();
    while (last != m_steps.rend() && (last->isMark || last->records.empty())) ++last;
    if (last == m_steps.rend()) return figures;
    figures.records = last->records.size();
    // The records' room is counted by capacity, spare slots included.
    figures.bytes = last->records.capacity() * sizeof(Record);
    for (const Record& record : last->records) {
        if (record.kind == Record::kModified) ++figures.modified;
        if (record.state) figures.bytes += record.state->byteSize();
    }
    return figures;
}

// The hint may date from another step, so it is only believed when the record at that index is of
// this stub. With a hint of 5, a step of 3 records gives npos, and so does one of 10 whose record
// 5 is another object's. Append records don't count as a record of state.
size_t AcDbUndoController::recordIndex(const Step& step, const AcDbStub* stub) {
    const size_t at = stub->undoRecordHint();
    if (at >= step.records.size()) return npos;
    const Record& record = step.records[at];
    const bool ofState = record.kind == Record::kCreated || record.kind == Record::kModified;
    return record.stub == stub && ofState ? at : npos;
}

const AcDbFiledState* AcDbUndoController::stateFiledInStep(AcDbStub* stub) const {
    if (m_steps.empty() || m_steps.back().closed || m_steps.back().isMark) return nullptr;
    const Step& step = m_steps.back();
    const size_t at = recordIndex(step, stub);
    if (at == npos) return nullptr;
    const Record& record = step.records[at];
    // The record owns the state. The pointer must not be kept past the step's end, where
    // shrinkStates may replace it.
    return record.kind == Record::kModified ? record.state.get() : nullptr;
}

void AcDbUndoController::openStep(const std::wstring& name) {
    closeOpenStep();
    m_steps.emplace_back();
    m_steps.back().name = name;
    m_steps.back().group = m_group;
    trim();
}

// With one step kept, the last step stays with the steps of its group.
void AcDbUndoController::trim() {
    // Steps of groups 0, 3, 3 become 3, 3, because the front then shares the last step's group.
    // Steps of groups 3, 3, 0 become the single last one. A mark has group 0, so it goes like an
    // ungrouped step.
    if (m_control != kOne) return;
    while (m_steps.size() > 1 && (m_steps.front().group == 0 || m_steps.front().group != m_steps.back().group))
        m_steps.erase(m_steps.begin());
}

void AcDbUndoController::beginStep(const std::wstring& name) {
    // Counted even when nothing is recorded, so that the matching endStep finds its depth.
    if (m_commandDepth++ > 0) return;  // a command inside the running one: its step
    m_commandGroups = 0;
    if (m_control == kNone) return;
    openStep(name);
}

void AcDbUndoController::endStep(bool keepEmpty) {
    // An end without a begin is ignored, and an inner command's end only lowers the depth.
    if (m_commandDepth == 0 || --m_commandDepth > 0) return;
    m_commandGroups = 0;  // what the command left open ends with it
    if (!keepEmpty && !m_steps.empty() && !m_steps.back().closed && !m_steps.back().isMark &&
        m_steps.back().records.empty()) {
        m_steps.pop_back();
        return;
    }
    closeOpenStep();
}

void AcDbUndoController::beginGroup(const std::wstring& name) {
    if (m_commandDepth > 0) {
        ++m_commandGroups;
        return;
    }
    if (m_groupDepth++ > 0 || m_control == kNone) return;
    // Numbers start at 1, as 0 means no group, and are not used again, so two groups in a row stay
    // two undo steps.
    m_group = ++m_lastGroup;
    openStep(name);
}

void AcDbUndoController::endGroup() {
    if (m_commandDepth > 0) {
        if (m_commandGroups > 0) --m_commandGroups;
        return;
    }
    if (m_groupDepth == 0 || --m_groupDepth > 0) return;
    // Steps opened from here on are outside the group; those already made keep its number, by
    // which undoLast takes them back together.
    m_group = 0;
    closeOpenStep();
}

void AcDbUndoController::endGroups() {
    if (m_commandDepth > 0) m_commandGroups = 0;
    else while (m_groupDepth > 0) endGroup();
}

void AcDbUndoController::addMark() {
    if (m_control == kNone) return;
    Step mark;
    mark.isMark = true;
    mark.closed = true;
    mark.name = L"MARK";
    // An empty running step is lifted out so that the mark lands before it, then made again after
    // the mark.
    std::optional<Step> running = takeRunningStep();
    if (running && !running->records.empty()) {
        m_steps.push_back(std::move(*running));  // a mark now would split the command's step
        return;
    }
    closeOpenStep();
    m_steps.push_back(std::move(mark));
    putBackRunningStep(running);
}

// A run of steps with one group number counts once, and a mark breaks the run, just as undoLast
// stops there. Groups 0, 0, 4, 4, mark, 4 give 4.
int AcDbUndoController::stepCount() const {
    int n = 0;
    uint64_t previous = 0;
    for (const Step& s : m_steps) {
        if (!s.isMark && (s.group == 0 || s.group != previous)) ++n;
        previous = s.isMark ? 0 : s.group;
    }
    return n;
}

std::wstring AcDbUndoController::lastStepName() const {
    auto last = m_steps.rbegin();
    while (last != m_steps.rend() && last->isMark) ++last;
    if (last == m_steps.rend()) return L"";
    // A group goes by the name of its first step.
    auto first = last;
    for (auto it = last; last->group != 0 && it != m_steps.rend() && !it->isMark && it->group == last->group; ++it)
        first = it;
    return first->name;
}

void AcDbUndoController::setControl(Control control) {
    m_control = control;
    if (control == kNone) {
        m_steps.clear();
        forgetRedo();
    }
    trim();
}

// The command depth stays, so a running command's endStep still matches its beginStep. Its next
// change opens an unnamed step through currentStep.
void AcDbUndoController::clear() {
    m_steps.clear();
    forgetRedo();
    m_groupDepth = 0;
    m_group = 0;
    m_commandGroups = 0;
}

void AcDbUndoController::recordCreate(AcDbObject* object) {
    if (!isRecording() || !object->stub()) return;
    forgetRedo();
    Step& step = currentStep();
    // An object created or already filed in this step needs no further record: undoing the earlier
    // one covers later changes.
    if (recordIndex(step, object->stub()) != npos) return;
    object->stub()->setUndoRecordHint(static_cast<uint32_t>(step.records.size()));
    step.records.push_back({Record::kCreated, object->stub(), nullptr, false});
}

void AcDbUndoController::recordModify(AcDbObject* object, std::shared_ptr<AcDbFiledState> state) {
    if (!isRecording() || !object->stub()) return;
    forgetRedo();
    Step& step = currentStep();
    if (recordIndex(step, object->stub()) != npos) return;
    // This must run before the object changes, since the state filed here is what undo puts back.
    if (!state) state = object->hostFileState();
    object->stub()->setUndoRecordHint(static_cast<uint32_t>(step.records.size()));
    Record record{Record::kModified, object->stub(), std::move(state), object->stub()->isErased()};
    record.stamp = object->hostStateStamp();
    step.records.push_back(std::move(record));
}

// The first append of the step records the length; a state recorded before covers the
// appends, and one recorded later is put back before the length is.
void AcDbUndoController::recordAppend(AcDbObject* object, size_t lengthBefore) {
    // Example: a list of 10 grows to 15 and is then modified. The step holds length 10, then the
    // state with 15 items. Undo runs backwards, restoring the 15 items and then cutting them to
    // 10. No hint is set, so that later state is still recorded.
    if (!isRecording() || !object->stub()) return;
    forgetRedo();
    Step& step = currentStep();
    if (recordIndex(step, object->stub()) != npos || !step.appended.insert(object->stub()).second) return;
    Record record{Record::kAppended, object->stub(), nullptr, false};
    record.lengthBefore = lengthBefore;
    step.records.push_back(std::move(record));
}

void AcDbUndoController::recordAction(AcDbUndoAction action, const void* key) {
    if (!isRecording() || !action.putBack) return;
    forgetRedo();
    Step& step = currentStep();
    // Actions without a key are all recorded.
    if (key && !step.actionKeys.insert(key).second) return;
    step.records.push_back({Record::kAction, nullptr, nullptr, false, std::move(action)});
}

void AcDbUndoController::undoStep(Step& step) {
    if (m_taking) m_redo->found.reserve(m_redo->found.size() + step.records.size());
    // Last record first, so each one finds its object or setting as it was just after that change.
    for (auto it = step.records.rbegin(); it != step.records.rend(); ++it) {
        if (it->kind == Record::kAction) {
            AcDbUndoAction found = it->action.putBack();
            if (m_taking) noteFoundAction(std::move(found));
            continue;
        }
        // Noted before anything is touched, because the erased flag and stamp are overwritten
        // below.
        Found* found = m_taking ? &noteFound(*it) : nullptr;
        AcDbStub* stub = it->stub;
        AcDbObject* object = stub->object();
        m_db->hostNoteChangedForDisplay(stub);
        if (it->kind == Record::kCreated) {
            // The entry is only flagged erased, which works even when the object is not in memory.
            stub->setErased(true);
            if (object) object->hostNewStateStamp();
            continue;
        }
        if (it->kind == Record::kAppended) {
            if (object) {
                object->hostTruncateAppended(it->lengthBefore);
                // An append record carries no stamp of the earlier state, so the object gets a new
                // one.
                object->hostNewStateStamp();
            }
            continue;
        }
        if (object) {
            if (found) putBackNotingFound(*found, object, *it->state);
            else object->hostRestoreFromUndo(*it->state);
            // The state is the one taken with that stamp.
            object->hostSetStateStamp(it->stamp);
        }
        // Set last and for a missing object too. If the step erased the object, wasErased is false
        // and this brings it back.
        stub->setErased(it->wasErased);
    }
}

// False means either that a mark was reached or that no step is left; only reachedMark, which is
// set but never reset here, tells them apart.
bool AcDbUndoController::undoLast(bool stopAtMark, bool& reachedMark) {
    while (!m_steps.empty() && m_steps.back().isMark) {
        noteTaken(m_steps.back());
        m_steps.pop_back();
        if (stopAtMark) {
            reachedMark = true;
            return false;
        }
    }
    if (m_steps.empty()) return false;
    const uint64_t group = m_steps.back().group;
    do {
        // Taken off the history first, so the loop condition looks at the step before it.
        Step step = std::move(m_steps.back());
        m_steps.pop_back();
        undoStep(step);
        noteTaken(step);
    } while (group != 0 && !m_steps.empty() && !m_steps.back().isMark && m_steps.back().group == group);
    return true;
}

// The step of the running command, taken out of the history while an undo runs (none
// when no command runs or nothing records).
std::optional<AcDbUndoController::Step> AcDbUndoController::takeRunningStep() {
    // A step opened by changes outside a command is left in place, and undoLast takes it back like
    // any other.
    if (m_commandDepth == 0 || m_steps.empty() || m_steps.back().closed || m_steps.back().isMark) return std::nullopt;
    Step running = std::move(m_steps.back());
    m_steps.pop_back();
    return running;
}

// The running command goes on recording in a step of the same name and group.
void AcDbUndoController::putBackRunningStep(const std::optional<Step>& running) {
    // The records are not carried over, since the undo has put them back; an empty step takes
    // their place.
    if (!running) return;
    m_steps.emplace_back();
    m_steps.back().name = running->name;
    m_steps.back().group = running->group;
}

int AcDbUndoController::undo(int count) {
    if (count <= 0) return 0;
    // Turns isRecording off, so that putting states back records nothing.
    m_undoing = true;
    beginTaking();
    int done = 0;
    std::optional<Step> running = takeRunningStep();
    // A running step with changes uses up one of the count: undo(3) then takes back at most two
    // earlier steps. An empty one is not counted.
    if (running && !running->records.empty()) {
        undoStep(*running);
        noteTaken(*running);
        ++done;
    }
    // Between commands an undo also ends the open groups, and a later endGroup does nothing.
    // During a command they stay open.
    if (m_commandDepth == 0) {
        m_groupDepth = 0;
        m_group = 0;
    }
    bool reachedMark = false;
    while (done < count && undoLast(false, reachedMark)) ++done;
    putBackRunningStep(running);
    endTaking();
    m_undoing = false;
    return done;
}

bool AcDbUndoController::undoBack() {
    m_undoing = true;
    beginTaking();
    std::optional<Step> running = takeRunningStep();
    if (running) {
        undoStep(*running);
        if (!running->records.empty()) noteTaken(*running);
    }
    if (m_commandDepth == 0) {
        m_groupDepth = 0;
        m_group = 0;
    }
    bool reachedMark = false;
    // Each call takes back one step or group, until a mark has been removed or the history is
    // empty.
    while (undoLast(true, reachedMark)) {
    }
    putBackRunningStep(running);
    endTaking();
    m_undoing = false;
    return reachedMark;
}
