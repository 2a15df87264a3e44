// ELLIPSE in its Center form: the centre, the end of one axis, and the distance to the
// other axis (a number or a point, measured from the centre); the longer of the two axes
// is the major one. The axis-end and Arc forms and Rotation are not offered.
#include <cmath>

#include "ads/commands/command_drawing.h"
#include "ads/commands/command_registry.h"
#include "db/entities/ellipse.h"

namespace {

CommandResult notDrawn(const CommandAnswer& a) {
    return a.isCancel() ? CommandResult::Cancelled : CommandResult::Ended;
}

CommandResult runEllipse(CommandContext& ctx) {
    CommandAnswer form = ctx.keyword(L"Specify axis endpoint of ellipse or [Arc/Center]: ", L"Arc Center");
    if (form.isCancel()) return CommandResult::Cancelled;
    if (!form.isKeyword(L"Center")) {
        ctx.error(L"\nOnly the Center form of ELLIPSE is available here.");
        return CommandResult::Failed;
    }
    CommandAnswer c = ctx.point(L"Specify center of ellipse: ");
    if (c.kind != CommandAnswer::Kind::Point) return notDrawn(c);
    CommandAnswer end = ctx.point(L"Specify endpoint of axis: ", L"", &c.point);
    if (end.kind != CommandAnswer::Kind::Point) return notDrawn(end);
    CommandAnswer other = ctx.ask(L"Specify distance to other axis or [Rotation]: ", kAcceptNumber | kAcceptPoint,
                                  L"Rotation", &c.point);
    if (other.kind != CommandAnswer::Kind::Point && other.kind != CommandAnswer::Kind::Number) {
        if (other.isKeyword(L"Rotation")) ctx.error(L"\nThe Rotation option is not available here.");
        return other.isKeyword(L"Rotation") ? CommandResult::Failed : notDrawn(other);
    }
    AcGeVector3d axis = end.point - c.point;
    axis.z = 0;
    const double first = axis.length();
    const double second =
        other.kind == CommandAnswer::Kind::Number ? std::fabs(other.number) : c.point.distanceTo(other.point);
    if (first <= 0 || second <= 0) {
        ctx.error(L"\nInvalid ellipse: an axis of zero length.");
        return CommandResult::Failed;
    }
    AcGeVector3d major = axis;
    double ratio = second / first;
    if (second > first) {
        major = AcGeVector3d(-axis.y, axis.x, 0).normal() * second;
        ratio = first / second;
    }
    // An axis whose length overflows (points far apart), or one so much shorter than the
    // other that their ratio comes to nothing, makes no ellipse.
    auto* ellipse = new AcDbEllipse();
    if (!std::isfinite(first) || !std::isfinite(second) ||
        ellipse->set(c.point, AcGeVector3d::kZAxis, major, ratio) != Acad::eOk) {
        delete ellipse;
        ctx.error(L"\nInvalid ellipse.");
        return CommandResult::Failed;
    }
    return appendToCurrentSpace(ctx.database(), ellipse).isNull() ? CommandResult::Failed : CommandResult::Ended;
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"ELLIPSE", runEllipse);
