// The leader-and-shelf geometry of the coordinate label and the centre-hole symbol
// (marker_leader_shelf.h).
#include "annocore/kinds/marker_leader_shelf.h"

#include <cmath>

#include "annocore/entity/dim_draw_context.h"
#include "draftlib/fixed_line.h"
#include "draftlib/plane_vectors.h"

namespace {

// Computes where a marker's shelf and leader bend end up after placing or dropping a grip, and
// draws the leader with its arrow. The drop functions snap the cursor point first and derive the
// result from the snapped point. The functions keep no state, so callers pass in the base points
// and store what comes back.
constexpr double kSame = 1e-6;
// The shelf a dropped grip leaves: shorter than the 2 h of a placed one.
constexpr double kDroppedShelfFactor = 1.732;

}  // namespace

AcGePoint3d ShelfDirectionPoint(const AcGePoint3d& f, const AcGePoint3d& s, double length) {
    return s.x > f.x ? s + AcGeVector3d(length, 0, 0) : s - AcGeVector3d(length, 0, 0);
}

AcGePoint3d DroppedShelfPoint(const AcGePoint3d& base0, const AcGePoint3d& base1, AcGePoint3d q, double h,
                              double margin) {
    // The vertical is tested first and wins when both are near: with h 3.5 and base1 (20,10), a
    // drop at (21,11) becomes (20,11).
    if (std::fabs(q.x - base1.x) < h / 2) q.x = base1.x;
    else if (std::fabs(q.y - base1.y) < h / 2) q.y = base1.y;
    const double length = kDroppedShelfFactor * h + 2 * margin;
    // Tested after snapping, since the snap itself can bring q onto base1 and leave no direction
    // to normalise.
    if (q.distanceTo(base1) < kSame)
        return base1.x > base0.x ? base1 + AcGeVector3d(length, 0, 0) : base1 - AcGeVector3d(length, 0, 0);
    AcGeVector3d u;
    return base1 + GetUnitVector3d(u, base1, q) * length;
}

AcGePoint3d DroppedBendPoint(const AcGePoint3d& base0, const AcGePoint3d& base1, const AcGePoint3d& q, double h) {
    AcGeFixedLine leader;
    leader.InitLine(base0, base1);
    // With h 3.5 and a leader from (0,0) to (20,0), a drop at (4,1) bends at (10,0), while (4,2)
    // is kept.
    if (leader.DistanceTo(q) >= h / 2) return q;
    AcGePoint3d middle;
    return GetMidPoint(middle, base0, base1);
}

ReadingFrame ReadingFrameOf(const AcGeVector3d& u) {
    ReadingFrame frame;
    frame.backward = u.x < -0.01 || (u.x <= 0.01 && u.y < 0);
    frame.along = frame.backward ? -u : u;
    // Taken from along rather than u, so that for u (-1,0) the side is (0,1) and not below the
    // text.
    frame.side = TurnedLeft(frame.along);
    return frame;
}

void DrawBentLeader(DimDrawContext& context, const AcGePoint3d& base0, const AcGePoint3d& bend,
                    const AcGePoint3d& end) {
    context.DrawLine(base0, bend);
    context.DrawLine(bend, end);
}

void DrawLeaderArrow(DimDrawContext& context, const AcGePoint3d& tip, const AcGePoint3d& toward, double size) {
    AcGeVector3d v;
    GetUnitVector3d(v, tip, toward);
    const AcGePoint3d back = tip + v * size;
    const AcGeVector3d half = TurnedLeft(v) * (size / 6);
    context.DrawSolidTriangle(tip, back + half, back - half);
}
