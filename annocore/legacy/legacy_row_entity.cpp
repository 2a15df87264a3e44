// The entity side shared by both formats of the older parts-list row.
#include "annocore/legacy/legacy_row_entity.h"

#include "annocore/legacy/working_drawing_lookups.h"
#include "annocore/legacy/resbuf_chain_builder.h"
#include "gi/world_draw.h"

// Entity behaviour over the inherited row members: accessors that ask the host for read or write
// access before touching them, and the draw, snap, grip and transform steps. A draw goes from
// style preparation through measuring to layout and replay, and leaves the refreshed measures in
// the row. Snap points and the stored picture are then worked out from the row as it stands,
// without measuring.
AcGePoint3d LegacyRowEntity::GetPosition() const {
    assertReadEnabled();
    return m_ptPosition;
}

void LegacyRowEntity::SetPosition(const AcGePoint3d& position) {
    assertWriteEnabled();
    m_ptPosition = position;
}

Acad::ErrorStatus LegacyRowEntity::SetPosition(const AcGePoint3d& position, int) {
    SetPosition(position);
    return Acad::eOk;
}

void LegacyRowEntity::MarkModified() { assertWriteEnabled(); }

double LegacyRowEntity::GetRowHeight() const {
    assertReadEnabled();
    return m_dRowHeight;
}

int LegacyRowEntity::GetRowNumber() const {
    assertReadEnabled();
    return LegacyRowNumber(*this);
}

int LegacyRowEntity::GetColumnCount() const {
    assertReadEnabled();
    return columnCount();
}

AcGeVector3d LegacyRowEntity::GetNormal() const {
    assertReadEnabled();
    return m_vNormal;
}

// Zero or a negative count makes the row act as one without columns. The per-column storage only
// grows, so texts beyond a smaller count stay in their slots.
void LegacyRowEntity::SetColumnCount(int columns) {
    assertWriteEnabled();
    m_iColumns = static_cast<Adesk::Int16>(columns);
    ensureColumnSlots(columnCount());
}

void LegacyRowEntity::SetRowNumber(int number) {
    assertWriteEnabled();
    if (m_iColumns > 0) m_szCell[0] = std::to_wstring(number);
}

// Merges a side into the stored one: 1 followed by -1 gives 2 (both), the same side again changes
// nothing, and 0 clears the mark.
void LegacyRowEntity::AddOuterSide(int side) {
    assertWriteEnabled();
    if (m_iOuterSides == side) return;
    if (m_iOuterSides != 0 && side != 0 && m_iOuterSides != 2) m_iOuterSides = 2;
    else m_iOuterSides = static_cast<Adesk::Int16>(side);
}

int LegacyRowEntity::GetOuterSides() const {
    assertReadEnabled();
    return m_iOuterSides;
}

void LegacyRowEntity::SetCellTexts(const resbuf* texts) {
    assertWriteEnabled();
    // Clears the slots beyond the column count too; a short chain leaves the remaining cells
    // empty, and surplus items are ignored.
    for (std::wstring& cell : m_szCell) cell.clear();
    int column = 0;
    for (const resbuf* item = texts; item && column < columnCount(); item = item->rbnext)
        m_szCell[column++] = ResbufText(item);
}

resbuf* LegacyRowEntity::GetCellTexts() const {
    assertReadEnabled();
    return BuildRowCellTexts(*this);
}

Adesk::Boolean LegacyRowEntity::subWorldDraw(AcGiWorldDraw* mode) {
    // A row read from DXF replays its stored graphics and skips measuring and layout.
    if (m_dxfGraphics.IsReadFromDxf()) return m_dxfGraphics.Draw(mode);
    // Must come before the measuring, which depends on the style values this hook may load.
    prepareDraw();
    SetContinuousLinetype(mode);
    const LegacyRowDrawRules rules = drawRules();
    // The draw refreshes its caches although the host opened the row for reading only.
    RefreshRowMeasures(*this, rules, StandardTextMeasure());
    // Starting ratio for formats that carry none of their own; it has to outlive the layout call,
    // which writes through the reference.
    double fresh = 1.0;
    const LegacyPicture picture =
        LayoutLegacyRow(*this, rules, StandardStyleWidthFactor(), drawRatio(fresh), m_dWidthFactor);
    DrawLegacyPicture(picture, mode, m_vNormal);
    // The keep request lasts for one draw; the next one measures again.
    if (m_bKeepWidths == 1) m_bKeepWidths = 0;
    return Adesk::kTrue;
}

LegacyPicture LegacyRowEntity::storedPicture() const {
    // Locals take the layout's results, so the row's own width factor stays unchanged.
    double ratio = 1.0;
    double lastFactor = 1.0;
    return LayoutLegacyRow(*this, drawRules(), StandardStyleWidthFactor(), ratio, lastFactor);
}

Acad::ErrorStatus LegacyRowEntity::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker,
                                                     const AcGePoint3d&, const AcGePoint3d&, const AcGeMatrix3d&,
                                                     AcGePoint3dArray& snapPoints, AcDbIntArray&) const {
    assertReadEnabled();
    // Other snap modes succeed without adding points.
    if (osnapMode != AcDb::kOsModeEnd) return Acad::eOk;
    for (const AcGePoint3d& point : LegacyRowEndPoints(*this)) snapPoints.append(point);
    return Acad::eOk;
}

Acad::ErrorStatus LegacyRowEntity::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&,
                                                    AcDbIntArray&) const {
    assertReadEnabled();
    gripPoints.append(m_ptPosition);
    return Acad::eOk;
}

Acad::ErrorStatus LegacyRowEntity::subMoveGripPointsAt(const AcDbIntArray&, const AcGeVector3d& offset) {
    assertWriteEnabled();
    m_ptPosition += offset;
    // A move leaves the texts as they are, so their measured widths still hold.
    m_bKeepWidths = 1;
    return Acad::eOk;
}

void LegacyRowEntity::transformPlacement(const AcGeMatrix3d& transform) {
    m_dxfGraphics.TransformBy(transform);
    m_ptPosition.transformBy(transform);
    m_vNormal.transformBy(transform);
    // A scaling matrix also stretches the normal: a factor of 2 turns (0,0,1) into (0,0,2), which
    // this brings back to unit length.
    m_vNormal.normalize();
    m_bKeepWidths = 1;
}
