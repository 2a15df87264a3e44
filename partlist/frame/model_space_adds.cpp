// Model-space appends, the class test and boundary extents.
#include "partlist/frame/model_space_adds.h"

#include <algorithm>
#include <memory>

#include "ads/commands/command_processor.h"
#include "ads/print.h"
#include "db/db.h"
#include "db/entities/line.h"
#include "db/entities/object_iterator.h"
#include "db/entities/polyline.h"
#include "db/entities/polyline_2d.h"
#include "db/entlist/entity_lists.h"
#include "rx/rx_class.h"

namespace {

// Running extents in x and y. The four numbers mean nothing until any is true, so a reader must
// test it first.
struct Bounds {
    bool any = false;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    void add(const AcGePoint3d& p) {
        // The first point sets all four limits; otherwise the initial zeros would pull the origin
        // into the extents.
        if (!any) {
            minX = maxX = p.x;
            minY = maxY = p.y;
            any = true;
            return;
        }
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
};

// The vertices of a lightweight or old-style 2D polyline; false for any other entity.
bool PolylineBounds(AcDbObjectId id, Bounds& bounds) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return false;
    // Tells only the type: a polyline that yields no vertex still returns true with bounds.any
    // false, which is why the caller tests both.
    bool polyline = false;
    if (const AcDbPolyline* light = AcDbPolyline::cast(entity)) {
        polyline = true;
        for (unsigned i = 0; i < light->numVerts(); ++i) {
            AcGePoint3d point;
            light->getPointAt(i, point);
            bounds.add(point);
        }
    } else if (const AcDb2dPolyline* old = AcDb2dPolyline::cast(entity)) {
        polyline = true;
        // The iterator belongs to the caller of vertexIterator, so the smart pointer deletes it.
        std::unique_ptr<AcDbObjectIterator> vertices(old->vertexIterator());
        for (vertices->start(); !vertices->done(); vertices->step()) {
            AcDb2dVertex* vertex = nullptr;
            // A vertex that cannot be opened is left out, and the loop still steps to the next
            // one.
            if (acdbOpenObject(vertex, vertices->objectId(), AcDb::kForRead) != Acad::eOk) continue;
            bounds.add(old->vertexPosition(*vertex));
            vertex->close();
        }
    }
    entity->close();
    return polyline;
}

}  // namespace

AcDbObjectId AddToModelSpace(AcDbEntity* entity) {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTable* table = nullptr;
    if (!database || database->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return AcDbObjectId();
    AcDbBlockTableRecord* space = nullptr;
    // Opened for write because appending changes the block table record.
    const Acad::ErrorStatus opened = table->getAt(L"*Model_Space", space, AcDb::kForWrite);
    table->close();
    if (opened != Acad::eOk) return AcDbObjectId();
    AcDbObjectId id;
    // A failed append is turned into the null id, so callers need to test nothing but the id.
    if (space->appendAcDbEntity(id, entity) != Acad::eOk) id = AcDbObjectId();
    space->close();
    return id;
}

AcDbObjectId AddLine(const AcGePoint3d& start, const AcGePoint3d& end) {
    // Until the append succeeds the line belongs to this function, and the smart pointer deletes
    // it on the failure return.
    auto line = std::make_unique<AcDbLine>(start, end);
    AcDbObjectId id = AddToModelSpace(line.get());
    if (id.isNull()) return id;
    // The database owns the line now, so the pointer is released instead of deleted, and the line
    // is closed to let others open it.
    line.release()->close();
    return id;
}

int IsEntityOfClass(AcDbObjectId id, const CString& className) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return 0;
    // isA gives the exact run-time class, so an entity of a derived class does not match the name
    // of its base. The name is copied before the entity is closed.
    const CString name = entity->isA()->name();
    entity->close();
    return name.CompareNoCase(className) == 0 ? 1 : 0;
}

int GetBoundaryExtentsAtPoint(const AcGePoint3d& point, AcGePoint3d& upperLeft, AcGePoint3d& lowerRight) {
    ads_name before = {0, 0};
    // In a drawing without entities there is no last one to compare with; any entity found
    // afterwards then counts as new.
    const bool hadLast = acdbEntLast(before) == RTNORM;
    const ads_point at = {point.x, point.y, 0.0};
    acedCommandS(RTSTR, L"-boundary", RTSTR, L"a", RTSTR, L"b", RTSTR, L"", RTSTR, L"o", RTSTR, L"p", RTSTR, L"X",
                 RT3DPOINT, at, RTSTR, L"", RTNONE);
    ads_name made = {0, 0};
    // An unchanged last entity means the command made nothing. Returning here matters, because the
    // erase below would otherwise remove an entity that was already in the drawing.
    if (acdbEntLast(made) != RTNORM || (hadLast && made[0] == before[0] && made[1] == before[1])) {
        acedAlert(L"没有找到封闭的边界。");
        return 0;
    }
    AcDbObjectId id;
    Bounds bounds;
    // The tests run in order and stop at the first failure: the name must give an id, the entity
    // must be a polyline, and at least one vertex must have been read.
    const bool polyline = acdbGetObjectId(id, made) == Acad::eOk && PolylineBounds(id, bounds) && bounds.any;
    if (polyline) {
        // y grows upwards, so the upper-left corner pairs the smallest x with the largest y. When
        // the result is 0 the corners keep the caller's values.
        upperLeft.set(bounds.minX, bounds.maxY, 0.0);
        lowerRight.set(bounds.maxX, bounds.minY, 0.0);
    }
    // Runs for anything the command made, polyline or not, so the helper entity does not stay in
    // the drawing.
    acedCommandS(RTSTR, L"_ERASE", RTENAME, made, RTSTR, L"", RTNONE);
    return polyline ? 1 : 0;
}
