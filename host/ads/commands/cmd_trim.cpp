// TRIM and EXTEND: the cutting (or boundary) edges are a selection, Enter at once taking
// every entity of the current space; then objects are picked (entity with its pick point,
// or a point) until Enter. TRIM removes the part of the picked curve between the edges'
// cuts nearest the pick, EXTEND lengthens the picked end to the nearest edge. The pieces
// of a trim replace the curve (new entities). Fence, Crossing, Project, Edge, eRase and
// Undo are not offered.
#include <vector>

#include "ads/commands/command_owner.h"
#include "ads/commands/command_registry.h"
#include "ads/commands/command_selection.h"
#include "ads/commands/trim_geometry.h"
#include "db/db_curve.h"
#include "db/db_entity.h"

namespace {

// The edges opened for read while one pick is worked out, the picked object left out.
class OpenEdges {
public:
    OpenEdges(const std::vector<AcDbObjectId>& ids, AcDbObjectId skip) {
        for (const AcDbObjectId& id : ids) {
            AcDbEntity* e = nullptr;
            if (id == skip || acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) continue;
            m_open.push_back(e);
        }
    }
    ~OpenEdges() {
        for (AcDbEntity* e : m_open) e->close();
    }
    OpenEdges(const OpenEdges&) = delete;
    OpenEdges& operator=(const OpenEdges&) = delete;
    std::vector<const AcDbEntity*> edges() const { return {m_open.begin(), m_open.end()}; }

private:
    std::vector<AcDbEntity*> m_open;
};

void trimAt(CommandContext& ctx, const std::vector<AcDbObjectId>& edgeIds, AcDbObjectId id, const AcGePoint3d& pick) {
    AcDbCurve* curve = nullptr;
    if (acdbOpenObject(curve, id, AcDb::kForRead) != Acad::eOk) {
        ctx.error(L"\nCannot TRIM this object.");
        return;
    }
    bool trimmed = false;
    std::vector<AcDbEntity*> pieces;
    {
        const OpenEdges open(edgeIds, id);
        pieces = trimgeom::trimmedPieces(curve, open.edges(), pick, trimmed);
    }
    const AcDbObjectId owner = curve->ownerId();
    curve->close();
    if (!trimmed) {
        ctx.message(L"\nObject does not intersect an edge.");
        return;
    }
    if (acdbOpenObject(curve, id, AcDb::kForWrite) != Acad::eOk) {
        for (AcDbEntity* piece : pieces) delete piece;
        return;
    }
    curve->erase();
    curve->close();
    for (AcDbEntity* piece : pieces) appendToBlock(owner, piece);
}

void extendAt(CommandContext& ctx, const std::vector<AcDbObjectId>& edgeIds, AcDbObjectId id, const AcGePoint3d& pick) {
    AcDbCurve* curve = nullptr;
    if (acdbOpenObject(curve, id, AcDb::kForWrite) != Acad::eOk) {
        ctx.error(L"\nCannot EXTEND this object.");
        return;
    }
    bool extended = false;
    {
        const OpenEdges open(edgeIds, id);
        extended = trimgeom::extendToNearestEdge(curve, open.edges(), pick);
    }
    curve->close();
    if (!extended) ctx.message(L"\nObject does not intersect an edge.");
}

using PickAction = void (*)(CommandContext&, const std::vector<AcDbObjectId>&, AcDbObjectId, const AcGePoint3d&);

CommandResult runEdgeCommand(CommandContext& ctx, const wchar_t* edgesLine, const wchar_t* pickPrompt,
                             PickAction act) {
    ctx.message(edgesLine);
    auto edges = ctx.selectObjects(false, L"Select objects or <select all>: ");
    if (!edges) return CommandResult::Cancelled;
    if (edges->empty()) edges = currentSpaceEntities(ctx.database());
    for (;;) {
        CommandAnswer pick = ctx.ask(pickPrompt, kAcceptEntity | kAcceptPoint);
        if (pick.isCancel()) return CommandResult::Cancelled;
        if (pick.isEnter()) return CommandResult::Ended;
        AcDbObjectId id = pick.entity;
        if (pick.kind == CommandAnswer::Kind::Point) id = pickEntityAt(ctx.database(), pick.point);
        if (id.isNull()) continue;
        // A named entity without a pick point is worked at its middle.
        AcGePoint3d at = pick.point;
        if (pick.kind == CommandAnswer::Kind::Entity && !pick.hasPickPoint) {
            AcDbCurve* curve = nullptr;
            if (acdbOpenObject(curve, id, AcDb::kForRead) != Acad::eOk) continue;
            double s = 0, e = 0;
            curve->getStartParam(s);
            curve->getEndParam(e);
            curve->getPointAtParam((s + e) / 2, at);
            curve->close();
        }
        act(ctx, *edges, id, at);
    }
}

CommandResult runTrim(CommandContext& ctx) {
    return runEdgeCommand(ctx, L"\nCurrent settings: Projection=UCS, Edge=None\nSelect cutting edges ...",
                          L"Select object to trim or shift-select to extend: ", trimAt);
}

CommandResult runExtend(CommandContext& ctx) {
    return runEdgeCommand(ctx, L"\nCurrent settings: Projection=UCS, Edge=None\nSelect boundary edges ...",
                          L"Select object to extend or shift-select to trim: ", extendAt);
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"TRIM", runTrim);
HOST_BUILT_IN_COMMAND(L"EXTEND", runExtend);
