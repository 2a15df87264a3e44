// The coordinate label's drawing: the bent leader with its end mark (none, filled arrow
// or filled dot at the marked point), then either a shelf as long as the text plus two
// margins with the text standing on it, or a short stub followed by the text on the
// shelf's axis. The text always reads left to right or upward.
#include "annocore/entity/dim_entity.h"

#include "annocore/entity/dim_draw_context.h"
#include "annocore/frame/text_extents.h"
#include "annocore/kinds/marker_leader_shelf.h"
#include "annocore/kinds/marker_text_style.h"
#include "draftlib/plane_vectors.h"

namespace {

constexpr Adesk::UInt16 kNoBackground = 65535;
constexpr int kMiddleLeft = 1;
constexpr int kBottomLeft = 4;

}  // namespace

void CZRVDimEntity::DrawZuoBiao(DimDrawContext& context) const {
    const ZuoBiaoParam& p = KindBlock<ZuoBiaoParam>();
    const AcDbObjectId style = MarkerTextStyle(p.sTextStyle);
    const CString text = GetZuoBiaoText();
    const double shelf = GetTextExtentsW(text, style, p.dTxtHeight).x + 2 * p.dLength1;
    const bool stubLayout = p.iType != 0;

    context.colorIndex = static_cast<Adesk::Int16>(p.iLineColor);
    if (p.iLinType >= 1 && p.iLinType <= 3) {
        DrawBentLeader(context, p.ptBase0, p.ptBase3, p.ptBase1);
        if (p.iLinType == 2) DrawLeaderArrow(context, p.ptBase0, p.ptBase3, p.dArrowSize);
        else if (p.iLinType == 3) context.DrawCircle(p.ptBase0, p.dArrowSize / 3, 1);
    }

    AcGeVector3d u;
    GetUnitVector3d(u, p.ptBase1, p.ptBase2);
    context.DrawLine(p.ptBase1, p.ptBase1 + u * (stubLayout ? p.dTxtHeight : shelf));

    // Read backward, the text starts from the shelf's far end (past the stub and its gap).
    const ReadingFrame frame = ReadingFrameOf(u);
    AcGePoint3d anchor = p.ptBase1;
    if (frame.backward) anchor += u * (stubLayout ? shelf + p.dTxtHeight + 2 * p.dLength1 : shelf);
    else if (stubLayout) anchor += u * p.dTxtHeight;

    context.colorIndex = static_cast<Adesk::Int16>(p.iTxtColor);
    context.textStyleId = style;
    context.textHeight = p.dTxtHeight;
    const AcGePoint3d start = anchor + frame.along * p.dLength1;
    if (text.IsEmpty()) return;
    if (stubLayout) context.DrawText(kMiddleLeft, start, frame.along, text, 0.0, kNoBackground);
    else context.DrawText(kBottomLeft, start + frame.side * p.dLength2, frame.along, text, 0.0, kNoBackground);
}
