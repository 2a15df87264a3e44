// AcDbFiledState: the state of an object filed for undo and for cancel, put back through
// its dwgInFields. The default (hostFileObjectState) keeps what the object's dwgOutFields
// writes on an undo filer in the tape's compact byte form, ids as their entries, some
// tens of bytes for a simple entity instead of a typed value of 104 bytes per field. An
// object whose state is large may keep its own form (hostFileState): one filed earlier in
// the same undo step may serve as the base of a later one (fileLater), and when the step
// ends a state may keep only what differs from the object as the step left it
// (againstPresent), which is what undo finds when it comes to put the state back. Such a
// state may also leave the base fields out while they stay as they were
// (baseFieldsChanging).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/error_status.h"
#include "base/platform_types.h"

class AcDbDatabase;
class AcDbDwgFiler;
class AcDbObject;
class DwgTapeFiler;
class AcDbFiledState;
class AcDbFoundBytes;

// Makes a state again of the bytes a state wrote for a redo (AcDbFiledState::putBackNotingFound).
using AcDbFoundReader = std::shared_ptr<AcDbFiledState> (*)(std::string_view bytes);

class HOST_API AcDbFiledState {
public:
    virtual ~AcDbFiledState();

    // Puts the state back into object (open for write, or being restored by undo).
    virtual Acad::ErrorStatus putBack(AcDbObject* object) const = 0;
    // The bytes the state holds, itself included.
    virtual size_t byteSize() const = 0;
    // The state object has now, when this state was filed of it earlier in the same undo
    // step and is kept by that step's record; by default filed whole (hostFileState).
    virtual std::shared_ptr<AcDbFiledState> fileLater(const AcDbObject* object) const;
    // Called when the undo step that keeps this state ends: this state told against object
    // as it is now, for an undo that finds the object so; null when this state is kept as
    // it is (the default). An object still open for write keeps its whole state: what
    // the open changes next is no longer this step's, and a cancel may yet put back this
    // state.
    virtual std::shared_ptr<AcDbFiledState> againstPresent(const AcDbObject* object) const;
    // Called before an undo puts this state back into object: the state that puts object
    // back as it is now afterwards (what a redo puts back). It need hold only what
    // putting back this state changes; by default the whole state (hostFileState).
    virtual std::shared_ptr<AcDbFiledState> fileCounterpart(const AcDbObject* object) const;
    // What an undo calls instead of fileCounterpart and putBack, so that what a redo needs
    // goes into one buffer for every record the undo puts back, freed at once: appends to
    // `found` what putting back this state changes in object, puts it back, and gives the
    // reader that makes the counterpart of those bytes. Null, with nothing appended and
    // nothing put back, for a state that keeps no such form (the default).
    virtual AcDbFoundReader putBackNotingFound(AcDbObject* object, AcDbFoundBytes& found) const;
    // Called before the object's base fields change (what AcDbObject and AcDbEntity file:
    // owner, extension dictionary, extended data, layer, linetype, colour, linetype scale,
    // lineweight, visibility) while this state may still be put back: it is what the
    // object's write open cancels to, or what the open undo step recorded of the object.
    // A state that left the base fields out when it was filed, as they were then what
    // they still are, files them now; the object was told so when the state was filed
    // (AcDbObject::hostNoteBaseFieldsFiledLate). By default nothing: the state holds them.
    virtual void baseFieldsChanging(const AcDbObject* object) const;
};

// Values filed on an undo filer, kept in the compact byte form, or as typed values when
// they hold a number the byte form cannot hold (not finite) or the filing failed.
class HOST_API AcDbFiledTape {
public:
    AcDbFiledTape();
    ~AcDbFiledTape();
    AcDbFiledTape(AcDbFiledTape&&) noexcept;
    AcDbFiledTape& operator=(AcDbFiledTape&&) noexcept;

    // What write files on an undo filer of db.
    static AcDbFiledTape file(AcDbDatabase* db, const std::function<void(AcDbDwgFiler*)>& write);
    // Hands read an undo filer of db that reads the values back from the first one.
    Acad::ErrorStatus read(AcDbDatabase* db, const std::function<Acad::ErrorStatus(AcDbDwgFiler*)>& read) const;
    size_t byteSize() const;
    // Appends the values to bytes in a form takeFrom reads again; false, nothing appended,
    // for values kept typed.
    bool appendTo(AcDbFoundBytes& bytes) const;
    // The values appendTo appended at the start of bytes, which then begin past them;
    // false when the bytes do not start so.
    static bool takeFrom(std::string_view& bytes, AcDbFiledTape& tape);

private:
    std::string m_bytes;
    uint32_t m_count = 0;
    std::unique_ptr<DwgTapeFiler> m_typed;
};

// The default state of object: its dwgOutFields on an undo filer.
HOST_API std::shared_ptr<AcDbFiledState> hostFileObjectState(const AcDbObject* object);
