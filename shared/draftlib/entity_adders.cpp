// New lines, circles, arcs and texts appended to an entity array.
#include "draftlib/entity_adders.h"

#include "ads/conversions.h"
#include "db/entities/arc.h"
#include "db/entities/circle.h"
#include "db/entities/line.h"
#include "db/entities/text.h"
#include "ge/ads_conversions.h"
#include "ge/circ_arc3d.h"

namespace {

void appendCurve(AcDbEntity* entity, Adesk::UInt16 colour, AcDbVoidPtrArray& entities) {
    entity->setColorIndex(colour);
    entity->setLinetype(L"continuous");
    entities.append(entity);
}

}  // namespace

void AddLineEntities(int count, const AcGePoint3d* points, Adesk::UInt16 colour, AcDbVoidPtrArray& entities) {
    for (int i = 0; i + 1 < count; ++i) appendCurve(new AcDbLine(points[i], points[i + 1]), colour, entities);
}

void AddCircleEntity(const AcGePoint3d& centre, double radius, const AcGeVector3d& normal, Adesk::UInt16 colour,
                     AcDbVoidPtrArray& entities) {
    appendCurve(new AcDbCircle(centre, normal, radius), colour, entities);
}

void AddArcEntity3P(const AcGePoint3d& start, const AcGePoint3d& middle, const AcGePoint3d& end,
                    Adesk::UInt16 colour, AcDbVoidPtrArray& entities) {
    AcGeCircArc3d through(start, middle, end);
    AcGePoint3d centre = through.center();
    AcGePoint3d flatCentre(centre.x, centre.y, 0);
    auto angleTo = [&](const AcGePoint3d& p) {
        AcGePoint3d flat(p.x, p.y, 0);
        return acutAngle(asDblArray(flatCentre), asDblArray(flat));
    };
    double a1 = angleTo(start), a2 = angleTo(middle), a3 = angleTo(end);
    bool startToEnd = (a1 < a2 && a2 < a3) || (a3 < a1 && (a2 < a3 || a2 > a1));
    double from = startToEnd ? a1 : a3;
    double to = startToEnd ? a3 : a1;
    appendCurve(new AcDbArc(centre, through.radius(), from, to), colour, entities);
}

void AddTextEntity(const ACHAR* text, const AcGePoint3d& position, double height, double rotation,
                   Adesk::UInt16 colour, AcDbVoidPtrArray& entities) {
    auto* entity = new AcDbText(position, text, AcDbObjectId::kNull, height, rotation);
    entity->setWidthFactor(1.0);
    entity->setColorIndex(colour);
    entities.append(entity);
}
