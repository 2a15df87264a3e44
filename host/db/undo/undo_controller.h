// The undo history of one database. Changes are recorded per step: the state of each
// object before its first change in the step (taken by assertWriteEnabled, by default
// through dwgOutFields on an undo filer: filed_state.h), the length of a list an object only appended to
// (assertAppendEnabled), and the objects created in the step. Undoing a step puts the
// recorded states back through dwgInFields, takes appended lists back to their length and
// erases the created objects. When a step ends, each state it recorded may shrink to what
// differs from its object as the step left it (AcDbFiledState::againstPresent): the
// steps after it are undone before it, so that undo finds the object so again.
//
// A step is what one command does: the command processor calls beginStep/endStep around
// each typed command and each LISP expression typed or read from a script. They nest: a
// command run inside another (by acedCommandS, a LISP command's (command ...)) is part
// of the outer one's step, and only the outermost pair opens and closes a step. Changes
// made outside any command open a step of their own, which lasts until the next step
// begins or an undo runs. Groups (UNDO BEgin/End between commands) make every step inside
// them one: U takes them back together. A group begun while a command runs (a module's
// command environment) never closes or splits that command's step: it only counts, so
// that its End ends it, and it ends with the command. Marks (UNDO Mark) are where UNDO
// Back stops. An undo while a command runs takes back what that command did so far as
// its first step, and the steps before it after that (a LISP expression (command "_.U")
// takes back the command before it).
// Control: kAll keeps every step, kOne only the last, kNone records nothing.
//
// Redo: an undo keeps, for each record it puts back, what the object or setting held
// where the record changes it, and the outline of the steps (and marks) it took off the
// history, until the drawing changes again (any record of a step) or the next undo. Redo
// puts those states back and makes the steps again, each record holding what the redo
// put back over, so that an undo takes them back once more. An undo of several steps is
// redone as one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/platform_types.h"
#include "db/undo/filed_state.h"
#include "db/undo/found_bytes.h"

class AcDbDatabase;
class AcDbFiledState;
class AcDbObject;
class AcDbStub;

// State kept outside objects (system variables, the current UCS), as an undo step holds
// it: putBack puts back the state the action holds and gives the action that puts back
// the state it found (what a redo runs).
struct AcDbUndoAction {
    std::function<AcDbUndoAction()> putBack;
};

class HOST_API AcDbUndoController {
public:
    enum Control { kNone = 0, kOne = 1, kAll = 2 };

    explicit AcDbUndoController(AcDbDatabase* db);
    ~AcDbUndoController();

    void beginStep(const std::wstring& name = L"");
    // keepEmpty false: a step that recorded nothing is not kept (U then takes back the one
    // before it), as for LISP input that changed nothing.
    void endStep(bool keepEmpty = true);
    // Whether a command's step is open (between the outermost beginStep and its endStep).
    bool inCommand() const { return m_commandDepth > 0; }
    void beginGroup(const std::wstring& name = L"GROUP");
    void endGroup();
    // Ends the open groups; while a command runs, only those the command began.
    void endGroups();
    bool inGroup() const { return m_groupDepth > 0 || m_commandGroups > 0; }
    // While a command runs a mark goes before its step, and only while the step is empty:
    // a mark later would split it.
    void addMark();
    // Undoes count steps (marks are passed over); returns how many were undone.
    int undo(int count = 1);
    // Undoes back to the last mark (removing it), or everything when there is none.
    // Returns true when a mark was reached.
    bool undoBack();
    // Puts back what the last undo took back, when nothing changed the drawing since;
    // false when there is nothing to redo.
    bool redo();
    bool canRedo() const { return m_redo != nullptr; }
    // What an undo took back is not to be redone (the drawing changed, or the undo took
    // back a command that failed).
    void forgetRedo() {
        if (m_redo) spareRedo(std::move(m_redo));
    }
    int stepCount() const;
    std::wstring lastStepName() const;

    void setControl(Control control);
    Control control() const { return m_control; }
    void setAuto(bool on) { m_auto = on; }
    bool isAuto() const { return m_auto; }
    bool isUndoing() const { return m_undoing; }
    // Recording can be held off (while a drawing is read or built).
    void suspend() { ++m_suspended; }
    void resume() { if (m_suspended > 0) --m_suspended; }
    bool isRecording() const { return m_control != kNone && m_suspended == 0 && !m_undoing; }
    void clear();

    // What the last step that recorded anything (the running one included) holds: its
    // records, those of changed objects among them, and the bytes they take.
    struct StepFigures {
        size_t records = 0;
        size_t modified = 0;
        size_t bytes = 0;
    };
    StepFigures lastStepFigures() const;
    // What the last undo keeps for a redo: its notes of the records it put back, the
    // states among them kept apart (not in the undo's one buffer), and that buffer's bytes.
    struct RedoFigures {
        size_t records = 0;
        size_t keptApart = 0;
        size_t bytes = 0;
    };
    RedoFigures redoFigures() const;

