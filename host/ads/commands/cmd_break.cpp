// BREAK: removes the part of a curve between two points. The object is picked (its pick
// point is the first break point) or named (the first point is then asked, as after
// First point); a circle loses the part counter-clockwise from the first point to the
// second. Equal points split the curve in two.
#include <cmath>
#include <vector>

#include "ads/commands/command_edits.h"
#include "ads/commands/command_owner.h"
#include "ads/commands/command_registry.h"
#include "ads/commands/finite_numbers.h"
#include "db/db_arrays.h"
#include "db/db_curve.h"
#include "db/entities/circle.h"
#include "ge/circle_math.h"

namespace {

double paramOf(const AcDbCurve* curve, const AcGePoint3d& p) {
    AcGePoint3d on;
    curve->getClosestPointTo(p, on);
    double param = 0.0;
    curve->getParamAtPoint(on, param);
    return param;
}

double midParam(const AcDbCurve* whole, const AcDbCurve* piece) {
    double s = 0, e = 0;
    piece->getStartParam(s);
    piece->getEndParam(e);
    AcGePoint3d mid;
    piece->getPointAtParam((s + e) / 2.0, mid);
    return paramOf(whole, mid);
}

CommandResult breakCurve(CommandContext& ctx, AcDbObjectId id, const AcGePoint3d& first, const AcGePoint3d& second) {
    AcDbCurve* curve = nullptr;
    if (acdbOpenObject(curve, id, AcDb::kForWrite) != Acad::eOk) {
        ctx.error(L"\nCannot break this object.");
        return CommandResult::Failed;
    }
    const bool circle = AcDbCircle::cast(curve) != nullptr;
    double p1 = paramOf(curve, first), p2 = paramOf(curve, second);
    if (!circle && p1 > p2) std::swap(p1, p2);
    AcGeDoubleArray params;
    params.append(p1);
    if (std::fabs(p2 - p1) > 1e-10) params.append(p2);
    AcDbVoidPtrArray pieces;
    if (curve->getSplitCurves(params, pieces) != Acad::eOk || pieces.length() == 0) {
        curve->close();
        ctx.error(L"\nCannot break this object.");
        return CommandResult::Failed;
    }
    const bool removeMiddle = params.length() == 2;
    std::vector<AcDbEntity*> keep;
    for (int i = 0; i < pieces.length(); ++i) {
        auto* piece = static_cast<AcDbCurve*>(pieces[i]);
        bool inGap = false;
        if (removeMiddle) {
            const double m = midParam(curve, piece);
            if (circle) {
                inGap = ge_circle::foldAngle(m - p1) < ge_circle::foldAngle(p2 - p1);
            } else {
                inGap = m > p1 && m < p2;
            }
        }
        if (inGap) delete piece;
        else keep.push_back(piece);
    }
    // A curve so long that its parameters overflow (a line from -1e308 to 1e308) gives
    // pieces the drawing file could not hold: it stays as it was.
    if (!piecesFileOnlyFiniteNumbers(keep)) {
        for (AcDbEntity* piece : keep) delete piece;
        curve->close();
        ctx.error(leftAsTheyWereMessage(1));
        return CommandResult::Failed;
    }
    for (AcDbEntity* piece : keep) piece->setPropertiesFrom(curve);
    const AcDbObjectId owner = curve->ownerId();
    curve->erase();
    curve->close();
    for (AcDbEntity* piece : keep) appendToBlock(owner, piece);
    return CommandResult::Ended;
}

CommandResult runBreak(CommandContext& ctx) {
    CommandAnswer pick = ctx.ask(L"Select object: ", kAcceptEntity);
    if (pick.isCancel()) return CommandResult::Cancelled;
    if (pick.kind != CommandAnswer::Kind::Entity) return CommandResult::Ended;
    AcGePoint3d first = pick.point;
    bool askFirst = !pick.hasPickPoint;
    CommandAnswer second;
    if (!askFirst) {
        second = ctx.point(L"Specify second break point or [First point]: ", L"First", &first);
        if (second.isCancel()) return CommandResult::Cancelled;
        askFirst = second.isKeyword(L"First");
    }
    if (askFirst) {
        CommandAnswer f = ctx.point(L"Specify first break point: ");
        if (f.kind != CommandAnswer::Kind::Point) return f.isCancel() ? CommandResult::Cancelled : CommandResult::Ended;
        first = f.point;
        second = ctx.point(L"Specify second break point: ", L"", &first);
        if (second.isCancel()) return CommandResult::Cancelled;
    }
    const AcGePoint3d secondPoint = second.kind == CommandAnswer::Kind::Point ? second.point : first;
    return breakCurve(ctx, pick.entity, first, secondPoint);
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"BREAK", runBreak);
