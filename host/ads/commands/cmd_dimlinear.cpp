// DIMLINEAR, DIMALIGNED, DIMRADIUS, DIMDIAMETER and DIMANGULAR: one dimension each, the
// text taken from the Text option (default: the measured value), placed by the last point.
// DIMLINEAR is horizontal or vertical by where the dimension line goes (or as the
// Horizontal, Vertical and Rotated options say).
#include <cmath>

#include "ads/commands/cmd_dim_support.h"
#include "ads/commands/command_registry.h"
#include "db/dims/dimension_kinds.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

bool isPoint(const CommandAnswer& a) { return a.kind == CommandAnswer::Kind::Point; }

// The placement prompt with its options; the text and angle answers are kept.
struct Placement {
    // Empty until a point is given. Callers test it first and then read cancelled to tell a
    // cancelled prompt from one ended with Enter.
    std::optional<AcGePoint3d> point;
    std::wstring text;
    // Zero stands for no angle asked for, because place() sets a text rotation only when this is
    // not 0.0.
    double textAngle = 0.0;
    std::wstring orientation;  // "Horizontal", "Vertical", "Rotated" or ""
    // Used as it is when orientation is "Rotated"; the other orientations overwrite it in
    // runLinear.
    double rotation = 0.0;
    bool cancelled = false;
};

// Repeats the same prompt until a point, Enter or a cancel arrives. Each option only changes the
// Placement and goes round again, so options can be combined in any order, and a later answer to
// the same option replaces the earlier one.
Placement askPlacement(CommandContext& ctx, const std::wstring& prompt, const std::wstring& keywords) {
    Placement p;
    for (;;) {
        CommandAnswer a = ctx.point(prompt, keywords);
        if (a.isCancel() || a.isEnter()) {
            p.cancelled = a.isCancel();
            return p;
        }
        if (isPoint(a)) {
            p.point = a.point;
            return p;
        }
        if (a.isKeyword(L"Text") || a.isKeyword(L"Mtext")) {
            CommandAnswer t = ctx.text(L"Enter dimension text <>: ");
            // The comma expression sets the flag and then returns p. Cancelling a nested prompt
            // cancels the whole placement, not just the option.
            if (t.isCancel()) return p.cancelled = true, p;
            p.text = t.text;
        } else if (a.isKeyword(L"Angle")) {
            CommandAnswer t = ctx.angle(L"Specify angle of dimension text: ");
            if (t.isCancel()) return p.cancelled = true, p;
            p.textAngle = t.number;
        } else if (a.isKeyword(L"Rotated")) {
            CommandAnswer t = ctx.angle(L"Specify angle of dimension line <0>: ");
            if (t.isCancel()) return p.cancelled = true, p;
            p.orientation = L"Rotated";
            p.rotation = t.number;
        } else if (a.isKeyword(L"Horizontal") || a.isKeyword(L"Vertical")) {
            // runLinear compares this with the whole words "Horizontal" and "Vertical", so the
            // answer's text has to be the full keyword.
            p.orientation = a.text;
        }
    }
}

// The last step of every command here. The callers pass a newly made dimension and do not touch
// the pointer again afterwards.
CommandResult place(CommandContext& ctx, AcDbDimension* dim, const Placement& p) {
    dim->setDimensionText(p.text.c_str());
    if (p.textAngle != 0.0) dim->setTextRotation(p.textAngle);
    return dimcmd::addDimension(ctx, dim);
}

