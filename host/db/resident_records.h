// Objects looked at without opening them: the resident object behind an id, and symbol
// table records by id and by name. For reads that must not open (file reading while the
// tables are open for write, property defaults, names of records in lists and files).
#pragma once

#include "db/db_object.h"
#include "db/db_stub.h"

// The resident object of a live id as a T, or null.
template <class T>
T* hostResidentAs(const AcDbObjectId& id) {
    AcDbObject* object = id.isValid() ? id.stub()->object() : nullptr;
    return object ? T::cast(object) : nullptr;
}

// The name of the symbol table record an id stands for, or fallback.
HOST_API const ACHAR* hostRecordName(const AcDbObjectId& id, const ACHAR* fallback);
// The record of that name (letter case ignored, erased ones passed over) in a resident
// table, or a null id.
HOST_API AcDbObjectId hostFindRecordId(const AcDbObjectId& tableId, const ACHAR* name);
