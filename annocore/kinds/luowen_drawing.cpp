// The thread and hole callout's drawing. Leader style: a leader through the circle's
// centre with an arrow touching the circle from outside on each side, then a shelf with
// the text. Linear style: two extension lines, a horizontal or vertical dimension line
// through ptBase2 with its arrows (outside when the text does not fit between them), and
// the text over the line or over its extension on the side of ptBase2.
#include "annocore/entity/dim_entity.h"

#include <cmath>

#include "annocore/entity/dim_draw_context.h"
#include "annocore/frame/text_extents.h"
#include "annocore/kinds/luowen_style.h"
#include "annocore/kinds/marker_text_style.h"
#include "shared/draftlib/fixed_line.h"
#include "shared/draftlib/plane_vectors.h"

namespace {

constexpr Adesk::UInt16 kNoBackground = 65535;
constexpr int kMiddleCentre = 0;

AcGeVector3d Left(const AcGeVector3d& v) { return AcGeVector3d(-v.y, v.x, 0.0); }

// The text's up and reading directions on a line of direction d: texts read left to
// right or upwards.
void TextAxes(const AcGeVector3d& d, AcGeVector3d& up, AcGeVector3d& reading) {
    const bool turned = d.x < -0.01 || (d.x <= 0.01 && d.y < 0);
    reading = turned ? -d : d;
    up = turned ? -Left(d) : Left(d);
}

// An arrowhead with its tip at `tip` and its base `size` along `back`.
void DrawArrowhead(DimDrawContext& context, const AcGePoint3d& tip, const AcGeVector3d& back, const AcGeVector3d& n,
                   double size) {
    const AcGePoint3d base = tip + back * size;
    context.DrawSolidTriangle(tip, base + n * (size / 6), base - n * (size / 6));
}

struct TextPlace {
    AcGePoint3d centre;
    AcGeVector3d reading;
};

TextPlace DrawLeaderStyle(DimDrawContext& context, const LuoWenParam& p, double t, double g) {
    const double r = LuoWenCircleRadius(p), a = p.dArrowSize;
    const AcGePoint3d& p0 = p.ptBase0;
    AcGeVector3d d;
    GetUnitVector3d(d, p0, p.ptBase1);
    const AcGeVector3d n = Left(d);
    context.DrawLine(p0 - d * (r + 2 * a), p.ptBase1);
    DrawArrowhead(context, p0 - d * r, -d, n, a);
    DrawArrowhead(context, p0 + d * r, d, n, a);
    AcGeVector3d e, up, reading;
    GetUnitVector3d(e, p.ptBase1, p.ptBase2);
    TextAxes(e, up, reading);
    context.DrawLine(p.ptBase1, p.ptBase1 + e * t);
    return {p.ptBase1 + e * (t / 2) + up * g, reading};
}

TextPlace DrawLinearStyle(DimDrawContext& context, const LuoWenParam& p, double t, double g) {
    const double a = p.dArrowSize;
    const bool horizontal = std::fabs(std::abs(p.iArrayType) - 1) < 1e-6;
    AcGeFixedLine line;
    line.InitLine(p.ptBase2, p.ptBase2 + (horizontal ? AcGeVector3d(10, 0, 0) : AcGeVector3d(0, 10, 0)));
    AcGePoint3d p3, p4;
    line.GetClosestPoint(p3, p.ptBase3);
    line.GetClosestPoint(p4, p.ptBase4);
    AcGeVector3d u;
    context.DrawLine(p.ptBase3, p3 + GetUnitVector3d(u, p.ptBase3, p3) * p.dLength3);
    context.DrawLine(p.ptBase4, p4 + GetUnitVector3d(u, p.ptBase4, p4) * p.dLength3);

    AcGeVector3d d, up, reading;
    GetUnitVector3d(d, p3, p4);
    const AcGeVector3d n = Left(d);
    TextAxes(d, up, reading);
    AcGeFixedLine span;
    span.InitLine(p3, p4);
    const int place = span.ClassifyPoint(p.ptBase2);
    const bool inside = span.GetLength() > t;
    AcGePoint3d middle;
    GetMidPoint(middle, p3, p4);

    AcGePoint3d from, to, centre;
    if (place == AcGeFixedLine::kOnSegment) {
        from = inside ? p3 : p3 - d * (2 * a);
        to = inside ? p4 : p4 + d * (2 * a);
        centre = middle;
    } else if (place == AcGeFixedLine::kBeyondEnd) {
        from = inside ? p3 : p3 - d * (2 * a);
        to = p4 + d * (inside ? t : a + t);
        centre = p4 + d * (inside ? t / 2 : t / 2 + a);
    } else {
        from = p3 - d * (inside ? t : a + t);
        to = inside ? p4 : p4 + d * (2 * a);
        centre = p3 - d * (inside ? t / 2 : t / 2 + a);
    }
    DrawArrowhead(context, p3, inside ? d : -d, n, a);
    DrawArrowhead(context, p4, inside ? -d : d, n, a);
    context.DrawLine(from, to);
    return {centre + up * g, reading};
}

}  // namespace

void CZRVDimEntity::DrawLuoWen(DimDrawContext& context) const {
    const LuoWenParam& p = KindBlock<LuoWenParam>();
    const AcDbObjectId style = MarkerTextStyle(p.sTextStyle);
    const AcGePoint2d size = GetTextExtentsAnno(p.sDim, style, p.dTxtHeight);
    const double t = size.x + 2 * p.dLength1;
    const double g = size.y / 2 + p.dLength2;
    context.colorIndex = static_cast<Adesk::Int16>(p.iLineColor);
    const TextPlace text = IsLuoWenLeaderStyle(p) ? DrawLeaderStyle(context, p, t, g) : DrawLinearStyle(context, p, t, g);
    if (p.sDim.IsEmpty()) return;
    context.colorIndex = static_cast<Adesk::Int16>(p.iTxtColor);
    context.textStyleId = style;
    context.textHeight = p.dTxtHeight;
    context.DrawText(kMiddleCentre, text.centre, text.reading, p.sDim, 0.0, kNoBackground);
}
