// HATCH from a program (the command-line form): a pattern name (SOLID, a predefined name
// with scale and angle, or User defined with angle, spacing and double), then the
// objects whose closed outlines bound it: closed polylines and circles, and lines and
// arcs chained end to end into closed loops (ellipses' and splines' outlines are not
// taken). One hatch with a loop per boundary. -HATCH takes the same through its options.
#include <cmath>

#include "ads/commands/command_drawing.h"
#include "ads/commands/command_registry.h"
#include "ads/commands/hatch_edge_loops.h"
#include "db/entities/arc.h"
#include "db/entities/circle.h"
#include "db/entities/line.h"
#include "db/entities/hatch.h"
#include "db/entities/polyline.h"
#include "ge/circ_arc2d.h"

namespace {

constexpr double kEdgeTolerance = 1e-6;

// A line or an arc as an edge to be chained with others; false for other objects.
bool takeEdge(AcDbEntity* entity, std::vector<HatchEdge>& edges) {
    if (auto* line = AcDbLine::cast(entity)) {
        edges.push_back({AcGePoint2d(line->startPoint().x, line->startPoint().y),
                         AcGePoint2d(line->endPoint().x, line->endPoint().y), 0.0});
        return true;
    }
    if (auto* arc = AcDbArc::cast(entity)) {
        const AcGePoint3d c = arc->center();
        const double r = arc->radius(), a0 = arc->startAngle(), a1 = arc->endAngle();
        double included = std::fmod(a1 - a0, 2.0 * M_PI);
        if (included <= 0.0) included += 2.0 * M_PI;
        edges.push_back({AcGePoint2d(c.x + r * std::cos(a0), c.y + r * std::sin(a0)),
                         AcGePoint2d(c.x + r * std::cos(a1), c.y + r * std::sin(a1)), std::tan(included / 4.0)});
        return true;
    }
    return false;
}

// Adds the outline of a closed boundary object as a loop; false when it has none. Lines
// and arcs go to the edges for chaining.
bool addLoop(AcDbHatch* hatch, AcDbObjectId id, std::vector<HatchEdge>& edges) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return false;
    bool added = false;
    if (takeEdge(entity, edges)) {
        // chained below
    } else if (auto* pline = AcDbPolyline::cast(entity)) {
        if (pline->isClosed() && pline->numVerts() >= 2) {
            AcGePoint2dArray vertices;
            AcGeDoubleArray bulges;
            for (unsigned i = 0; i < pline->numVerts(); ++i) {
                AcGePoint2d p;
                double b = 0.0;
                pline->getPointAt(i, p);
                pline->getBulgeAt(i, b);
                vertices.append(p);
                bulges.append(b);
            }
            added = hatch->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, vertices, bulges) == Acad::eOk;
        }
    } else if (auto* circle = AcDbCircle::cast(entity)) {
        AcGeCircArc2d arc(AcGePoint2d(circle->center().x, circle->center().y), circle->radius());
        AcGeVoidPointerArray edges;
        AcGeIntArray types;
        edges.append(&arc);
        types.append(AcDbHatch::kCirArc);
        added = hatch->appendLoop(AcDbHatch::kExternal, edges, types) == Acad::eOk;
    }
    entity->close();
    return added;
}

// The pattern prompt and its answers, set on the hatch; false when cancelled.
bool askPattern(CommandContext& ctx, AcDbHatch* hatch) {
    CommandAnswer p = ctx.ask(L"Enter a pattern name or [?/Solid/User defined] <ANSI31>: ", kAcceptText, L"Solid User");
    if (p.isCancel()) return false;
    if (p.isKeyword(L"Solid")) {
        hatch->setPattern(AcDbHatch::kPreDefined, L"SOLID");
    } else if (p.isKeyword(L"User")) {
        CommandAnswer a = ctx.angle(L"Specify angle for crosshatch lines <0>: ");
        CommandAnswer s = a.isCancel() ? a : ctx.number(L"Specify spacing between the lines <1.0000>: ");
        std::optional<bool> twice = s.isCancel() ? std::nullopt : ctx.yesNo(L"Double hatch area? [Yes/No] <N>: ", false);
        if (!twice) return false;
        hatch->setPatternAngle(a.kind == CommandAnswer::Kind::Number ? a.number : 0.0);
        hatch->setPatternSpace(s.kind == CommandAnswer::Kind::Number ? s.number : 1.0);
        hatch->setPatternDouble(*twice);
        hatch->setPattern(AcDbHatch::kUserDefined, L"_USER");
    } else {
        const std::wstring name = p.isEnter() ? L"ANSI31" : p.text;
        CommandAnswer s = ctx.number(L"Specify a scale for the pattern <1.0000>: ");
        CommandAnswer a = s.isCancel() ? s : ctx.angle(L"Specify an angle for the pattern <0>: ");
        if (a.isCancel()) return false;
        hatch->setPatternScale(s.kind == CommandAnswer::Kind::Number ? s.number : 1.0);
        hatch->setPatternAngle(a.kind == CommandAnswer::Kind::Number ? a.number : 0.0);
        hatch->setPattern(AcDbHatch::kPreDefined, name.c_str());
    }
    return true;
}