// The two extension line origins: points, or the ends of a selected object.
std::optional<std::pair<AcGePoint3d, AcGePoint3d>> askOrigins(CommandContext& ctx, bool& cancelled) {
    CommandAnswer first = ctx.point(L"Specify first extension line origin or <select object>: ");
    cancelled = first.isCancel();
    // Enter at the first prompt switches to picking an object. The flag is then taken from the
    // pick, so it describes the last prompt shown, and an empty result without it means the
    // command just ends.
    if (first.isEnter()) {
        CommandAnswer pick = ctx.ask(L"Select object to dimension: ", kAcceptEntity);
        cancelled = pick.isCancel();
        return dimcmd::endsOf(pick);
    }
    if (!isPoint(first)) return std::nullopt;
    CommandAnswer second = ctx.point(L"Specify second extension line origin: ", L"", &first.point);
    cancelled = second.isCancel();
    if (!isPoint(second)) return std::nullopt;
    return std::make_pair(first.point, second.point);
}

// Shared by DIMLINEAR and DIMALIGNED. The aligned form offers no orientation options, since its
// direction follows from the two origins.
CommandResult runLinear(CommandContext& ctx, bool aligned) {
    bool cancelled = false;
    const auto origins = askOrigins(ctx, cancelled);
    if (!origins) return cancelled ? CommandResult::Cancelled : CommandResult::Ended;
    const auto [p1, p2] = *origins;
    const Placement p = aligned ? askPlacement(ctx, L"Specify dimension line location or [Mtext/Text/Angle]: ",
                                               L"Mtext Text Angle")
                                : askPlacement(ctx,
                                               L"Specify dimension line location or "
                                               L"[Mtext/Text/Angle/Horizontal/Vertical/Rotated]: ",
                                               L"Mtext Text Angle Horizontal Vertical Rotated");
    if (!p.point) return p.cancelled ? CommandResult::Cancelled : CommandResult::Ended;
    const AcGePoint3d at = *p.point;
    // Checked before the dimension is allocated, so returning here leaves nothing to release.
    if (!dimcmd::withinReachOrSaid(ctx, {p1, p2, at})) return CommandResult::Failed;
    if (aligned) return place(ctx, new AcDbAlignedDimension(p1, p2, at), p);
    double rotation = p.rotation;
    if (p.orientation == L"Vertical") rotation = kPi / 2;
    else if (p.orientation == L"Horizontal") rotation = 0.0;
    else if (p.orientation.empty()) {
        // Vertical when the line is placed beside the points and not above or below them.
        const bool besideX = at.x < std::min(p1.x, p2.x) || at.x > std::max(p1.x, p2.x);
        const bool besideY = at.y < std::min(p1.y, p2.y) || at.y > std::max(p1.y, p2.y);
        // With origins (0,0) and (30,10), a line placed at (40,5) is beside in x only and gives a
        // vertical dimension measuring 10. At (15,20) it is horizontal and measures 30. A corner
        // position such as (40,20), or one between the points, also stays horizontal.
        rotation = besideX && !besideY ? kPi / 2 : 0.0;
    }
    return place(ctx, new AcDbRotatedDimension(rotation, p1, p2, at), p);
}

// Shared by DIMRADIUS and DIMDIAMETER: both take the direction from the centre to the placement
// point and differ only in the points handed to the dimension.
CommandResult runRadial(CommandContext& ctx, bool diameter) {
    CommandAnswer pick = ctx.ask(L"Select arc or circle: ", kAcceptEntity);
    if (pick.isCancel()) return CommandResult::Cancelled;
    const auto curve = dimcmd::curveOf(pick);
    if (!curve) {
        ctx.error(L"\nObject selected is not a circle or arc.");
        return CommandResult::Ended;
    }
    const Placement p = askPlacement(ctx, L"Specify dimension line location or [Mtext/Text/Angle]: ", L"Mtext Text Angle");
    if (!p.point) return p.cancelled ? CommandResult::Cancelled : CommandResult::Ended;
    if (!dimcmd::withinReachOrSaid(ctx, {curve->center, *p.point})) return CommandResult::Failed;
    const AcGeVector3d toText = *p.point - curve->center;
    // A placement point on the centre has no direction to normalise, so the place where the curve
    // was picked gives the direction instead.
    const AcGeVector3d out = toText.length() > 1e-12 ? toText.normal() : (curve->pick - curve->center).normal();
    // Signed distance from the curve to the placement point. With radius 5, a point 8 from the
    // centre gives 3, and one 2 from the centre gives -3.
    const double leader = toText.length() - curve->radius;
    const AcGePoint3d chord = curve->center + out * curve->radius;
    // The second point lies opposite the first across the centre. With centre (0,0), radius 5 and
    // a placement point at (8,0), they are (5,0) and (-5,0).
    if (diameter) return place(ctx, new AcDbDiametricDimension(chord, curve->center - out * curve->radius, leader), p);
    return place(ctx, new AcDbRadialDimension(curve->center, chord, leader), p);
}

