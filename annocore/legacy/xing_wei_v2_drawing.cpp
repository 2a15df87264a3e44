// The second-format tolerance frame's picture through a DimDrawContext: the frame grows
// from the base point in the direction of the leader's last leg, rows stacked across it;
// a frame that grows to the left or downwards is laid from the base point backwards so
// that its texts still read left to right or upwards.
#include <cmath>
#include <numbers>

#include "annocore/entity/dim_draw_context.h"
#include "annocore/frame/symbol_lookups.h"
#include "annocore/kinds/characteristic_strokes.h"
#include "annocore/legacy/xing_wei_v2.h"
#include "draftlib/plane_vectors.h"
#include "draftlib/turn_direction.h"

namespace {

// Draws the frame in two passes over the rows. DrawFrame takes the reading and row directions from
// the leader's last leg; the first pass draws the cell boundaries and notes where each cell
// begins, the second places symbols, modifiers and texts from those corners. Symbols and modifiers
// are given in row heights around a cell's centre, so they follow the row height and the direction
// of the row. Colour, text style and text height travel in the context and apply to whatever is
// drawn next.
constexpr double kPi = std::numbers::pi;

AcGeVector3d TurnedLeft(const AcGeVector3d& v) { return AcGeVector3d(-v.y, v.x, v.z); }
AcGeVector3d TurnedRight(const AcGeVector3d& v) { return AcGeVector3d(v.y, -v.x, v.z); }

// A point given in row heights along and across the row from a cell's centre.
struct CellFrame {
    AcGePoint3d centre;
    AcGeVector3d along;
    AcGeVector3d up;
    double h;
    // Needs unit vectors in along and up. With centre (22.5,10), h 5 and a row along x, at(-0.255,
    // 0) gives (21.225,10).
    AcGePoint3d at(double x, double y) const { return centre + along * (x * h) + up * (y * h); }
};

// The characteristic symbols' strokes carried into a cell's frame.
class CellSymbolSink : public CharacteristicStrokeSink {
public:
    CellSymbolSink(DimDrawContext& context, const CellFrame& f) : m_context(context), m_f(f) {}

    void Line(double x1, double y1, double x2, double y2) override {
        m_context.DrawLine(m_f.at(x1, y1), m_f.at(x2, y2));
    }
    void CentredBar(double divisor) override {
        // The divisor sets half the length, so 4 gives a bar from 0.25 to -0.25, half a row height
        // long.
        const double half = 1 / divisor;
        Line(half, 0, -half, 0);
    }
    void Circle(double radius) override { m_context.DrawCircle(m_f.centre, radius * m_f.h, 0); }
    // The arc bows towards `up` whichever way the row reads.
    void UpperHalfCircle(double x, double y, double radius) override {
        const AcGeVector3d& along = m_f.along;
        const AcGeVector3d& up = m_f.up;
        // The arc runs counter-clockwise from its start angle and so bows to the left of the start
        // direction. Where up lies to the left of along, along is the start; otherwise the
        // opposite direction is. For along (1,0) and up (0,1) it runs from 0 to pi and bows
        // towards +y.
        const AcGeVector3d start = along.x * up.y - along.y * up.x > 0 ? along : -along;
        const double s = std::atan2(start.y, start.x);
        m_context.DrawArc(m_f.at(x, y), radius * m_f.h, s, s + kPi);
    }
    void RunOutHead(double tipX, double tipY, double tailX, double tailY) override {
        const double h = m_f.h;
        const AcGePoint3d tip = m_f.at(tipX, tipY);
        AcGeVector3d n;
        // n points from the tip back along the stroke, so the head's base lies on the tail side of
        // the tip.
        GetUnitVector3d(n, tip, m_f.at(tailX, tailY));
        const AcGeVector3d m = TurnedLeft(n);
        m_context.DrawSolidTriangle(tip + n * (kRunOutHeadLength * h) + m * (kRunOutHeadHalfWidth * h), tip,
                                    tip + n * (kRunOutHeadLength * h) - m * (kRunOutHeadHalfWidth * h));
    }

private:
    DimDrawContext& m_context;
    // Held by value because DrawSymbol passes a temporary.
    const CellFrame m_f;
};

}  // namespace

