// The leader of a simple balloon: the line, the dot block and the group at its end.
#include "partlist/balloons/simple_balloon_leader.h"

#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/entity_data_io.h"
#include "draftlib/entity_queries.h"
#include "draftlib/selection_blocks.h"
#include "draftlib/sysvar_access.h"
#include "ge/ads_conversions.h"
#include "partlist/balloons/simple_balloon_group.h"
#include "partlist/balloons/simple_balloon_plan.h"
#include "partlist/balloons/simple_balloon_records.h"

namespace {

// The dot: a closed polyline of two half-circle arcs, as wide as half the dot, so that it
// draws a filled disc of the dot's diameter round the leader start.
void ShapeDot(const ads_name polyline, const AcGePoint3d& centre, double diameter, int colour) {
    // The existing data is read first and changed in place, so what is not set below goes back as
    // it was read. If the read fails, the polyline stays as drawn.
    CGeoEntity_DataPolyline dot;
    if (ReadPolylineData(polyline, dot) != RTNORM) return;
    // For a diameter of 0.5 the vertices lie 0.125 either side of the centre and the width is
    // 0.25. The stroke then covers radii from 0 to 0.25, which leaves no hole in the middle.
    const double quarter = diameter / 4, half = diameter / 2;
    dot.vertices.removeAll();
    dot.widths.removeAll();
    // The third coordinate carries the bulge, not a height: 1.0 bends the segment into a half
    // circle. Two vertices are therefore enough for the ring.
    dot.vertices.append(AcGePoint3d(centre.x - quarter, centre.y, 1.0));
    dot.vertices.append(AcGePoint3d(centre.x + quarter, centre.y, 1.0));
    dot.widths.append(AcGePoint3d(half, half, 0));
    dot.widths.append(AcGePoint3d(half, half, 0));
    dot.constantWidth = half;
    // Bit 1 closes the polyline. Without it the second arc, from the last vertex back to the
    // first, would be missing.
    dot.flags |= 1;
    dot.vertexCount = 2;
    dot.color = colour;
    WritePolylineData(polyline, dot);
}

// The dot polyline made into an anonymous block inserted at the leader start; the
// reference's handle, or "0".
CString InsertDotBlock(const ads_name polyline, const AcGePoint3d& at) {
    ads_name single;
    // A null set makes a new one holding just this polyline. It has to be freed whether or not the
    // block is made, hence the free before the status is tested.
    if (acedSSAdd(polyline, nullptr, single) != RTNORM) return L"0";
    CString name;
    const int made = MakeBlockFromSelection(single, at, name);
    acedSSFree(single);
    if (made != RTNORM || name.IsEmpty()) return L"0";
    // Group 10 takes the same point that was handed to the block maker, so the two must change
    // together or the dot leaves the leader start.
    resbuf* insert = acutBuildList(RTDXF0, L"INSERT", 2, name.GetString(), 10, asDblArray(at), 0);
    const int status = acdbEntMake(insert);
    acutRelRb(insert);
    ads_name reference;
    // The last entity is the new reference because nothing else is made between the two calls.
    // Keep it that way when adding steps here.
    if (status != RTNORM || acdbEntLast(reference) != RTNORM) return L"0";
    CString handle;
    GetEntityHandle(handle, reference);
    WriteSimpleBalloonMark(reference);
    return handle;
}

}  // namespace

// Works on the session record: the temporary set, leader start and direction must be filled before
// the call, and the handles of the finished pieces are left there for the links written at the
// end.
void CompleteSimpleBalloonLeader(const AcGePoint3d& balloonPoint) {
    SimpleBalloonSession& session = GetSimpleBalloonSession();
    const SimpleBalloonStyle& style = GetSimpleBalloonStyle();
    const LeaderParameters& lengths = GetLeaderParameters();
    Adesk::Int32 pieces = 0;
    // Leaves before OSMODE is touched, so this early return has nothing to restore.
    if (acedSSLength(session.temporarySet, &pieces) != RTNORM || pieces < 3) return;
    // Object snap is off while the pieces are made, so that running snaps cannot shift points. The
    // last statement puts back the session's saved value, so a return added in between must
    // restore it too.
    SetSysVarInt(L"OSMODE", 0);
    ads_name leader, spare, dot;
    // The pieces are told apart by position alone: whoever fills the set must add leader, spare
    // line and dot in this order.
    acedSSName(session.temporarySet, 0, leader);
    acedSSName(session.temporarySet, 1, spare);
    acedSSName(session.temporarySet, 2, dot);

    CGeoEntity_DataLine line;
    if (ReadLineData(leader, line) == RTNORM) {
        line.start = session.leaderStart;
        line.end = balloonPoint;
        line.color = style.leaderColor;
        WriteLineData(leader, line);
    }

    bool downward = false;
    const AcGePoint3d firstCentre = SimpleBalloonFirstCentre(
        balloonPoint, session.leaderStart, session.direction, style.quantity, style.columnLayout == 1,
        lengths.lineLength, lengths.gap, lengths.columnPitch, downward);
    // Rows skip this. For a column the flag is stored before the preview form is built again at
    // the origin, as the numbering of a preview column depends on it.
    if (style.columnLayout == 1 && (downward ? 1 : 0) != session.columnDownward) {
        session.columnDownward = downward ? 1 : 0;
        BuildSimpleBalloonGroup(AcGePoint3d::kOrigin, SimpleBalloonForm::Preview);
    }

    ShapeDot(dot, session.leaderStart, lengths.dotSize, style.leaderColor);
    WriteSimpleBalloonMark(leader);
    GetEntityHandle(session.leaderHandle, leader);
    acdbEntDel(spare);
    // The block is made from the polyline, so the polyline may be deleted only afterwards. A
    // failure leaves "0" here, which the link step tests for.
    session.dotHandle = InsertDotBlock(dot, session.leaderStart);
    acdbEntDel(dot);

    // Cleared before the final build, so that a handle left from an earlier group cannot end up in
    // this leader's links.
    session.reachedLineHandle = L"0";
    // Two zeros mean that there is no preview. The name is zeroed after erasing so that a later
    // call does not erase the same reference again.
    if (session.previewReference[0] || session.previewReference[1]) {
        EraseSimpleBalloonPreview(session.previewReference);
        session.previewReference[0] = session.previewReference[1] = 0;
    }
    BuildSimpleBalloonGroup(firstCentre, SimpleBalloonForm::Final);

    // The links come after the final build because the handle of the reached line was reset just
    // before it. The leader carries its own handle as well as that line's.
    WriteSimpleBalloonLink(leader, L"EP_DIM", session.leaderHandle);
    WriteSimpleBalloonLink(leader, L"EP_DIM1", session.reachedLineHandle);
    ads_name reference;
    if (session.dotHandle != L"0" && acdbHandEnt(session.dotHandle.GetString(), reference) == RTNORM) {
        WriteSimpleBalloonLink(reference, L"EP_DIM5", session.dotHandle);
        WriteSimpleBalloonLink(reference, L"EP_DIM1", session.reachedLineHandle);
    }
    SetSysVarInt(L"OSMODE", session.savedOsmode);
}
