// XLINE: construction lines through points the user gives one after another until
// Enter: through a first point (each further point gives one), Hor and Ver, Ang (an angle
// typed or given by two points, then through points), and Offset (a distance, then a line,
// construction line or ray picked and the side shown, again and again). Bisect and the
// Reference and Through options are not offered.
#include <cmath>
#include <optional>

#include "ads/commands/command_drawing.h"
#include "ads/commands/command_registry.h"
#include "ads/commands/command_selection.h"
#include "ads/commands/finite_numbers.h"
#include "db/db_entity.h"
#include "db/entities/infinite_lines.h"
#include "db/entities/line.h"

namespace {

CommandResult notMade(const CommandAnswer& a) { return a.isCancel() ? CommandResult::Cancelled : CommandResult::Ended; }

bool addXline(CommandContext& ctx, const AcGePoint3d& through, const AcGeVector3d& direction) {
    // A direction between points so far apart that its length overflows has no unit vector.
    if (direction.isZeroLength() || !std::isfinite(direction.length()) || !isFinitePoint(through)) return false;
    auto* xline = new AcDbXline();
    xline->setBasePoint(through);
    xline->setUnitDir(direction);
    return !appendToCurrentSpace(ctx.database(), xline).isNull();
}

// Through points until Enter, each with the same direction.
CommandResult throughPoints(CommandContext& ctx, const AcGeVector3d& direction) {
    for (;;) {
        CommandAnswer p = ctx.point(L"Specify through point: ");
        if (p.kind != CommandAnswer::Kind::Point) return notMade(p);
        addXline(ctx, p.point, direction);
    }
}

// The angle of the xlines: a number in degrees, or two points.
std::optional<double> askAngle(CommandContext& ctx, bool& cancelled) {
    CommandAnswer a = ctx.ask(L"Enter angle of xline (0) or [Reference]: ", kAcceptAngle | kAcceptPoint);
    cancelled = a.isCancel();
    if (a.kind == CommandAnswer::Kind::Number) return a.number;
    if (a.isEnter()) return 0.0;
    if (a.kind != CommandAnswer::Kind::Point) return std::nullopt;
    CommandAnswer b = ctx.point(L"Specify second point: ", L"", &a.point);
    cancelled = b.isCancel();
    if (b.kind != CommandAnswer::Kind::Point) return std::nullopt;
    return std::atan2(b.point.y - a.point.y, b.point.x - a.point.x);
}

// The picked line's points, or none for another kind of object.
std::optional<std::pair<AcGePoint3d, AcGeVector3d>> lineOf(AcDbObjectId id) {
    AcDbEntity* e = nullptr;
    if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) return std::nullopt;
    std::optional<std::pair<AcGePoint3d, AcGeVector3d>> found;
    if (auto* line = AcDbLine::cast(e)) {
        const AcGeVector3d along = line->endPoint() - line->startPoint();
        if (!along.isZeroLength() && std::isfinite(along.length()))
            found = std::make_pair(line->startPoint(), (line->endPoint() - line->startPoint()).normal());
    } else if (auto* infinite = dynamic_cast<AcDbInfiniteLineBase*>(e)) {
        found = std::make_pair(infinite->basePoint(), infinite->unitDir());
    }
    e->close();
    return found;
}

CommandResult offsetXlines(CommandContext& ctx) {
    CommandAnswer d = ctx.number(L"Specify offset distance or [Through] <Through>: ", L"Through");
    if (d.isCancel()) return CommandResult::Cancelled;
    if (d.kind != CommandAnswer::Kind::Number || d.number <= 0) {
        ctx.error(L"\nOnly a positive offset distance is available here.");
        return CommandResult::Failed;
    }
    for (;;) {
        CommandAnswer pick = ctx.ask(L"Select a line object: ", kAcceptEntity | kAcceptPoint);
        if (pick.isCancel()) return CommandResult::Cancelled;
        if (pick.isEnter()) return CommandResult::Ended;
        const AcDbObjectId id = pick.kind == CommandAnswer::Kind::Point ? pickEntityAt(ctx.database(), pick.point)
                                                                        : pick.entity;
        const auto line = id.isNull() ? std::nullopt : lineOf(id);
        if (!line) {
            ctx.message(L"\nSelect a line, construction line or ray.");
            continue;
        }
        CommandAnswer side = ctx.point(L"Specify side to offset: ");
        if (side.kind != CommandAnswer::Kind::Point) return notMade(side);
        const AcGeVector3d along = line->second;
        AcGeVector3d normal(-along.y, along.x, 0);
        const AcGeVector3d toSide = side.point - line->first;
        if (normal.dotProduct(toSide) < 0) normal = -normal;
        addXline(ctx, line->first + normal * d.number, along);
    }
}

CommandResult runXline(CommandContext& ctx) {
    CommandAnswer a = ctx.point(L"Specify a point or [Hor/Ver/Ang/Bisect/Offset]: ", L"Hor Ver Ang Bisect Offset");
    if (a.isCancel()) return CommandResult::Cancelled;
    if (a.isEnter()) return CommandResult::Ended;
    if (a.isKeyword(L"Hor")) return throughPoints(ctx, AcGeVector3d::kXAxis);
    if (a.isKeyword(L"Ver")) return throughPoints(ctx, AcGeVector3d::kYAxis);
    if (a.isKeyword(L"Ang")) {
        bool cancelled = false;
        const auto angle = askAngle(ctx, cancelled);
        if (!angle) return cancelled ? CommandResult::Cancelled : CommandResult::Ended;
        return throughPoints(ctx, AcGeVector3d(std::cos(*angle), std::sin(*angle), 0));
    }
    if (a.isKeyword(L"Offset")) return offsetXlines(ctx);
    if (a.kind != CommandAnswer::Kind::Point) {
        ctx.error(L"\nThe " + a.text + L" option is not available here.");
        return CommandResult::Failed;
    }
    const AcGePoint3d first = a.point;
    for (;;) {
        CommandAnswer p = ctx.point(L"Specify through point: ", L"", &first);
        if (p.kind != CommandAnswer::Kind::Point) return notMade(p);
        addXline(ctx, first, p.point - first);
    }
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"XLINE", runXline);
