// The roughness symbol's geometry, both layouts: laying out its four base points from a
// tip, a direction along the face and a side; its two grips (the tip moves the symbol
// with its face, the bar middle slides it along its face or turns it to the other side);
// and its transform, after which it is laid out again on the transformed face.
#include "annocore/entity/dim_entity.h"

#include <cmath>
#include <numbers>

#include "annocore/kinds/roughness_ellipse.h"
#include "ge/matrix3d.h"
#include "shared/draftlib/fixed_line.h"
#include "shared/draftlib/plane_vectors.h"
#include "shared/draftlib/turn_direction.h"

namespace {

constexpr double kTolerance = 1e-6;

// d turned by +90° (side 0) or -90° (any other side) about Z.
AcGeVector3d UpDirection(const AcGeVector3d& d, int side) {
    return side == 0 ? AcGeVector3d(-d.y, d.x, d.z) : AcGeVector3d(d.y, -d.x, d.z);
}

void WriteBasePoints(CZRVDimEntity& entity, const CuCaoDuParam& p) { entity.ReplaceBasePointProperties(p); }

void LayOut(CZRVDimEntity& entity, CuCaoDuParam& p, const AcGePoint3d& tip, const AcGeVector3d& d, int side) {
    entity.SetPosition(tip);
    p.ptBase0 = tip;
    const AcGeVector3d n = UpDirection(d, side);
    const double slope = std::tan(std::numbers::pi / 6.0);
    const double w1 = p.dHeight1 * slope;
    const double w2 = p.dHeight2 * slope;
    const double sense = side == 0 ? 1.0 : -1.0;
    p.ptBase1 = tip - d * (sense * w1) + n * p.dHeight1;
    p.ptBase2 = tip + d * (sense * w1) + n * p.dHeight1;
    p.ptBase3 = tip + d * (sense * w2) + n * p.dHeight2;
    WriteBasePoints(entity, p);
}

void GripPoints(const CuCaoDuParam& p, const AcGePoint3d& position, AcGePoint3dArray& points) {
    points.append(position);
    AcGePoint3d middle;
    points.append(GetMidPoint(middle, p.ptBase1, p.ptBase2));
}

void MoveWhole(CZRVDimEntity& entity, CuCaoDuParam& p, const AcGeVector3d& offset) {
    entity.SetPosition(entity.GetPosition() + offset);
    p.ptBase0 += offset;
    p.ptBase1 += offset;
    p.ptBase2 += offset;
    p.ptBase3 += offset;
    WriteBasePoints(entity, p);
    p.ptFaceCenter += offset;
    // An ellipse face keeps its axis vectors in the start and end fields.
    if (p.iFaceType != 2) {
        p.ptFaceEnd += offset;
        p.ptFaceStart += offset;
    }
    entity.ReplacePointProperty(L"ptFaceCenter", p.ptFaceCenter);
    entity.ReplacePointProperty(L"ptFaceStart", p.ptFaceStart);
    entity.ReplacePointProperty(L"ptFaceEnd", p.ptFaceEnd);
}

// Without a usable face the symbol slides along its own base line while the grip stays on
// the side it points to, and is turned through its new tip when the grip crosses the line.
void FollowBaseLine(CZRVDimEntity& entity, CuCaoDuParam& p, const AcGePoint3d& g) {
    AcGeVector3d u;
    GetUnitVector3d(u, p.ptBase1, p.ptBase2);
    const AcGePoint3d lineEnd = p.ptBase0 + u * 10.0;
    AcGeFixedLine line;
    line.InitLine(p.ptBase0, lineEnd);
    AcGePoint3d foot;
    line.GetClosestPoint(foot, g);
    if (GetSignedArea2x(p.ptBase0, lineEnd, g) > 0) {
        const AcGeVector3d v = foot - p.ptBase0;
        p.ptBase0 = foot;
        p.ptBase1 += v;
        p.ptBase2 += v;
        p.ptBase3 += v;
    } else {
        AcGeVector3d u1, u3;
        GetUnitVector3d(u1, p.ptBase0, p.ptBase1);
        GetUnitVector3d(u3, p.ptBase0, p.ptBase3);
        const double l1 = p.ptBase0.distanceTo(p.ptBase1);
        const double l3 = p.ptBase0.distanceTo(p.ptBase3);
        p.ptBase0 = foot;
        p.ptBase1 = foot - u1 * l1;
        p.ptBase2 = foot - u3 * l1;
        p.ptBase3 = foot - u3 * l3;
    }
    entity.SetPosition(p.ptBase0);
    WriteBasePoints(entity, p);
}

void MoveGrip(CZRVDimEntity& entity, CuCaoDuParam& p, int index, const AcGeVector3d& offset) {
    if (index == 0) {
        MoveWhole(entity, p, offset);
        return;
    }
    if (index != 1) return;
    AcGePoint3d g;
    GetMidPoint(g, p.ptBase1, p.ptBase2);
    g += offset;
    if (p.iFaceType == 0 && p.ptFaceStart.distanceTo(p.ptFaceEnd) > kTolerance) {
        AcGeFixedLine face;
        face.InitLine(p.ptFaceStart, p.ptFaceEnd);
        AcGePoint3d foot;
        face.GetClosestPoint(foot, g);
        AcGeVector3d d;
        GetUnitVector3d(d, p.ptFaceStart, p.ptFaceEnd);
        LayOut(entity, p, foot, d, GetSignedArea2x(p.ptFaceStart, p.ptFaceEnd, g) > 0 ? 0 : 1);
    } else if (p.iFaceType == 1 && p.ptFaceCenter.distanceTo(p.ptFaceStart) > kTolerance) {
        const double r = p.ptFaceCenter.distanceTo(p.ptFaceStart);
        AcGeVector3d u;
        GetUnitVector3d(u, p.ptFaceCenter, g);
        const AcGeVector3d d(u.y, -u.x, u.z);
        LayOut(entity, p, p.ptFaceCenter + u * r, d, p.ptFaceCenter.distanceTo(g) >= r ? 0 : 1);
    } else if (p.iFaceType == 2) {
        // Ellipse data that make no ellipse, or a ray that misses it: the symbol stays.
        AcGePoint3d tip;
        AcGeVector3d d;
        int side = 0;
        if (EllipseFaceLayout(g, p.ptFaceCenter, p.ptFaceStart.asVector(), p.ptFaceEnd.asVector(), tip, d, side))
            LayOut(entity, p, tip, d, side);
    } else {
        FollowBaseLine(entity, p, g);
    }
}

// The points a transform moves, with the list keys they are written back under.
struct MovedPoint {
    const wchar_t* key;
    AcGePoint3d CuCaoDuParam::*point;
    bool axisOfEllipse;  // a vector, not a point, when the face is an ellipse
};

const MovedPoint kMovedPoints[] = {
    {L"ptBase0", &CuCaoDuParam::ptBase0, false},         {L"ptBase1", &CuCaoDuParam::ptBase1, false},
    {L"ptBase2", &CuCaoDuParam::ptBase2, false},         {L"ptBase3", &CuCaoDuParam::ptBase3, false},
    {L"ptFaceCenter", &CuCaoDuParam::ptFaceCenter, false}, {L"ptFaceStart", &CuCaoDuParam::ptFaceStart, true},
    {L"ptFaceEnd", &CuCaoDuParam::ptFaceEnd, true},
};

void Transform(CZRVDimEntity& entity, CuCaoDuParam& p, const AcGeMatrix3d& xform) {
    for (const MovedPoint& m : kMovedPoints) {
        AcGePoint3d& point = p.*m.point;
        if (m.axisOfEllipse && p.iFaceType == 2) {
            AcGeVector3d axis = point.asVector();
            axis.transformBy(xform);
            point.set(axis.x, axis.y, axis.z);
        } else {
            point.transformBy(xform);
        }
        entity.ReplacePointProperty(m.key, point);
    }
    MoveGrip(entity, p, 1, AcGeVector3d());
}

}  // namespace