void AcDbXingWeiV2::DrawSymbol(DimDrawContext& context, const AcGePoint3d& centre, int code,
                               const AcGeVector3d& along, const AcGeVector3d& up) const {
    context.colorIndex = static_cast<Adesk::Int16>(m_iBorColor);
    CellSymbolSink sink(context, CellFrame{centre, along, up, m_dRowHeight});
    TraceCharacteristicSymbol(code, sink);
}

void AcDbXingWeiV2::DrawModifier(DimDrawContext& context, const AcGePoint3d& centre, int code,
                                 const AcGeVector3d& along, const AcGeVector3d& up) const {
    context.colorIndex = static_cast<Adesk::Int16>(m_iBorColor);
    const CellFrame f{centre, along, up, m_dRowHeight};
    auto line = [&](double x1, double y1, double x2, double y2) { context.DrawLine(f.at(x1, y1), f.at(x2, y2)); };
    // Codes 1 to 6 pick a letter by code - 1. It takes the border colour set above, not the text
    // colour, and its circle has a diameter of 0.76 row heights, which keeps it inside the row.
    if (code >= 1 && code <= 6) {
        static const wchar_t* const kLetters[] = {L"M", L"L", L"F", L"R", L"P", L"E"};
        context.DrawCircle(centre, 0.38 * m_dRowHeight, 0);
        context.DrawText(0, centre, along, kLetters[code - 1], 0.0, 0xFFFF);
        return;
    }
    // Both brackets are drawn before the code is looked at, so a code above 10 leaves them empty.
    // At row height 5 they reach 1.825 to either side of the centre.
    context.DrawArc3P(f.at(-0.275, 0.22), f.at(-0.365, 0), f.at(-0.275, -0.22));
    context.DrawArc3P(f.at(0.275, 0.22), f.at(0.365, 0), f.at(0.275, -0.22));
    switch (code) {
        case 7: line(-0.255, 0, 0.255, 0); break;
        case 8:
            line(-0.255, 0, 0.255, 0);
            line(0, -0.255, 0, 0.255);
            break;
        // A triangle with its upright edge at the start and its tip pointing in the reading
        // direction; code 10 is its mirror image.
        case 9:
            line(-0.255, -0.16, -0.255, 0.16);
            line(-0.255, -0.16, 0.255, 0);
            line(-0.255, 0.16, 0.255, 0);
            break;
        case 10:
            line(0.255, -0.16, 0.255, 0.16);
            line(0.255, -0.16, -0.255, 0);
            line(0.255, 0.16, -0.255, 0);
            break;
        default: break;
    }
}

