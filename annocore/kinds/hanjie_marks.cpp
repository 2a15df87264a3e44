// The weld symbol's basic marks, codes 1 to 24: each a list of lines, arcs through three
// points and outline circles in units of the symbol height, measured along the reference
// line (a) and away from it towards the mark's side (b). A mark below the line is the
// reflection of the mark above it. Code 1 has one length in drawing units, and code 17
// has three forms chosen by the dashed line's side.
#include "annocore/entity/dim_entity.h"

#include <initializer_list>

#include "annocore/kinds/symbol_pen.h"

namespace {

enum class Primitive { Line, Arc, Circle };

// Line: (a1, b1)-(a2, b2). Arc: through (a1, b1), (a2, b2), (a3, b3). Circle: centre
// (a1, b1), radius a2 heights.
struct MarkPrimitive {
    Primitive kind;
    double a1, b1, a2, b2, a3 = 0.0, b3 = 0.0;
};

constexpr MarkPrimitive L(double a1, double b1, double a2, double b2) { return {Primitive::Line, a1, b1, a2, b2}; }
constexpr MarkPrimitive A(double a1, double b1, double a2, double b2, double a3, double b3) {
    return {Primitive::Arc, a1, b1, a2, b2, a3, b3};
}
constexpr MarkPrimitive C(double a, double b, double radius) { return {Primitive::Circle, a, b, radius, 0}; }

using Figure = std::initializer_list<MarkPrimitive>;

// The box of code 17 on the side away from the mark, in its first two forms.
#define BOX17 L(-0.35, 0, 0.5, 0), L(0.5, 0, 0.5, -0.7), L(0.5, -0.7, -0.35, -0.7)

// Codes 2 to 24 (code 1 is built apart); index code - 2.
const Figure kFigures[] = {
    /* 2 */ {L(-0.15, 0, -0.15, 1), L(0.15, 0, 0.15, 1)},
    /* 3 */ {L(0, 0, -0.5, 0.8), L(0, 0, 0.5, 0.8)},
    /* 4 */ {L(-0.325, 0.8, -0.325, 0), L(-0.325, 0, 0.325, 0.8)},
    /* 5 */ {L(0, 0, 0, 0.5), L(0, 0.5, -0.42, 1.1), L(0, 0.5, 0.42, 1.1)},
    /* 6 */ {L(-0.25, 0, -0.25, 0.8), L(-0.25, 0.4, 0.075, 0.8)},
    /* 7 */ {L(0, 0, 0, 0.5), A(-0.5, 1, 0, 0.5, 0.5, 1)},
    /* 8 */ {L(-0.25, 0, -0.25, 1), A(-0.25, 0.5, 0, 0.6, 0.25, 1)},
    /* 9 */ {L(0.5, 0.1, -0.5, 0.1), A(-0.5, 0.1, 0, 0.55, 0.5, 0.1)},
    /* 10 */ {L(0.5, 0, -0.5, 0), L(0.5, 0, -0.5, 1), L(-0.5, 0, -0.5, 1)},
    /* 11 */ {L(0.5, 0, 0.5, 0.7), L(0.5, 0.7, -0.5, 0.7), L(-0.5, 0.7, -0.5, 0)},
    /* 12 */ {C(0, 0.5, 0.5)},
    /* 13 */ {C(0, 0.5, 0.5), L(-0.6, 0.75, 0.6, 0.75), L(-0.6, 0.25, 0.6, 0.25)},
    /* 14 */ {A(-0.1, 0, -0.2, 0.431, -0.54, 0.7), A(0.1, 0, 0.2, 0.431, 0.54, 0.7)},
    /* 15 */ {L(-0.3, 0, -0.3, 0.75), A(-0.1, 0, 0, 0.431, 0.35, 0.75)},
    /* 16 */ {A(-0.65, 0, -0.325, 0.325, 0, 0), A(0.65, 0, 0.325, 0.325, 0, 0), L(-0.65, 0, 0.65, 0)},
    /* 17 */ {L(-0.35, 0, 0.3, 0.8), L(-0.35, 0.8, -0.35, 0), BOX17},
    /* 18 */ {L(-0.5, 0, 0.5, 0), L(0.5, 0, 0.5, 0.55), L(0.5, 0.55, -0.5, 0.55), L(-0.5, 0.55, -0.5, 0)},
    /* 19 */ {L(-0.26, 0, -0.26, 0.75), A(-0.1, 0.67, 0, 0.24, 0.35, 0)},
    /* 20 */ {L(0, 0, -1, 0), L(0, 0, -1, 1), L(-1, 0, -1, 1), L(0.5, 0, -0.5, 0), L(0.5, 0, -0.5, -1),
              L(-0.5, 0, -0.5, -1)},
    /* 21 */ {L(1, 1, -1, -1), L(-1, -1, -1, 0), L(1, 1, 1, 0)},
    /* 22 */ {A(-0.5, 0, 0, 0.55, 0.5, 0)},
    /* 23 */ {L(-0.5, 0.8, 0.5, -0.8), L(0.5, 0.8, -0.5, -0.8), L(0, 0.8, 0, -0.8)},
    /* 24 */ {L(-1, 0.8, 0, -0.8), L(0, 0.8, -1, -0.8), L(-0.5, 0.8, -0.5, -0.8), L(0, 0.8, 1, -0.8),
              L(1, 0.8, 0, -0.8), L(0.5, 0.8, 0.5, -0.8)},
};

// Code 17 with the dashed line on the mark's side (the bevel raised) and on the other side
// (the box lowered).
const Figure kCode17Raised = {L(-0.35, 0.2, 0.3, 1), L(-0.35, 0, -0.35, 1), BOX17};
const Figure kCode17Lowered = {L(-0.35, 0, 0.3, 0.8), L(-0.35, 0.8, -0.35, -0.2), L(-0.35, -0.2, 0.5, -0.2),
                               L(0.5, -0.2, 0.5, -0.9), L(0.5, -0.9, -0.35, -0.9)};
#undef BOX17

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

void DrawFigure(SymbolPen& pen, const MarkFrame& f, const Figure& figure) {
    for (const MarkPrimitive& m : figure) {
        switch (m.kind) {
        case Primitive::Line: pen.Line(f.At(m.a1, m.b1), f.At(m.a2, m.b2)); break;
        case Primitive::Arc: pen.Arc3P(f.At(m.a1, m.b1), f.At(m.a2, m.b2), f.At(m.a3, m.b3)); break;
        case Primitive::Circle: pen.Circle(f.At(m.a1, m.b1), m.a2 * f.Height()); break;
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
    } else if (code == 17 && hiddenLine == 1) {
        DrawFigure(pen, f, kCode17Raised);
    } else if (code == 17 && hiddenLine == -1) {
        DrawFigure(pen, f, kCode17Lowered);
    } else if (code >= 2 && code <= 24) {
        DrawFigure(pen, f, kFigures[code - 2]);
    }
}
