// The third-format weld symbol's older axis-aligned routines: its body (no leader) laid
// along the world X or Y axis, drawn straight on the world draw or appended to an entity
// array, from the state the last preparation left. The row itself is the one the first
// and second formats draw.
#include <algorithm>

#include "annocore/legacy/han_jie_v3.h"
#include "annocore/legacy/weld_axis_row.h"

namespace {

LegacyPicture AxisBody(const HanJieV3Data& weld, bool vertical, double textWidthFactor) {
    WeldAxisRowInput row;
    row.base = weld.m_ptBase;
    row.normal = weld.m_vNormal;
    row.h = weld.m_dSymbolHeight;
    row.th = weld.m_dTextHeight;
    std::copy_n(weld.m_dSegment.begin(), 6, row.parts.begin());
    row.tailTextWidth = weld.m_dTextWidth[6];
    row.texts = weld.m_szText;
    row.marks = weld.m_iMark;
    row.vertical = vertical;
    row.towardPositive = weld.m_iDirection == (vertical ? 2 : 1);
    row.lineColour = static_cast<Adesk::Int16>(weld.m_iLineColor);
    row.dashColour = static_cast<Adesk::Int16>(weld.m_iDashColor);
    row.symbolColour = static_cast<Adesk::Int16>(weld.m_iSymbolColor);
    row.textColour = static_cast<Adesk::Int16>(weld.m_iTextColor);
    row.textWidthFactor = textWidthFactor;
    return WeldAxisRowPicture(row);
}

}  // namespace

void AcDbHanJieV3::DrawSymbolHorizontal(AcGiWorldDraw* mode) const {
    DrawLegacyPicture(AxisBody(*this, false, m_dWidthFactor), mode, m_vNormal);
}

void AcDbHanJieV3::DrawSymbolVertical(AcGiWorldDraw* mode) const {
    DrawLegacyPicture(AxisBody(*this, true, m_dWidthFactor), mode, m_vNormal);
}

void AcDbHanJieV3::ExplodeSymbolHorizontal(AcDbVoidPtrArray& entities) const {
    ExplodeLegacyPicture(AxisBody(*this, false, 1.0), entities);
}

void AcDbHanJieV3::ExplodeSymbolVertical(AcDbVoidPtrArray& entities) const {
    ExplodeLegacyPicture(AxisBody(*this, true, 1.0), entities);
}
