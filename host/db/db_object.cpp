// AcDbObject: identity, open/close rules, erase, undo recording and the base fields.
#include "db/db_object.h"

#include <atomic>
#include <cstring>
#include <limits>
#include <memory>

#include "db/db_database.h"
#include "db/db_stub.h"
#include "db/dictionary.h"
#include "db/filers/dwg_tape_filer.h"
#include "db/filers/dxf_filer.h"
#include "db/undo/filed_state.h"
#include "db/undo/undo_controller.h"
#include "db/xdata.h"
#include "gi/display_update.h"
#include "rx/rx_class.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbObject, AcRxObject)
ACRX_HOST_CLASS_REGISTRATION(AcDbObject)

ACHAR* acdbNewText(const ACHAR* text) { return acutNewString(text ? text : L""); }

struct AcDbObject::StateBeforeWrite {
    std::shared_ptr<AcDbFiledState> state;  // shared with the undo record taken at the same time
    static constexpr size_t kNoLength = static_cast<size_t>(-1);
    size_t length = kNoLength;
};

AcDbObject::StateBeforeWrite& AcDbObject::stateBeforeWrite() {
    if (!m_stateBeforeWrite) m_stateBeforeWrite = new StateBeforeWrite;
    return *m_stateBeforeWrite;
}

namespace {

std::atomic<uint64_t> g_lastStateStamp{0};

uint64_t NextStateStamp() { return g_lastStateStamp.fetch_add(1, std::memory_order_relaxed) + 1; }

}  // namespace

AcDbObject::AcDbObject() : m_stateStamp(NextStateStamp()) {}

void AcDbObject::hostNewStateStamp() { m_stateStamp = NextStateStamp(); }

AcDbObject::~AcDbObject() {
    if (m_stub && m_stub->object() == this) m_stub->setObject(nullptr);
    acutRelRb(m_xdata);
    delete m_stateBeforeWrite;
}

AcDbObjectId AcDbObject::objectId() const { return AcDbObjectId(m_stub); }

namespace {
thread_local AcDbDatabase* t_readingFor = nullptr;
}  // namespace

AcDbDatabase* AcDbObject::database() const { return m_stub ? m_stub->database() : t_readingFor; }

void AcDbObject::hostReadingFor(AcDbDatabase* db) { t_readingFor = db; }

AcDbHandle AcDbObject::handle() const { return m_stub ? m_stub->handle() : AcDbHandle(); }

Acad::ErrorStatus AcDbObject::setOwnerId(AcDbObjectId ownerId) {
    assertWriteEnabled();
    hostBaseFieldsChanging();
    m_ownerId = ownerId;
    return Acad::eOk;
}

bool AcDbObject::isErased() const { return m_stub && m_stub->isErased(); }

bool AcDbObject::isUndoing() const {
    AcDbDatabase* db = database();
    return db && db->undoController().isUndoing();
}

void AcDbObject::hostAttach(AcDbStub* stub) {
    m_stub = stub;
    stub->setObject(this);
}

void AcDbObject::hostSetOpenForWrite() {
    m_writeOpen = true;
    m_readers = 0;
}

Acad::ErrorStatus AcDbObject::hostOpen(AcDb::OpenMode mode) {
    switch (mode) {
    case AcDb::kForRead:
        if (m_writeOpen) return Acad::eWasOpenForWrite;
        if (m_readers == std::numeric_limits<decltype(m_readers)>::max()) return Acad::eAtMaxReaders;
        ++m_readers;
        break;
    case AcDb::kForWrite:
        if (m_writeOpen) return Acad::eWasOpenForWrite;
        if (m_readers > 0) return Acad::eWasOpenForRead;
        if (m_notifyOpens > 0) return Acad::eWasOpenForNotify;
        if (!isUndoing()) {
            const Acad::ErrorStatus refused = hostWriteRefusal();
            if (refused != Acad::eOk) return refused;
        }
        m_writeOpen = true;
        break;
    case AcDb::kForNotify:
        if (m_notifyOpens == std::numeric_limits<decltype(m_notifyOpens)>::max()) return Acad::eAtMaxReaders;
        ++m_notifyOpens;
        break;
    default:
        return Acad::eInvalidOpenState;
    }
    Acad::ErrorStatus es = subOpen(mode);
    if (es != Acad::eOk) {
        if (mode == AcDb::kForRead) --m_readers;
        else if (mode == AcDb::kForWrite) m_writeOpen = false;
        else --m_notifyOpens;
    }
    return es;
}

