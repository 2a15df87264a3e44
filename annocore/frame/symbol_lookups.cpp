// Name lookups in the working drawing's linetype, layer, text style and block tables.
#include "annocore/frame/symbol_lookups.h"

#include "db/db.h"

namespace {

template <class Table>
int lookUp(CString name, AcDbObjectId& id) {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (!database) return Acad::eNoDatabase;
    Table* table = nullptr;
    Acad::ErrorStatus es = database->getSymbolTable(table, AcDb::kForRead);
    if (es != Acad::eOk) return es;
    AcDbObjectId found;
    es = table->getAt(name.GetString(), found);
    table->close();
    if (es == Acad::eOk) id = found;
    return es;
}

}  // namespace

int GetLinetypeId(CString name, AcDbObjectId& id) { return lookUp<AcDbLinetypeTable>(name, id); }
int GetLayerId(CString name, AcDbObjectId& id) { return lookUp<AcDbLayerTable>(name, id); }
int GetTextStyleId(CString name, AcDbObjectId& id) { return lookUp<AcDbTextStyleTable>(name, id); }
int GetBlockId(CString name, AcDbObjectId& id) { return lookUp<AcDbBlockTable>(name, id); }
