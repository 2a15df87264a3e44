// The thread and hole callout's points: laid out from the anchor and the cursor (the
// shelf's start in the leader style; in the linear style the point the dimension line
// passes through, with its direction chosen by how the cursor leaves the feature's box),
// its grips (ptBase1 only for type 0) and what moving each does.
#include "annocore/entity/dim_entity.h"

#include <algorithm>
#include <cmath>

#include "annocore/kinds/luowen_style.h"
#include "shared/draftlib/plane_vectors.h"

namespace {

// The next direction of the dimension line (1 horizontal, 2 vertical; negative while the
// cursor is inside the box of the measured extent).
int NextArrayType(int current, const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c) {
    const double minX = std::min(a.x, b.x), maxX = std::max(a.x, b.x);
    const double minY = std::min(a.y, b.y), maxY = std::max(a.y, b.y);
    const bool withinX = minX < c.x && c.x < maxX;
    const bool withinY = minY < c.y && c.y < maxY;
    const bool inside = withinX && withinY;
    switch (current) {
        case 1: return inside ? -1 : 1;
        case 2: return inside ? -2 : 2;
        case -1:
            if (!withinX) return 2;
            return c.y < minY || c.y > maxY ? 1 : -1;
        case -2:
            if (!withinY) return 1;
            return c.x < minX || c.x > maxX ? 2 : -2;
        default: return 1;
    }
}

}  // namespace

void CZRVDimEntity::SetLuoWenPoints(const AcGePoint3d& anchor, const AcGePoint3d& cursor) {
    LuoWenParam& p = KindBlock<LuoWenParam>();
    ptPosition = anchor;
    p.ptBase0 = anchor;
    if (IsLuoWenLeaderStyle(p)) {
        p.ptBase1 = cursor;
        const AcGeVector3d shelf(2 * p.dTxtHeight, 0, 0);
        p.ptBase2 = p.ptBase1.x > p.ptBase0.x ? p.ptBase1 + shelf : p.ptBase1 - shelf;
        p.iArrayType = 1;
    } else {
        p.ptBase2 = cursor;
        p.ptBase1 = cursor;
        if (std::fabs(p.ptBase3.y - p.ptBase4.y) < 1e-6) p.iArrayType = 1;
        if (std::fabs(p.ptBase3.x - p.ptBase4.x) < 1e-6) p.iArrayType = 2;
        else p.iArrayType = NextArrayType(p.iArrayType, p.ptBase3, p.ptBase4, cursor);
        if (p.iType != 0 && p.iFaceType == 1) {
            // A circle measured linearly: its diameter across the chosen direction.
            const double r = LuoWenCircleRadius(p);
            const AcGeVector3d half = std::fabs(std::abs(p.iArrayType) - 1) < 1e-6 ? AcGeVector3d(r, 0, 0)
                                                                                     : AcGeVector3d(0, r, 0);
            p.ptBase3 = p.ptBase0 - half;
            p.ptBase4 = p.ptBase0 + half;
        }
    }
    ReplaceShortProperty(L"iArrayType", p.iArrayType);
    ReplacePointProperty(L"ptBase0", p.ptBase0);
    ReplacePointProperty(L"ptBase1", p.ptBase1);
    ReplacePointProperty(L"ptBase2", p.ptBase2);
    ReplacePointProperty(L"ptBase3", p.ptBase3);
    ReplacePointProperty(L"ptBase4", p.ptBase4);
}

void CZRVDimEntity::LuoWenGripPoints(AcGePoint3dArray& points) const {
    points.append(KindBlock<LuoWenParam>().ptBase0);
    if (KindBlock<LuoWenParam>().iType == 0) points.append(KindBlock<LuoWenParam>().ptBase1);
    points.append(KindBlock<LuoWenParam>().ptBase2);
}

void CZRVDimEntity::LuoWenBasePoints(AcGePoint3dArray& points) const { AppendBasePoints(KindBlock<LuoWenParam>(), points); }

void CZRVDimEntity::MoveLuoWenGrip(int index, const AcGeVector3d& offset) {
    LuoWenParam& p = KindBlock<LuoWenParam>();
    if (index == 0) {
        ShiftNamedPoints(offset, {{L"ptBase0", &p.ptBase0},
                                  {L"ptBase1", &p.ptBase1},
                                  {L"ptBase2", &p.ptBase2},
                                  {L"ptBase3", &p.ptBase3},
                                  {L"ptBase4", &p.ptBase4},
                                  {L"ptFaceCenter", &p.ptFaceCenter},
                                  {L"ptFaceStart", &p.ptFaceStart},
                                  {L"ptFaceEnd", &p.ptFaceEnd}});
    } else if (index == 1) {
        SetLuoWenPoints(p.ptBase0, (p.iType != 0 ? p.ptBase2 : p.ptBase1) + offset);
    } else if (index == 2 && p.iType == 0) {
        // Turns the shelf, snapped vertical or horizontal within half a text height.
        AcGePoint3d q = p.ptBase2 + offset;
        if (std::fabs(q.x - p.ptBase1.x) < p.dTxtHeight / 2) q.x = p.ptBase1.x;
        else if (std::fabs(q.y - p.ptBase1.y) < p.dTxtHeight / 2) q.y = p.ptBase1.y;
        const double length = p.dTxtHeight * 1.732 + 2 * p.dLength1;
        if (q.distanceTo(p.ptBase1) < 1e-6) {
            const AcGeVector3d step(length, 0, 0);
            p.ptBase2 = p.ptBase1.x > p.ptBase0.x ? p.ptBase1 + step : p.ptBase1 - step;
        } else {
            AcGeVector3d u;
            p.ptBase2 = p.ptBase1 + GetUnitVector3d(u, p.ptBase1, q) * length;
        }
        ReplacePointProperty(L"ptBase2", p.ptBase2);
    }
}
