// The basic marks of the weld symbol's two sides on the mark column, and what is stacked
// on each, outwards from the reference line: the R text on the mark, the A text beyond it,
// the surface mark (a line or an arc a chord of one symbol height long; tilted along the
// slanted side of a fillet weld) and the J text on top. A centred side-0 mark (iMiddle)
// stands across the line and is all the slot draws.
#include "annocore/kinds/hanjie_layout.h"

#include <cmath>

#include "annocore/entity/dim_entity.h"
#include "annocore/kinds/symbol_pen.h"
#include "draftlib/plane_vectors.h"

namespace {

constexpr int kFillet = 10;
constexpr int kArch = 22;
constexpr double kArcRise = 0.16;  // of a curved surface mark, in symbol heights

struct Side {
    int index;  // 0 above the line, 1 below
    int sign;   // +1, -1: outwards
    int code;
    double layoutHeight;
    const CString& textR;
    const CString& textA;
    const CString& textJ;
    int surface;
    bool rowTexts;  // D, G or H text, or a bracket, on this side
};

AcGePoint3d Out(const AcGePoint3d& base, int sign, double distance) {
    return base + AcGeVector3d(0, sign * distance, 0);
}

// The fillet weld's surface mark along its slanted side; the stack height stays.
void FilletSurface(SymbolPen& pen, const HanJieParam& p, const Side& s, const AcGePoint3d& base) {
    const double h = p.dHeight, gap = p.dDistJ, rise = kArcRise * h;
    const AcGePoint3d centre = Out(base, s.sign, h / 2);
    const double chord = s.index == 0 ? 3 * M_PI / 4 : M_PI / 4;
    const double normal = s.index == 0 ? M_PI / 4 : -M_PI / 4;
    AcGePoint3d e1, e2;
    GetPolarPoint(e1, centre, chord, h / 2);
    GetPolarPoint(e2, centre, chord, -h / 2);
    AcGePoint3d first, middle, second;
    if (s.surface == 2 || s.surface == 3) {
        // Value 2 bulges away from the line on side 0 and towards it on side 1; 3 reverses.
        const bool middleOut = (s.surface == 2) == (s.index == 0);
        GetPolarPoint(middle, centre, normal, middleOut ? gap + rise : gap);
        GetPolarPoint(first, e1, normal, middleOut ? gap : gap + rise);
        GetPolarPoint(second, e2, normal, middleOut ? gap : gap + rise);
        pen.Arc3P(first, middle, second);
    } else {
        GetPolarPoint(first, e1, normal, gap);
        GetPolarPoint(second, e2, normal, gap);
        pen.Line(first, second);
    }
}

// Any other mark's surface mark a gap beyond its layout height; returns the new stack
// height.
double PlainSurface(SymbolPen& pen, const HanJieParam& p, const Side& s, const AcGePoint3d& base) {
    const double h = p.dHeight, rise = kArcRise * h;
    const AcGePoint3d m = Out(base, s.sign, s.layoutHeight + p.dDistJ);
    const AcGeVector3d halfChord(h / 2, 0, 0);
    if (s.surface == 2 || s.surface == 3) {
        // The middle lies rise on the +y side of the chord for 2, on the -y side for 3.
        const double up = s.surface == 2 ? rise : -rise;
        const double endsY = (s.surface == 2) == (s.index == 0) ? 0.0 : -up;
        const double middleY = endsY + up;
        const AcGePoint3d first = m - halfChord + AcGeVector3d(0, endsY, 0);
        const AcGePoint3d second = m + halfChord + AcGeVector3d(0, endsY, 0);
        pen.Arc3P(first, m + AcGeVector3d(0, middleY, 0), second);
        return s.layoutHeight + p.dDistJ + rise;
    }
    pen.Line(m - halfChord, m + halfChord);
    return s.layoutHeight + p.dDistJ;
}

void DrawSide(SymbolPen& pen, const HanJieParam& p, double xc, const Side& s) {
    const double h = p.dHeight, t = p.dTxtHeight, gy = p.dTextY;
    const bool onDashed = (s.index == 0 && p.iHidenLine == 1) || (s.index == 1 && p.iHidenLine == -1);
    AcGePoint3d base(xc, onDashed ? s.sign * gy : 0.0, 0);
    CZRVDimEntity::DrawHanJieMark(pen.Context(), pen.Placement(), s.code, h, base,
                                  static_cast<Adesk::UInt16>(p.iColor), s.sign, p.iHidenLine);
    const double H = s.layoutHeight;
    const bool extraHalf = s.code != kArch && !s.textR.IsEmpty();
    if (!s.textR.IsEmpty()) {
        if (s.code == kArch) DrawHanJieText(pen, p, 0, Out(base, s.sign, H / 2), s.textR, 0.75 * H);
        else DrawHanJieText(pen, p, 0, Out(base, s.sign, H), s.textR, t);
    }
    if (!s.textA.IsEmpty()) {
        DrawHanJieText(pen, p, 0, Out(base, s.sign, H + gy + t / 2 + (extraHalf ? t / 2 : 0.0)), s.textA, t);
        base = Out(base, s.sign, 2 * gy + t + (extraHalf ? t / 2 : 0.0));
    }
    const AcGePoint3d saved = base;
    double stack = H;
    if (s.surface != 0) {
        pen.SetColor(p.iColor);
        if (s.code == kFillet) FilletSurface(pen, p, s, base);
        else stack = PlainSurface(pen, p, s, base);
    }
    if (s.textJ.GetLength() > 0) {
        const double rise = s.rowTexts && gy + t > stack ? 2 * gy + 1.5 * t : stack + gy + t / 2;
        DrawHanJieText(pen, p, 0, Out(saved, s.sign, rise), s.textJ, t);
    }
}

}  // namespace

void DrawHanJieStacks(SymbolPen& pen, const HanJieParam& p, double xc, const double heights[2]) {
    if (p.iMiddle == 1) {
        if (p.iShape0 != 0)
            CZRVDimEntity::DrawHanJieMark(pen.Context(), pen.Placement(), p.iShape0, p.dHeight,
                                          AcGePoint3d(xc, -p.dHeight / 2, 0), static_cast<Adesk::UInt16>(p.iColor), 1,
                                          p.iHidenLine);
        return;
    }
    const bool rows0 = !p.sMarkH0.IsEmpty() || !p.sMarkG0.IsEmpty() || !p.sMarkD0.IsEmpty() || p.iMarkC0 != 0;
    const bool rows1 = !p.sMarkH1.IsEmpty() || !p.sMarkG1.IsEmpty() || !p.sMarkD1.IsEmpty() || p.iMarkC1 != 0;
    if (p.iShape0 != 0)
        DrawSide(pen, p, xc, {0, 1, p.iShape0, heights[0], p.sMarkR0, p.sMarkA0, p.sMarkJ0, p.iMarkE0, rows0});
    if (p.iShape1 != 0)
        DrawSide(pen, p, xc, {1, -1, p.iShape1, heights[1], p.sMarkR1, p.sMarkA1, p.sMarkJ1, p.iMarkE1, rows1});
}
