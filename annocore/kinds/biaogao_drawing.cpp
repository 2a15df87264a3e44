// The elevation mark's drawing: seven variants on one frame (the triangle with its apex
// on the marked point and its base line dLengthC off the face line) that differ in the
// lines they draw and where the text stands: 0, 3 and others a closed triangle with the
// text beyond its base; 1 an open triangle whose base runs on as the shelf; 2 a closed
// triangle with a leader up to a shelf; 4 a triangle open toward the shelf with a leader;
// 5 a triangle whose near side runs on up to the shelf's level; 6 a closed triangle with
// the text beside it.
#include "annocore/entity/dim_entity.h"

#include "annocore/entity/dim_draw_context.h"
#include "annocore/frame/text_extents.h"
#include "annocore/kinds/biaogao_rules.h"
#include "annocore/kinds/marker_text_style.h"
#include "draftlib/fixed_line.h"
#include "draftlib/plane_vectors.h"
#include "draftlib/turn_direction.h"

namespace {

constexpr Adesk::UInt16 kNoBackground = 65535;
constexpr int kMiddleCentre = 0;
constexpr int kBottomLeft = 4;

void DrawTriangle(DimDrawContext& context, const AcGePoint3d& apex, const BiaoGaoFrame& f) {
    context.DrawLine(apex, f.L);
    context.DrawLine(apex, f.R);
    context.DrawLine(f.L, f.R);
}

}  // namespace

void CZRVDimEntity::DrawBiaoGao(DimDrawContext& context) const {
    const BiaoGaoParam& p = KindBlock<BiaoGaoParam>();
    const AcGePoint3d& p0 = p.ptBase0;
    const AcGePoint3d& p1 = p.ptBase1;
    const AcDbObjectId style = MarkerTextStyle(p.sTextStyle);
    AcGeVector3d offset;
    const AcGePoint2d size = MeasureText(p.sDim, style, p.dTxtHeight, offset);
    const double w = size.x;
    const double above = p.dLengthD + size.y / 2;
    const BiaoGaoFrame f = BiaoGaoFrameOf(p, p1);
    // p1 on L's side of the axis through q: the shelf runs toward L (along -d).
    const auto shelfDirection = [&](const AcGePoint3d& q) {
        return GetSignedArea2x(p0, q, f.R) * GetSignedArea2x(p0, q, p1) < 0 ? -f.d : f.d;
    };
    const AcGePoint3d top = p0 + f.n * DistanceToFaceLine(p, p1);

    context.colorIndex = static_cast<Adesk::Int16>(p.iLineColor);
    AcGePoint3d textPoint;
    int alignment = kMiddleCentre;
    bool textPlaced = true;
    switch (p.iType) {
    case 1: {
        context.DrawLine(p0, f.L);
        context.DrawLine(p0, f.R);
        const AcGeVector3d e = shelfDirection(f.M);
        const AcGePoint3d& from = e.isEqualTo(-f.d) ? f.R : f.L;
        context.DrawLine(from, f.M + e * (w < p.dLengthA / 2 ? p.dLengthA / 2 : w));
        textPoint = f.M + e * (w / 2) + f.n * above;
        break;
    }
    case 2:
    case 4: {
        if (p.iType == 2) {
            DrawTriangle(context, p0, f);
        } else if (GetSignedArea2x(p0, f.M, p1) * GetSignedArea2x(p0, f.M, f.R) > 0) {
            // The side toward p1 is left out; the base stops a sixth short of that corner.
            context.DrawLine(p0, f.L);
            AcGeVector3d towardL;
            context.DrawLine(f.L, f.R + GetUnitVector3d(towardL, f.R, f.L) * (p.dLengthA / 6));
        } else {
            context.DrawLine(p0, f.R);
            AcGeVector3d towardR;
            context.DrawLine(f.R, f.L + GetUnitVector3d(towardR, f.L, f.R) * (p.dLengthA / 6));
        }
        context.DrawLine(p0, top);
        const AcGeVector3d e = shelfDirection(top);
        context.DrawLine(top, top + e * w);
        textPoint = top + e * (w / 2) + f.n * above;
        break;
    }
    case 5: {
        context.DrawLine(f.L, f.R);
        // The side toward the shelf runs on to the level line through p1; without a text
        // the level line has no direction and only the base line is drawn.
        const AcGeVector3d e = shelfDirection(top);
        const bool towardL = e.isEqualTo(-f.d);
        AcGeFixedLine side;
        side.InitLine(p0, towardL ? f.L : f.R);
        AcGeFixedLine level;
        level.InitLine(p1, p1 + f.d * w);
        AcGePoint3d meet;
        textPlaced = !p.sDim.IsEmpty() && w > 0 && side.IntersectWith(level, meet, 0);
        if (textPlaced) {
            context.DrawLine(p0, meet);
            context.DrawLine(p0, towardL ? f.R : f.L);
            context.DrawLine(meet, meet + e * w);
            textPoint = meet + e * (w / 2) + f.n * above;
        }
        break;
    }
    case 6: {
        DrawTriangle(context, p0, f);
        alignment = kBottomLeft;
        // Beside the triangle along the world X axis, whatever the face direction.
        textPoint = (f.rightHanded ? f.M : p0) + AcGeVector3d(p.dLengthA / 2 + p.dLengthD, 0, 0);
        textPoint += AcGeVector3d(0, offset.y, offset.z);
        break;
    }
    default:
        DrawTriangle(context, p0, f);
        textPoint = f.M + f.n * above;
        break;
    }
    if (p.iShowLine == 1 && p.iType != 5 && p.iType != 6) context.DrawLine(p.ptBase2, p.ptBase3);

    context.colorIndex = static_cast<Adesk::Int16>(p.iTxtColor);
    context.textStyleId = style;
    context.textHeight = p.dTxtHeight;
    if (textPlaced && !p.sDim.IsEmpty()) context.DrawText(alignment, textPoint, f.d, p.sDim, 0.0, kNoBackground);
}
