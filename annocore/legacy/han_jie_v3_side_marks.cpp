// The eighteen weld symbol figures of the third-format weld entity, drawn on one side of
// the reference line through a drawing context. A point (a, b) of a figure is the origin
// + a h along the line + b h toward the side drawn; the lower side's figure is thus the
// mirror image of the upper one. Most figures are the current marks' own; this format
// keeps older forms of codes 9, 15 and 18, and code 1 is built here.
#include "annocore/entity/dim_draw_context.h"
#include "annocore/kinds/weld_mark_figures.h"
#include "annocore/legacy/han_jie_v3.h"

namespace {

using namespace weldmark;

// Code 1: two arcs whose middle points are moved further along the line where it is
// drawn.
const WeldMarkPrimitive kFlange[] = {A(-0.1, 0.7, -0.1, 0.35, -0.6, 0), A(0.1, 0.7, 0.1, 0.35, 0.6, 0)};
// The older forms of codes 9, 15 and 18.
const WeldMarkPrimitive kOlder9[] = {A(-0.5, 0.55, 0, 0, 0.5, 0.55), L(0.5, 0.55, -0.5, 0.55)};
const WeldMarkPrimitive kOlder15[] = {L(-0.3, 0, -0.3, 0.75), A(-0.1, 0, 0, 0.431, 0.35, 0.7)};
const WeldMarkPrimitive kOlder18[] = {L(-0.5, 0.2, 0.5, 0.2), L(0.5, 0.2, 0.5, 0.75), L(0.5, 0.75, -0.5, 0.75),
                                      L(-0.5, 0.75, -0.5, 0.2)};

// Code 1's middle points lie a fixed 0.183 drawing units further out along the line,
// whatever h is.
constexpr double kFlangeShift = 0.183;

// The figure of code 1 to 18; code 17 in its form for the identification line's side.
std::span<const WeldMarkPrimitive> Figure(int code, int dashedLine) {
    switch (code) {
        case 1: return kFlange;
        case 9: return kOlder9;
        case 15: return kOlder15;
        case 18: return kOlder18;
        default: return WeldMarkFigure(code, dashedLine);
    }
}

}  // namespace

void DrawHanJieV3SideMark(const HanJieV3Data& weld, DimDrawContext& context, AcGePoint3d origin, int code,
                          AcGeVector3d along, AcGeVector3d side) {
    context.colorIndex = static_cast<Adesk::Int16>(static_cast<Adesk::UInt16>(weld.m_iSymbolColor));
    if (code < 1 || code > 18) return;
    const double h = weld.m_dSymbolHeight;
    auto at = [&](double a, double b) { return origin + a * h * along + b * h * side; };
    for (const WeldMarkPrimitive& part : Figure(code, weld.m_iMark[kDashedLine])) {
        switch (part.kind) {
            case WeldMarkPrimitive::Kind::Line:
                context.DrawLine(at(part.a1, part.b1), at(part.a2, part.b2));
                break;
            case WeldMarkPrimitive::Kind::Arc: {
                AcGePoint3d middle = at(part.a2, part.b2);
                if (code == 1) middle += (part.a2 < 0 ? -kFlangeShift : kFlangeShift) * along;
                context.DrawArc3P(at(part.a1, part.b1), middle, at(part.a3, part.b3), kAcGiArcSimple);
                break;
            }
            case WeldMarkPrimitive::Kind::Circle:
                context.DrawCircle(at(part.a1, part.b1), part.a2 * h, 0);
                break;
        }
    }
}