// Reduces either way of answering to a vertex and two end points, so one kind of dimension serves
// both.
CommandResult runAngular(CommandContext& ctx) {
    CommandAnswer first = ctx.ask(L"Select arc, circle, line, or <specify vertex>: ", kAcceptEntity);
    if (first.isCancel()) return CommandResult::Cancelled;
    AcGePoint3d vertex, a, b;
    if (first.isEnter()) {
        CommandAnswer v = ctx.point(L"Specify angle vertex: ");
        // An answer that is not a point is carried on through e1 and e2 without further prompts,
        // so the single test of e2 below covers all three questions. The two end point prompts are
        // given the vertex as well.
        CommandAnswer e1 = isPoint(v) ? ctx.point(L"Specify first angle endpoint: ", L"", &v.point) : v;
        CommandAnswer e2 = isPoint(e1) ? ctx.point(L"Specify second angle endpoint: ", L"", &v.point) : e1;
        if (!isPoint(e2)) return e2.isCancel() ? CommandResult::Cancelled : CommandResult::Ended;
        vertex = v.point;
        a = e1.point;
        b = e2.point;
    } else {
        const auto curve = dimcmd::curveOf(first);
        // Only an arc passes, because the end points are worked out from its start and end angles.
        if (!curve || !curve->isArc) {
            ctx.error(L"\nObject selected is not an arc.");
            return CommandResult::Ended;
        }
        vertex = curve->center;
        // The angles are in radians in the XY plane, and the end points keep the centre's z. An
        // arc of radius 10 about (0,0) from 0 to pi/2 gives a = (10,0) and b = (0,10).
        a = vertex + AcGeVector3d(std::cos(curve->startAngle), std::sin(curve->startAngle), 0) * curve->radius;
        b = vertex + AcGeVector3d(std::cos(curve->endAngle), std::sin(curve->endAngle), 0) * curve->radius;
    }
    const Placement p = askPlacement(ctx, L"Specify dimension arc line location or [Mtext/Text/Angle]: ",
                                     L"Mtext Text Angle");
    if (!p.point) return p.cancelled ? CommandResult::Cancelled : CommandResult::Ended;
    if (!dimcmd::withinReachOrSaid(ctx, {vertex, a, b, *p.point})) return CommandResult::Failed;
    return place(ctx, new AcDb3PointAngularDimension(vertex, a, b, *p.point), p);
}

// These bind the flag, so that each registered command is a function of the context alone.
CommandResult runDimLinear(CommandContext& ctx) { return runLinear(ctx, false); }
CommandResult runDimAligned(CommandContext& ctx) { return runLinear(ctx, true); }
CommandResult runDimRadius(CommandContext& ctx) { return runRadial(ctx, false); }
CommandResult runDimDiameter(CommandContext& ctx) { return runRadial(ctx, true); }

}  // namespace

HOST_BUILT_IN_COMMAND(L"DIMLINEAR", runDimLinear);
HOST_BUILT_IN_COMMAND(L"DIMALIGNED", runDimAligned);
HOST_BUILT_IN_COMMAND(L"DIMRADIUS", runDimRadius);
HOST_BUILT_IN_COMMAND(L"DIMDIAMETER", runDimDiameter);
HOST_BUILT_IN_COMMAND(L"DIMANGULAR", runAngular);