Acad::ErrorStatus AcDbObject::close() {
    if (!m_stub) return Acad::eNotInDatabase;
    if (m_notifyOpens > 0 && !m_writeOpen && m_readers == 0) {
        --m_notifyOpens;
        return Acad::eOk;
    }
    if (m_writeOpen) {
        m_closing = true;
        Acad::ErrorStatus es = subClose();
        m_closing = false;
        m_writeOpen = false;
        hostNewStateStamp();
        // The display draws what was written when the command step ends.
        if (AcDbDatabase* db = m_stub->database()) db->hostNoteChangedForDisplay(m_stub);
        forgetStateBeforeWrite();
        m_newObject = false;
        if (m_notifyOpens > 0) --m_notifyOpens;
        return es;
    }
    if (m_readers > 0) {
        --m_readers;
        if (m_readers == 0) {
            m_closing = true;
            subClose();
            m_closing = false;
        }
        return Acad::eOk;
    }
    if (m_notifyOpens > 0) --m_notifyOpens;
    return Acad::eOk;
}

void AcDbObject::hostForceClose() {
    m_writeOpen = false;
    m_readers = 0;
    m_notifyOpens = 0;
    m_newObject = false;
    forgetStateBeforeWrite();
}

// Every state that may still be put back and may have left the base fields out is one of
// these two: a state of an ended step that left them out needs none, as the undo finds
// the object as that step left it; a state filed while undo was not recording serves
// its open's cancel alone.
void AcDbObject::tellBaseFieldsChanging() const {
    const AcDbFiledState* forCancel = m_stateBeforeWrite ? m_stateBeforeWrite->state.get() : nullptr;
    if (forCancel) forCancel->baseFieldsChanging(this);
    AcDbDatabase* db = m_stub ? m_stub->database() : nullptr;
    if (!db) return;
    const AcDbFiledState* inStep = db->undoController().stateFiledInStep(m_stub);
    if (inStep && inStep != forCancel) inStep->baseFieldsChanging(this);
}

void AcDbObject::forgetStateBeforeWrite() {
    delete m_stateBeforeWrite;
    m_stateBeforeWrite = nullptr;
}

Acad::ErrorStatus AcDbObject::cancel() {
    if (!m_writeOpen) return close();
    if (m_stateBeforeWrite) {
        std::unique_ptr<StateBeforeWrite> before(m_stateBeforeWrite);
        m_stateBeforeWrite = nullptr;
        if (before->state) {
            m_closing = true;  // putting the state back takes no new snapshot
            before->state->putBack(this);
            m_closing = false;
        }
        // Appends made before any other change of this open are taken back by length.
        if (before->length != StateBeforeWrite::kNoLength) hostTruncateAppended(before->length);
    }
    Acad::ErrorStatus es = subCancel();
    m_writeOpen = false;
    if (m_notifyOpens > 0) --m_notifyOpens;
    return es;
}

Acad::ErrorStatus AcDbObject::hostUpgradeRefusal() const {
    if (m_writeOpen) return Acad::eWasOpenForWrite;
    if (m_readers == 0) return Acad::eNotOpenForRead;
    if (m_readers > 1) return Acad::eHadMultipleReaders;
    return isUndoing() ? Acad::eOk : hostWriteRefusal();
}

