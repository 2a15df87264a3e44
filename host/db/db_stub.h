// AcDbStub: a database's entry for one object: its handle, the object itself and its
// erased state. Entries are owned by their database and outlive erasure, so ids stay
// comparable and openable (with openErased) after an erase. Entries sit in their
// database's chunks (see entry_store.h), whose registry lets the C interface check an
// entity name before it trusts it.
#pragma once

#include <cstdint>
#include <functional>

#include "base/platform_types.h"
#include "db/db_handle.h"

class AcDbDatabase;
class AcDbObject;

class HOST_API AcDbStub {
public:
    AcDbStub(AcDbDatabase* db, AcDbHandle handle) : m_database(db), m_handle(handle) {}
    AcDbStub(const AcDbStub&) = delete;
    AcDbStub& operator=(const AcDbStub&) = delete;

    AcDbDatabase* database() const { return m_database; }
    AcDbHandle handle() const { return m_handle; }
    AcDbObject* object() const { return m_object; }
    void setObject(AcDbObject* object) { m_object = object; }
    bool isErased() const { return m_erased; }
    void setErased(bool erased) { m_erased = erased; }
    // Whether the entry waits in its database's list of objects changed since the display
    // last took it (a mark on the entry instead of a set the database looks it up in).
    bool isNotedForDisplay() const { return m_notedForDisplay; }
    void setNotedForDisplay(bool noted) { m_notedForDisplay = noted; }
    // Where the undo history last recorded the object's state or creation in a step
    // (db/undo/undo_controller.h): a hint the history checks against its open step.
    uint32_t undoRecordHint() const { return m_undoRecordHint; }
    void setUndoRecordHint(uint32_t index) { m_undoRecordHint = index; }

    // True when stub is an entry of an open database.
    static bool isLive(const AcDbStub* stub);
    // Visits the resident objects of every open database until visit returns true;
    // returns whether one did.
    static bool anyResidentObject(const std::function<bool(const AcDbObject*)>& visit);

private:
    AcDbDatabase* m_database;
    AcDbHandle m_handle;
    AcDbObject* m_object = nullptr;
    bool m_erased = false;
    bool m_notedForDisplay = false;
    uint32_t m_undoRecordHint = 0;  // fits beside m_erased: the entry grows no larger
};
