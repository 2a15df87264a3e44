// -BOUNDARY: a closed lightweight polyline around each internal point, made of the
// objects of the boundary set (Advanced options, Boundary set, New and a selection; the
// whole current space until then; Enter at the candidate set keeps the whole space).
// Lines and lightweight polylines bound regions (arc segments as their chords, no arcs or
// circles of their own); islands inside a region are not followed, Object type is asked
// and makes a polyline either way, and Island detection is not offered. No region around
// the point fails the command. BOUNDARY without the dash works the same.
#include <optional>
#include <vector>

#include "ads/commands/boundary_faces.h"
#include "ads/commands/command_drawing.h"
#include "ads/commands/command_registry.h"
#include "ads/commands/command_selection.h"
#include "db/db_entity.h"
#include "db/entities/line.h"
#include "db/entities/polyline.h"

namespace {

using planegeom::BoundarySegment;

void addSegmentsOf(AcDbObjectId id, std::vector<BoundarySegment>& segments) {
    AcDbEntity* e = nullptr;
    if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) return;
    if (auto* line = AcDbLine::cast(e)) {
        const AcGePoint3d a = line->startPoint(), b = line->endPoint();
        segments.push_back({{a.x, a.y}, {b.x, b.y}});
    } else if (auto* pline = AcDbPolyline::cast(e)) {
        const unsigned n = pline->numVerts();
        for (unsigned i = 0; n > 1 && i + (pline->isClosed() ? 0 : 1) < n; ++i) {
            AcGePoint2d a, b;
            pline->getPointAt(i, a);
            pline->getPointAt((i + 1) % n, b);
            segments.push_back({a, b});
        }
    }
    e->close();
}

bool addBoundary(CommandContext& ctx, const std::vector<AcDbObjectId>& set, const AcGePoint3d& inside) {
    std::vector<BoundarySegment> segments;
    for (AcDbObjectId id : set) addSegmentsOf(id, segments);
    const auto loop = planegeom::boundaryAround(segments, {inside.x, inside.y});
    if (!loop) return false;
    auto* pline = new AcDbPolyline();
    for (unsigned i = 0; i < loop->size(); ++i) pline->addVertexAt(i, (*loop)[i]);
    pline->setClosed(true);
    return !appendToCurrentSpace(ctx.database(), pline).isNull();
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
        if (!addBoundary(ctx, candidates, a.point)) {
            ctx.error(L"\nValid hatch boundary not found.");
            return CommandResult::Failed;
        }
        ctx.message(L"\n1 loop extracted.");
    }
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"-BOUNDARY", runBoundary);
HOST_BUILT_IN_COMMAND(L"BOUNDARY", runBoundary);