    // Called by the objects.
    // `state`, when given, is the object's state filed just now (the one its write open
    // keeps for cancel): the record shares it instead of filing the object again.
    void recordModify(AcDbObject* object, std::shared_ptr<AcDbFiledState> state = nullptr);
    // The state the open step recorded of the object before its first change in the step;
    // null when it recorded none (the object is new in the step or unchanged so far).
    const AcDbFiledState* stateFiledInStep(AcDbStub* stub) const;
    void recordCreate(AcDbObject* object);
    void recordAppend(AcDbObject* object, size_t lengthBefore);
    // For state kept outside objects (system variables, the current UCS): the action runs,
    // in reverse order with the object records, when the step is undone. With a key, only
    // the step's first action of that key is kept (the state from before the step).
    void recordAction(AcDbUndoAction action, const void* key = nullptr);

private:
    struct Record {
        enum Kind { kCreated, kModified, kAppended, kAction } kind;
        AcDbStub* stub;
        std::shared_ptr<AcDbFiledState> state;
        bool wasErased = false;
        AcDbUndoAction action;
        size_t lengthBefore = 0;  // kAppended
        uint64_t stamp = 0;       // kModified: the object's state stamp when its state was taken
    };
    struct Step {
        std::wstring name;
        bool isMark = false;
        bool closed = false;
        uint64_t group = 0;  // the steps of one group share it (0: no group)
        std::vector<Record> records;
        std::unordered_set<AcDbStub*> appended;  // list length recorded
        std::unordered_set<const void*> actionKeys;
    };
    Step& currentStep();
    // The index of the step's record of the object's creation or state, or npos: the
    // object's entry keeps where its last such record went, which the step confirms (a
    // table of the step's objects cost more than the rest of a renumbering's records).
    static size_t recordIndex(const Step& step, const AcDbStub* stub);
    static constexpr size_t npos = static_cast<size_t>(-1);
    void openStep(const std::wstring& name);
    void closeOpenStep();
    // The step's states told against their objects as the step leaves them.
    static void shrinkStates(Step& step);
    void undoStep(Step& step);
    // Pops and undoes the last step with the steps of its group; false when none is left.
    // Marks on the way are removed: passed over, or (stopAtMark) where it ends.
    bool undoLast(bool stopAtMark, bool& reachedMark);
    std::optional<Step> takeRunningStep();
    void putBackRunningStep(const std::optional<Step>& running);
    void trim();

    // What the last undo took back, for a redo (undo_controller_redo.cpp): the outline of
    // each entry it took off the history (its records are let go), the last first, and
    // for each record it put back what that record put back over, in the order it put
    // them back. What a state puts back over goes into one buffer for the whole undo, and
    // the notes hold no heap of their own, so that the first change after the undo frees
    // the redo at once; only what a state cannot note so is kept apart.
    struct TakenStep {
        std::wstring name;
        bool isMark = false;
        uint64_t group = 0;
        size_t records = 0;
    };
    struct Found {
        Record::Kind kind;
        bool wasErased = false;
        AcDbStub* stub = nullptr;
        uint64_t stamp = 0;
        size_t lengthBefore = 0;
        // The bytes in Redo::bytes and the reader that makes them a state again; without
        // a reader, `apart` is the index in Redo::states (of an object's record) or in
        // Redo::actions (of an action), npos for nothing to put back.
        AcDbFoundBytes::Place place;
        AcDbFoundReader reader = nullptr;
        size_t apart = npos;
    };
    struct Redo {
        std::vector<TakenStep> taken;
        std::vector<Found> found;
        AcDbFoundBytes bytes;
        std::vector<std::shared_ptr<AcDbFiledState>> states;
        std::vector<AcDbUndoAction> actions;
    };
    // Empties what a redo kept, keeping the room of its notes and buffer for the next
    // undo's: the change that forgets the redo frees next to nothing, and the next undo
    // takes no new room unless it notes more.
    void spareRedo(std::unique_ptr<Redo> redo);
    // An undo keeps what it takes back from here (the redo before is forgotten).
    void beginTaking();
    void endTaking();
    void noteTaken(const Step& step);
    // The note of what the undo of an object's record is about to put back over: the
    // object's erased flag and stamp, its state to come (noteFoundState), or of an
    // appended list the items past its first length.
    Found& noteFound(const Record& record);
    void noteFoundAction(AcDbUndoAction found);
    // Puts the record's state back into object, noting what it puts back over.
    void putBackNotingFound(Found& found, AcDbObject* object, const AcDbFiledState& state);
    void keepApart(Found& found, std::shared_ptr<AcDbFiledState> state);
    // Puts back what was found; gives the record an undo of the redo puts back.
    Record putBackFound(const Found& found, const Redo& redo);

    AcDbDatabase* m_db;
    std::vector<Step> m_steps;
    int m_groupDepth = 0;
    uint64_t m_group = 0;        // the open group's number
    uint64_t m_lastGroup = 0;
    int m_commandDepth = 0;
    int m_commandGroups = 0;     // groups the running command began and has not ended
    Control m_control = kAll;
    bool m_auto = false;
    bool m_undoing = false;
    int m_suspended = 0;
    std::unique_ptr<Redo> m_redo;
    std::unique_ptr<Redo> m_spare;  // emptied, for the next undo
    bool m_taking = false;  // an undo runs that keeps what it takes back in m_redo
};
