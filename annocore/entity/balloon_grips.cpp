// The balloon's grips: tip (0), head (1), knee (2), side point (3, all styles but 4) and,
// for two or more numbers, the order grip that reverses the order of the numbers (index
// 4, or 3 for style 4). Dragging them moves the tip, the head and the knee, switches
// between a row and a column of heads and swaps the order.
#include "annocore/entity/dim_entity.h"

#include <cmath>

#include "shared/draftlib/fixed_line.h"
#include "shared/draftlib/plane_vectors.h"

namespace {

constexpr int kStyleTextOnly = 4;
constexpr int kStyleStacked = 5;
constexpr int kStyleAtTip = 6;

AcGePoint3d Mid(const AcGePoint3d& a, const AcGePoint3d& b) {
    AcGePoint3d m;
    return GetMidPoint(m, a, b);
}

}  // namespace

AcGePoint3d CZRVDimEntity::DoRevOrderGripPoint() const {
    const DoRevParam& p = KindBlock<DoRevParam>();
    AcGeVector3d direction;
    double length = 0.0;
    if (p.iDoRevStyle == kStyleTextOnly) {
        direction.set(1, 0, 0);
        length = p.dTextHeight;
    } else if (p.iDoRevStyle == kStyleStacked) {
        direction.set(0, p.ptBase1.y > p.ptBase3.y ? 1 : -1, 0);
        const double stack = 2 * p.dDistd + 2.5 * p.dTextHeight;
        length = stack > p.dValueH ? stack : p.dValueH;
    } else if (p.iArray == 0) {
        GetUnitVector3d(direction, p.ptBase1, p.ptBase2);
        length = p.iDoRevStyle == 1 ? 1.5 * p.dValueD + p.dValuen : 1.5 * p.dValueD;
    } else {
        direction.set(0, p.iArray == 1 ? 1 : -1, 0);
        length = p.iDoRevStyle == 1 ? p.dTextHeight + 2 * p.dDistd
                 : p.iDoRevStyle == 2 ? 1.5 * p.dValueD
                                      : 1.5 * p.dValueH;
    }
    return p.ptBase1 + direction * length;
}

void CZRVDimEntity::DoRevGripPoints(AcGePoint3dArray& points) const {
    const DoRevParam& p = KindBlock<DoRevParam>();
    points.append(p.ptBase0);
    points.append(p.ptBase1);
    points.append(p.ptBase3);
    if (p.iDoRevStyle != kStyleTextOnly) points.append(p.ptBase2);
    if (p.iDoRevNums > 1) points.append(DoRevOrderGripPoint());
}

void CZRVDimEntity::MoveDoRevGrip(int index, const AcGeVector3d& offset) {
    DoRevParam& p = KindBlock<DoRevParam>();
    switch (index) {
    case 0:  // the tip; the knee goes back onto the straight leader
        ptPosition += offset;
        p.ptBase0 += offset;
        p.ptBase3 = Mid(p.ptBase0, p.ptBase1);
        if (p.iDoRevStyle == kStyleAtTip) {
            const AcGePoint3d tip = p.ptBase0, head = p.ptBase1;  // the head follows the tip
            SetDoRevPoints(tip, head);
        } else {
            ReplacePointProperty(L"ptBase0", p.ptBase0);
            ReplacePointProperty(L"ptBase3", p.ptBase3);
        }
        break;
    case 1:  // the head
        SetDoRevPoints(p.ptBase0, p.ptBase1 + offset);
        if (p.iArray != 0) {
            p.iArray = p.ptBase1.y > p.ptBase3.y ? 1 : -1;
            ReplaceShortProperty(L"iArray", p.iArray);
        }
        break;
    case 2: {  // the knee; close to the straight leader it snaps back to its middle
        if (p.iDoRevStyle == kStyleAtTip) break;
        p.ptBase3 += offset;
        AcGeFixedLine leader;
        leader.InitLine(p.ptBase0, p.ptBase1);
        if (leader.DistanceTo(p.ptBase3) < p.dTextHeight / 2) p.ptBase3 = Mid(p.ptBase0, p.ptBase1);
        ReplacePointProperty(L"ptBase3", p.ptBase3);
        break;
    }
    case 3: {
        if (p.iDoRevStyle == kStyleTextOnly) {
            MoveDoRevOrderGrip(offset);
            break;
        }
        // The side point: mostly up or down makes a column, mostly sideways a row; the
        // point itself lands half a head beside the head, on the side of the drag.
        const AcGePoint3d dragged = p.ptBase2 + offset;
        const AcGeVector3d d = dragged - p.ptBase1;
        p.iArray = std::fabs(d.y) <= std::fabs(d.x) ? 0 : d.y >= 0 ? 1 : -1;
        const AcGeVector3d half(p.dValueD / 2, 0, 0);
        p.ptBase2 = dragged.x >= p.ptBase1.x ? p.ptBase1 + half : p.ptBase1 - half;
        ReplacePointProperty(L"ptBase2", p.ptBase2);
        ReplaceShortProperty(L"iArray", p.iArray);
        break;
    }
    case 4:
        if (p.iDoRevStyle != kStyleTextOnly) MoveDoRevOrderGrip(offset);
        break;
    default: break;
    }
}

void CZRVDimEntity::MoveDoRevOrderGrip(const AcGeVector3d& offset) {
    DoRevParam& p = KindBlock<DoRevParam>();
    if (p.iDoRevNums <= 1 || offset.length() <= p.dTextHeight / 2) return;
    p.iOrder = std::abs(p.iOrder - 1);
    ReplaceShortProperty(L"iOrder", p.iOrder);
    ReadDoRevList();
}
