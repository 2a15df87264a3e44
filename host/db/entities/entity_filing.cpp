// Names of the symbol table records that entities refer to in their DXF groups.
#include "db/entities/dxf_group_table.h"

#include "db/db_database.h"
#include "db/db_stub.h"
#include "db/tables/symbol_table.h"

namespace dxftable {

namespace {

AcDbObject* residentObject(const AcDbObjectId& id) {
    if (id.isNull() || !AcDbStub::isLive(id.stub())) return nullptr;
    return id.stub()->object();
}

}  // namespace

Acad::ErrorStatus writeAngleGroup(AcDbDxfFiler* filer, short code, double radians) {
    return filer->writeDouble(static_cast<AcDb::DxfCode>(code), filer->isEntityList() ? radians : toDegrees(radians));
}

double readAngleGroup(AcDbDxfFiler* filer, double value) { return filer->isEntityList() ? value : toRadians(value); }

std::wstring symbolName(const AcDbObjectId& id, Symbol table) {
    if (const auto* record = AcDbSymbolTableRecord::cast(residentObject(id))) return record->hostName();
    return table == Symbol::TextStyle ? L"Standard" : L"";
}

AcDbObjectId symbolId(AcDbDatabase* db, Symbol table, const ACHAR* name) {
    if (!name || !*name) return AcDbObjectId::kNull;
    if (!db) db = acdbHostApplicationServices()->workingDatabase();
    if (!db) return AcDbObjectId::kNull;
    const AcDbObjectId tableId = table == Symbol::TextStyle ? db->textStyleTableId() : db->blockTableId();
    const auto* symbols = AcDbSymbolTable::cast(residentObject(tableId));
    AcDbObjectId id;
    if (!symbols || symbols->getAt(name, id) != Acad::eOk) return AcDbObjectId::kNull;
    return id;
}

}  // namespace dxftable
