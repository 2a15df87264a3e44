// AcDbObject: every object of a drawing database. An object lives in a database once it
// is added (addAcDbObject / appendAcDbEntity / a table's add) and is then reached by its
// id and opened for read, write or notify:
//   - several read opens at once are fine;
//   - a write open of an object that is open (for read or write) is refused
//     (eWasOpenForRead / eWasOpenForWrite), and so is a read open of an object open
//     for write; notify opens are always accepted;
//   - erased objects open only when openErased is asked for (else eWasErased).
// assertWriteEnabled records the object's state (hostFileState: by default dwgOutFields on
// an undo filer) before its first change in an undo step, so that undo can put it back
// with dwgInFields. A change that only appends to a list the object keeps (a block record's
// entities, a table's records) records the list's length instead (assertAppendEnabled),
// so that a loop of appends costs no copy of the list per append. The base fields filed
// by AcDbObject::dwgOutFields are the owner, the extension dictionary and the extended
// data; each change of them (and of an entity's) is told first to the object's filed
// states that left them out (hostBaseFieldsChanging).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "ads/resbuf.h"
#include "base/error_status.h"
#include "base/platform_types.h"
#include "db/db_arrays.h"
#include "db/db_enums.h"
#include "db/db_object_id.h"
#include "db/heap_operators.h"
#include "db/undo/filed_state.h"
#include "gi/drawable.h"
#include "rx/rx_object.h"

class AcDbDatabase;
class AcDbDwgFiler;
class AcDbDxfFiler;
class AcDbFiledState;
class AcDbIdMapping;
class AcDbStub;

class HOST_API AcDbObject : public AcRxObject, public AcGiDrawable, public AcHeapOperators {
public:
    ACRX_DECLARE_MEMBERS(AcDbObject);

    AcDbObject();
    ~AcDbObject() override;
    AcDbObject(const AcDbObject&) = delete;
    AcDbObject& operator=(const AcDbObject&) = delete;

    // Identity.
    AcDbObjectId objectId() const;
    AcDbObjectId ownerId() const { return m_ownerId; }
    virtual Acad::ErrorStatus setOwnerId(AcDbObjectId ownerId);
    // The database the object is in; for an object not in one, the database it is being
    // read for on this thread (hostReadingFor), else null.
    AcDbDatabase* database() const;
    AcDbHandle handle() const;
    void getAcDbHandle(AcDbHandle& handle) const { handle = this->handle(); }
    bool isNewObject() const { return m_newObject; }

    // Open state.
    Acad::ErrorStatus close();
    Acad::ErrorStatus upgradeOpen();
    // What upgradeOpen would give now, without upgrading (eOk: it would be granted), for
    // a reader that writes only where something changes.
    Acad::ErrorStatus hostUpgradeRefusal() const;
    Acad::ErrorStatus downgradeOpen();
    Acad::ErrorStatus upgradeFromNotify(Adesk::Boolean& wasWritable);
    Acad::ErrorStatus downgradeToNotify(Adesk::Boolean wasWritable);
    // Closes the object open for write and puts back its state from before this open
    // (other opens close as close() does).
    Acad::ErrorStatus cancel();
    bool isReadEnabled() const { return m_readers > 0 || m_writeOpen || m_notifyOpens > 0; }
    bool isWriteEnabled() const { return m_writeOpen; }
    bool isNotifyEnabled() const { return m_notifyOpens > 0; }
    bool isNotifying() const { return m_notifyOpens > 0; }
    bool isModified() const { return m_modified; }
    bool isModifiedGraphics() const { return m_graphicsModified; }
    bool isReallyClosing() const { return m_closing; }
    bool isUndoing() const;
    bool isTransactionResident() const { return false; }
    // The object's state is checked (not enforced; calls on a closed object are
    // tolerated) and, for writes, the undo record of the step is taken.
    void assertReadEnabled() const {}
    void assertWriteEnabled(Adesk::Boolean autoUndo = true, Adesk::Boolean recordModified = true);
    void assertNotifyEnabled() const {}
    // For a change that only appends to the object's list of lengthBefore items: undo and
    // cancel take the list back to that length (hostTruncateAppended) instead of putting
    // back a copy of the whole state.
    void assertAppendEnabled(size_t lengthBefore);
    void recordGraphicsModified(Adesk::Boolean modified = true) { m_graphicsModified = modified; }

    // Erasing.
    Acad::ErrorStatus erase(Adesk::Boolean erasing = true);
    bool isErased() const;

    // Extended data and the extension dictionary. xData returns a new list (free with
    // acutRelRb): all applications when appName is null, else the one application.
    virtual resbuf* xData(const ACHAR* appName = nullptr) const;
    // Replaces the data of the applications present in the list and keeps the others;
    // an application given with no items loses its data.
    virtual Acad::ErrorStatus setXData(const resbuf* xdata);
    AcDbObjectId extensionDictionary() const { return m_extensionDictionary; }
    Acad::ErrorStatus createExtensionDictionary();
    Acad::ErrorStatus releaseExtensionDictionary();

