// The centre-hole symbol's drawing. Leader form: the bent leader with a filled arrow at
// the picked point, a shelf as long as the wider text plus two margins, the texts above
// and below its middle. Symbol forms: a V opening 60 degrees along the axis (form 1 with
// its apex on a tick across the axis), the texts centred beyond its open end, stacked on
// two lines or joined on one.
#include "annocore/entity/dim_entity.h"

#include <algorithm>
#include <cmath>

#include "annocore/entity/dim_draw_context.h"
#include "annocore/frame/text_extents.h"
#include "annocore/kinds/marker_leader_shelf.h"
#include "annocore/kinds/marker_text_style.h"
#include "draftlib/plane_vectors.h"

namespace {

constexpr Adesk::UInt16 kNoBackground = 65535;
constexpr int kMiddleCentre = 0;
constexpr int kBottomCentre = 3;
constexpr int kTopCentre = 6;
constexpr int kLeaderForm = 2;
constexpr int kTickForm = 1;

double Width(const CString& text, AcDbObjectId style, double height) {
    return text.IsEmpty() ? 0.0 : GetTextExtentsW(text, style, height).x;
}

// sDim2, "-", sDim1; the one that is not empty alone.
CString JoinedText(const ZhongXinKongParam& p) {
    if (p.sDim1.IsEmpty()) return p.sDim2;
    if (p.sDim2.IsEmpty()) return p.sDim1;
    return p.sDim2 + L"-" + p.sDim1;
}

}  // namespace

void CZRVDimEntity::DrawZhongXinKong(DimDrawContext& context) const {
    const ZhongXinKongParam& p = KindBlock<ZhongXinKongParam>();
    const double h = p.dTxtHeight;
    const AcDbObjectId style = MarkerTextStyle(p.sTextStyle);
    const CString joined = JoinedText(p);
    // Only iShowDim2 1 counts sDim2 in the widths.
    double upperWidth = Width(p.sDim1, style, h);
    double lowerWidth = 0.0;
    if (p.iShowDim2 == 1) {
        if (p.iArrayType != 0) upperWidth = Width(joined, style, h);
        else lowerWidth = Width(p.sDim2, style, h);
    }
    const double widest = std::max(upperWidth, lowerWidth);
    const auto drawText = [&](int alignment, const AcGePoint3d& at, const AcGeVector3d& along, const CString& text) {
        if (!text.IsEmpty()) context.DrawText(alignment, at, along, text, 0.0, kNoBackground);
    };
    const auto useTextTraits = [&] {
        context.colorIndex = static_cast<Adesk::Int16>(p.iTxtColor);
        context.textStyleId = style;
        context.textHeight = h;
    };

    context.colorIndex = static_cast<Adesk::Int16>(p.iLineColor);
    if (p.iType == kLeaderForm) {
        const double shelf = widest + 2 * p.dLength1;
        DrawBentLeader(context, p.ptBase0, p.ptBase3, p.ptBase1);
        DrawLeaderArrow(context, p.ptBase0, p.ptBase3, p.dArrowSize);
        AcGeVector3d u;
        GetUnitVector3d(u, p.ptBase1, p.ptBase2);
        context.DrawLine(p.ptBase1, p.ptBase1 + u * shelf);
        const ReadingFrame frame = ReadingFrameOf(u);
        const AcGePoint3d anchor = frame.backward ? p.ptBase1 + u * shelf : p.ptBase1;
        const AcGePoint3d middle = anchor + frame.along * (shelf / 2);
        useTextTraits();
        if (p.iArrayType != 0) {
            drawText(kBottomCentre, middle + frame.side * p.dLength2, frame.along, p.iShowDim2 == 1 ? joined : p.sDim1);
        } else {
            drawText(kBottomCentre, middle + frame.side * p.dLength2, frame.along, p.sDim1);
            if (p.iShowDim2 == 1) drawText(kTopCentre, middle - frame.side * p.dLength2, frame.along, p.sDim2);
        }
        return;
    }

    AcGeVector3d u;
    GetUnitVector3d(u, p.ptBase0, p.ptBase1);
    const ReadingFrame frame = ReadingFrameOf(u);
    const double k = h / 2 + p.dLength2;
    AcGePoint3d apex = p.ptBase0;
    if (p.iType == kTickForm) {
        apex = p.ptBase0 + u * p.dLengthD;
        context.DrawLine(apex + frame.side * k, apex - frame.side * k);
    }
    const AcGePoint3d open = apex + u * (k / std::tan(M_PI / 6));
    context.DrawLine(apex, open + frame.side * k);
    context.DrawLine(apex, open - frame.side * k);

    const AcGePoint3d centre = open + u * (p.dLength1 + widest / 2);
    useTextTraits();
    if (p.iShowDim2 != 0 && !p.sDim2.IsEmpty()) {
        if (p.iArrayType != 0) {
            drawText(kMiddleCentre, centre, frame.along, joined);
        } else {
            const AcGeVector3d lineOffset = frame.side * (h / 2 + p.dLength2 / 2);
            drawText(kMiddleCentre, centre + lineOffset, frame.along, p.sDim1);
            drawText(kMiddleCentre, centre - lineOffset, frame.along, p.sDim2);
        }
    } else {
        drawText(kMiddleCentre, centre, frame.along, p.sDim1);
    }
}
