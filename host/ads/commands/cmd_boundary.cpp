// -BOUNDARY: closed lightweight polylines around each internal point, made of the
// objects of the boundary set (Advanced options, Boundary set, New and a selection; the
// whole current space until then; Enter at the candidate set keeps the whole space).
// Lines, arcs, circles and lightweight polylines (with their arc segments) bound regions;
// arc pieces of a boundary become bulges. Islands are detected as by default: each closed
// loop inside the region and not attached to it gets a polyline of its own. The islands
// are made first and the outer loop last, so the last entity is the region's outline.
// Object type is asked and makes polylines either way, and Island detection is not
// offered. No region around the point fails the command. BOUNDARY without the dash works
// the same.
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "ads/commands/boundary_faces.h"
#include "ads/commands/command_drawing.h"
#include "ads/commands/command_registry.h"
#include "ads/commands/command_selection.h"
#include "db/db_entity.h"
#include "db/entities/arc.h"
#include "db/entities/circle.h"
#include "db/entities/line.h"
#include "db/entities/polyline.h"

namespace {

using planegeom::BoundarySegment;

AcGePoint2d flat(const AcGePoint3d& p) { return {p.x, p.y}; }

// The pieces of one entity seen from above: an arc or polyline whose normal points down
// runs the other way round.
void addSegmentsOf(AcDbObjectId id, std::vector<BoundarySegment>& segments) {
    AcDbEntity* e = nullptr;
    if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) return;
    if (auto* line = AcDbLine::cast(e)) {
        segments.push_back({flat(line->startPoint()), flat(line->endPoint())});
    } else if (auto* arc = AcDbArc::cast(e)) {
        AcGePoint3d a, b;
        arc->getStartPoint(a);
        arc->getEndPoint(b);
        double sweep = arc->endAngle() - arc->startAngle();
        if (sweep <= 0) sweep += 2 * std::numbers::pi;
        const double bulge = std::tan(sweep / 4) * (arc->normal().z < 0 ? -1 : 1);
        if (sweep < 2 * std::numbers::pi - 1e-9) segments.push_back({flat(a), flat(b), bulge});
    } else if (auto* circle = AcDbCircle::cast(e)) {
        for (const BoundarySegment& half : planegeom::circleHalves(flat(circle->center()), circle->radius()))
            segments.push_back(half);
    } else if (auto* pline = AcDbPolyline::cast(e)) {
        const unsigned n = pline->numVerts();
        const double turn = pline->normal().z < 0 ? -1 : 1;
        for (unsigned i = 0; n > 1 && i + (pline->isClosed() ? 0 : 1) < n; ++i) {
            AcGePoint3d a, b;
            double bulge = 0;
            pline->getPointAt(i, a);
            pline->getPointAt((i + 1) % n, b);
            pline->getBulgeAt(i, bulge);
            segments.push_back({flat(a), flat(b), bulge * turn});
        }
    }
    e->close();
}

bool addPolyline(CommandContext& ctx, const planegeom::BoundaryLoop& loop) {
    auto* pline = new AcDbPolyline();
    for (unsigned i = 0; i < loop.size(); ++i) pline->addVertexAt(i, loop[i].point, loop[i].bulge);
    pline->setClosed(true);
    return !appendToCurrentSpace(ctx.database(), pline).isNull();
}

// The polylines of the region around the point; the number of loops made, 0 when there
// is no region.
size_t addBoundary(CommandContext& ctx, const std::vector<AcDbObjectId>& set, const AcGePoint3d& inside) {
    std::vector<BoundarySegment> segments;
    for (AcDbObjectId id : set) addSegmentsOf(id, segments);
    const auto region = planegeom::boundaryAround(segments, {inside.x, inside.y});
    if (!region) return 0;
    size_t made = 0;
    for (const planegeom::BoundaryLoop& island : region->islands) made += addPolyline(ctx, island) ? 1 : 0;
    return addPolyline(ctx, region->outer) ? made + 1 : 0;
}

// The advanced options until eXit or Enter; false when cancelled.
bool advancedOptions(CommandContext& ctx, std::optional<std::vector<AcDbObjectId>>& set) {
    for (;;) {
        CommandAnswer a =
            ctx.keyword(L"Enter an option [Boundary set/Object type/eXit] <eXit>: ", L"Boundary Object eXit");
        if (a.isCancel()) return false;
        if (a.isEnter() || a.isKeyword(L"eXit")) return true;
        if (a.isKeyword(L"Object")) {
            if (ctx.keyword(L"Enter type of boundary object [Region/Polyline] <Polyline>: ", L"Region Polyline")
                    .isCancel())
                return false;
            continue;
        }
        if (!a.isKeyword(L"Boundary")) continue;
        CommandAnswer b = ctx.keyword(L"Specify candidate set for boundary [New/Everything] <Everything>: ",
                                      L"New Everything");
        if (b.isCancel()) return false;
        if (b.isEnter()) continue;
        if (b.isKeyword(L"New")) {
            auto chosen = ctx.selectObjects();
            if (!chosen) return false;
            set = *chosen;
        } else {
            set.reset();
        }
    }
}

CommandResult runBoundary(CommandContext& ctx) {
    std::optional<std::vector<AcDbObjectId>> set;
    for (;;) {
        CommandAnswer a = ctx.point(L"Specify internal point or [Advanced options]: ", L"Advanced");
        if (a.isCancel()) return CommandResult::Cancelled;
        if (a.isEnter()) return CommandResult::Ended;
        if (a.isKeyword(L"Advanced")) {
            if (!advancedOptions(ctx, set)) return CommandResult::Cancelled;
            continue;
        }
        if (a.kind != CommandAnswer::Kind::Point) continue;
        const std::vector<AcDbObjectId> candidates = set ? *set : currentSpaceEntities(ctx.database());
        const size_t loops = addBoundary(ctx, candidates, a.point);
        if (loops == 0) {
            ctx.error(L"\nValid hatch boundary not found.");
            return CommandResult::Failed;
        }
        ctx.message(loops == 1 ? L"\n1 loop extracted." : L"\n" + std::to_wstring(loops) + L" loops extracted.");
    }
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"-BOUNDARY", runBoundary);
HOST_BUILT_IN_COMMAND(L"BOUNDARY", runBoundary);
