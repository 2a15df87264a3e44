// The index mark's drawing: a circle with its horizontal diameter, a text centred above
// and below the diameter (squeezed to 0.95 of the chord at the texts' far edge, or to the
// radius when the texts reach past the circle) and a third text right of the circle.
#include "annocore/entity/dim_entity.h"

#include <cmath>

#include "annocore/entity/dim_draw_context.h"
#include "annocore/frame/text_extents.h"
#include "annocore/kinds/marker_text_style.h"

namespace {

constexpr Adesk::UInt16 kNoBackground = 65535;
constexpr int kMiddleCentre = 0;
constexpr int kMiddleLeft = 1;
const AcGeVector3d kAlongX(1, 0, 0);

}  // namespace

void CZRVDimEntity::DrawSuoYin(DimDrawContext& context) const {
    const SuoYinParam& p = KindBlock<SuoYinParam>();
    const AcDbObjectId style = MarkerTextStyle(p.sTextStyle);
    const AcGePoint3d& c = p.ptBase0;
    const double r = p.dLengthD / 2.0;
    const double h = p.dLength1 + p.dTxtHeight;
    const double fit = r > h ? 1.9 * std::sqrt(r * r - h * h) : r;

    context.colorIndex = static_cast<Adesk::Int16>(p.iLineColor);
    context.DrawCircle(c, r, 0);
    context.DrawLine(c - AcGeVector3d(r, 0, 0), c + AcGeVector3d(r, 0, 0));

    context.colorIndex = static_cast<Adesk::Int16>(p.iTxtColor);
    context.textStyleId = style;
    context.textHeight = p.dTxtHeight;
    const double offset = p.dLength1 + p.dTxtHeight / 2.0;
    const auto drawInner = [&](const CString& text, double dy) {
        if (text.IsEmpty()) return;
        const double width = GetTextExtentsW(text, style, p.dTxtHeight).x;
        context.DrawText(kMiddleCentre, c + AcGeVector3d(0, dy, 0), kAlongX, text, fit > width ? 0.0 : fit,
                         kNoBackground);
    };
    drawInner(p.sDim1, offset);
    drawInner(p.sDim2, -offset);
    if (!p.sDim3.IsEmpty())
        context.DrawText(kMiddleLeft, c + AcGeVector3d(r + p.dLength1, 0, 0), kAlongX, p.sDim3, 0.0, kNoBackground);
}
