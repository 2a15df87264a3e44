// Drawing of the datum feature symbol: the leader of one or two legs, the mark on the
// feature (bar, datum triangle or arrowhead), the frame at the leader end (circle, square
// or cross line) and the horizontal texts.
#include "annocore/kinds/jizhun_drawing.h"

#include <cmath>

#include "annocore/entity/dim_entity.h"
#include "annocore/frame/text_extents.h"
#include "annocore/kinds/marker_text_style.h"
#include "annocore/kinds/symbol_pen.h"
#include "draftlib/plane_vectors.h"

namespace {

// Values without a name here, 0 among them, get the arrowhead and the circle of dDiameter.
enum Shape { kBar = 1, kCircle = 2, kCrossLine = 3, kSplitCircle = 4, kTriangle = 5 };

// A quarter turn counter-clockwise in the plane, the length kept: (0, 1) gives (-1, 0).
AcGeVector3d Turned(const AcGeVector3d& v) { return AcGeVector3d(-v.y, v.x, 0); }

AcGeVector3d UnitFrom(const AcGePoint3d& from, const AcGePoint3d& to) {
    AcGeVector3d v;
    return GetUnitVector3d(v, from, to);
}

// The mark where the leader touches the feature; the leader's start.
AcGePoint3d DrawFeatureMark(SymbolPen& pen, const JiZhunParam& p, const AcGeVector3d& d) {
    const AcGeVector3d n = Turned(d);
    const AcGePoint3d& p0 = p.ptBase0;
    const double a = p.dArrowSize;
    const bool filled = p.iArrow == 0;
    if (p.iShape == kBar) {
        // The leader starts at the bar's near edge. With height 10, thickness 1, offset 0 and the
        // leader straight up, the corners are (-5,0), (5,0), (5,1), (-5,1), in order round the
        // quad. iArrow plays no part.
        const AcGePoint3d s = p0 + d * p.dLinOffset;
        const AcGeVector3d half = n * (p.dHeight / 2), thick = d * p.dLinThick;
        pen.SolidQuad(s + half, s - half, s - half + thick, s + half + thick);
        return s;
    }
    if (p.iShape == kTriangle) {
        // The base lies across the foot and the apex points up the leader. Returning the apex
        // keeps the leader out of an outlined triangle.
        const AcGePoint3d apex = p0 + d * a, b1 = p0 + n * (a / 2), b2 = p0 - n * (a / 2);
        if (filled) {
            pen.SolidTriangle(apex, b1, b2);
        } else {
            pen.Line(apex, b1);
            pen.Line(apex, b2);
            pen.Line(b1, b2);
        }
        return apex;
    }
    // The tip is on the foot and the head is a third as wide as it is long: size 3 gives corners
    // 0.5 to each side, 3 up the leader. The outline has no base line.
    const AcGePoint3d base = p0 + d * a, w1 = base + n * (a / 6), w2 = base - n * (a / 6);
    if (filled) {
        pen.SolidTriangle(p0, w1, w2);
    } else {
        pen.Line(p0, w1);
        pen.Line(p0, w2);
    }
    return p0;
}

// The frame at the leader end; the centre of the texts.
AcGePoint3d DrawFrame(SymbolPen& pen, const JiZhunParam& p) {
    const AcGePoint3d& p1 = p.ptBase1;
    // Taken from the second leg, not the first, so the frame continues the leg it sits on even
    // when the leader is bent.
    const AcGeVector3d e = UnitFrom(p.ptBase2, p1), m = Turned(e);
    const double h = p.dHeight, D = p.dDiameter;
    switch (p.iShape) {
    case kCrossLine:
        pen.Line(p1 + m * (h / 2), p1 - m * (h / 2));
        return p1 + e * (D / 2);
    case kTriangle: {
        const AcGePoint3d q1 = p1 + m * (h / 2), q2 = p1 - m * (h / 2), q3 = q1 + e * h, q4 = q2 + e * h;
        pen.Line(q1, q2);
        pen.Line(q1, q3);
        pen.Line(q2, q4);
        pen.Line(q3, q4);
        return p1 + e * (h / 2);
    }
    case kBar:
    case kCircle:
        // The centre is one radius past the leader end, so the leg stops on the rim.
        pen.Circle(p1 + e * (h / 2), h / 2);
        return p1 + e * (h / 2);
    default:
        pen.Circle(p1 + e * (D / 2), D / 2);
        return p1 + e * (D / 2);
    }
}

}  // namespace

double JiZhunSplitTextWidth(double diameter, double textHeight) {
    // For diameter 10 and text height 2.5, r is 5 and k 3.25, giving 7.2194; for diameter 6, r is
    // 3, below k, and the result is 3. The test on r also keeps the root's argument positive. The
    // texts' 0.8 offset is set separately in DrawJiZhun.
    const double r = diameter / 2, k = 1.3 * textHeight;
    return r > k ? 1.9 * std::sqrt(r * r - k * k) : r;
}

void CZRVDimEntity::DrawJiZhun(DimDrawContext& context) const {
    const JiZhunParam& p = KindBlock<JiZhunParam>();
    SymbolPen pen(context, AcGeMatrix3d::kIdentity);
    context.lineWidth = 0;
    pen.SetColor(p.iColor);

    const AcGeVector3d d = UnitFrom(p.ptBase0, p.ptBase2);
    // The mark goes first because it decides where the leader starts.
    const AcGePoint3d start = DrawFeatureMark(pen, p, d);
    pen.Line(start, p.ptBase2);
    pen.Line(p.ptBase2, p.ptBase1);
    const AcGePoint3d c = DrawFrame(pen, p);

    // Has to precede the texts: the fitting below measures with this style.
    context.textStyleId = MarkerTextStyle(p.sTextStyle);
    context.textHeight = p.dTxtHeight;
    const double t = p.dTxtHeight;
    if (p.iShape == kSplitCircle) {
        const double r = p.dDiameter / 2;
        const double available = JiZhunSplitTextWidth(p.dDiameter, t);
        // The divider stays level whatever the leader's direction.
        pen.Line(c - AcGeVector3d::kXAxis * r, c + AcGeVector3d::kXAxis * r);
        pen.SetColor(p.iTxtColor);
        auto fitted = [&](const CString& text, const AcGePoint3d& at) {
            if (text.IsEmpty()) return;
            const double width = GetTextExtentsW(text, context.textStyleId, t).x;
            // A width of 0 leaves the text at its natural width; the available width is passed
            // only when the text is at least that wide.
            pen.Text(0, at, text, p.sTextStyle, t, available > width ? 0.0 : available);
        };
        // Offsets run along the drawing's Y axis, not the leader: at height 2.5 the texts are
        // centred 2 below and 2 above the divider.
        fitted(p.sText, c - AcGeVector3d::kYAxis * (0.8 * t));
        fitted(p.sSubText, c + AcGeVector3d::kYAxis * (0.8 * t));
        return;
    }
    pen.SetColor(p.iTxtColor);
    // The other shapes show sText alone, at its natural width; sSubText is not drawn.
    if (!p.sText.IsEmpty()) pen.Text(0, c, p.sText, p.sTextStyle, t);
}
