// The balloon's defining points from the two picks of its placement, and the rectangle
// its heads occupy (used to distribute balloons at equal gaps).
#include "annocore/entity/dim_entity.h"

#include <algorithm>

#include "annocore/frame/symbol_lookups.h"
#include "annocore/frame/text_extents.h"
#include "shared/draftlib/plane_vectors.h"

// Works out a balloon's four base points from two picks, and later the rectangle its heads take up
// from those points, the sizes and the derived texts. The points also carry directions: ptBase2
// lies on the side the heads run to, and ptBase1 above ptBase3 means upward. The rectangle is
// therefore valid once the points are set and the item texts have been derived.
void CZRVDimEntity::SetDoRevPoints(const AcGePoint3d& leaderStart, const AcGePoint3d& headPoint) {
    assertWriteEnabled();
    DoRevParam& p = KindBlock<DoRevParam>();
    ptPosition = leaderStart;
    p.ptBase0 = leaderStart;
    p.ptBase1 = headPoint;
    // A head pick straight above or below the start counts as left.
    const double side = headPoint.x > leaderStart.x ? 1.0 : -1.0;
    // Style 6 takes just the side from the pick and lies level with the start. From (0,0) with a
    // pick at (30,20) and dValuen 10, ptBase1 is (10,0). This must come before ptBase2 and
    // ptBase3, which are built on it.
    if (p.iDoRevStyle == 6) p.ptBase1 = p.ptBase0 + AcGeVector3d(side * p.dValuen, 0, 0);
    p.ptBase2 = p.ptBase1 + AcGeVector3d(side * p.dValueD / 2.0, 0, 0);
    GetMidPoint(p.ptBase3, p.ptBase0, p.ptBase1);
    // Brings the property list in line with the block; a list without one of the points does not
    // gain it.
    ReplaceBasePointProperties(p);
}

int CZRVDimEntity::GetDoRevExtents(AcGePoint3d& first, AcGePoint3d& second) const {
    const DoRevParam& p = KindBlock<DoRevParam>();
    AcDbObjectId style;
    if (GetTextStyleId(p.sTextStyle, style) != 0) GetTextStyleId(L"standard", style);
    auto widthOf = [&](const CString& text) { return GetTextExtentsAnno(text, style, p.dTextHeight).x; };

    const double n = p.iDoRevNums, D = p.dValueD, H = p.dValueH, gap = p.dValuen, d = p.dDistd, h = p.dTextHeight;
    const double x1 = p.ptBase1.x, y1 = p.ptBase1.y, z = p.ptBase1.z;
    const bool right = p.ptBase2.x > x1;
    const bool upward = y1 > p.ptBase3.y;
    double ax = x1, ay = y1, bx = x1, by = y1;
    switch (p.iDoRevStyle) {
    case 2:
    case 3: {
        // Circles stack by their diameter, ellipses by their height.
        const double K = p.iDoRevStyle == 2 ? D : H;
        if (p.iArray == 0) {
            // The first head is centred on ptBase1, so the row starts half a head before it. With
            // x 10, D 5 and three heads it spans 7.5 to 22.5 to the right, or -2.5 to 12.5 to the
            // left.
            ax = right ? x1 - D / 2 : x1 + D / 2 - n * D;
            bx = right ? x1 - D / 2 + n * D : x1 + D / 2;
            ay = y1 - K / 2;
            by = y1 + K / 2;
        } else if (p.iArray == 1) {
            ax = x1 - D / 2, ay = y1 - K / 2, bx = x1 + D / 2, by = y1 - K / 2 + n * K;
        } else {
            ax = x1 - D / 2, ay = y1 + K / 2 - n * K, bx = x1 + D / 2, by = y1 + K / 2;
        }
        break;
    }
    case 4: {
        double S = 0.0;
        for (INT_PTR i = 0; i < p.saHeadText.GetSize(); ++i) S += widthOf(p.saHeadText[i]);
        ax = x1 - S / 2;
        bx = x1 - S / 2 + S + (n - 1) * gap;
        // Both corners get the same y, so style 4 yields a line without height.
        ay = by = upward ? y1 + d : y1 - h - d;
        break;
    }
    case 5: {
        // The widest upper or lower text sets the width for all items; if all are empty it stays
        // 0.
        double W = 0.0;
        for (INT_PTR i = 0; i < p.saUpperText.GetSize(); ++i)
            if (!p.saUpperText[i].IsEmpty()) W = std::max(W, widthOf(p.saUpperText[i]));
        for (INT_PTR i = 0; i < p.saLowerText.GetSize(); ++i)
            if (!p.saLowerText[i].IsEmpty()) W = std::max(W, widthOf(p.saLowerText[i]));
        ax = right ? x1 : x1 - W;
        bx = right ? x1 + W : x1;
        ay = upward ? y1 : y1 - n * H;
        by = upward ? y1 + n * H : y1;
        break;
    }
    default:
        if (p.iArray == 0) {
            // Gaps lie between heads, one fewer than the heads: three of 6 with gap 2 make 22.
            const double length = n * D + (n - 1) * gap;
            ax = right ? x1 : x1 - length, ay = y1, bx = right ? x1 + length : x1, by = y1 + d + h;
        } else {
            ax = right ? x1 : x1 - D;
            bx = right ? x1 + D : x1;
            ay = p.iArray == 1 ? y1 : y1 - n * H;
            by = p.iArray == 1 ? y1 + n * H : y1;
        }
        break;
    }
    first.set(ax, ay, z);
    second.set(bx, by, z);
    return RTNORM;
}
