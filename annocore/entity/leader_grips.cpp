// The leader's grips and their moves: the whole leader (grip 0), the shelf start (1), the shelf
// handle (2) and its bend vertices (3 on). A vertex dragged off the line through its
// neighbours gains a vertex in the middle of each of its two segments; one dragged back
// close to that line falls onto it.
#include "annocore/entity/dim_entity.h"

#include <cmath>

#include "annocore/entity/leader_vertex_bend.h"
#include "shared/draftlib/plane_vectors.h"

namespace {

AcGePoint3d Mid(const AcGePoint3d& a, const AcGePoint3d& b) {
    AcGePoint3d m;
    return GetMidPoint(m, a, b);
}

}  // namespace

void CZRVDimEntity::YinXianGripPoints(AcGePoint3dArray& points) const {
    const YinXianParam& p = KindBlock<YinXianParam>();
    points.append(p.ptBase0);
    points.append(p.ptBase1);
    points.append(p.ptBase2);
    points.append(p.ptAddPoints);
}

void CZRVDimEntity::MoveYinXianGrip(int index, const AcGeVector3d& offset) {
    YinXianParam& p = KindBlock<YinXianParam>();
    if (index == 0) {
        ptPosition += offset;
        p.ptBase0 += offset;
        p.ptBase1 += offset;
        p.ptBase2 += offset;
        p.ptBase3 += offset;
        ReplacePointProperty(L"ptBase0", p.ptBase0);
        ReplacePointProperty(L"ptBase1", p.ptBase1);
        ReplacePointProperty(L"ptBase2", p.ptBase2);
        for (int i = 0; i < p.ptAddPoints.length(); ++i) p.ptAddPoints[i] += offset;
        WriteYinXianList();
        p.ptFaceCenter += offset;
        p.ptFaceEnd += offset;
        p.ptFaceStart += offset;
        ReplacePointProperty(L"ptFaceCenter", p.ptFaceCenter);
        ReplacePointProperty(L"ptFaceEnd", p.ptFaceEnd);
        ReplacePointProperty(L"ptFaceStart", p.ptFaceStart);
    } else if (index == 1) {
        const bool straight = IsStraightLeader(p.ptBase0, p.ptAddPoints, p.ptBase1);
        p.ptBase1 += offset;
        p.ptBase2 += offset;
        ReplacePointProperty(L"ptBase1", p.ptBase1);
        ReplacePointProperty(L"ptBase2", p.ptBase2);
        if (straight) {
            p.ptAddPoints[0] = Mid(p.ptBase0, p.ptBase1);
            WriteYinXianList();
        }
    } else if (index == 2) {
        const AcGePoint3d& b = p.ptBase1;
        AcGePoint3d handle = p.ptBase2 + offset;
        if (std::fabs(handle.x - b.x) < p.dTxtHeight / 2) handle.x = b.x;
        else if (std::fabs(handle.y - b.y) < p.dTxtHeight / 2) handle.y = b.y;
        const double length = 1.732 * p.dTxtHeight + 2.0 * p.dLength1;
        if (handle.distanceTo(b) < 1e-6) {
            p.ptBase2 = b + AcGeVector3d(b.x > p.ptBase0.x ? length : -length, 0, 0);
        } else {
            AcGeVector3d direction;
            GetUnitVector3d(direction, b, handle);
            p.ptBase2 = b + direction * length;
        }
        ReplacePointProperty(L"ptBase2", p.ptBase2);
    } else if (BendLeaderVertex(p.ptBase0, p.ptAddPoints, p.ptBase1, index - 3, offset)) {
        p.iAddPoints = p.ptAddPoints.length();
        WriteYinXianList();
    }
}
