// The length of the weld symbol's reference line: the room of what stands along it (the
// start at the junction, brackets, D texts, the basic marks, G texts, the Z mark with the
// H texts) with its gaps and end margins. A column whose side-1 text is as wide as or
// wider than side 0's takes one gap more than one whose side-0 text is the wider.
#include "annocore/entity/dim_entity.h"

#include <algorithm>

#include "annocore/kinds/hanjie_layout.h"

double CZRVDimEntity::CalcHanJieLineLength() const {
    const HanJieParam& p = KindBlock<HanJieParam>();
    const double h = p.dHeight, t = p.dTxtHeight, gx = p.dTextX;
    const HanJieRowTexts w = MeasureHanJieRowTexts(p);
    const bool anyD = !p.sMarkD0.IsEmpty() || !p.sMarkD1.IsEmpty();
    const bool anyG = !p.sMarkG0.IsEmpty() || !p.sMarkG1.IsEmpty();
    const bool anyH = !p.sMarkH0.IsEmpty() || !p.sMarkH1.IsEmpty();

    double length = p.iMarkA == 1 ? 1.5 * h + p.dTextX1 : p.iMarkB == 1 ? 1.1 * h : 0.8 * h;
    if (p.iMarkC0 == 1 || p.iMarkC1 == 1) length += t + gx;
    if (anyD) {
        length += std::max(w.d[0], w.d[1]) + gx / 2;
        if (p.iMarkD0 == 1 || p.iMarkD1 == 1) length += gx;
    }
    if (p.iShape0 != 0 || p.iShape1 != 0)
        length += std::max(HanJieMarkRoom(p.iShape0, h).width, HanJieMarkRoom(p.iShape1, h).width) + gx;
    if (anyG) length += w.g[0] > w.g[1] ? w.g[0] : w.g[1] + gx;
    if (anyH) {
        length += p.dDistHw + gx;
        length += w.h[0] > w.h[1] ? w.h[0] : w.h[1] + gx;
    }
    length += anyG || anyH ? gx : h;
    if (!anyG && !anyH) length -= 0.6 * h;
    if (p.iMarkA == 0) length -= 0.2 * h;
    if (w.d[0] + w.g[0] + w.h[0] > 0 || w.d[1] + w.g[1] + w.h[1] > 0) length += gx / 2;
    return length;
}
