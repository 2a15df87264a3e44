// The curve of model space at a point, found by crossing a temporary circle.
#include "annocore/frame/curve_at_point.h"

#include "annocore/frame/block_walk.h"
#include "db/db.h"
#include "db/entities/arc.h"
#include "db/entities/circle.h"
#include "db/entities/line.h"

namespace {

// Intersects a temporary circle with the entities of model space, one after another, and lets the
// first one crossed decide the answer. The circle is never added to the drawing.
constexpr int kNothingUsable = 3;

}  // namespace

int FindCurveAt(const AcGePoint3d& point, double diameter, int& kind, AcGePoint3d& start, AcGePoint3d& end,
                AcGePoint3d& centre) {
    AcDbObjectId modelSpace;
    Acad::ErrorStatus es = GetModelSpaceId(modelSpace);
    if (es != Acad::eOk) return es;
    AcDbObjectIdArray ids;
    if ((es = GetBlockEntityIds(modelSpace, ids)) != Acad::eOk) return es;
    AcDbCircle probe(point, AcGeVector3d::kZAxis, diameter / 2);
    int result = kNothingUsable;
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* entity = nullptr;
        // An entity that cannot be opened, such as an erased one, is passed over and does not end
        // the search.
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        AcGePoint3dArray crossings;
        // Neither curve is extended, so only real crossings of the outline count: a short line
        // wholly inside the circle is not found.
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
        // Reached for any crossed entity, so an unsupported type ends the walk with the result
        // still 3.
        break;
    }
    return result;
}
