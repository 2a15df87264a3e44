// The datum symbol's three base points: set outright while it is placed, and moved by its
// grips (0 the foot moves everything with the face, 1 the leader end snaps back onto a
// straight leader within a quarter of the frame diameter, 2 the bend slides the foot along
// the recorded face). Point groups of the list are replaced in place, never added.
#include "annocore/entity/dim_entity.h"
#include "draftlib/fixed_line.h"
#include "draftlib/plane_vectors.h"

namespace {

constexpr double kEqual = 1e-6;

// The face the foot slides along: the recorded line or arc, else the line through the
// foot square to the first leg.
AcGeFixedLine SlidingFace(const JiZhunParam& p) {
    AcGeFixedLine face;
    if (p.iFaceType == 0 && p.ptFaceStart.distanceTo(p.ptFaceEnd) > kEqual) {
        face.InitLine(p.ptFaceStart, p.ptFaceEnd);
    } else if (p.iFaceType == 1 && p.ptFaceCenter.distanceTo(p.ptFaceStart) > kEqual) {
        face.InitArc(p.ptFaceCenter, p.ptFaceStart, p.ptFaceStart);
    } else {
        AcGeVector3d leg;
        GetUnitVector3d(leg, p.ptBase0, p.ptBase2);
        face.InitLine(p.ptBase0, p.ptBase0 + AcGeVector3d(-leg.y, leg.x, 0) * 10.0);
    }
    return face;
}

}  // namespace

void CZRVDimEntity::SetJiZhunPoints(const AcGePoint3d& foot, const AcGePoint3d& bend, const AcGePoint3d& end) {
    JiZhunParam& p = KindBlock<JiZhunParam>();
    ptPosition = p.ptBase0 = foot;
    p.ptBase1 = end;
    p.ptBase2 = bend;
    ReplacePointProperty(L"ptBase0", p.ptBase0);
    ReplacePointProperty(L"ptBase1", p.ptBase1);
    ReplacePointProperty(L"ptBase2", p.ptBase2);
}

void CZRVDimEntity::JiZhunBasePoints(AcGePoint3dArray& points) const {
    points.append(KindBlock<JiZhunParam>().ptBase0);
    points.append(KindBlock<JiZhunParam>().ptBase1);
    points.append(KindBlock<JiZhunParam>().ptBase2);
}

void CZRVDimEntity::JiZhunGripPoints(AcGePoint3dArray& points) const {
    points.append(KindBlock<JiZhunParam>().ptBase0);
    points.append(KindBlock<JiZhunParam>().ptBase1);
    points.append(KindBlock<JiZhunParam>().ptBase2);
}

void CZRVDimEntity::MoveJiZhunGrip(int index, const AcGeVector3d& offset) {
    JiZhunParam& p = KindBlock<JiZhunParam>();
    const AcGePoint3d p0 = p.ptBase0, p1 = p.ptBase1, p2 = p.ptBase2;
    if (index == 0) {
        ShiftNamedPoints(offset, {{L"ptBase0", &p.ptBase0},
                                  {L"ptBase1", &p.ptBase1},
                                  {L"ptBase2", &p.ptBase2},
                                  {L"ptFaceCenter", &p.ptFaceCenter},
                                  {L"ptFaceStart", &p.ptFaceStart},
                                  {L"ptFaceEnd", &p.ptFaceEnd}});
    } else if (index == 1) {
        AcGeFixedLine leader;
        leader.InitLine(p0, p2);
        p.ptBase1 = p1 + offset;
        AcGePoint3d foot;
        leader.GetClosestPoint(foot, p.ptBase1);
        if (p.ptBase1.distanceTo(foot) < p.dDiameter / 4) {
            p.ptBase1 = foot;
            GetMidPoint(p.ptBase2, p0, foot);
        }
        ReplacePointProperty(L"ptBase1", p.ptBase1);
        ReplacePointProperty(L"ptBase2", p.ptBase2);
    } else if (index == 2) {
        AcGePoint3d middle;
        GetMidPoint(middle, p0, p1);
        const bool straight = p2.distanceTo(middle) < kEqual;
        const AcGePoint3d bend = p2 + offset;
        SlidingFace(p).GetClosestPoint(p.ptBase0, bend);
        p.ptBase2 = bend;
        if (straight) {
            AcGeVector3d u;
            GetUnitVector3d(u, p.ptBase0, bend);
            p.ptBase1 = bend + u * bend.distanceTo(p.ptBase0);
        } else {
            p.ptBase1 = bend + (p1 - p2);
        }
        ptPosition = p.ptBase0;
        ReplacePointProperty(L"ptBase0", p.ptBase0);
        ReplacePointProperty(L"ptBase1", p.ptBase1);
        ReplacePointProperty(L"ptBase2", p.ptBase2);
    }
}