void CZRVDimEntity::SetCuCaoDuPoints(const AcGePoint3d& tip, const AcGeVector3d& direction, int side) {
    LayOut(*this, KindBlock<CuCaoDuParam>(), tip, direction, side);
}

void CZRVDimEntity::SetCuCaoDuV2Points(const AcGePoint3d& tip, const AcGeVector3d& direction, int side) {
    LayOut(*this, KindBlock<CuCaoDuV2Param>(), tip, direction, side);
}

void CZRVDimEntity::CuCaoDuGripPoints(AcGePoint3dArray& points) const { GripPoints(KindBlock<CuCaoDuParam>(), ptPosition, points); }

void CZRVDimEntity::CuCaoDuV2GripPoints(AcGePoint3dArray& points) const {
    GripPoints(KindBlock<CuCaoDuV2Param>(), ptPosition, points);
}

void CZRVDimEntity::MoveCuCaoDuGrip(int index, const AcGeVector3d& offset) {
    MoveGrip(*this, KindBlock<CuCaoDuParam>(), index, offset);
}

void CZRVDimEntity::MoveCuCaoDuV2Grip(int index, const AcGeVector3d& offset) {
    MoveGrip(*this, KindBlock<CuCaoDuV2Param>(), index, offset);
}

void CZRVDimEntity::TransformCuCaoDu(const AcGeMatrix3d& xform) {
    if (sEntityName.CompareNoCase(L"_ZRV_REG_CUCAODO_V2") == 0) Transform(*this, KindBlock<CuCaoDuV2Param>(), xform);
    else Transform(*this, KindBlock<CuCaoDuParam>(), xform);
}