    // Filing.
    virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
    virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
    virtual Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer);
    virtual Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;

    // A non-resident copy made through a copy filer.
    AcRxObject* clone() const override;
    Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

    // Host side.
    AcDbStub* stub() const { return m_stub; }
    void hostAttach(AcDbStub* stub);                // makes the object resident
    void hostSetOpenForWrite();                     // state of an object just added
    int hostOpenCount() const { return m_readers + (m_writeOpen ? 1 : 0) + m_notifyOpens; }
    Acad::ErrorStatus hostOpen(AcDb::OpenMode mode); // the open rules above
    const resbuf* hostXDataChain() const { return m_xdata; }
    void hostSetExtensionDictionary(AcDbObjectId id) {
        hostBaseFieldsChanging();
        m_extensionDictionary = id;
    }
    void hostSetOwnerId(AcDbObjectId id) {
        hostBaseFieldsChanging();
        m_ownerId = id;
    }
    void hostSetNewObject(bool isNew) { m_newObject = isNew; }
    // While objects are read from a file on a worker thread before they are added to db,
    // they answer db as theirs there (they read as they would in it); null ends it.
    static void hostReadingFor(AcDbDatabase* db);
    // The state undo and cancel put back, filed now (db/undo/filed_state.h): by default
    // what dwgOutFields writes on an undo filer.
    virtual std::shared_ptr<AcDbFiledState> hostFileState() const;
    // A state filed of the object left its base fields out (filed_state.h): from now on
    // every change of them is told to the object's states first.
    void hostNoteBaseFieldsFiledLate() const { m_baseFieldsFiledLate = true; }
    // Before a change of the base fields: the object's cancel state and the state the
    // open undo step recorded of it are told (AcDbFiledState::baseFieldsChanging).
    void hostBaseFieldsChanging() const {
        if (m_baseFieldsFiledLate) tellBaseFieldsChanging();
    }
    // Puts back a state recorded for undo (the object need not be open).
    void hostRestoreFromUndo(const AcDbFiledState& state);
    // The same, noting first in `found` what it puts back over (AcDbFiledState::
    // putBackNotingFound); null, nothing put back, where the state cannot note it so.
    AcDbFoundReader hostRestoreNotingFound(const AcDbFiledState& state, AcDbFoundBytes& found);
    // Opens a resident object for write whatever its state (file reading, cloning).
    void hostForceWriteOpen() { m_writeOpen = true; }
    void hostForceClose();
    // Takes the appended list back to its first length items (see assertAppendEnabled).
    virtual void hostTruncateAppended(size_t length) {}
    // The items past the first length of the appended list, as a state that puts them
    // back after hostTruncateAppended took them off (a redo); by default the whole state.
    virtual std::shared_ptr<AcDbFiledState> hostFileAppendedTail(size_t length) const { return hostFileState(); }
    // The same items noted in an undo's buffer of what it puts back over, with the reader
    // that makes them that state again; null, nothing noted, by default.
    virtual AcDbFoundReader hostNoteAppendedTail(size_t length, AcDbFoundBytes& found) const { return nullptr; }
    // A number that changes whenever the object may have changed (each change asserted,
    // each close after a write open) and that an undo puts back with the state it restores:
    // equal stamps, taken of one object, mean an equal state. Stamps are never reused.
    uint64_t hostStateStamp() const { return m_stateStamp; }
    void hostSetStateStamp(uint64_t stamp) { m_stateStamp = stamp; }
    void hostNewStateStamp();

protected:
    virtual Acad::ErrorStatus subOpen(AcDb::OpenMode mode) { return Acad::eOk; }
    // Why the object may not be opened for write now (an entity on a locked layer gives
    // eOnLockedLayer); eOk when it may. Undo puts states back whatever it says.
    virtual Acad::ErrorStatus hostWriteRefusal() const { return Acad::eOk; }
    virtual Acad::ErrorStatus subClose() { return Acad::eOk; }
    virtual Acad::ErrorStatus subErase(Adesk::Boolean erasing) { return Acad::eOk; }
    virtual Acad::ErrorStatus subCancel() { return Acad::eOk; }

private:
    void forgetStateBeforeWrite();
    // Runs putBack (true when it put the state back) as the object's restore by undo.
    template <class PutBack>
    bool restoreFromUndo(const AcDbFiledState& state, PutBack putBack);
    void tellBaseFieldsChanging() const;

    // What cancel() puts back of the present write open: the state taken at its first
    // change, or the list's length at its first append when no state was taken then.
    struct StateBeforeWrite;
    StateBeforeWrite& stateBeforeWrite();

    // Every object of a drawing carries these, so they are kept small: the counts of
    // opens are held at their type's range (a further open answers eAtMaxReaders).
    AcDbStub* m_stub = nullptr;
    AcDbObjectId m_ownerId;
    AcDbObjectId m_extensionDictionary;
    resbuf* m_xdata = nullptr;
    Adesk::UInt16 m_readers = 0;
    Adesk::UInt16 m_notifyOpens = 0;
    bool m_writeOpen : 1 = false;
    bool m_modified : 1 = false;
    bool m_graphicsModified : 1 = false;
    bool m_closing : 1 = false;
    bool m_newObject : 1 = true;
    mutable bool m_baseFieldsFiledLate : 1 = false;
    uint64_t m_stateStamp;
    StateBeforeWrite* m_stateBeforeWrite = nullptr;  // only while a write open has changed something
};

// Opening by id. The object stays open until its close().
HOST_API Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode,
                                              bool openErasedObject = false);
HOST_API Acad::ErrorStatus acdbOpenObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode,
                                          bool openErased = false);

// Typed form: fails with eNotThatKindOfClass (nothing left open) when the object is not a T.
template <class T>
inline Acad::ErrorStatus acdbOpenObject(T*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false) {
    obj = nullptr;
    AcDbObject* o = nullptr;
    Acad::ErrorStatus es = acdbOpenAcDbObject(o, id, mode, openErased);
    if (es != Acad::eOk) return es;
    T* typed = T::cast(o);
    if (!typed) {
        o->close();
        return Acad::eNotThatKindOfClass;
    }
    obj = typed;
    return Acad::eOk;
}

// Helper for getters that hand out a copy of a text: allocated with the list allocator.
HOST_API ACHAR* acdbNewText(const ACHAR* text);
