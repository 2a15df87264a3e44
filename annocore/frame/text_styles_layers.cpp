// Text-style and layer table helpers.
#include "annocore/frame/text_styles_layers.h"

#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "db/tables/layer_table_record.h"
#include "win/case_fold.h"

namespace {

AcDbDatabase* workingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

void freeNames(NameList& names) {
    for (ACHAR* name : names) acutDelString(name);
    names.setLogicalLength(0);
}

// Appends the name of every record of the table (opened one at a time).
template <class Table>
int listNames(NameList& names) {
    AcDbDatabase* database = workingDatabase();
    Table* table = nullptr;
    if (!database || database->getSymbolTable(table, AcDb::kForRead) != Acad::eOk) return 0;
    AcDbSymbolTableIterator* it = nullptr;
    if (table->newIterator(it) != Acad::eOk) {
        table->close();
        return 0;
    }
    int result = 1;
    for (; !it->done(); it->step()) {
        AcDbSymbolTableRecord* record = nullptr;
        if (it->getRecord(record, AcDb::kForRead) != Acad::eOk) {
            freeNames(names);
            result = 0;
            break;
        }
        ACHAR* name = nullptr;
        if (record->getName(name) == Acad::eOk) names.append(name);
        record->close();
    }
    delete it;
    table->close();
    return result;
}

// Opens the named layer for write and lets change act on it; nothing when missing.
template <class Change>
void changeLayer(const wchar_t* name, Change change) {
    AcDbDatabase* database = workingDatabase();
    AcDbLayerTable* table = nullptr;
    if (!name || !database || database->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return;
    AcDbSymbolTableRecord* record = nullptr;
    const Acad::ErrorStatus es = table->getAt(name, record, AcDb::kForWrite);
    table->close();
    if (es != Acad::eOk) return;
    change(static_cast<AcDbLayerTableRecord*>(record));
    record->close();
}

}  // namespace

AcDbObjectId FindTextStyleId(const wchar_t* name) {
    AcDbDatabase* database = workingDatabase();
    AcDbTextStyleTable* table = nullptr;
    if (!name || !database || database->getTextStyleTable(table, AcDb::kForRead) != Acad::eOk) return AcDbObjectId();
    AcDbSymbolTableIterator* it = nullptr;
    AcDbObjectId found;
    if (table->newIterator(it) == Acad::eOk) {
        for (; !it->done() && found.isNull(); it->step()) {
            AcDbSymbolTableRecord* record = nullptr;
            if (it->getRecord(record, AcDb::kForRead) != Acad::eOk) continue;
            const ACHAR* recordName = nullptr;
            if (record->getName(recordName) == Acad::eOk && recordName && winEqualNoCase(recordName, name))
                found = record->objectId();
            record->close();
        }
        delete it;
    }
    table->close();
    return found;
}

int ListTextStyleNames(NameList& names) { return listNames<AcDbTextStyleTable>(names); }

int ListLayerNames(NameList& names) { return listNames<AcDbLayerTable>(names); }

ACHAR* GetEntityLayerName(const ads_name entityName) {
    AcDbObjectId id;
    if (acdbGetObjectId(id, entityName) != Acad::eOk) return nullptr;
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return nullptr;
    ACHAR* layer = entity->layer();
    entity->close();
    return layer;
}

int GetLayerColor(const wchar_t* name) {
    AcDbDatabase* database = workingDatabase();
    AcDbLayerTable* table = nullptr;
    if (!name || !database || database->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return -1;
    AcDbSymbolTableRecord* record = nullptr;
    const Acad::ErrorStatus es = table->getAt(name, record, AcDb::kForRead);
    table->close();
    if (es != Acad::eOk) return -1;
    const int colour = static_cast<AcDbLayerTableRecord*>(record)->colorIndex();
    record->close();
    return colour;
}

void SetLayerOff(const wchar_t* layer, int off) {
    changeLayer(layer, [off](AcDbLayerTableRecord* record) { record->setIsOff(off != 0); });
}

void SetLayersOff(NameList layers, int off) {
    for (const ACHAR* layer : layers) SetLayerOff(layer, off);
}

void SetLayerColor(const wchar_t* layer, int colour) {
    changeLayer(layer, [colour](AcDbLayerTableRecord* record) {
        record->setColorIndex(static_cast<Adesk::Int16>(colour));
    });
}

void SetLayersColor(NameList layers, int colour) {
    for (const ACHAR* layer : layers) SetLayerColor(layer, colour);
}

bool EnsureLayer(const wchar_t* name) {
    AcDbDatabase* database = workingDatabase();
    AcDbLayerTable* table = nullptr;
    if (!database || database->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return false;
    bool present = table->has(name);
    if (!present && table->upgradeOpen() == Acad::eOk) {
        auto* record = new AcDbLayerTableRecord();
        record->setName(name);
        AcDbObjectId id;
        if (table->add(id, record) == Acad::eOk) record->close();
        else delete record;
        present = true;
    }
    table->close();
    return present;
}
