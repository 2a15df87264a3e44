// Straight-segment ends and extents of entities.
#include "annocore/frame/line_ends.h"

#include "annocore/frame/polyline_vertices.h"
#include "db/db.h"
#include "db/entities/line.h"
#include "db/entities/polyline.h"
#include "db/entities/polyline_2d.h"
#include "db/entlist/entity_lists.h"

int GetLineEnds(AcDbObjectId id, AcGePoint3d& start, AcGePoint3d& end) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return 0;
    int found = 0;
    if (auto* line = AcDbLine::cast(entity)) {
        start = line->startPoint();
        end = line->endPoint();
        found = 1;
    } else if (auto* polyline = AcDbPolyline::cast(entity)) {
        if (polyline->numVerts() == 2) {
            polyline->getStartPoint(start);
            polyline->getEndPoint(end);
            found = 1;
        }
    } else if (auto* polyline2d = AcDb2dPolyline::cast(entity)) {
        // Counted by the vertex walk while the polyline stays open for read.
        if (CountPolylineVertices(id) == 2) {
            polyline2d->getStartPoint(start);
            polyline2d->getEndPoint(end);
            found = 1;
        }
    }
    entity->close();
    return found;
}

int GetLineEndsByName(const ads_name entity, AcGePoint3d& start, AcGePoint3d& end) {
    AcDbObjectId id;
    if (acdbGetObjectId(id, entity) != Acad::eOk) return 0;
    return GetLineEnds(id, start, end);
}

int GetEntityExtents(AcDbObjectId id, AcGePoint3d& minimum, AcGePoint3d& maximum) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return 0;
    AcDbExtents extents;
    const bool has = entity->getGeomExtents(extents) == Acad::eOk;
    entity->close();
    if (!has) return 0;
    minimum = extents.minPoint();
    maximum = extents.maxPoint();
    return 1;
}
