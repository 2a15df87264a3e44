// One text cell of a tolerance frame row: the value or datum text, then its modifier: a
// circled letter (codes 1-6: M, L, F, R, P, E; a negative code the circle alone) or a sign
// between brackets (7 minus, 8 plus, 9 and 10 a triangle pointing along +x or -x, above 10
// the brackets alone). Sizes are multiples of the row height H.
#include "annocore/entity/dim_entity.h"
#include "annocore/kinds/symbol_pen.h"

namespace {

constexpr double kLetterRadius = 0.38;
constexpr double kBracketHalfSpan = 0.255;
constexpr double kTriangleHalfHeight = 0.16;
const wchar_t* const kCircledLetters[] = {L"M", L"L", L"F", L"R", L"P", L"E"};

// A bracket beside the point: its ends 0.02 H and its apex 0.11 H beyond it, towards -x
// for the opening one (side -1) and +x for the closing one (side +1).
void DrawBracket(SymbolPen& pen, const AcGePoint3d& at, double side, double h) {
    pen.Arc3P(at + AcGeVector3d(side * 0.02 * h, 0.22 * h, 0), at + AcGeVector3d(side * 0.11 * h, 0, 0),
              at + AcGeVector3d(side * 0.02 * h, -0.22 * h, 0));
}

}  // namespace

void CZRVDimEntity::DrawXingWeiGongChaCell(DimDrawContext& context, CString text, const AcGePoint3d& textPoint,
                                           int modifier, const AcGePoint3d& modifierPoint,
                                           AcGeMatrix3d placement) const {
    const XingWeiGongChaParam& p = KindBlock<XingWeiGongChaParam>();
    const double h = p.dHeight;
    const double t = p.dTxtHeight;
    SymbolPen pen(context, placement);
    context.textHeight = t;
    if (!text.IsEmpty()) {
        pen.SetColor(p.iTxtColor);
        pen.Text(4, textPoint - AcGeVector3d(0, t / 2, 0), text, p.sTextStyle, t);
    }
    if (modifier == 0) return;
    pen.SetColor(p.iColor);
    const AcGePoint3d& m = modifierPoint;
    if (modifier <= 6) {
        pen.Circle(m, kLetterRadius * h);
        if (modifier >= 1) pen.Text(0, m, kCircledLetters[modifier - 1], p.sTextStyle, t);
        return;
    }
    const AcGePoint3d b1 = m - AcGeVector3d(kBracketHalfSpan * h, 0, 0);
    const AcGePoint3d b2 = m + AcGeVector3d(kBracketHalfSpan * h, 0, 0);
    DrawBracket(pen, b1, -1.0, h);
    DrawBracket(pen, b2, 1.0, h);
    const AcGeVector3d up(0, kTriangleHalfHeight * h, 0);
    switch (modifier) {
    case 7:
        pen.Line(b1, b2);
        break;
    case 8:
        pen.Line(b1, b2);
        pen.Line(m - AcGeVector3d(0, kBracketHalfSpan * h, 0), m + AcGeVector3d(0, kBracketHalfSpan * h, 0));
        break;
    case 9:
        pen.Line(b1 - up, b1 + up);
        pen.Line(b1 - up, b2);
        pen.Line(b1 + up, b2);
        break;
    case 10:
        pen.Line(b2 - up, b2 + up);
        pen.Line(b2 - up, b1);
        pen.Line(b2 + up, b1);
        break;
    default:
        break;
    }
}
