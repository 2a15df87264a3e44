// Appending new entities to model space or to the current space of the working drawing.
#include "annocore/frame/space_append.h"

#include "ads/print.h"
#include "db/db.h"
#include "draftlib/sysvar_access.h"

namespace {

constexpr const ACHAR* kModelSpace = L"*Model_Space";
constexpr const ACHAR* kPaperSpace = L"*Paper_Space";

// Paper space takes new entities only while a layout's paper itself is active: TILEMODE
// 0 and the paper-space viewport (CVPORT 1) current. A variable that cannot be read
// keeps the model-space answer.
const ACHAR* currentSpaceName() {
    int tileMode = 1;
    int viewport = 2;
    GetSysVarIntAnno(L"TileMode", tileMode);
    GetSysVarIntAnno(L"CVPORT", viewport);
    return tileMode == 0 && viewport == 1 ? kPaperSpace : kModelSpace;
}

AcDbDatabase* workingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

// Appends with the alerts of the interactive appenders; the entity stays open, or is
// deleted when the append itself fails (then *deleted is set, when given).
bool appendWithAlerts(AcDbEntity* entity, AcDbDatabase* database, const ACHAR* spaceName,
                      bool* deleted = nullptr) {
    if (deleted) *deleted = false;
    AcDbBlockTable* table = nullptr;
    if (!database || database->getBlockTable(table, AcDb::kForRead) != Acad::eOk) {
        acedAlert(L"Failed to get block table!");
        return false;
    }
    AcDbBlockTableRecord* space = nullptr;
    if (table->getAt(spaceName, space, AcDb::kForWrite) != Acad::eOk) {
        table->close();
        acedAlert(L"Failed to get block table record!");
        return false;
    }
    table->close();
    AcDbObjectId id;
    Acad::ErrorStatus appended = space->appendAcDbEntity(id, entity);
    space->close();
    if (appended != Acad::eOk) {
        acedAlert(L"Failed to append entity!");
        delete entity;
        if (deleted) *deleted = true;
        return false;
    }
    return true;
}

}  // namespace

int GetSysVarIntAnno(CString name, int& value) { return GetSysVarInt(name, value); }

bool AppendToModelSpace(AcDbEntity* entity, AcDbDatabase* database) {
    return appendWithAlerts(entity, database, kModelSpace);
}

bool AppendToModelSpace(AcDbEntity* entity, AcDbDatabase* database, bool& entityDeleted) {
    return appendWithAlerts(entity, database, kModelSpace, &entityDeleted);
}

int AppendToCurrentSpace(AcDbEntity* entity) {
    return appendWithAlerts(entity, workingDatabase(), currentSpaceName()) ? 1 : 0;
}

int AppendToCurrentSpace(AcDbEntity* entity, bool& entityDeleted) {
    return appendWithAlerts(entity, workingDatabase(), currentSpaceName(), &entityDeleted) ? 1 : 0;
}

AcDbObjectId AddToCurrentSpace(AcDbEntity* entity) {
    const ACHAR* spaceName = currentSpaceName();
    AcDbDatabase* database = workingDatabase();
    AcDbBlockTable* table = nullptr;
    if (!database || database->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return AcDbObjectId();
    AcDbBlockTableRecord* space = nullptr;
    if (table->getAt(spaceName, space, AcDb::kForWrite) != Acad::eOk) {
        table->close();
        return AcDbObjectId();
    }
    table->close();
    AcDbObjectId id;
    if (space->appendAcDbEntity(id, entity) != Acad::eOk) id = AcDbObjectId();
    space->close();
    return id;
}
