// The weld symbol's basic marks, codes 1 to 24, drawn through a symbol pen: the shared
// figures of codes 2 to 24 in units of the symbol height, measured along the reference
// line (a) and away from it towards the mark's side (b); a mark below the line is the
// reflection of the mark above it. Code 1 has one length in drawing units.
#include "annocore/entity/dim_entity.h"
#include "annocore/kinds/symbol_pen.h"
#include "annocore/kinds/weld_mark_figures.h"

namespace {

// Code 1's legs bow by a fixed 0.183 drawing units besides their proportions.
constexpr double kFlangeBow = 0.183;

class MarkFrame {
public:
    MarkFrame(const AcGePoint3d& base, double height, int side) : m_base(base), m_height(height), m_side(side) {}
    // The point (a, b) in heights.
    AcGePoint3d At(double a, double b) const {
        return m_base + AcGeVector3d(a * m_height, b * m_height * m_side, 0.0);
    }
    // The point a drawing units along the line and b heights off it.
    AcGePoint3d AtUnits(double a, double b) const { return m_base + AcGeVector3d(a, b * m_height * m_side, 0.0); }
    double Height() const { return m_height; }

private:
    AcGePoint3d m_base;
    double m_height;
    int m_side;
};

void DrawFigure(SymbolPen& pen, const MarkFrame& f, std::span<const WeldMarkPrimitive> figure) {
    for (const WeldMarkPrimitive& m : figure) {
        switch (m.kind) {
        case WeldMarkPrimitive::Kind::Line: pen.Line(f.At(m.a1, m.b1), f.At(m.a2, m.b2)); break;
        case WeldMarkPrimitive::Kind::Arc: pen.Arc3P(f.At(m.a1, m.b1), f.At(m.a2, m.b2), f.At(m.a3, m.b3)); break;
        case WeldMarkPrimitive::Kind::Circle: pen.Circle(f.At(m.a1, m.b1), m.a2 * f.Height()); break;
        }
    }
}

}  // namespace

void CZRVDimEntity::DrawHanJieMark(DimDrawContext& context, AcGeMatrix3d placement, int code, double height,
                                   AcGePoint3d base, Adesk::UInt16 colour, int side, int hiddenLine) {
    SymbolPen pen(context, placement);
    pen.SetColor(colour);
    const MarkFrame f(base, height, side);
    if (code == 1) {
        const double bow = 0.1 * height + kFlangeBow;
        pen.Arc3P(f.At(-0.1, 0.7), f.AtUnits(-bow, 0.35), f.At(-0.6, 0));
        pen.Arc3P(f.At(0.1, 0.7), f.AtUnits(bow, 0.35), f.At(0.6, 0));
    } else {
        DrawFigure(pen, f, WeldMarkFigure(code, hiddenLine));
    }
}