Acad::ErrorStatus AcDbObject::upgradeOpen() {
    const Acad::ErrorStatus refused = hostUpgradeRefusal();
    if (refused != Acad::eOk) return refused;
    gi::drawOwedDisplay(this);
    m_readers = 0;
    m_writeOpen = true;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::downgradeOpen() {
    if (!m_writeOpen) return Acad::eNotOpenForWrite;
    m_writeOpen = false;
    m_readers = 1;
    forgetStateBeforeWrite();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::upgradeFromNotify(Adesk::Boolean& wasWritable) {
    wasWritable = m_writeOpen;
    if (m_writeOpen) return Acad::eOk;
    if (m_readers > 0) return Acad::eWasOpenForRead;
    m_writeOpen = true;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::downgradeToNotify(Adesk::Boolean wasWritable) {
    if (!wasWritable) m_writeOpen = false;
    return Acad::eOk;
}

void AcDbObject::assertWriteEnabled(Adesk::Boolean autoUndo, Adesk::Boolean recordModified) {
    if (recordModified) m_modified = true;
    AcDbDatabase* db = m_stub ? m_stub->database() : nullptr;
    const bool recording = autoUndo && db && db->undoController().isRecording();
    // The state this write open started from, for cancel() (objects just added have none).
    // The first open of the undo step files it for the step's record too; a later open
    // of the same step files it against the state the record holds.
    std::shared_ptr<AcDbFiledState> filedNow;
    if (m_writeOpen && m_stub && !m_newObject && !(m_stateBeforeWrite && m_stateBeforeWrite->state) && !m_closing) {
        const AcDbFiledState* inStep = recording ? db->undoController().stateFiledInStep(m_stub) : nullptr;
        filedNow = inStep ? inStep->fileLater(this) : hostFileState();
        stateBeforeWrite().state = filedNow;
    }
    if (db) db->hostNoteChange();
    // The state recorded for undo goes with the stamp it had; the change to come gets a new one.
    if (recording) db->undoController().recordModify(this, std::move(filedNow));
    hostNewStateStamp();
}

void AcDbObject::assertAppendEnabled(size_t lengthBefore) {
    m_modified = true;
    // Cancel needs only the length when nothing else of this open changed before.
    if (m_writeOpen && m_stub && !m_newObject && !m_stateBeforeWrite && !m_closing)
        stateBeforeWrite().length = lengthBefore;
    hostNewStateStamp();
    AcDbDatabase* db = m_stub ? m_stub->database() : nullptr;
    if (!db) return;
    db->hostNoteChange();
    AcDbUndoController& undo = db->undoController();
    if (undo.isRecording()) undo.recordAppend(this, lengthBefore);
}

std::shared_ptr<AcDbFiledState> AcDbObject::hostFileState() const { return hostFileObjectState(this); }

template <class PutBack>
bool AcDbObject::restoreFromUndo(const AcDbFiledState& state, PutBack putBack) {
    bool wasWrite = m_writeOpen;
    m_writeOpen = true;
    m_closing = true;  // no state of this open is taken for an undo
    const bool put = putBack();
    m_closing = false;
    m_writeOpen = wasWrite;
    // The state was filed by this write open (the step undone began with it): the open
    // now starts from the state put back, filed again at its next change.
    if (put && m_stateBeforeWrite && m_stateBeforeWrite->state.get() == &state) forgetStateBeforeWrite();
    return put;
}

void AcDbObject::hostRestoreFromUndo(const AcDbFiledState& state) {
    restoreFromUndo(state, [&] {
        state.putBack(this);
        return true;
    });
}

AcDbFoundReader AcDbObject::hostRestoreNotingFound(const AcDbFiledState& state, AcDbFoundBytes& found) {
    AcDbFoundReader reader = nullptr;
    restoreFromUndo(state, [&] { return (reader = state.putBackNotingFound(this, found)) != nullptr; });
    return reader;
}

Acad::ErrorStatus AcDbObject::erase(Adesk::Boolean erasing) {
    if (!m_stub) return Acad::eNotInDatabase;
    if (!m_writeOpen) return Acad::eNotOpenForWrite;
    if (erasing && m_stub->isErased()) return Acad::eWasErased;
    if (!erasing && !m_stub->isErased()) return Acad::eWasNotErased;
    // The state before the erase (and before anything subErase changes) is recorded.
    assertWriteEnabled();
    Acad::ErrorStatus es = subErase(erasing);
    if (es != Acad::eOk) return es;
    m_stub->setErased(erasing);
    return Acad::eOk;
}

resbuf* AcDbObject::xData(const ACHAR* appName) const { return xdataSelect(m_xdata, appName); }

Acad::ErrorStatus AcDbObject::setXData(const resbuf* xdata) {
    AcDbDatabase* db = database();
    if (!db) db = acdbHostApplicationServices()->workingDatabase();
    Acad::ErrorStatus es = xdataCheckApps(xdata, db);
    if (es != Acad::eOk) return es;
    resbuf* merged = xdataMerge(m_xdata, xdata);
    if (xdataSize(merged) > kXDataSizeLimit) {
        acutRelRb(merged);
        return Acad::eXdataSizeExceeded;
    }
    assertWriteEnabled();
    hostBaseFieldsChanging();
    acutRelRb(m_xdata);
    m_xdata = merged;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::createExtensionDictionary() {
    if (!m_stub) return Acad::eNotInDatabase;
    if (!m_extensionDictionary.isNull() && !m_extensionDictionary.isErased()) return Acad::eAlreadyInDb;
    assertWriteEnabled();
    auto* dict = new AcDbDictionary();
    AcDbObjectId id;
    Acad::ErrorStatus es = database()->addAcDbObject(id, dict);
    if (es != Acad::eOk) {
        delete dict;
        return es;
    }
    dict->hostSetOwnerId(objectId());
    dict->close();
    hostBaseFieldsChanging();
    m_extensionDictionary = id;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::releaseExtensionDictionary() {
    if (m_extensionDictionary.isNull()) return Acad::eOk;
    AcDbDictionary* dict = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(dict, m_extensionDictionary, AcDb::kForWrite);
    if (es != Acad::eOk) return es;
    if (dict->numEntries() > 0) {
        dict->close();
        return Acad::eContainerNotEmpty;
    }
    assertWriteEnabled();
    dict->erase();
    dict->close();
    hostBaseFieldsChanging();
    m_extensionDictionary.setNull();
    return Acad::eOk;
}

// Base fields: owner, extension dictionary, extended data. Copies and clones take
// neither the owner (the copy gets its own) nor the extension dictionary of a plain copy.
Acad::ErrorStatus AcDbObject::dwgOutFields(AcDbDwgFiler* filer) const {
    filer->writeSoftPointerId(m_ownerId);
    filer->writeHardOwnershipId(filer->filerType() == AcDb::kCopyFiler ? AcDbObjectId() : m_extensionDictionary);
    xdataWriteDwg(m_xdata, filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    AcDbSoftPointerId owner;
    AcDbHardOwnershipId xdict;
    filer->readSoftPointerId(&owner);
    filer->readHardOwnershipId(&xdict);
    resbuf* xdata = nullptr;
    xdataReadDwg(filer, xdata);
    if (filer->filerStatus() != Acad::eOk) {
        acutRelRb(xdata);
        return filer->filerStatus();
    }
    AcDb::FilerType type = filer->filerType();
    bool keepsIdentity = type == AcDb::kFileFiler || type == AcDb::kUndoFiler || type == AcDb::kPageFiler;
    hostBaseFieldsChanging();
    if (keepsIdentity) m_ownerId = owner;
    if (type != AcDb::kCopyFiler) m_extensionDictionary = xdict;
    acutRelRb(m_xdata);
    m_xdata = xdata;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::dxfOutFields(AcDbDxfFiler* filer) const {
    const bool entityList = filer->isEntityList();
    if (!entityList) filer->writeAcDbHandle(AcDb::kDxfHandle, handle());
    else if (m_stub) filer->writeString(AcDb::kDxfHandle, handle().text().c_str());
    if (!m_extensionDictionary.isNull() && !entityList) {
        filer->writeString(AcDb::kDxfControlString, L"{ACAD_XDICTIONARY");
        filer->writeObjectId(AcDb::kDxfHardOwnershipId, m_extensionDictionary);
        filer->writeString(AcDb::kDxfControlString, L"}");
    }
    if (!entityList || !m_ownerId.isNull()) filer->writeObjectId(AcDb::kDxfSoftPointerId, m_ownerId);
    return filer->filerStatus();
}

// Reads the handle, the reactor and extension-dictionary brackets and the owner, in any
// order, up to the first group of the subclasses. Handles and owners of an entity list
// never change the object; a file's owner does.
Acad::ErrorStatus AcDbObject::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    hostBaseFieldsChanging();
    resbuf rb;
    while (!filer->atEndOfObject()) {
        if (filer->readItem(&rb) != Acad::eOk) break;
        if (rb.restype == AcDb::kDxfHandle || rb.restype == 105) continue;
        if (rb.restype == AcDb::kDxfSoftPointerId) {
            if (!filer->isEntityList()) {
                AcDbObjectId id;
                m_ownerId = id.setFromOldId(rb.resval.rlname[0]);
            }
            continue;
        }
        if (rb.restype == AcDb::kDxfControlString) {
            bool xdict = rb.resval.rstring && wcscmp(rb.resval.rstring, L"{ACAD_XDICTIONARY") == 0;
            while (!filer->atEndOfObject()) {
                if (filer->readItem(&rb) != Acad::eOk) break;
                if (rb.restype == AcDb::kDxfControlString) break;
                if (xdict && rb.restype == AcDb::kDxfHardOwnershipId && !filer->isEntityList()) {
                    AcDbObjectId id;
                    m_extensionDictionary = id.setFromOldId(rb.resval.rlname[0]);
                }
            }
            continue;
        }
        filer->pushBackItem();
        break;
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::copyFrom(const AcRxObject* other) {
    auto* source = AcDbObject::cast(other);
    if (!source || source->isA() != isA()) return Acad::eIllegalReplacement;
    DwgTapeFiler tape(AcDb::kCopyFiler, source->database());
    Acad::ErrorStatus es = source->dwgOutFields(&tape);
    if (es != Acad::eOk) return es;
    tape.rewind();
    bool wasWrite = m_writeOpen;
    m_writeOpen = true;
    es = dwgInFields(&tape);
    m_writeOpen = wasWrite;
    return es;
}

AcRxObject* AcDbObject::clone() const {
    AcRxClass* cls = isA();
    if (!cls) return nullptr;
    AcRxObject* made = cls->create();
    auto* copy = AcDbObject::cast(made);
    if (!copy) {
        delete made;
        return nullptr;
    }
    if (copy->copyFrom(this) != Acad::eOk) {
        delete copy;
        return nullptr;
    }
    return copy;
}

Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
    obj = nullptr;
    if (id.isNull()) return Acad::eNullObjectId;
    AcDbStub* stub = id.stub();
    if (!AcDbStub::isLive(stub)) return Acad::eInvalidInput;
    AcDbObject* object = stub->object();
    if (!object) return Acad::ePermanentlyErased;
    if (stub->isErased() && !openErased) return Acad::eWasErased;
    // A change starts from the state the display's draw would have left.
    if (mode == AcDb::kForWrite && object->hostOpenCount() == 0) gi::drawOwedDisplay(object);
    Acad::ErrorStatus es = object->hostOpen(mode);
    if (es != Acad::eOk) return es;
    obj = object;
    return Acad::eOk;
}

Acad::ErrorStatus acdbOpenObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
    return acdbOpenAcDbObject(obj, id, mode, openErased);
}
