// Resident objects and symbol table records looked at without opening them.
#include "db/resident_records.h"

#include "db/tables/symbol_table.h"

const ACHAR* hostRecordName(const AcDbObjectId& id, const ACHAR* fallback) {
    const auto* record = hostResidentAs<AcDbSymbolTableRecord>(id);
    return record ? record->hostName() : fallback;
}

AcDbObjectId hostFindRecordId(const AcDbObjectId& tableId, const ACHAR* name) {
    AcDbObjectId id;
    if (const auto* table = hostResidentAs<AcDbSymbolTable>(tableId); table && name) table->getAt(name, id);
    return id;
}
