// The taper and slope symbol's drawing: the leader with its arrowhead, the base line as
// long as the symbol and the texts need, the taper (a triangle, four variants) or slope
// (an angle, four variants) sign after a gap, the first text after the sign and the
// second text centred under the base line; texts read left to right or upwards.
#include "annocore/entity/dim_entity.h"

#include <algorithm>

#include "annocore/entity/dim_draw_context.h"
#include "annocore/frame/text_extents.h"
#include "annocore/kinds/marker_text_style.h"
#include "shared/draftlib/plane_vectors.h"

namespace {

constexpr Adesk::UInt16 kNoBackground = 65535;
constexpr int kBottomLeft = 4;
constexpr int kTopCentre = 6;
// The sign's length along the base line per unit of text height.
constexpr double kSignLength = 1.732;

double TextWidth(const CString& text, AcDbObjectId style, double height) {
    return GetTextExtentsAnno(text, style, height).x;
}

// The sign's segments from its raised corner P and its corner M on the base line.
void DrawSign(DimDrawContext& context, const ZhuiDuParam& p, const AcGePoint3d& P, const AcGePoint3d& M,
              const AcGeVector3d& u, const AcGeVector3d& n) {
    const double h = p.dTxtHeight, k = kSignLength;
    const AcGeVector3d along = u * (h * k), up = n * h;
    auto line = [&](const AcGePoint3d& a, const AcGePoint3d& b) { context.DrawLine(a, b); };
    if (p.iType == 0) {
        switch (p.iSymType) {
            case 1: {
                const AcGePoint3d a = P + up, b = P + up / 2 + along;
                line(P, a), line(a, b), line(b, P);
                break;
            }
            case 2: {
                const AcGePoint3d b = M + along + up / 2, c = M + along - up / 2;
                line(M, b), line(b, c), line(M, c);
                break;
            }
            case 3: {
                const AcGePoint3d a = M + up / 2, b = M - up / 2, c = M + along;
                line(c, a), line(a, b), line(c, b);
                break;
            }
            default: {
                const AcGePoint3d a = P + up / 2, b = P + along + up, c = P + along;
                line(a, b), line(b, c), line(a, c);
                break;
            }
        }
        return;
    }
    switch (p.iSymType) {
        case 0:
            line(P, P + along), line(P, P + along + up);
            break;
        case 1:
            line(P, P + along), line(P + along, P + up);
            break;
        case 2:
            line(P + up, P + up + along), line(P + up, P + along);
            break;
        default:
            line(P + up, P + up + along), line(P, P + up + along);
            break;
    }
}

}  // namespace

void CZRVDimEntity::DrawZhuiDu(DimDrawContext& context) const {
    const ZhuiDuParam& p = KindBlock<ZhuiDuParam>();
    const AcDbObjectId style = MarkerTextStyle(p.sTextStyle);
    const double h = p.dTxtHeight, d1 = p.dLength1, d2 = p.dLength2;
    const bool onLineTaper = p.iType == 0 && (p.iSymType == 2 || p.iSymType == 3);

    double first = TextWidth(p.sDim1, style, h);
    if (!onLineTaper) first += h * kSignLength + d1;
    double b = p.iDimAngle == 1 ? std::max(first, TextWidth(p.sDim2, style, h)) : first;
    b += 2 * d1;
    if (onLineTaper) b += d1 + h * kSignLength;

    AcGeVector3d dir;
    GetUnitVector3d(dir, p.ptBase1, p.ptBase2);
    const bool turned = dir.x < -0.01 || (dir.x <= 0.01 && dir.y < 0);
    const AcGeVector3d u = turned ? -dir : dir;
    const AcGeVector3d n(-u.y, u.x, 0.0);
    const AcGePoint3d s = turned ? p.ptBase1 + dir * b : p.ptBase1;

    context.colorIndex = static_cast<Adesk::Int16>(p.iLineColor);
    if (p.iDimLine == 1) {
        context.DrawLine(p.ptBase0, p.ptBase1);
        context.DrawLine(p.ptBase1, p.ptBase1 + dir * b);
        if (p.iDimLineArrow == 1) {
            AcGeVector3d v;
            GetUnitVector3d(v, p.ptBase0, p.ptBase1);
            const AcGeVector3d w(-v.y, v.x, 0.0);
            const AcGePoint3d c1 = p.ptBase0 + v * p.dArrowSize + w * (p.dArrowSize / 6);
            context.DrawSolidTriangle(p.ptBase0, c1, c1 - w * (p.dArrowSize / 3));
        }
    } else {
        context.DrawLine(p.ptBase1, p.ptBase1 + dir * b);
    }

    const AcGePoint3d M = s + u * d1;
    const AcGePoint3d P = M + n * d2;
    context.colorIndex = static_cast<Adesk::Int16>(p.iSymColor);
    DrawSign(context, p, P, M, u, n);

    context.colorIndex = static_cast<Adesk::Int16>(p.iTxtColor);
    context.textStyleId = style;
    context.textHeight = h;
    if (!p.sDim1.IsEmpty())
        context.DrawText(kBottomLeft, P + u * (h * kSignLength + d1), u, p.sDim1, 0.0, kNoBackground);
    if (!p.sDim2.IsEmpty() && p.iDimAngle == 1) {
        AcGePoint3d t2 = s + u * (b / 2) - n * d2;
        if (onLineTaper) t2 += u * (h * kSignLength / 2 + d1 / 2);
        context.DrawText(kTopCentre, t2, u, p.sDim2, 0.0, kNoBackground);
    }
}
