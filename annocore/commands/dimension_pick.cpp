// TestDimensionPick.
#include "annocore/commands/dimension_pick.h"

#include <numbers>

#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "db/db.h"
#include "db/dims/dimension_kinds.h"
#include "db/entities/arc.h"
#include "db/entities/circle.h"
#include "db/entities/line.h"
#include "db/entlist/entity_lists.h"

namespace {

// Reshapes a picked entity with three points the user gives, in a way that depends on its class.
// Every prompt is answered before the entity is opened, so nothing is held open for write while
// the user is busy, and a missing point leaves the entity untouched.
constexpr double kRadius = 10.0;

// A cast gives null for a foreign class, so at most one branch runs and an entity of no listed
// class passes through unchanged.
void Reshape(AcDbEntity* entity, const AcGePoint3d (&p)[3]) {
    if (auto* line = AcDbLine::cast(entity)) {
        line->setColorIndex(1);
        line->setStartPoint(p[0]);
        line->setEndPoint(p[1]);
    } else if (auto* arc = AcDbArc::cast(entity)) {
        arc->setColorIndex(1);
        arc->setCenter(p[0]);
        arc->setRadius(kRadius);
        // Angles are in radians: with the centre at (1, 2) the arc runs from (11, 2) to (1, 12).
        arc->setStartAngle(0.0);
        arc->setEndAngle(std::numbers::pi / 2);
    } else if (auto* circle = AcDbCircle::cast(entity)) {
        circle->setColorIndex(1);
        circle->setCenter(p[0]);
        circle->setRadius(kRadius);
    } else if (auto* aligned = AcDbAlignedDimension::cast(entity)) {
        aligned->setXLine1Point(p[0]);
        aligned->setXLine2Point(p[1]);
        aligned->setDimLinePoint(p[2]);
    } else if (auto* rotated = AcDbRotatedDimension::cast(entity)) {
        rotated->setXLine1Point(p[0]);
        rotated->setXLine2Point(p[1]);
        rotated->setDimLinePoint(p[2]);
    }
}

}  // namespace

int TestDimensionPick() {
    ads_name picked;
    ads_point at;
    const int status = acedEntSel(L"\nSelect Ent:", picked, at);
    if (status != RTNORM) return status;
    const wchar_t* prompts[] = {L"\nPick Point1", L"\nPick Point2", L"\nPick Point3"};
    AcGePoint3d points[3];
    bool allGiven = true;
    for (int i = 0; i < 3; ++i) {
        ads_point p;
        // Any answer but a point, a cancel or a bare Enter alike, ends the questions.
        if (acedGetPoint(nullptr, prompts[i], p) != RTNORM) {
            allGiven = false;
            break;
        }
        points[i].set(p[0], p[1], p[2]);
    }
    AcDbObjectId id;
    AcDbEntity* entity = nullptr;
    // The order matters: the id is needed for the open, and both are skipped without all points. A
    // failure here still returns RTNORM.
    if (allGiven && acdbGetObjectId(id, picked) == Acad::eOk && acdbOpenObject(entity, id, AcDb::kForWrite) == Acad::eOk) {
        Reshape(entity, points);
        entity->close();
    }
    return RTNORM;
}
