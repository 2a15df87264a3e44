// The curve of model space at a point, found by crossing a temporary circle.
#include "annocore/frame/curve_at_point.h"

#include "db/db.h"
#include "db/entities/arc.h"
#include "db/entities/circle.h"
#include "db/entities/line.h"

namespace {

constexpr int kNothingUsable = 3;

}  // namespace

int FindCurveAt(const AcGePoint3d& point, double diameter, int& kind, AcGePoint3d& start, AcGePoint3d& end,
                AcGePoint3d& centre) {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (!database) return Acad::eNoDatabase;
    AcDbBlockTable* table = nullptr;
    Acad::ErrorStatus es = database->getBlockTable(table, AcDb::kForRead);
    if (es != Acad::eOk) return es;
    AcDbBlockTableRecord* space = nullptr;
    es = table->getAt(L"*Model_Space", space, AcDb::kForRead);
    table->close();
    if (es != Acad::eOk) return es;
    AcDbBlockTableRecordIterator* it = nullptr;
    es = space->newIterator(it);
    if (es != Acad::eOk) {
        space->close();
        return es;
    }
    AcDbCircle probe(point, AcGeVector3d::kZAxis, diameter / 2);
    int result = kNothingUsable;
    for (; !it->done(); it->step()) {
        AcDbEntity* entity = nullptr;
        if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
        AcGePoint3dArray crossings;
        probe.intersectWith(entity, AcDb::kOnBothOperands, crossings);
        if (crossings.isEmpty()) {
            entity->close();
            continue;
        }
        if (auto* line = AcDbLine::cast(entity)) {
            kind = kCurveAtPointLine;
            start = line->startPoint();
            end = line->endPoint();
            result = 0;
        } else if (auto* circle = AcDbCircle::cast(entity)) {
            kind = kCurveAtPointCircular;
            centre = circle->center();
            result = 0;
        } else if (auto* arc = AcDbArc::cast(entity)) {
            kind = kCurveAtPointCircular;
            centre = arc->center();
            result = 0;
        }
        entity->close();
        break;
    }
    delete it;
    space->close();
    return result;
}
