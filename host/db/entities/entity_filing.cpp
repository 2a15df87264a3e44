// Names of the symbol table records that entities refer to in their DXF groups.
#include "db/entities/dxf_group_table.h"

#include "db/db_database.h"
#include "db/db_stub.h"
#include "db/file_values.h"
#include "db/resident_records.h"
#include "db/tables/block_table_record.h"
#include "db/tables/style_table_records.h"
#include "db/tables/symbol_table.h"

namespace dxftable {

// Converts between what entities hold and what their DXF groups carry. Angles are kept in radians
// and become degrees only outside entity lists, so a quarter turn is 1.5708 in a list and 90 in a
// file. Record ids go out as names through symbolName and come back through symbolId.
Acad::ErrorStatus writeAngleGroup(AcDbDxfFiler* filer, short code, double radians) {
    return filer->writeDouble(static_cast<AcDb::DxfCode>(code), filer->isEntityList() ? radians : toDegrees(radians));
}

double readAngleGroup(AcDbDxfFiler* filer, double value) { return filer->isEntityList() ? value : toRadians(value); }

const ACHAR* symbolName(const AcDbObjectId& id, Symbol table) {
    return hostRecordName(id, symbolFallback(table));
}

const ACHAR* symbolFallback(Symbol table) {
    return table == Symbol::TextStyle ? L"Standard" : L"";
}

bool symbolIdFits(const AcDbObjectId& id, Symbol table) {
    // A table without a case here accepts any id.
    switch (table) {
    case Symbol::TextStyle: return hostIdIsNullOr<AcDbTextStyleTableRecord>(id);
    case Symbol::Block: return hostIdIsNullOr<AcDbBlockTableRecord>(id);
    default: return true;
    }
}

AcDbObjectId symbolId(AcDbDxfFiler* filer, Symbol table, const ACHAR* name) {
    // A missing or empty name is no error: it gives the null id.
    if (!name || !*name) return AcDbObjectId::kNull;
    AcDbDatabase* db = filer->database();
    if (!db) db = acdbHostApplicationServices()->workingDatabase();
    if (!db) return AcDbObjectId::kNull;
    // Anything other than TextStyle is looked up among the blocks.
    const AcDbObjectId tableId = table == Symbol::TextStyle ? db->textStyleTableId() : db->blockTableId();
    return filer->hostFindRecord(tableId, name);
}

}  // namespace dxftable
