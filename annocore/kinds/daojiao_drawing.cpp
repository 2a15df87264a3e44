// The chamfer callout's drawing: in the leader layout the leader from the nearer end of
// the face and the shelf; in the dimension layout the two extension lines, the dimension
// line (lengthened for a label outside the feet or arrows that do not fit) and its two
// arrowheads; then the label, d2 above a horizontal line or left of a vertical one.
#include "annocore/entity/dim_entity.h"

#include "annocore/entity/dim_draw_context.h"
#include "annocore/kinds/daojiao_geometry.h"
#include "shared/draftlib/fixed_line.h"
#include "shared/draftlib/plane_vectors.h"

namespace {

constexpr Adesk::UInt16 kNoBackground = 65535;
constexpr int kBottomCentre = 3;

// An arrowhead with its tip at `tip` and its body towards `into`.
void DrawArrowhead(DimDrawContext& context, const AcGePoint3d& tip, const AcGeVector3d& into, double size) {
    const AcGeVector3d n(-into.y, into.x, 0.0);
    const AcGePoint3d base = tip + into * size;
    context.DrawSolidTriangle(tip, base + n * (size / 6), base - n * (size / 6));
}

// The extension lines, the dimension line and its arrows; returns the label's point.
AcGePoint3d DrawDimensionLayout(DimDrawContext& context, const DaoJiaoParam& p, const DaoJiaoLine& s,
                                const DaoJiaoLabel& label) {
    const double d1 = p.dLength1, a = p.dArrowSize, w = label.width;
    AcGeVector3d g;
    context.DrawLine(p.ptFaceStart, s.start + GetUnitVector3d(g, p.ptFaceStart, s.start) * p.dLength3);
    context.DrawLine(p.ptFaceEnd, s.end + GetUnitVector3d(g, p.ptFaceEnd, s.end) * p.dLength3);

    AcGeFixedLine line;
    line.InitLine(s.start, s.end);
    const int place = line.ClassifyPoint(p.ptBase1);
    const double length = line.GetLength();
    AcGeVector3d t;
    GetUnitVector3d(t, s.start, s.end);
    AcGePoint3d middle;
    GetMidPoint(middle, s.start, s.end);

    bool inside;
    AcGePoint3d from, to, labelPoint;
    if (place == AcGeFixedLine::kOnSegment) {
        // Between the feet the label's height decides whether the arrows fit.
        inside = length > label.height + 2 * d1 + 2 * a;
        from = inside ? s.start : s.start - t * (2 * a);
        to = inside ? s.end : s.end + t * (2 * a);
        labelPoint = middle;
    } else if (place == AcGeFixedLine::kBeyondEnd) {
        inside = length > 3 * a;
        from = inside ? s.start : s.start - t * (2 * a);
        to = s.end + t * (w + 2 * d1 + (inside ? 0 : a));
        labelPoint = s.end + t * (w / 2 + d1 + (inside ? 0 : a));
    } else {
        inside = length > 3 * a;
        from = s.start - t * (w + 2 * d1 + (inside ? 0 : a));
        to = inside ? s.end : s.end + t * (2 * a);
        labelPoint = s.start - t * (w / 2 + d1 + (inside ? 0 : a));
    }
    // A label of no width on a vertical line gives the line no length: nothing to draw.
    if (from.distanceTo(to) > 1e-6) context.DrawLine(from, to);
    if (length > 1e-6) {
        DrawArrowhead(context, s.start, inside ? t : -t, a);
        DrawArrowhead(context, s.end, inside ? -t : t, a);
    }
    return labelPoint;
}

}  // namespace

void CZRVDimEntity::DrawDaoJiao(DimDrawContext& context) const {
    const DaoJiaoParam& p = KindBlock<DaoJiaoParam>();
    const DaoJiaoLabel label = MeasureDaoJiaoLabel(p);
    const DaoJiaoLine s = DaoJiaoLabelLine(p, p.ptBase1, label.width);
    context.colorIndex = static_cast<Adesk::Int16>(p.iLineColor);
    AcGePoint3d labelPoint;
    if (p.iShape == 0) {
        if (s.crossesFace) {
            const bool endNearer = s.crossing.distanceTo(p.ptFaceEnd) <= s.crossing.distanceTo(p.ptFaceStart);
            context.DrawLine(endNearer ? p.ptFaceEnd : p.ptFaceStart, s.crossing);
        }
        context.DrawLine(s.start, s.end);
        GetMidPoint(labelPoint, s.start, s.end);
    } else {
        labelPoint = DrawDimensionLayout(context, p, s, label);
    }
    labelPoint += p.iAxis == 0 ? AcGeVector3d(0, p.dLength2, 0) : AcGeVector3d(-p.dLength2, 0, 0);
    context.colorIndex = static_cast<Adesk::Int16>(p.iTxtColor);
    context.textStyleId = label.style;
    context.textHeight = p.dTxtHeight;
    context.DrawText(kBottomCentre, labelPoint, DaoJiaoAxis(p), label.text, 0.0, kNoBackground);
}
