// One row of a tolerance frame: its part of the outline, the characteristic symbol cell
// (consecutive rows of one characteristic share one merged cell, the symbol drawn once in
// its middle), the value cell with its prefix and modifier and up to three datum cells.
// The row is drawn in its own frame (origin at the middle of its starting edge, x along
// the row, y across it) and carried into the drawing by its placement matrix.
#include <algorithm>
#include <cmath>

#include "annocore/entity/dim_entity.h"
#include "annocore/frame/symbol_lookups.h"
#include "annocore/frame/text_extents.h"
#include "annocore/kinds/characteristic_strokes.h"
#include "annocore/kinds/symbol_pen.h"
#include "annocore/kinds/xingweigongcha_texts.h"
#include "draftlib/plane_vectors.h"

namespace {

using P = XingWeiGongChaParam;

// Stroke coordinates are multiples of the row height: with h = 5 the offset (0.2, -0.4) lies at
// (1, -2) from s.
AcGePoint3d At(const AcGePoint3d& s, double h, double x, double y) { return s + AcGeVector3d(x * h, y * h, 0); }

// The characteristic symbols' strokes carried into the row's frame about the symbol's
// centre s, through the pen's placement.
class RowSymbolSink : public CharacteristicStrokeSink {
public:
    // Only a reference to the pen is kept, so the pen must outlive the sink.
    RowSymbolSink(SymbolPen& pen, const AcGePoint3d& s, double h) : m_pen(pen), m_s(s), m_h(h) {}

    void Line(double x1, double y1, double x2, double y2) override {
        m_pen.Line(At(m_s, m_h, x1, y1), At(m_s, m_h, x2, y2));
    }
    // The divisor gives half the bar: with h = 5 and a divisor of 4 it reaches 1.25 to either side
    // of the centre.
    void CentredBar(double divisor) override {
        m_pen.Line(m_s + AcGeVector3d(m_h / divisor, 0, 0), m_s - AcGeVector3d(m_h / divisor, 0, 0));
    }
    void Circle(double radius) override { m_pen.Circle(m_s, radius * m_h); }
    void UpperHalfCircle(double x, double y, double radius) override {
        m_pen.Arc(At(m_s, m_h, x, y), radius * m_h, 0.0, M_PI);
    }
    // The tail point only sets the direction. The head's length and width come from the constants,
    // however far away the tail lies.
    void RunOutHead(double tipX, double tipY, double tailX, double tailY) override {
        const AcGePoint3d p = At(m_s, m_h, tipX, tipY);
        AcGeVector3d d;
        GetUnitVector3d(d, p, At(m_s, m_h, tailX, tailY));
        const AcGePoint3d base = p + d * (kRunOutHeadLength * m_h);
        const AcGeVector3d n = AcGeVector3d(-d.y, d.x, 0) * (kRunOutHeadHalfWidth * m_h);
        m_pen.SolidTriangle(base + n, p, base - n);
    }

private:
    SymbolPen& m_pen;
    const AcGePoint3d m_s;
    const double m_h;
};

// The symbol of characteristic code 1-14 centred on s; other codes draw nothing.
void DrawCharacteristicSymbol(SymbolPen& pen, int code, const AcGePoint3d& s, double h) {
    RowSymbolSink sink(pen, s, h);
    TraceCharacteristicSymbol(code, sink);
}

}  // namespace

