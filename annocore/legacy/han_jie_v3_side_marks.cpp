// The eighteen weld symbol figures of the third-format weld entity, drawn on one side of
// the reference line through a drawing context. A point (a, b) of a figure is the origin
// + a h along the line + b h toward the side drawn; the lower side's figure is thus the
// mirror image of the upper one.
#include <vector>

#include "annocore/entity/dim_draw_context.h"
#include "annocore/legacy/han_jie_v3.h"

namespace {

struct MarkPoint {
    double a;
    double b;
};

struct MarkPart {
    enum Kind { Line, Arc, Circle } kind;
    MarkPoint p[3];  // line: from, to; arc: start, on the arc, end; circle: centre
};

using Mark = std::vector<MarkPart>;
using K = MarkPart;

// Codes 1 to 18; code 1's middle points are moved further along the line where it is
// drawn, and code 17 has three forms by the identification line.
const Mark kMarks[18] = {
    {{K::Arc, {{-0.1, 0.7}, {-0.1, 0.35}, {-0.6, 0}}}, {K::Arc, {{0.1, 0.7}, {0.1, 0.35}, {0.6, 0}}}},
    {{K::Line, {{-0.15, 0}, {-0.15, 1}}}, {K::Line, {{0.15, 0}, {0.15, 1}}}},
    {{K::Line, {{0, 0}, {-0.5, 0.8}}}, {K::Line, {{0, 0}, {0.5, 0.8}}}},
    {{K::Line, {{-0.325, 0.8}, {-0.325, 0}}}, {K::Line, {{-0.325, 0}, {0.325, 0.8}}}},
    {{K::Line, {{0, 0}, {0, 0.5}}}, {K::Line, {{0, 0.5}, {-0.42, 1.1}}}, {K::Line, {{0, 0.5}, {0.42, 1.1}}}},
    {{K::Line, {{-0.25, 0}, {-0.25, 0.8}}}, {K::Line, {{-0.25, 0.4}, {0.075, 0.8}}}},
    {{K::Line, {{0, 0}, {0, 0.5}}}, {K::Arc, {{-0.5, 1}, {0, 0.5}, {0.5, 1}}}},
    {{K::Line, {{-0.25, 0}, {-0.25, 1}}}, {K::Arc, {{-0.25, 0.5}, {0, 0.6}, {0.25, 1}}}},
    {{K::Arc, {{-0.5, 0.55}, {0, 0}, {0.5, 0.55}}}, {K::Line, {{0.5, 0.55}, {-0.5, 0.55}}}},
    {{K::Line, {{0.5, 0}, {-0.5, 0}}}, {K::Line, {{0.5, 0}, {-0.5, 1}}}, {K::Line, {{-0.5, 0}, {-0.5, 1}}}},
    {{K::Line, {{0.5, 0}, {0.5, 0.7}}}, {K::Line, {{0.5, 0.7}, {-0.5, 0.7}}}, {K::Line, {{-0.5, 0.7}, {-0.5, 0}}}},
    {{K::Circle, {{0, 0.5}}}},
    {{K::Circle, {{0, 0.5}}}, {K::Line, {{-0.6, 0.75}, {0.6, 0.75}}}, {K::Line, {{-0.6, 0.25}, {0.6, 0.25}}}},
    {{K::Arc, {{-0.1, 0}, {-0.2, 0.431}, {-0.54, 0.7}}}, {K::Arc, {{0.1, 0}, {0.2, 0.431}, {0.54, 0.7}}}},
    {{K::Line, {{-0.3, 0}, {-0.3, 0.75}}}, {K::Arc, {{-0.1, 0}, {0, 0.431}, {0.35, 0.7}}}},
    {{K::Arc, {{-0.65, 0}, {-0.325, 0.325}, {0, 0}}},
     {K::Arc, {{0.65, 0}, {0.325, 0.325}, {0, 0}}},
     {K::Line, {{-0.65, 0}, {0.65, 0}}}},
    {},
    {{K::Line, {{-0.5, 0.2}, {0.5, 0.2}}},
     {K::Line, {{0.5, 0.2}, {0.5, 0.75}}},
     {K::Line, {{0.5, 0.75}, {-0.5, 0.75}}},
     {K::Line, {{-0.5, 0.75}, {-0.5, 0.2}}}},
};

// Code 17: the slanted side on the side drawn and the box on the other, moved 0.2 h
// further toward the dashes' side when the identification line is set.
Mark BevelWithBox(int dashedLine) {
    if (dashedLine == 1)
        return {{K::Line, {{-0.35, 0.2}, {0.3, 1}}}, {K::Line, {{-0.35, 0}, {-0.35, 1}}},
                {K::Line, {{-0.35, 0}, {0.5, 0}}},   {K::Line, {{0.5, 0}, {0.5, -0.7}}},
                {K::Line, {{0.5, -0.7}, {-0.35, -0.7}}}};
    if (dashedLine == -1)
        return {{K::Line, {{-0.35, 0}, {0.3, 0.8}}},     {K::Line, {{-0.35, 0.8}, {-0.35, -0.2}}},
                {K::Line, {{-0.35, -0.2}, {0.5, -0.2}}}, {K::Line, {{0.5, -0.2}, {0.5, -0.9}}},
                {K::Line, {{0.5, -0.9}, {-0.35, -0.9}}}};
    return {{K::Line, {{-0.35, 0}, {0.3, 0.8}}}, {K::Line, {{-0.35, 0.8}, {-0.35, 0}}},
            {K::Line, {{-0.35, 0}, {0.5, 0}}},   {K::Line, {{0.5, 0}, {0.5, -0.7}}},
            {K::Line, {{0.5, -0.7}, {-0.35, -0.7}}}};
}

// Code 1's middle points lie a fixed 0.183 drawing units further out along the line,
// whatever h is.
constexpr double kFlangeShift = 0.183;

}  // namespace

void DrawHanJieV3SideMark(const HanJieV3Data& weld, DimDrawContext& context, AcGePoint3d origin, int code,
                          AcGeVector3d along, AcGeVector3d side) {
    context.colorIndex = static_cast<Adesk::Int16>(static_cast<Adesk::UInt16>(weld.m_iSymbolColor));
    if (code < 1 || code > 18) return;
    const double h = weld.m_dSymbolHeight;
    auto at = [&](const MarkPoint& p) { return origin + p.a * h * along + p.b * h * side; };
    const Mark mark = code == 17 ? BevelWithBox(weld.m_iMark[kDashedLine]) : kMarks[code - 1];
    for (const MarkPart& part : mark) {
        switch (part.kind) {
            case MarkPart::Line:
                context.DrawLine(at(part.p[0]), at(part.p[1]));
                break;
            case MarkPart::Arc: {
                AcGePoint3d middle = at(part.p[1]);
                if (code == 1) middle += (part.p[1].a < 0 ? -kFlangeShift : kFlangeShift) * along;
                context.DrawArc3P(at(part.p[0]), middle, at(part.p[2]), kAcGiArcSimple);
                break;
            }
            case MarkPart::Circle:
                context.DrawCircle(at(part.p[0]), 0.5 * h, 0);
                break;
        }
    }
}
