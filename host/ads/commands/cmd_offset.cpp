// OFFSET by distance: a line, arc, circle or lightweight polyline picked (entity and
// point, or a point) gets a copy moved to the side of a point by the distance (arcs and
// circles change their radius; a polyline's segments are offset and straight neighbours
// joined where they meet); Exit or Enter ends. The distance is asked once; Through,
// Erase and Layer are not offered.
#include <cmath>

#include "ads/commands/command_edits.h"
#include "ads/commands/command_registry.h"
#include "ads/commands/command_selection.h"
#include "ads/commands/finite_numbers.h"
#include "ads/commands/offset_geometry.h"
#include "db/db_entity.h"
#include "db/entities/arc.h"
#include "db/entities/circle.h"
#include "db/entities/line.h"
#include "db/entities/polyline.h"

namespace {

// Moves the copy to the side of the point; false for an object that has no offset there.
bool offsetCopy(AcDbEntity* copy, double distance, const AcGePoint3d& side) {
    const AcGePoint2d point(side.x, side.y);
    if (auto* line = AcDbLine::cast(copy)) {
        const AcGePoint3d a = line->startPoint(), b = line->endPoint();
        const AcGePoint2d a2(a.x, a.y), b2(b.x, b.y);
        const int s = planegeom::sideOfSegment(a2, b2, point);
        if (s == 0 || a2.distanceTo(b2) == 0) return false;
        const AcGeVector3d normal(-(b.y - a.y) / a2.distanceTo(b2), (b.x - a.x) / a2.distanceTo(b2), 0);
        line->setStartPoint(a + normal * (s * distance));
        line->setEndPoint(b + normal * (s * distance));
        return true;
    }
    auto newRadius = [&](const AcGePoint3d& centre, double radius) {
        const double toSide = AcGePoint2d(centre.x, centre.y).distanceTo(point);
        return toSide < radius ? radius - distance : radius + distance;
    };
    if (auto* arc = AcDbArc::cast(copy)) {
        const double r = newRadius(arc->center(), arc->radius());
        if (r <= 0) return false;
        arc->setRadius(r);
        return true;
    }
    if (auto* circle = AcDbCircle::cast(copy)) {
        const double r = newRadius(circle->center(), circle->radius());
        if (r <= 0) return false;
        circle->setRadius(r);
        return true;
    }
    if (auto* pline = AcDbPolyline::cast(copy)) {
        std::vector<planegeom::Vertex> vertices(pline->numVerts());
        for (unsigned i = 0; i < pline->numVerts(); ++i) {
            pline->getPointAt(i, vertices[i].point);
            pline->getBulgeAt(i, vertices[i].bulge);
        }
        if (vertices.size() < 2) return false;
        const bool closed = pline->isClosed();
        const size_t k = planegeom::nearestSegment(vertices, closed, point);
        const int s = planegeom::sideOfSegment(vertices[k].point, vertices[(k + 1) % vertices.size()].point, point);
        if (s == 0) return false;
        const auto moved = planegeom::offsetVertices(vertices, closed, s * distance);
        for (unsigned i = 0; i < moved.size(); ++i) pline->setPointAt(i, moved[i].point);
        return true;
    }
    return false;
}

CommandResult runOffset(CommandContext& ctx) {
    AcDbDatabase* db = ctx.database();
    CommandAnswer d = ctx.number(L"Specify offset distance or [Through/Erase/Layer] <Through>: ", L"Through Erase Layer");
    if (d.isCancel()) return CommandResult::Cancelled;
    if (d.kind != CommandAnswer::Kind::Number || d.number <= 0) {
        ctx.error(L"\nValue must be positive and nonzero.");
        return CommandResult::Failed;
    }
    for (;;) {
        CommandAnswer pick = ctx.ask(L"Select object to offset or [Exit/Undo] <Exit>: ", kAcceptEntity | kAcceptPoint,
                                     L"Exit Undo");
        if (pick.isCancel()) return CommandResult::Cancelled;
        if (pick.isEnter() || pick.isKeyword(L"Exit")) return CommandResult::Ended;
        AcDbObjectId id = pick.entity;
        if (pick.kind == CommandAnswer::Kind::Point) id = pickEntityAt(db, pick.point);
        if (id.isNull()) continue;
        CommandAnswer side = ctx.point(L"Specify point on side to offset or [Exit/Multiple/Undo] <Exit>: ",
                                       L"Exit Multiple Undo");
        if (side.isCancel()) return CommandResult::Cancelled;
        if (side.kind != CommandAnswer::Kind::Point) return CommandResult::Ended;
        const std::vector<AcDbObjectId> copies = copyEntities(db, {id});
        if (copies.empty() || copies[0].isNull()) continue;
        AcDbEntity* copy = nullptr;
        if (acdbOpenObject(copy, copies[0], AcDb::kForWrite) != Acad::eOk) continue;
        // A copy offset past the range of numbers is no offset either.
        if (!offsetCopy(copy, d.number, side.point) || !filesOnlyFiniteNumbers(copy)) {
            copy->erase();
            ctx.error(L"\nCannot offset that object.");
        }
        copy->close();
    }
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"OFFSET", runOffset);
