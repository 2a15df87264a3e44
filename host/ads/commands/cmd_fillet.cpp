// FILLET of two lines: Radius sets FILLETRAD (and asks again for the first object); the
// two lines picked are trimmed or extended to the tangent points of an arc of that radius
// in the corner they form, and the arc is added with the current properties (radius 0:
// both lines meet at their crossing, no arc). Each line keeps the side of the crossing
// its pick point lies on, or, picked by name alone, its end farther from the crossing.
// Parallel lines and a radius that does not fit are refused; objects other than lines
// are not filleted.
#include <cmath>

#include "ads/commands/command_drawing.h"
#include "ads/commands/command_registry.h"
#include "ads/commands/command_selection.h"
#include "ads/commands/finite_numbers.h"
#include "ads/sysvars.h"
#include "db/db_entity.h"
#include "db/entities/arc.h"
#include "db/entities/line.h"

namespace {

struct PickedLine {
    AcDbObjectId id;
    AcGePoint3d start, end;
    AcGePoint3d pick;
    bool hasPick = false;
};

bool readLine(AcDbObjectId id, PickedLine& line) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return false;
    auto* l = AcDbLine::cast(entity);
    if (l) {
        line.start = l->startPoint();
        line.end = l->endPoint();
    }
    entity->close();
    line.id = id;
    return l != nullptr;
}

// The kept end of the line: on the pick's side of the crossing, else the farther end.
bool keepsStart(const PickedLine& line, const AcGePoint2d& k) {
    const AcGePoint2d s(line.start.x, line.start.y), e(line.end.x, line.end.y);
    if (line.hasPick) {
        const AcGePoint2d p(line.pick.x, line.pick.y);
        const AcGeVector2d along = e - s;
        const double ts = (s - k).dotProduct(along), tp = (p - k).dotProduct(along);
        if (std::fabs(tp) > 1e-12) return (ts > 0) == (tp > 0);
    }
    return s.distanceTo(k) >= e.distanceTo(k);
}

CommandResult filletLines(CommandContext& ctx, const PickedLine& a, const PickedLine& b, double radius) {
    const AcGePoint2d a1(a.start.x, a.start.y), a2(a.end.x, a.end.y), b1(b.start.x, b.start.y), b2(b.end.x, b.end.y);
    const AcGeVector2d da = a2 - a1, db = b2 - b1;
    const double cross = da.x * db.y - da.y * db.x;
    if (std::fabs(cross) < 1e-12 * da.length() * db.length()) {
        ctx.error(L"\nLines are parallel.");
        return CommandResult::Failed;
    }
    const double t = ((b1.x - a1.x) * db.y - (b1.y - a1.y) * db.x) / cross;
    const AcGePoint2d k = a1 + da * t;
    const bool keepA = keepsStart(a, k), keepB = keepsStart(b, k);
    const AcGePoint2d farA = keepA ? a1 : a2, farB = keepB ? b1 : b2;
    const AcGeVector2d ua = (farA - k).normal(), ub = (farB - k).normal();
    const double half = std::acos(std::max(-1.0, std::min(1.0, ua.dotProduct(ub)))) / 2;
    const double reach = radius / std::tan(half);
    if (reach > farA.distanceTo(k) + 1e-9 || reach > farB.distanceTo(k) + 1e-9) {
        ctx.error(L"\nRadius is too large.");
        return CommandResult::Failed;
    }
    const AcGePoint2d ta = k + ua * reach, tb = k + ub * reach;
    const AcGeVector2d bisector = (ua + ub).normal();
    const AcGePoint2d centre = k + bisector * (radius / std::sin(half));
    // Lines so long that their lengths overflow, or whose crossing lies past the range of
    // reals, give no corner the drawing file could hold: they stay as they were.
    if (!isFinitePoint(ta) || !isFinitePoint(tb) || (radius > 0 && !isFinitePoint(centre))) {
        ctx.error(L"\nThe fillet would go past the range of coordinates.");
        return CommandResult::Failed;
    }
    auto move = [](const PickedLine& line, bool keepStart, const AcGePoint2d& to) {
        AcDbLine* l = nullptr;
        if (acdbOpenObject(l, line.id, AcDb::kForWrite) != Acad::eOk) return;
        const double z = keepStart ? line.end.z : line.start.z;
        if (keepStart) l->setEndPoint(AcGePoint3d(to.x, to.y, z));
        else l->setStartPoint(AcGePoint3d(to.x, to.y, z));
        l->close();
    };
    move(a, keepA, ta);
    move(b, keepB, tb);
    if (radius <= 0) return CommandResult::Ended;
    double startAngle = std::atan2(ta.y - centre.y, ta.x - centre.x);
    double endAngle = std::atan2(tb.y - centre.y, tb.x - centre.x);
    // Counter-clockwise over the short way round.
    double sweep = endAngle - startAngle;
    while (sweep < 0) sweep += 2 * 3.14159265358979323846;
    if (sweep > 3.14159265358979323846) std::swap(startAngle, endAngle);
    auto* arc = new AcDbArc(AcGePoint3d(centre.x, centre.y, a.start.z), radius, startAngle, endAngle);
    return appendToCurrentSpace(ctx.database(), arc).isNull() ? CommandResult::Failed : CommandResult::Ended;
}

bool pickLine(CommandContext& ctx, const wchar_t* prompt, PickedLine& line, CommandResult& result) {
    for (;;) {
        CommandAnswer pick = ctx.ask(prompt, kAcceptEntity | kAcceptPoint, L"Undo Polyline Radius Trim Multiple");
        if (pick.isCancel()) {
            result = CommandResult::Cancelled;
            return false;
        }
        if (pick.isEnter()) {
            result = CommandResult::Ended;
            return false;
        }
        if (pick.isKeyword(L"Radius")) {
            const double current = hostGetVarReal(L"FILLETRAD", 0.0);
            CommandAnswer r = ctx.number(L"Specify fillet radius <" + distanceText(current) + L">: ");
            if (r.isCancel()) {
                result = CommandResult::Cancelled;
                return false;
            }
            if (r.kind == CommandAnswer::Kind::Number) {
                if (r.number < 0) {
                    ctx.error(L"\nValue must be positive or zero.");
                } else {
                    hostSetVarReal(L"FILLETRAD", r.number);
                }
            }
            continue;
        }
        if (pick.kind == CommandAnswer::Kind::Keyword) continue;
        AcDbObjectId id = pick.entity;
        if (pick.kind == CommandAnswer::Kind::Point) id = pickEntityAt(ctx.database(), pick.point);
        if (id.isNull()) continue;
        if (!readLine(id, line)) {
            ctx.error(L"\nCannot fillet that object.");
            continue;
        }
        line.hasPick = pick.kind == CommandAnswer::Kind::Point || pick.hasPickPoint;
        line.pick = pick.point;
        return true;
    }
}

CommandResult runFillet(CommandContext& ctx) {
    PickedLine first, second;
    CommandResult result = CommandResult::Ended;
    if (!pickLine(ctx, L"Select first object or [Undo/Polyline/Radius/Trim/Multiple]: ", first, result)) return result;
    if (!pickLine(ctx, L"Select second object or shift-select to apply corner: ", second, result)) return result;
    if (first.id == second.id) {
        ctx.error(L"\nCannot fillet an object with itself.");
        return CommandResult::Failed;
    }
    return filletLines(ctx, first, second, hostGetVarReal(L"FILLETRAD", 0.0));
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"FILLET", runFillet);