// Gives the hatch a loop per closed boundary object and per chain of lines and arcs, and
// appends it; the hatch is deleted when nothing bounds it.
CommandResult finishHatch(CommandContext& ctx, AcDbHatch* hatch, const std::vector<AcDbObjectId>& boundaries) {
    int loops = 0;
    std::vector<HatchEdge> edges;
    for (const AcDbObjectId& id : boundaries)
        if (addLoop(hatch, id, edges)) ++loops;
    for (const HatchEdgeLoop& chained : chainHatchEdges(edges, kEdgeTolerance)) {
        AcGePoint2dArray vertices;
        AcGeDoubleArray bulges;
        for (size_t i = 0; i < chained.vertices.size(); ++i) {
            vertices.append(chained.vertices[i]);
            bulges.append(chained.bulges[i]);
        }
        if (hatch->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, vertices, bulges) == Acad::eOk) ++loops;
    }
    if (loops == 0) {
        delete hatch;
        ctx.error(L"\nNo valid hatch boundary found.");
        return CommandResult::Failed;
    }
    hatch->evaluateHatch();
    return appendToCurrentSpace(ctx.database(), hatch).isNull() ? CommandResult::Failed : CommandResult::Ended;
}

AcDbHatch* newHatch() {
    auto* hatch = new AcDbHatch();
    hatch->setNormal(AcGeVector3d::kZAxis);
    return hatch;
}

CommandResult runHatch(CommandContext& ctx) {
    AcDbHatch* hatch = newHatch();
    if (!askPattern(ctx, hatch)) {
        delete hatch;
        return CommandResult::Cancelled;
    }
    ctx.message(L"\nSelect objects to define hatch boundary or <direct hatch>,");
    auto selection = ctx.selectObjects();
    if (!selection) {
        delete hatch;
        return CommandResult::Cancelled;
    }
    return finishHatch(ctx, hatch, *selection);
}

// -HATCH: options until Enter makes the hatch. Properties asks the pattern (ANSI31 until
// then), Select objects adds boundary objects; internal points are not offered.
CommandResult runDashHatch(CommandContext& ctx) {
    AcDbHatch* hatch = newHatch();
    hatch->setPattern(AcDbHatch::kPreDefined, L"ANSI31");
    std::vector<AcDbObjectId> boundaries;
    for (;;) {
        CommandAnswer a = ctx.ask(L"Specify internal point or [Properties/Select objects]: ", kAcceptPoint,
                                  L"Properties Select");
        bool cancelled = a.isCancel();
        if (a.isEnter()) break;
        if (a.isKeyword(L"Properties")) {
            cancelled = !askPattern(ctx, hatch);
        } else if (a.isKeyword(L"Select")) {
            auto selection = ctx.selectObjects();
            if (selection) boundaries.insert(boundaries.end(), selection->begin(), selection->end());
            cancelled = !selection;
        } else if (!cancelled) {
            ctx.error(L"\nBoundaries by internal point are not available here.");
            delete hatch;
            return CommandResult::Failed;
        }
        if (cancelled) {
            delete hatch;
            return CommandResult::Cancelled;
        }
    }
    return finishHatch(ctx, hatch, boundaries);
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"HATCH", runHatch);
HOST_BUILT_IN_COMMAND(L"-HATCH", runDashHatch);
