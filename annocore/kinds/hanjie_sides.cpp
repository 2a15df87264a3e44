// The row along the weld symbol's reference line, laid out in the line's own frame (x
// along the line from its left end, y towards side 0): a cursor moves right past the
// bracket marks, the D texts, the slot of the basic marks, the G texts and the Z mark with
// the H texts, each group drawn for both sides and the cursor advanced by the wider; then
// the reference line and the dashed identification line.
#include "annocore/entity/dim_entity.h"

#include <algorithm>

#include "annocore/kinds/hanjie_layout.h"
#include "annocore/kinds/symbol_pen.h"

namespace {

// The heights of the two sides' rows: side 0 stands on y0, side 1 hangs from y1; the side
// of the dashed line moves out by the text gap. Other dashed-line values lay out as none.
void SideRows(const HanJieParam& p, double& y0, double& y1) {
    const double gy = p.dTextY;
    y0 = p.iHidenLine == 1 ? 2 * gy : gy;
    y1 = p.iHidenLine == -1 ? -2 * gy : -gy;
}

double RowStart(const HanJieParam& p, int leaderAtRight) {
    const double h = p.dHeight, gx = p.dTextX;
    if (leaderAtRight == 0) return p.iMarkA == 1 ? 1.5 * h + p.dTextX1 : p.iMarkB == 1 ? 0.8 * h : 0.4 * h;
    const bool noGH = p.sMarkH0.IsEmpty() && p.sMarkH1.IsEmpty() && p.sMarkG0.IsEmpty() && p.sMarkG1.IsEmpty();
    const bool noD = p.sMarkD0.IsEmpty() && p.sMarkD1.IsEmpty();
    if (noGH && noD && p.iMarkC0 == 0 && p.iMarkC1 == 0) return 0.4 * h;
    if (noGH) return gx + 0.2 * h;
    return gx;
}

void DrawDashes(SymbolPen& pen, const HanJieParam& p, double length) {
    const double h = p.dHeight;
    const double yd = p.iHidenLine == 1 ? p.dTextY : -p.dTextY;
    const double half = h / 2;
    const int count = half != 0.0 ? static_cast<int>(std::clamp(length / half, -1e9, 1e9)) : 0;
    const double period = count > 1 ? length / (count - 0.25) : h;
    const double dash = 0.75 * period;
    pen.SetColor(p.iColorH);
    for (int k = 0; k < count; ++k) pen.Line({k * period, yd, 0}, {k * period + dash, yd, 0});
}

}  // namespace

void CZRVDimEntity::DrawHanJieSymbols(DimDrawContext& context, const AcGeMatrix3d& placement,
                                      int leaderAtRight) const {
    const HanJieParam& p = KindBlock<HanJieParam>();
    const double h = p.dHeight, t = p.dTxtHeight, gx = p.dTextX;
    SymbolPen pen(context, placement);
    const HanJieRowTexts w = MeasureHanJieRowTexts(p);
    double y0 = 0, y1 = 0;
    SideRows(p, y0, y1);
    double c = RowStart(p, leaderAtRight);

    if (p.iMarkC0 == 1 || p.iMarkC1 == 1) {
        const double bx = c;
        c += t + gx;
        pen.SetColor(p.iColor);
        if (p.iMarkC0 == 1) {
            pen.Line({bx + t, y0, 0}, {bx, y0, 0});
            pen.Line({bx, y0 + t, 0}, {bx, y0, 0});
            pen.Line({bx + t, y0 + t, 0}, {bx, y0 + t, 0});
        }
        if (p.iMarkC1 == 1) {
            pen.Line({bx + t, y1, 0}, {bx, y1, 0});
            pen.Line({bx, y1 - t, 0}, {bx, y1, 0});
            pen.Line({bx + t, y1 - t, 0}, {bx, y1 - t, 0});
        }
    }

    if (!p.sMarkD0.IsEmpty() || !p.sMarkD1.IsEmpty()) {
        double advance = std::max(w.d[0], w.d[1]) + gx / 2;
        if (p.iMarkD0 == 1 || p.iMarkD1 == 1) advance += gx;
        const CString* texts[2] = {&p.sMarkD0, &p.sMarkD1};
        const int circled[2] = {p.iMarkD0, p.iMarkD1};
        const double bottoms[2] = {y0, y1 - t};
        for (int side = 0; side < 2; ++side) {
            if (texts[side]->IsEmpty()) continue;
            DrawHanJieText(pen, p, 4, {c, bottoms[side], 0}, *texts[side], t);
            if (circled[side] != 1) continue;
            const AcGeVector3d& off = w.dOffset[side];
            const AcGePoint3d centre(c + w.d[side] / 2 - off.x, bottoms[side] + t / 2 - off.y, -off.z);
            pen.Circle(centre, 0.65 * std::max(w.d[side], t));
        }
        c += advance;
    }

    if (p.iShape0 != 0 || p.iShape1 != 0) {
        const HanJieMarkLayout rooms[2] = {HanJieMarkRoom(p.iShape0, h), HanJieMarkRoom(p.iShape1, h)};
        // An unknown code's centre is not laid out: only the D text's offset moves it.
        double centres[2];
        for (int side = 0; side < 2; ++side)
            centres[side] = (rooms[side].known ? c + gx + rooms[side].centre : 0.0) - w.dOffset[side].x;
        const double xc = rooms[0].width > rooms[1].width ? centres[0] : centres[1];
        c += std::max(rooms[0].width, rooms[1].width) + gx;
        const double heights[2] = {rooms[0].height, rooms[1].height};
        DrawHanJieStacks(pen, p, xc, heights);
    }

    if (!p.sMarkG0.IsEmpty() || !p.sMarkG1.IsEmpty()) {
        const double advance = std::max(w.g[0], w.g[1]) + gx;
        const double x = c + gx;
        // Codes 20 and 21 of side 0 end their part on that side at the mark's centre.
        if (!p.sMarkG0.IsEmpty()) DrawHanJieText(pen, p, 4, {p.iShape0 == 20 ? x - 0.5 * h : x, y0, 0}, p.sMarkG0, t);
        if (!p.sMarkG1.IsEmpty()) DrawHanJieText(pen, p, 4, {p.iShape0 == 21 ? x - h : x, y1 - t, 0}, p.sMarkG1, t);
        c += advance;
    }

    if (!p.sMarkH0.IsEmpty() || !p.sMarkH1.IsEmpty()) {
        const double q = c + gx;
        const double top = p.dDistHz + (p.iHidenLine == 1 ? p.dTextY : 0.0);
        const double bottom = -p.dDistHz - (p.iHidenLine == -1 ? p.dTextY : 0.0);
        pen.SetColor(p.iColor);
        pen.Line({q, top, 0}, {q + p.dDistHw, top, 0});
        pen.Line({q + p.dDistHw, top, 0}, {q, bottom, 0});
        pen.Line({q, bottom, 0}, {q + p.dDistHw, bottom, 0});
        c += p.dDistHw + gx;
        const double x = c + gx;
        if (!p.sMarkH0.IsEmpty()) DrawHanJieText(pen, p, 4, {x, y0, 0}, p.sMarkH0, t);
        if (!p.sMarkH1.IsEmpty()) DrawHanJieText(pen, p, 4, {x, y1 - t, 0}, p.sMarkH1, t);
    }

    const double length = CalcHanJieLineLength();
    pen.SetColor(p.iColorC);
    pen.Line({0, 0, 0}, {length, 0, 0});
    if (p.iHidenLine != 0) DrawDashes(pen, p, length);
}
