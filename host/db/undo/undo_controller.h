// The undo history of one database. Changes are recorded per step: the state of each
// object before its first change in the step (taken through dwgOutFields on an undo
// filer by assertWriteEnabled), the length of a list an object only appended to
// (assertAppendEnabled), and the objects created in the step. Undoing a step puts the
// recorded states back through dwgInFields, takes appended lists back to their length and
// erases the created objects.
//
// A step is what one command does: the command processor calls beginStep/endStep around
// each command. Changes made outside any command open a step of their own, which lasts
// until the next step begins or an undo runs. Groups (UNDO BEgin/End) make every step
// inside them one step; marks (UNDO Mark) are where UNDO Back stops. Control: kAll keeps
// every step, kOne only the last, kNone records nothing. Undo of undo is not kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/platform_types.h"

class AcDbDatabase;
class AcDbObject;
class AcDbStub;
class DwgTapeFiler;

class HOST_API AcDbUndoController {
public:
    enum Control { kNone = 0, kOne = 1, kAll = 2 };

    explicit AcDbUndoController(AcDbDatabase* db);
    ~AcDbUndoController();

    void beginStep(const std::wstring& name = L"");
    void endStep();
    void beginGroup(const std::wstring& name = L"GROUP");
    void endGroup();
    bool inGroup() const { return m_groupDepth > 0; }
    void addMark();
    // Undoes count steps (marks are passed over); returns how many were undone.
    int undo(int count = 1);
    // Undoes back to the last mark (removing it), or everything when there is none.
    // Returns true when a mark was reached.
    bool undoBack();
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

    // The values a state's tape makes room for before an object is filed on it: an
    // annotation or a simple entity files some twenty.
    static constexpr size_t kTapeValuesReserved = 32;

    // Called by the objects.
    // `state`, when given, is the object's state filed just now (the one its write open
    // keeps for cancel): the record shares it instead of filing the object again.
    void recordModify(AcDbObject* object, std::shared_ptr<DwgTapeFiler> state = nullptr);
    void recordCreate(AcDbObject* object);
    void recordAppend(AcDbObject* object, size_t lengthBefore);
    // For state kept outside objects (system variables, the current UCS): restore runs,
    // in reverse order with the object records, when the step is undone.
    void recordAction(std::function<void()> restore);

private:
    struct Record {
        enum Kind { kCreated, kModified, kAppended, kAction } kind;
        AcDbStub* stub;
        std::shared_ptr<DwgTapeFiler> tape;
        bool wasErased = false;
        std::function<void()> restore;
        size_t lengthBefore = 0;  // kAppended
        uint64_t stamp = 0;       // kModified: the object's state stamp when its state was taken
    };
    struct Step {
        std::wstring name;
        bool isMark = false;
        bool closed = false;
        std::vector<Record> records;
        std::unordered_set<AcDbStub*> seen;      // created or state recorded
        std::unordered_set<AcDbStub*> appended;  // list length recorded
    };
    Step& currentStep();
    void undoStep(Step& step);
    void trim();

    AcDbDatabase* m_db;
    std::vector<Step> m_steps;
    int m_groupDepth = 0;
    Control m_control = kAll;
    bool m_auto = false;
    bool m_undoing = false;
    int m_suspended = 0;
};
