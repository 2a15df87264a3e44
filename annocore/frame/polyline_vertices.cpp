// Counting, reading, moving and appending polyline vertices.
#include "annocore/frame/polyline_vertices.h"

#include <memory>

#include "db/db.h"
#include "db/entities/object_iterator.h"
#include "db/entities/polyline.h"
#include "db/entities/polyline_2d.h"
#include "db/entities/vertex.h"
#include "rx/rx_class.h"
#include "win/case_fold.h"

namespace {

constexpr const wchar_t* kLightweight = L"AcDbPolyline";
constexpr const wchar_t* k2d = L"AcDb2dPolyline";

bool isExactly(const AcDbEntity* entity, const wchar_t* className) {
    return entity && entity->isA() && winEqualNoCase(entity->isA()->name(), className);
}

// Calls visit with the id of each vertex of an open 2D polyline, in order, until it
// answers false.
template <class Visit>
void forEachVertex(const AcDb2dPolyline* polyline, Visit visit) {
    std::unique_ptr<AcDbObjectIterator> it(polyline->vertexIterator());
    for (it->start(); !it->done(); it->step())
        if (!visit(it->objectId())) return;
}

}  // namespace

int IsEntityOfClassAnno(AcDbObjectId id, const wchar_t* className) {
    AcDbEntity* entity = nullptr;
    if (!className || acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return 0;
    const bool same = isExactly(entity, className);
    entity->close();
    return same ? 1 : 0;
}

int CountPolylineVertices(AcDbObjectId id) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return 0;
    int count = 0;
    if (isExactly(entity, k2d)) {
        forEachVertex(static_cast<AcDb2dPolyline*>(entity), [&](AcDbObjectId) { return ++count, true; });
    } else if (isExactly(entity, kLightweight)) {
        count = static_cast<int>(static_cast<AcDbPolyline*>(entity)->numVerts());
    }
    entity->close();
    return count;
}

void AppendPolylineVertex(AcDbObjectId id, const AcGePoint3d& point) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) return;
    if (isExactly(entity, kLightweight)) {
        auto* polyline = static_cast<AcDbPolyline*>(entity);
        polyline->addVertexAt(polyline->numVerts(), AcGePoint2d(point.x, point.y), 0.0, -1.0, -1.0);
    } else if (isExactly(entity, k2d)) {
        auto* polyline = static_cast<AcDb2dPolyline*>(entity);
        auto* vertex = new AcDb2dVertex(point, 0.0, polyline->defaultStartWidth(), polyline->defaultEndWidth(), 0.0);
        if (polyline->appendVertex(vertex) == Acad::eOk) {
            vertex->close();
        } else {
            delete vertex;
        }
    }
    entity->close();
}

void SetPolylineVertex(AcDbObjectId id, int i, const AcGePoint3d& point) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) return;
    if (isExactly(entity, k2d)) {
        int index = 0;
        forEachVertex(static_cast<AcDb2dPolyline*>(entity), [&](AcDbObjectId vertexId) {
            if (index++ != i) return true;
            AcDb2dVertex* vertex = nullptr;
            if (acdbOpenObject(vertex, vertexId, AcDb::kForWrite) == Acad::eOk) {
                vertex->setPosition(point);
                vertex->close();
            }
            return false;
        });
    } else if (isExactly(entity, kLightweight)) {
        auto* polyline = static_cast<AcDbPolyline*>(entity);
        if (i >= 0 && static_cast<unsigned>(i) < polyline->numVerts())
            polyline->setPointAt(static_cast<unsigned>(i), AcGePoint2d(point.x, point.y));
    }
    entity->close();
}

int GetPolylineVertex(AcDbObjectId id, int i, AcGePoint3d& point) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return 0;
    int found = 0;
    if (isExactly(entity, k2d)) {
        int index = 0;
        forEachVertex(static_cast<AcDb2dPolyline*>(entity), [&](AcDbObjectId vertexId) {
            if (index++ != i) return true;
            AcDb2dVertex* vertex = nullptr;
            if (acdbOpenObject(vertex, vertexId, AcDb::kForRead) == Acad::eOk) {
                point = vertex->position();
                vertex->close();
                found = 1;
            }
            return false;
        });
    } else if (isExactly(entity, kLightweight)) {
        auto* polyline = static_cast<AcDbPolyline*>(entity);
        if (i >= 0 && static_cast<unsigned>(i) < polyline->numVerts()) {
            polyline->getPointAt(static_cast<unsigned>(i), point);
            found = 1;
        }
    }
    entity->close();
    return found;
}