void AcDbXingWeiV2::DrawFrame(DimDrawContext& context) const {
    const double h = m_dRowHeight;
    const double t = m_dTxtHeight;
    const AcGePoint3d& A = m_ptArrow;
    const AcGePoint3d& M = m_ptMid;
    const AcGePoint3d& B = m_ptBase;
    context.colorIndex = static_cast<Adesk::Int16>(m_iBorColor);
    AcDbObjectId standard;
    // When the style is not found, the context keeps the text style it came with.
    if (GetTextStyleId(L"Standard", standard) == Acad::eOk) context.textStyleId = standard;
    context.textHeight = t;

    context.DrawLine(A, M);
    context.DrawLine(M, B);
    AcGeVector3d a;
    GetUnitVector3d(a, A, M);
    const AcGeVector3d p = TurnedLeft(a);
    // The arrowhead is 0.4 row heights long and 0.141 wide: 2 by 0.705 at row height 5.
    const AcGePoint3d base = A + a * (0.4 * h);
    const AcGePoint3d c1 = base + p * (0.0705 * h);
    const AcGePoint3d c2 = base - p * (0.0705 * h);
    if (m_iArrow == 1) {
        // The tip is given as first and last corner, which closes the quad into a triangle.
        context.DrawSolidQuad(A, c1, c2, A);
    } else {
        context.DrawLine(A, c1);
        context.DrawLine(A, c2);
    }
    if (m_iAllAround == 1) context.DrawCircle(M, h / 2, 0);

    AcGeVector3d d;
    GetUnitVector3d(d, M, B);
    // A leg within 0.01 of vertical is judged by y alone, so (-0.005,1) counts as upward and not
    // as leftward.
    const bool leftOrDown = d.x < -0.01 || (d.x >= -0.01 && d.x <= 0.01 && d.y < 0);
    // This choice makes u point up for level rows in either direction and left for upright ones,
    // which is the top side of text read upward.
    const AcGeVector3d u = leftOrDown ? TurnedRight(d) : TurnedLeft(d);
    int shown = 0;
    for (const auto& code : m_iRowCode)
        if (code[0] != 0) ++shown;
    // The rows that have a symbol are centred on the base point as a stack, and g is its upper
    // end. One row of height 5 at base (20,10) gives (20,12.5).
    const AcGePoint3d g = B + u * (h * shown / 2);
    // The sign tells on which side of the line from B to g the leader comes in. For a leader
    // coming from the left the area is positive and cells run away from B in reading order; for a
    // frame growing left or down it is negative.
    const bool reversed = GetSignedArea2x(B, g, M) <= 0.0;
    context.DrawLine(g, g - u * (h * shown));

    // Cell boundaries away from B, and each cell's upper corner where it begins in reading
    // order.
    AcGePoint3d corner[kToleranceRows][kToleranceCells];
    double rowLength[kToleranceRows] = {};
    AcGePoint3d cursor = g;
    double previous = 0.0;
    for (int r = 0; r < kToleranceRows; ++r) {
        double length = 0.0;
        for (int i = 0; i < kToleranceCells; ++i) {
            // In a reversed frame the reading order ends at B, so the last cell is laid first,
            // next to the base point.
            const int cell = reversed ? kToleranceCells - 1 - i : i;
            const double w = m_fCellWidth[r][cell];
            length += w;
            if (w <= 0.0) continue;
            // With widths 5 and 13.05 and g at x 20, the boundaries fall at 25 and 38.05.
            const AcGePoint3d e = cursor + d * length;
            context.DrawLine(e, e - u * h);
            // In a reversed row the far boundary is where reading begins. From x -20 leftward with
            // the same widths, cell 1 gets its corner at -33.05 and cell 0 at -38.05.
            corner[r][cell] = reversed ? e : e - d * w;
        }
        rowLength[r] = length;
        if (length > 0.0) {
            // The edge shared by two rows takes the longer length, so neither row is left partly
            // open. A row without width draws no edge and does not move the cursor, so it leaves
            // no gap.
            context.DrawLine(cursor, cursor + d * (length > previous ? length : previous));
            cursor = cursor - u * h;
            previous = length;
        }
    }
    if (previous > 0.0) context.DrawLine(cursor, cursor + d * previous);
    // From here d is the reading direction. Turning it earlier would send the boundaries and edges
    // above the wrong way from the base point.
    if (reversed) d = -d;

    for (int r = 0; r < kToleranceRows; ++r) {
        // A row with a symbol but no widths has no cells to fill.
        if (m_iRowCode[r][0] == 0 || rowLength[r] <= 0.0) continue;
        context.colorIndex = static_cast<Adesk::Int16>(m_iBorColor);
        // For a single row from base (20,10) with row height 5 the centre comes out at (22.5,10).
        DrawSymbol(context, corner[r][0] + d * (m_fCellWidth[r][0] / 2) - u * (h / 2), m_iRowCode[r][0], d, u);
        for (int c = 1; c < kToleranceCells; ++c) {
            context.colorIndex = static_cast<Adesk::Int16>(m_iBorColor);
            // Cell 0 holds the symbol and has no text, so cell c takes its text from index c - 1,
            // while its modifier code stands at c + 1.
            const int modifier = m_iRowCode[r][c + 1];
            const double w = m_fCellWidth[r][c];
            if (w <= 0.0) continue;  // no cell laid out, so no corner to place it at
            // The mark sits half a row height in from the cell's reading end: for a cell from 25
            // to 38.05 that is x 35.55. It is drawn before the text is checked, so a cell without
            // text still shows it.
            if (modifier > 0) DrawModifier(context, corner[r][c] + d * (w - h / 2) - u * (h / 2), modifier, d, u);
            const std::wstring& text = m_szCell[r][c - 1];
            if (text.empty()) continue;
            context.colorIndex = static_cast<Adesk::Int16>(m_iTxtColor);
            context.DrawText(1, corner[r][c] + d * (t / 2) - u * (h / 2), d, text.c_str(), 0.0, 0xFFFF);
        }
    }
}
