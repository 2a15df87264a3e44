// The drawing entry of the tolerance frame: measures every row's texts and settles the
// cell widths (datum columns and the value column evened over the rows), finds where the
// frame sits and which way it reads from the leader's points, draws the leader, the texts
// above and below the frame, the arrowhead and the all-around circle, and hands each row
// to the row routine with its placement matrix.
#include <algorithm>
#include <cmath>

#include "annocore/entity/dim_draw_context.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/frame/text_extents.h"
#include "annocore/kinds/xingweigongcha_texts.h"
#include "draftlib/fixed_line.h"
#include "draftlib/plane_vectors.h"

namespace {

using P = XingWeiGongChaParam;
// Tells coinciding points from distinct ones and, in MeasureRows, an absent cell of width 0 from a
// real one.
constexpr double kEqual = 1e-6;
constexpr int kCells = 5;  // symbol, value, three datums

// A width of 0 means the cell is absent, so the zero initialisers matter for rows and cells that
// are never measured.
struct FrameLayout {
    double cells[P::kRows][kCells] = {};
    double rowWidths[P::kRows] = {};
};

// The placeholder "<>" counts as no datum, just like an empty text.
bool HasDatum(const CString& text) { return !text.IsEmpty() && text != L"<>"; }

// Measures row by row first and evens the columns afterwards, because the widest cell is known
// only when all rows are done. rows must lie within 0 to kRows, which the caller ensures by
// clamping.
FrameLayout MeasureRows(const P& p, AcDbObjectId style, int rows) {
    const double h = p.dHeight;
    const double t = p.dTxtHeight;
    FrameLayout layout;
    double valueWidth = 0.0;
    for (int i = 0; i < rows; ++i) {
        double* w = layout.cells[i];
        // Set before the test for an empty value, so that a row without a value still has its
        // symbol cell.
        w[0] = h;
        if ((p.*P::kValue[i]).IsEmpty()) break;
        double tw = GetTextExtentsAnno(PrefixedToleranceValue(p, i), style, t).x;
        // Adds (h + t) / 2 for this prefix code: 7.5 with h = 10 and t = 5.
        if (p.*P::kValueC[i] == 3) tw += h - (h - t) / 2;
        // One text height of padding, one row height more for a modifier, and never under two row
        // heights. With h = 10 and t = 5, a text 12 wide with a modifier gives 27, while a text 3
        // wide without one gives 20.
        w[1] = std::max(tw + t + (p.*P::kValueF[i] != 0 ? h : 0.0), 2 * h);
        valueWidth = std::max(valueWidth, w[1]);
        for (int j = 0; j < P::kDatumCells && HasDatum(p.*P::kBase[i][j]); ++j) {
            const double dw = GetTextExtentsAnno(p.*P::kBase[i][j], style, t).x + t;
            w[2 + j] = std::max(dw + (p.*P::kBaseFH[i][j] != 0 ? h : 0.0), h);
        }
    }
    // Widens the present cells of a datum column to the widest one and leaves absent cells at 0:
    // widths 10, 18 and 0 become 18, 18 and 0.
    for (int c = 2; c < kCells; ++c) {
        double widest = 0.0;
        for (int i = 0; i < rows; ++i) widest = std::max(widest, layout.cells[i][c]);
        for (int i = 0; i < rows; ++i)
            if (std::fabs(layout.cells[i][c]) >= kEqual) layout.cells[i][c] = widest;
    }
    for (int i = 0; i < rows; ++i) {
        layout.cells[i][1] = valueWidth;
        for (int c = 0; c < kCells; ++c) layout.rowWidths[i] += layout.cells[i][c];
    }
    return layout;
}

// Where the leader meets the frame (A), the direction of its last leg (D) and the way the
// rows stack (U); draws the leader's lines.
struct Attachment {
    // The defaults below, reading along +x and stacking along +y, hold when there is no leader or
    // its points coincide.
    AcGePoint3d point;
    AcGeVector3d direction = AcGeVector3d::kXAxis;
    AcGeVector3d stacking = AcGeVector3d::kYAxis;
};

Attachment DrawLeaderLines(DimDrawContext& context, const P& p) {
    const AcGePoint3d& p0 = p.ptBase0;
    const AcGePoint3d& p1 = p.ptBase1;
    const AcGePoint3d& p2 = p.ptBase2;
    const AcGeVector3d left(-1, 0, 0), down(0, -1, 0);
    Attachment a;
    // The order of these tests matters: coinciding points are ruled out first, so the later
    // branches draw no line of zero length and take no direction from one.
    if (p0.distanceTo(p1) < kEqual && p0.distanceTo(p2) < kEqual) {
        a.point = p0;
    } else if (p0.distanceTo(p1) < kEqual) {
        context.DrawLine(p0, p2);
        a.point = p2;
    } else if (p1.distanceTo(p2) > kEqual) {
        context.DrawLine(p0, p1);
        context.DrawLine(p1, p2);
        a.point = p2;
        if (std::fabs(p1.y - p2.y) < kEqual) {
            a.direction = p2.x > p1.x ? AcGeVector3d::kXAxis : left;
        } else if (std::fabs(p1.x - p2.x) < kEqual) {
            // Text on a vertical leg is written along +y, so "above" the text is -x whether the
            // leg goes up or down.
            a.direction = p2.y > p1.y ? AcGeVector3d::kYAxis : down;
            a.stacking = left;
        } else {
            GetUnitVector3d(a.direction, p1, p2);
            const AcGeVector3d& d = a.direction;
            // Picks the normal that points upwards: direction (0.6, 0.8) stacks along (-0.8, 0.6),
            // and (-0.6, 0.8) along (0.8, 0.6). Nearly vertical legs, within 0.01, stack towards
            // -x like exactly vertical ones.
            const bool backwards = d.x < -0.01 || (d.x <= 0.01 && d.y < 0);
            a.stacking = backwards ? AcGeVector3d(d.y, -d.x, 0) : AcGeVector3d(-d.y, d.x, 0);
        }
    } else {
        context.DrawLine(p0, p1);
        a.point = p1;
        // With a single leg, half a row height of sideways travel decides. For h = 10, a leg from
        // (0, 0) to (6, 30) reads to the right, and one to (4, 30) reads upwards.
        if (std::fabs(p0.x - p1.x) > p.dHeight / 2) {
            a.direction = p0.x < p1.x ? AcGeVector3d::kXAxis : left;
        } else {
            a.direction = p0.y < p1.y ? AcGeVector3d::kYAxis : down;
            a.stacking = left;
        }
    }
    return a;
}

// The width of the row or rows at the height where the leader meets the frame.
double AttachRowWidth(const P& p, const FrameLayout& layout) {
    // The rows are centred on the leader's end: an odd count meets it with its middle row, an even
    // count with the border between two rows, where the wider one counts.
    const double* rw = layout.rowWidths;
    switch (p.iRow) {
    case 1: return rw[0];
    case 2: return std::max(rw[0], rw[1]);
    case 3: return rw[1];
    case 4: return std::max(rw[1], rw[2]);
    default: return 0.0;
    }
}

// A text above (side +1) or below (side -1) the row starting at r of width `width`.
void DrawSideText(DimDrawContext& context, const P& p, const CString& text, int align, const AcGePoint3d& r,
                  const AcGeVector3d& stacking, double side, double textAngle, double width) {
    context.colorIndex = static_cast<Adesk::Int16>(p.iTxtColor);
    context.textHeight = p.dTxtHeight;
    const double h = p.dHeight;
    const double t = p.dTxtHeight;
    // The sum comes to exactly h, so the text's centre line lies one row height from the row's
    // centre: 5 + 2.5 + 2.5 for h = 10 and t = 5.
    const AcGePoint3d at = r + stacking * (side * (h / 2 + (h - t) / 2 + t / 2));
    AcGeVector3d e;
    GetAngleVector(e, textAngle);
    AcGePoint3d position = at;
    // The code and the point change together: 1 at the row's start, 2 at its end, 0 at its middle.
    // For a width of 40 these are 0, 40 and 20 along the text.
    int code = 0;
    if (align == 1) code = 1;
    else if (align == 2) code = 2, GetPolarPoint(position, at, textAngle, width);
    else GetPolarPoint(position, at, textAngle, width / 2);
    context.DrawText(code, position, e, text, 0.0, static_cast<Adesk::UInt16>(-1));
}

}  // namespace

