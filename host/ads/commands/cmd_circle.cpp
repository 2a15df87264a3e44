// CIRCLE: centre and radius (a number or a point on the circle) or Diameter; 2P (the
// ends of a diameter); 3P (three points on the circle).
#include <cmath>

#include "ads/commands/command_drawing.h"
#include "ads/commands/command_registry.h"
#include "ads/commands/plane_geometry.h"
#include "db/entities/circle.h"

namespace {

CommandResult makeCircle(CommandContext& ctx, const AcGePoint3d& center, double radius) {
    // A radius from points so far apart that their distance overflows is no radius either.
    if (!(radius > 0.0) || !std::isfinite(radius)) {
        ctx.error(L"\nValue must be positive and nonzero.");
        return CommandResult::Failed;
    }
    auto* circle = new AcDbCircle(center, AcGeVector3d::kZAxis, radius);
    return appendToCurrentSpace(ctx.database(), circle).isNull() ? CommandResult::Failed : CommandResult::Ended;
}

CommandResult runCircle(CommandContext& ctx) {
    CommandAnswer a = ctx.point(L"Specify center point for circle or [3P/2P/Ttr (tan tan radius)]: ", L"3P 2P Ttr");
    if (a.isCancel()) return CommandResult::Cancelled;
    if (a.isEnter()) return CommandResult::Ended;
    if (a.isKeyword(L"2P")) {
        CommandAnswer p1 = ctx.point(L"Specify first end point of circle's diameter: ");
        if (p1.kind != CommandAnswer::Kind::Point) return p1.isCancel() ? CommandResult::Cancelled : CommandResult::Ended;
        CommandAnswer p2 = ctx.point(L"Specify second end point of circle's diameter: ", L"", &p1.point);
        if (p2.kind != CommandAnswer::Kind::Point) return p2.isCancel() ? CommandResult::Cancelled : CommandResult::Ended;
        const AcGePoint3d center = p1.point + (p2.point - p1.point) * 0.5;
        return makeCircle(ctx, center, p1.point.distanceTo(p2.point) / 2.0);
    }
    if (a.isKeyword(L"3P")) {
        AcGePoint3d p[3];
        const wchar_t* prompts[3] = {L"Specify first point on circle: ", L"Specify second point on circle: ",
                                     L"Specify third point on circle: "};
        for (int i = 0; i < 3; ++i) {
            CommandAnswer q = ctx.point(prompts[i]);
            if (q.kind != CommandAnswer::Kind::Point) return q.isCancel() ? CommandResult::Cancelled : CommandResult::Ended;
            p[i] = q.point;
        }
        auto circle = planegeom::circleThrough(AcGePoint2d(p[0].x, p[0].y), AcGePoint2d(p[1].x, p[1].y),
                                               AcGePoint2d(p[2].x, p[2].y));
        if (!circle) {
            ctx.error(L"\nCircle does not exist.");
            return CommandResult::Failed;
        }
        return makeCircle(ctx, AcGePoint3d(circle->center.x, circle->center.y, p[0].z), circle->radius);
    }
    if (a.kind != CommandAnswer::Kind::Point) {
        ctx.error(L"\nThe " + a.text + L" option is not available here.");
        return CommandResult::Failed;
    }
    const AcGePoint3d center = a.point;
    CommandAnswer r = ctx.ask(L"Specify radius of circle or [Diameter]: ", kAcceptNumber | kAcceptPoint, L"Diameter",
                              &center);
    if (r.isCancel()) return CommandResult::Cancelled;
    if (r.isKeyword(L"Diameter")) {
        CommandAnswer d = ctx.ask(L"Specify diameter of circle: ", kAcceptNumber | kAcceptPoint, L"", &center);
        if (d.isCancel()) return CommandResult::Cancelled;
        if (d.kind == CommandAnswer::Kind::Point) return makeCircle(ctx, center, center.distanceTo(d.point) / 2.0);
        if (d.kind == CommandAnswer::Kind::Number) return makeCircle(ctx, center, d.number / 2.0);
        return CommandResult::Ended;
    }
    if (r.kind == CommandAnswer::Kind::Point) return makeCircle(ctx, center, center.distanceTo(r.point));
    if (r.kind == CommandAnswer::Kind::Number) return makeCircle(ctx, center, r.number);
    return CommandResult::Ended;
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"CIRCLE", runCircle);
