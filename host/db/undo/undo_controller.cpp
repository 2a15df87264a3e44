// Undo recording and rollback through the objects' own DWG filing.
#include "db/undo/undo_controller.h"

#include "db/db_database.h"
#include "db/db_object.h"
#include "db/db_stub.h"
#include "db/filers/dwg_tape_filer.h"

AcDbUndoController::AcDbUndoController(AcDbDatabase* db) : m_db(db) {}
AcDbUndoController::~AcDbUndoController() = default;

AcDbUndoController::Step& AcDbUndoController::currentStep() {
    if (m_steps.empty() || m_steps.back().closed || m_steps.back().isMark) {
        m_steps.emplace_back();
        trim();
    }
    return m_steps.back();
}

void AcDbUndoController::trim() {
    if (m_control == kOne) {
        while (m_steps.size() > 1) m_steps.erase(m_steps.begin());
    }
}

void AcDbUndoController::beginStep(const std::wstring& name) {
    if (m_groupDepth > 0 || m_control == kNone) return;  // the group is the step
    if (!m_steps.empty() && !m_steps.back().closed && !m_steps.back().isMark) m_steps.back().closed = true;
    m_steps.emplace_back();
    m_steps.back().name = name;
    trim();
}

void AcDbUndoController::endStep() {
    if (m_groupDepth > 0) return;
    if (!m_steps.empty() && !m_steps.back().isMark) m_steps.back().closed = true;
}

void AcDbUndoController::beginGroup(const std::wstring& name) {
    if (m_groupDepth++ > 0 || m_control == kNone) return;
    if (!m_steps.empty() && !m_steps.back().isMark) m_steps.back().closed = true;
    m_steps.emplace_back();
    m_steps.back().name = name;
    trim();
}

void AcDbUndoController::endGroup() {
    if (m_groupDepth == 0) return;
    if (--m_groupDepth == 0 && !m_steps.empty()) m_steps.back().closed = true;
}

void AcDbUndoController::addMark() {
    if (m_control == kNone) return;
    if (!m_steps.empty() && !m_steps.back().isMark) m_steps.back().closed = true;
    Step mark;
    mark.isMark = true;
    mark.closed = true;
    mark.name = L"MARK";
    m_steps.push_back(std::move(mark));
}

int AcDbUndoController::stepCount() const {
    int n = 0;
    for (const Step& s : m_steps) n += s.isMark ? 0 : 1;
    return n;
}

std::wstring AcDbUndoController::lastStepName() const {
    for (auto it = m_steps.rbegin(); it != m_steps.rend(); ++it)
        if (!it->isMark) return it->name;
    return L"";
}

void AcDbUndoController::setControl(Control control) {
    m_control = control;
    if (control == kNone) m_steps.clear();
    trim();
}

void AcDbUndoController::clear() {
    m_steps.clear();
    m_groupDepth = 0;
}

void AcDbUndoController::recordCreate(AcDbObject* object) {
    if (!isRecording() || !object->stub()) return;
    Step& step = currentStep();
    if (!step.seen.insert(object->stub()).second) return;
    step.records.push_back({Record::kCreated, object->stub(), nullptr, false});
}

void AcDbUndoController::recordModify(AcDbObject* object, std::shared_ptr<DwgTapeFiler> state) {
    if (!isRecording() || !object->stub()) return;
    Step& step = currentStep();
    if (!step.seen.insert(object->stub()).second) return;
    std::shared_ptr<DwgTapeFiler> tape = std::move(state);
    if (!tape) {
        tape = std::make_shared<DwgTapeFiler>(AcDb::kUndoFiler, object->database());
        tape->values().reserve(kTapeValuesReserved);
        object->dwgOutFields(tape.get());
    }
    Record record{Record::kModified, object->stub(), tape, object->stub()->isErased()};
    record.stamp = object->hostStateStamp();
    step.records.push_back(std::move(record));
}

// The first append of the step records the length; a state recorded before covers the
// appends, and one recorded later is put back before the length is.
void AcDbUndoController::recordAppend(AcDbObject* object, size_t lengthBefore) {
    if (!isRecording() || !object->stub()) return;
    Step& step = currentStep();
    if (step.seen.count(object->stub()) || !step.appended.insert(object->stub()).second) return;
    Record record{Record::kAppended, object->stub(), nullptr, false};
    record.lengthBefore = lengthBefore;
    step.records.push_back(std::move(record));
}

void AcDbUndoController::recordAction(std::function<void()> restore) {
    if (!isRecording() || !restore) return;
    Step& step = currentStep();
    step.records.push_back({Record::kAction, nullptr, nullptr, false, std::move(restore)});
}

void AcDbUndoController::undoStep(Step& step) {
    for (auto it = step.records.rbegin(); it != step.records.rend(); ++it) {
        if (it->kind == Record::kAction) {
            it->restore();
            continue;
        }
        AcDbStub* stub = it->stub;
        AcDbObject* object = stub->object();
        m_db->hostNoteChangedForDisplay(stub);
        if (it->kind == Record::kCreated) {
            stub->setErased(true);
            if (object) object->hostNewStateStamp();
            continue;
        }
        if (it->kind == Record::kAppended) {
            if (object) {
                object->hostTruncateAppended(it->lengthBefore);
                object->hostNewStateStamp();
            }
            continue;
        }
        if (object) {
            it->tape->rewind();
            object->hostRestoreFromUndo(it->tape.get());
            // The state is the one taken with that stamp.
            object->hostSetStateStamp(it->stamp);
        }
        stub->setErased(it->wasErased);
    }
}

int AcDbUndoController::undo(int count) {
    int done = 0;
    m_groupDepth = 0;
    m_undoing = true;
    while (done < count && !m_steps.empty()) {
        Step step = std::move(m_steps.back());
        m_steps.pop_back();
        if (step.isMark) continue;
        undoStep(step);
        ++done;
    }
    m_undoing = false;
    return done;
}

bool AcDbUndoController::undoBack() {
    m_groupDepth = 0;
    m_undoing = true;
    bool reachedMark = false;
    while (!m_steps.empty()) {
        Step step = std::move(m_steps.back());
        m_steps.pop_back();
        if (step.isMark) {
            reachedMark = true;
            break;
        }
        undoStep(step);
    }
    m_undoing = false;
    return reachedMark;
}
