// Balloons and rows in a box of model space.
#include "partlist/model/balloons_rows_in_box.h"

#include <algorithm>
#include <memory>

#include "annocore/entity/dim_entity.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "db/db.h"

namespace {

constexpr const wchar_t* kBalloonKind = L"_ZRV_REG_DOREV";
constexpr const wchar_t* kRowKind = L"_ZRV_REG_TABLEROW";

AcDbBlockTableRecord* OpenModelSpace() {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTable* table = nullptr;
    if (!database || database->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return nullptr;
    AcDbBlockTableRecord* space = nullptr;
    table->getAt(L"*Model_Space", space, AcDb::kForRead);
    table->close();
    return space;
}

}  // namespace

int CollectBalloonsAndRowsInBox(AcDbObjectIdArray& balloons, AcDbObjectIdArray& rows, const AcGePoint3d& minimum,
                                const AcGePoint3d& maximum) {
    balloons.setLogicalLength(0);
    rows.setLogicalLength(0);
    AcDbBlockTableRecord* space = OpenModelSpace();
    if (space == nullptr || CZRVDimEntity::desc() == nullptr) {
        if (space) space->close();
        return 0;
    }
    AcDbBlockTableRecordIterator* walk = nullptr;
    space->newIterator(walk);
    for (; walk && !walk->done(); walk->step()) {
        AcDbEntity* entity = nullptr;
        if (walk->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
        if (const CZRVDimEntity* annotation = CZRVDimEntity::cast(entity)) {
            const CString kind = annotation->GetKindName();
            const bool inBox = IsPointInWindow(annotation->GetPosition(), minimum, maximum) == 1;
            if (inBox && kind.CompareNoCase(kBalloonKind) == 0) balloons.append(entity->objectId());
            if (inBox && kind.CompareNoCase(kRowKind) == 0) rows.append(entity->objectId());
        }
        entity->close();
    }
    delete walk;
    space->close();
    return std::max(balloons.length(), rows.length());
}
