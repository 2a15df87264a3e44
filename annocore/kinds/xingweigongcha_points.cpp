// The tolerance frame's base points from the leader's start on the face and the frame's
// point: the leader leaves the face along its normal, bends once and runs level or upright
// to the frame (straightened when the frame lies within half a row height of the first
// leg). Its grips: with a leader the start, the frame point and the bend (which moves the
// whole symbol with its face points); without a leader one grip that moves everything.
#include <cmath>
#include <optional>

#include "annocore/entity/dim_entity.h"
#include "draftlib/fixed_line.h"
#include "draftlib/plane_vectors.h"
#include "draftlib/turn_direction.h"
#include "ge/linear_ent2d.h"

namespace {

using P = XingWeiGongChaParam;
constexpr double kEqual = 1e-6;

AcGeVector3d TurnedLeft(const AcGeVector3d& v) { return AcGeVector3d(-v.y, v.x, 0); }

// Where the line through a along u meets the line through b along v, when they meet.
std::optional<AcGePoint3d> Meet(const AcGePoint3d& a, const AcGeVector3d& u, const AcGePoint3d& b,
                                const AcGeVector3d& v) {
    AcGePoint2d at;
    const AcGeLine2d first(AcGePoint2d(a.x, a.y), AcGeVector2d(u.x, u.y));
    if (!first.intersectWith(AcGeLine2d(AcGePoint2d(b.x, b.y), AcGeVector2d(v.x, v.y)), at)) return std::nullopt;
    return AcGePoint3d(at.x, at.y, a.z);
}

// The face's normal at the leader's start: a straight face's direction turned left, the
// ray from an arc face's centre through the start, else straight up (also when the start
// lies on the arc's centre, where there is no ray).
AcGeVector3d LeaderDirection(const P& p, const AcGePoint3d& start) {
    AcGeVector3d d;
    if (p.iFaceType == 0 && p.ptFaceStart.distanceTo(p.ptFaceEnd) >= kEqual)
        d = TurnedLeft(GetUnitVector3d(d, p.ptFaceStart, p.ptFaceEnd));
    else if (p.iFaceType == 1 && p.ptFaceStart.distanceTo(p.ptFaceCenter) >= kEqual)
        GetUnitVector3d(d, p.ptFaceCenter, start);
    if (d.length() < kEqual) d = AcGeVector3d::kYAxis;
    return d;
}

}  // namespace

void CZRVDimEntity::SetXingWeiGongChaPoints(const AcGePoint3d& start, const AcGePoint3d& framePoint,
                                            const AcGeVector3d&) {
    P& p = KindBlock<XingWeiGongChaParam>();
    if (p.iYinXian != 1) {
        p.ptBase0 = p.ptBase1 = p.ptBase2 = p.ptBase3 = framePoint;
        ReplaceBasePointProperties(p);
        return;
    }
    p.ptBase0 = start;
    p.ptBase2 = framePoint;
    if (start.distanceTo(framePoint) < kEqual)
        GetPolarPoint(p.ptBase2, p.ptBase0, M_PI / 4, p.dHeight > kEqual ? p.dHeight : 5.0);

    const AcGeVector3d d = LeaderDirection(p, start);
    const std::optional<AcGePoint3d> level = Meet(p.ptBase0, d, p.ptBase2, AcGeVector3d::kXAxis);
    const std::optional<AcGePoint3d> upright = Meet(p.ptBase0, d, p.ptBase2, AcGeVector3d::kYAxis);
    if (level && upright) {
        AcGePoint3d s0 = p.ptFaceStart, s1 = p.ptFaceEnd;
        if (p.iFaceType != 0) {
            AcGeVector3d radial;
            GetUnitVector3d(radial, p.ptFaceCenter, p.ptBase0);
            s0 = p.ptBase0;
            s1 = p.ptBase0 + TurnedLeft(radial) * 10.0;
        }
        const double sides = GetSignedArea2x(s0, s1, *upright) * GetSignedArea2x(s0, s1, *level);
        if (sides >= 0)
            p.ptBase1 = p.ptBase0.distanceTo(*level) < p.ptBase0.distanceTo(*upright) ? *level : *upright;
        else
            p.ptBase1 = *level;
    } else if (level || upright) {
        p.ptBase1 = level ? *level : *upright;
    } else {
        p.ptBase1 = Meet(p.ptBase0, d, p.ptBase2, TurnedLeft(d)).value_or(framePoint);
    }

    if (std::fabs(p.ptBase1.x - p.ptBase0.x) < kEqual || std::fabs(p.ptBase1.y - p.ptBase0.y) < kEqual) {
        AcGeFixedLine firstLeg;
        firstLeg.InitLine(p.ptBase0, p.ptBase1);
        if (firstLeg.DistanceTo(p.ptBase2) < p.dHeight / 2) {
            p.ptBase2 = p.ptBase1;
            GetMidPoint(p.ptBase1, p.ptBase0, p.ptBase2);
        }
    }
    GetMidPoint(p.ptBase3, p.ptBase0, p.ptBase1);
    ReplaceBasePointProperties(p);
}

void CZRVDimEntity::XingWeiGongChaGripPoints(AcGePoint3dArray& points) const {
    const P& p = KindBlock<XingWeiGongChaParam>();
    points.append(p.ptBase0);
    if (p.iYinXian != 1) return;
    points.append(p.ptBase2);
    points.append(p.ptBase1);
}

void CZRVDimEntity::MoveXingWeiGongChaGrip(int index, const AcGeVector3d& offset) {
    P& p = KindBlock<XingWeiGongChaParam>();
    if (p.iYinXian == 1 && (index == 0 || index == 1)) {
        (index == 0 ? p.ptBase0 : p.ptBase2) += offset;
        SetXingWeiGongChaPoints(p.ptBase0, p.ptBase2, AcGeVector3d::kXAxis);
        ptPosition = p.ptBase0;
        return;
    }
    if (p.iYinXian == 1 && index != 2) return;
    ShiftNamedPoints(offset, {{L"ptBase0", &p.ptBase0},
                              {L"ptBase1", &p.ptBase1},
                              {L"ptBase2", &p.ptBase2},
                              {L"ptBase3", &p.ptBase3},
                              {L"ptFaceCenter", &p.ptFaceCenter},
                              {L"ptFaceStart", &p.ptFaceStart},
                              {L"ptFaceEnd", &p.ptFaceEnd}});
}