// Each row draws itself alone and looks at its neighbours' codes to decide what they share, so the
// rows may be drawn in any order. The widths hold the symbol, value and three datum cells;
// previousRowWidth is needed for the line shared with the row above.
int CZRVDimEntity::DrawXingWeiGongChaFrame(DimDrawContext& context, int row, AcGeMatrix3d placement,
                                           double rowWidth, const double widths[5],
                                           double previousRowWidth) const {
    const P& p = KindBlock<XingWeiGongChaParam>();
    const double h = p.dHeight;
    const double t = p.dTxtHeight;
    // A stored count above the block's four rows counts as four.
    const int rows = std::min(p.iRow, P::kRows);
    const int code = p.*P::kXingWei[row];
    SymbolPen pen(context, placement);

    pen.SetColor(p.iBorColor);
    // The outer edges belong to the first and last row. The lines between rows are drawn with the
    // symbol cell below, so none is drawn twice.
    if (row == 0) pen.Line(AcGePoint3d(0, h / 2, 0), AcGePoint3d(rowWidth, h / 2, 0));
    if (row == rows - 1) pen.Line(AcGePoint3d(0, -h / 2, 0), AcGePoint3d(rowWidth, -h / 2, 0));
    pen.Line(AcGePoint3d(0, h / 2, 0), AcGePoint3d(0, -h / 2, 0));

    const AcDbObjectId style = ToleranceTextStyle(p);
    pen.SetColor(p.iColor);
    double x0 = 0.0;
    for (int c = 0; c < 5; ++c) {
        const double w = widths[c];
        // An absent cell takes no room and gets no closing edge; the next cell starts where it
        // would have stood.
        if (!(w > 0.0)) continue;
        if (c == 0) {
            AcGePoint3d s(x0 + w / 2, 0, 0);
            // A continuation leaves the symbol to the first row of its group. The row tests come
            // first in both conditions, so no code outside the rows in use is read.
            const bool continuation = row > 0 && p.*P::kXingWei[row - 1] == code;
            const bool groupStart = !continuation && row < rows - 1 && p.*P::kXingWei[row + 1] == code;
            if (row > 0) {
                pen.SetColor(p.iBorColor);
                // The dividing line skips the symbol cell inside a group, which is what merges the
                // cells. It runs as far as the wider of the two rows, so a longer row above still
                // gets its lower edge.
                pen.Line(AcGePoint3d(continuation ? w : 0.0, h / 2, 0),
                         AcGePoint3d(std::max(rowWidth, previousRowWidth), h / 2, 0));
            }
            if (groupStart) {
                // The centre drops half a row for each further row of the group. With three equal
                // codes it lies at -h/2 - h/2 = -h, the middle of the second row.
                s.y -= h / 2;
                for (int next = row + 2; next < rows && p.*P::kXingWei[next] == code; ++next) s.y -= h / 2;
            }
            if (!continuation) {
                // The dividing line may have left the pen on the border colour.
                pen.SetColor(p.iColor);
                DrawCharacteristicSymbol(pen, code, s, h);
            }
        } else if (c == 1) {
            const CString& value = p.*P::kValue[row];
            // Without a value the modifier is left out too, though the cell keeps its edge.
            if (!value.IsEmpty()) {
                const int prefix = p.*P::kValueC[row];
                const int modifier = p.*P::kValueF[row];
                const CString text = PrefixedToleranceValue(p, row);
                const double tw = GetTextExtentsAnno(text, style, t).x;
                AcGePoint3d textPoint(x0 + w / 2 - tw / 2, 0, 0);
                AcGePoint3d modifierPoint;
                if (prefix == 3 || modifier != 0) {
                    // Square, text and modifier are centred as one group. The square takes t plus
                    // a gap of t / 2, the modifier a full h. With w = 20, h = 5, t = 3 and tw = 6
                    // the group is 6 + 4.5 + 5 = 15.5 and the margin 2.25.
                    const double group = tw + (prefix == 3 ? 1.5 * t : 0.0) + (modifier != 0 ? h : 0.0);
                    const double margin = (w - group) / 2;
                    textPoint.set(x0 + margin, 0, 0);
                    // Prefix 3 is drawn as strokes, because PrefixedToleranceValue puts nothing
                    // before the value for it.
                    if (prefix == 3) {
                        pen.SetColor(p.iColor);
                        const AcGePoint3d a(x0 + margin, -t / 2, 0), b(x0 + margin + t, -t / 2, 0);
                        const AcGePoint3d c2(x0 + margin + t, t / 2, 0), d(x0 + margin, t / 2, 0);
                        pen.Line(a, b);
                        pen.Line(b, c2);
                        pen.Line(c2, d);
                        pen.Line(d, a);
                        textPoint.x += 1.5 * t;
                    }
                    modifierPoint.set(x0 + w - margin - 0.38 * h, 0, 0);
                }
                DrawXingWeiGongChaCell(context, text, textPoint, modifier, modifierPoint, placement);
            }
        } else {
            const int slot = c - 2;
            const CString& text = p.*P::kBase[row][slot];
            const int flag = p.*P::kBaseFH[row][slot];
            AcGePoint3d textPoint(x0 + t / 2, 0, 0);
            const AcGePoint3d modifierPoint(x0 + w - h / 2, 0, 0);
            if (!text.IsEmpty()) {
                AcGeVector3d offset;
                const double tw = MeasureText(text, style, t, offset).x;
                const double need = tw + t + (flag != 0 ? h : 0.0);
                // When text, margins and flag need less than one row height, the text is centred
                // in the cell instead of starting t / 2 from its edge.
                if (h > need) textPoint.x = x0 + w / 2 - tw / 2;
                // The measured y offset is dropped, so the text point stays on the row's middle
                // line.
                textPoint += AcGeVector3d(offset.x, 0, offset.z);
            }
            // Called for an empty text as well, so a flag standing alone is still passed on.
            DrawXingWeiGongChaCell(context, text, textPoint, flag, modifierPoint, placement);
        }
        x0 += w;
        pen.SetColor(p.iBorColor);
        pen.Line(AcGePoint3d(x0, h / 2, 0), AcGePoint3d(x0, -h / 2, 0));
    }
    return 0;
}
