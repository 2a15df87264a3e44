// ARC: start, second and end point; start, Center, end point (or Angle); start, End,
// center (or Angle or Radius); Center first, then start and end. Arcs run counter-
// clockwise from start to end, as the platform draws them; a negative included angle
// runs clockwise.
#include <cmath>

#include "ads/commands/command_drawing.h"
#include "ads/commands/command_registry.h"
#include "ads/commands/finite_numbers.h"
#include "ads/commands/plane_geometry.h"
#include "db/entities/arc.h"

namespace {

// Angles in this file are in radians, and this constant serves only to turn a minor sweep into the
// major one.
constexpr double kPi = 3.14159265358979323846;

// Measured in the XY plane, z is ignored. The result lies between -pi and pi, so an end angle can
// be smaller than its start angle; the arc then runs on through zero.
double angleOf(const AcGePoint3d& center, const AcGePoint3d& p) { return std::atan2(p.y - center.y, p.x - center.x); }

// Every branch of the command ends here, so this is the one place that keeps degenerate values out
// of the drawing. The radius test is written as a negated "greater than" because a NaN radius
// fails every comparison and is rejected that way too. Callers pass the angles in
// counter-clockwise order and swap them beforehand for a clockwise arc.
CommandResult makeArc(CommandContext& ctx, const AcGePoint3d& center, double radius, double start, double end) {
    // Points so far apart that their distances overflow give no arc either.
    if (!(radius > 1e-12) || !std::isfinite(radius) || !isFinitePoint(center) || !std::isfinite(start) ||
        !std::isfinite(end)) {
        ctx.error(L"\nInvalid arc.");
        return CommandResult::Failed;
    }
    auto* arc = new AcDbArc(center, radius, start, end);
    return appendToCurrentSpace(ctx.database(), arc).isNull() ? CommandResult::Failed : CommandResult::Ended;
}

// Start point and centre known: end point, included Angle or chord Length.
CommandResult fromStartAndCenter(CommandContext& ctx, const AcGePoint3d& start, const AcGePoint3d& center) {
    // The start point alone fixes the radius. An end point gives only a direction: with centre
    // (0,0), start (10,0) and end (0,3) the arc stops at (0,10).
    const double radius = start.distanceTo(center);
    CommandAnswer e = ctx.point(L"Specify end point of arc (hold Ctrl to switch direction) or [Angle/chord Length]: ",
                                L"Angle Length", &center);
    if (e.isCancel()) return CommandResult::Cancelled;
    const double a0 = angleOf(center, start);
    if (e.kind == CommandAnswer::Kind::Point) return makeArc(ctx, center, radius, a0, angleOf(center, e.point));
    if (e.isKeyword(L"Angle")) {
        CommandAnswer a = ctx.angle(L"Specify included angle (hold Ctrl to switch direction): ");
        if (a.kind != CommandAnswer::Kind::Number) return a.isCancel() ? CommandResult::Cancelled : CommandResult::Ended;
        // A clockwise arc is stored as the counter-clockwise one over the same points. From a
        // start at 0 degrees, an angle of -90 gives the arc from -90 to 0.
        return a.number >= 0 ? makeArc(ctx, center, radius, a0, a0 + a.number)
                             : makeArc(ctx, center, radius, a0 + a.number, a0);
    }
    if (e.isKeyword(L"Length")) {
        CommandAnswer l = ctx.number(L"Specify length of chord (hold Ctrl to switch direction): ");
        if (l.kind != CommandAnswer::Kind::Number) return l.isCancel() ? CommandResult::Cancelled : CommandResult::Ended;
        // No chord is longer than the diameter, and a larger value would take asin out of its
        // domain.
        if (std::fabs(l.number) > 2 * radius) {
            ctx.error(L"\nInvalid chord length.");
            return CommandResult::Failed;
        }
        // Half the chord over the radius is the sine of half the sweep. With radius 10, a length
        // of 10 gives 60 degrees. A length of -10 gives -60, and counter-clockwise from a0 to a0 -
        // 60 is the major arc of 300 degrees on the same chord length.
        const double sweep = 2.0 * std::asin(l.number / (2.0 * radius));
        return makeArc(ctx, center, radius, a0, a0 + sweep);
    }
    return CommandResult::Ended;
}

CommandResult runArc(CommandContext& ctx) {
    CommandAnswer s = ctx.point(L"Specify start point of arc or [Center]: ", L"Center");
    if (s.isCancel()) return CommandResult::Cancelled;
    if (s.isEnter()) return CommandResult::Ended;
    if (s.isKeyword(L"Center")) {
        CommandAnswer c = ctx.point(L"Specify center point of arc: ");
        if (c.kind != CommandAnswer::Kind::Point) return c.isCancel() ? CommandResult::Cancelled : CommandResult::Ended;
        CommandAnswer st = ctx.point(L"Specify start point of arc: ", L"", &c.point);
        if (st.kind != CommandAnswer::Kind::Point) return st.isCancel() ? CommandResult::Cancelled : CommandResult::Ended;
        return fromStartAndCenter(ctx, st.point, c.point);
    }
    const AcGePoint3d start = s.point;
    CommandAnswer second = ctx.point(L"Specify second point of arc or [Center/End]: ", L"Center End", &start);
    if (second.isCancel()) return CommandResult::Cancelled;
    if (second.isKeyword(L"Center")) {
        CommandAnswer c = ctx.point(L"Specify center point of arc: ", L"", &start);
        if (c.kind != CommandAnswer::Kind::Point) return c.isCancel() ? CommandResult::Cancelled : CommandResult::Ended;
        return fromStartAndCenter(ctx, start, c.point);
    }
    if (second.isKeyword(L"End")) {
        CommandAnswer e = ctx.point(L"Specify end point of arc: ", L"", &start);
        if (e.kind != CommandAnswer::Kind::Point) return e.isCancel() ? CommandResult::Cancelled : CommandResult::Ended;
        const AcGePoint3d end = e.point;
        CommandAnswer c = ctx.point(L"Specify center point of arc (hold Ctrl to switch direction) or [Angle/Direction/Radius]: ",
                                    L"Angle Direction Radius", &end);
        if (c.isCancel()) return CommandResult::Cancelled;
        if (c.kind == CommandAnswer::Kind::Point) {
            // The radius is again the distance from the start, so the end point sets only the end
            // angle.
            return makeArc(ctx, c.point, start.distanceTo(c.point), angleOf(c.point, start), angleOf(c.point, end));
        }
        // Angle and Radius are both reduced to a signed sweep over this chord, from which one
        // construction below finds the centre.
        const double chord = start.distanceTo(end);
        double sweep = 0.0;
        if (c.isKeyword(L"Angle")) {
            CommandAnswer a = ctx.angle(L"Specify included angle (hold Ctrl to switch direction): ");
            if (a.kind != CommandAnswer::Kind::Number) return a.isCancel() ? CommandResult::Cancelled : CommandResult::Ended;
            sweep = a.number;
        } else if (c.isKeyword(L"Radius")) {
            CommandAnswer r = ctx.number(L"Specify radius of arc (hold Ctrl to switch direction): ");
            if (r.kind != CommandAnswer::Kind::Number) return r.isCancel() ? CommandResult::Cancelled : CommandResult::Ended;
            // A circle through both points has a radius of at least half their distance; this also
            // keeps the asin argument at 1 or less.
            if (std::fabs(r.number) < chord / 2.0) {
                ctx.error(L"\nInvalid radius.");
                return CommandResult::Failed;
            }
            // The minor arc for a positive radius, the major one for a negative radius.
            sweep = 2.0 * std::asin(chord / (2.0 * std::fabs(r.number)));
            // With chord 10, radius 10 gives 60 degrees and radius -10 gives 300.
            if (r.number < 0) sweep = 2 * kPi - sweep;
        } else {
            return CommandResult::Ended;
        }
        // Both values are divisors below, the sweep through its tangent and sine. This also stops
        // the NaN sweep that a zero radius over a zero chord leaves.
        if (std::fabs(sweep) < 1e-12 || chord < 1e-12) return CommandResult::Failed;
        // The centre lies on the chord's left normal, at half-chord / tan(sweep / 2) from its middle.
        const AcGeVector3d d = end - start;
        const AcGeVector3d left(-d.y / chord, d.x / chord, 0);
        // For start (0,0), end (10,0) and a sweep of 90 degrees the centre is (5,5). At 270
        // degrees, or at -90, the tangent is negative and the centre moves across the chord to
        // (5,-5).
        const AcGePoint3d center = start + d * 0.5 + left * ((chord / 2.0) / std::tan(sweep / 2.0));
        // The sine is negative for a clockwise sweep, hence the absolute value.
        const double radius = (chord / 2.0) / std::fabs(std::sin(sweep / 2.0));
        const double a0 = angleOf(center, start), a1 = angleOf(center, end);
        return sweep > 0 ? makeArc(ctx, center, radius, a0, a1) : makeArc(ctx, center, radius, a1, a0);
    }
    if (second.kind != CommandAnswer::Kind::Point) return CommandResult::Ended;
    CommandAnswer e = ctx.point(L"Specify end point of arc: ", L"", &second.point);
    if (e.kind != CommandAnswer::Kind::Point) return e.isCancel() ? CommandResult::Cancelled : CommandResult::Ended;
    const AcGePoint2d a(start.x, start.y), b(second.point.x, second.point.y), c(e.point.x, e.point.y);
    auto circle = planegeom::circleThrough(a, b, c);
    if (!circle) {
        ctx.error(L"\nArc does not exist.");
        return CommandResult::Failed;
    }
    // The circle is found in the plane, so the arc takes its height from the start point.
    const AcGePoint3d center(circle->center.x, circle->center.y, start.z);
    // The centre and radius don't tell which way the three points run; the sign of the bulge does.
    // (10,0), (0,10), (-10,0) turns left and keeps its angles, 0 to 180. Picked in reverse it
    // turns right, and the swap gives 0 to 180 again, so the arc still passes through the second
    // point.
    const bool counterClockwise = planegeom::bulgeThrough(a, b, c) > 0;
    const double a0 = angleOf(center, start), a1 = angleOf(center, e.point);
    return counterClockwise ? makeArc(ctx, center, circle->radius, a0, a1) : makeArc(ctx, center, circle->radius, a1, a0);
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"ARC", runArc);