void CZRVDimEntity::DrawXingWeiGongCha(DimDrawContext& context) const {
    const P& p = KindBlock<XingWeiGongChaParam>();
    const double h = p.dHeight;
    const AcDbObjectId style = ToleranceTextStyle(p);
    context.textStyleId = style;
    context.colorIndex = static_cast<Adesk::Int16>(p.iBorColor);

    // Keeps the loops inside the layout's arrays whatever row count is stored.
    const int rows = std::clamp(p.iRow, 0, P::kRows);
    const FrameLayout layout = MeasureRows(p, style, rows);

    const bool leader = p.iYinXian == 1;
    Attachment a;
    a.point = p.ptBase0;
    if (leader) {
        context.colorIndex = static_cast<Adesk::Int16>(p.iYinXianColor);
        a = DrawLeaderLines(context, p);
    }
    // The centre line of the top row: three rows of height 10 start 10 above the leader's end and
    // step down to 0 and -10.
    AcGePoint3d r = a.point + a.stacking * (p.iRow * h / 2 - h / 2);

    double textAngle = 0.0;
    const AcGeVector3d left(-1, 0, 0), down(0, -1, 0);
    // Text never reads leftwards or downwards, so for such a leg the start moves to the far end
    // and the frame ends at the leader. With the end at x = -10 and a width of 30, the row starts
    // at x = -40.
    if (a.direction.isEqualTo(left) || a.direction.isEqualTo(down)) {
        r += a.direction * AttachRowWidth(p, layout);
        textAngle = a.direction.isEqualTo(left) ? 0.0 : M_PI / 2;
    } else {
        textAngle = a.direction.isEqualTo(AcGeVector3d::kXAxis) ? 0.0 : M_PI / 2;
    }
    AcGeVector3d e;
    GetAngleVector(e, textAngle);
    const AcGeVector3d across(-e.y, e.x, 0);

    for (int j = 0; j < rows; ++j) {
        const double width = layout.rowWidths[j];
        if (j == 0 && !p.sTextTop.IsEmpty())
            DrawSideText(context, p, p.sTextTop, p.iTextTopAlign, r, a.stacking, 1.0, textAngle, width);
        if (j == p.iRow - 1 && !p.sTextDown.IsEmpty())
            DrawSideText(context, p, p.sTextDown, p.iTextDownAlign, r, a.stacking, -1.0, textAngle, width);
        AcGeMatrix3d placement;
        // The row routine works with the row's start as origin and its centre line as x axis; this
        // matrix maps that to r, the text direction and its normal.
        placement.setToAlignCoordSys(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                                     AcGeVector3d::kZAxis, r, e, across, AcGeVector3d::kZAxis);
        DrawXingWeiGongChaFrame(context, j, placement, width, layout.cells[j], j > 0 ? layout.rowWidths[j - 1] : 0.0);
        // Stepped last, since the side texts and the placement above both need the current row's
        // r.
        r -= a.stacking * h;
    }

    if (!leader) return;
    const AcGePoint3d& p0 = p.ptBase0;
    context.colorIndex = static_cast<Adesk::Int16>(p.iYinXianColor);
    AcGeVector3d u;
    GetUnitVector3d(u, p0, p.ptBase1);
    const AcGePoint3d base = p0 + u * p.dArrowSize;
    // Half the head's width: a head 4 long is 2 * 4 / 6, about 1.33, wide at its base.
    const AcGeVector3d n = AcGeVector3d(-u.y, u.x, 0) * (p.dArrowSize / 6);
    if (p.iArrow != 0) {
        context.DrawLine(p0, base + n);
        context.DrawLine(p0, base - n);
    } else {
        context.DrawSolidTriangle(p0, base + n, base - n);
    }
    if (p.iMark == 1) {
        AcGeFixedLine line;
        line.InitLine(p0, p.ptBase2);
        // The circle marks a real bend; with P1 on the line from P0 to P2, or on P0 itself, none
        // is drawn.
        if (line.DistanceTo(p.ptBase1) > kEqual) context.DrawCircle(p.ptBase1, p.dMarkDia / 2, 0);
    }
}
