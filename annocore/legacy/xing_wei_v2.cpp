// The second-format tolerance frame: construction, snap points, transform and the draw
// callbacks. The picture itself is in xing_wei_v2_drawing.cpp.
#include "annocore/legacy/xing_wei_v2.h"

#include "annocore/entity/dim_draw_context.h"
#include "annocore/legacy/legacy_class_frame.h"
#include "annocore/legacy/legacy_tolerance_layout.h"
#include "gi/world_draw.h"

// Turns the stored strings of a second-format frame into a laid-out picture for the host's
// callbacks. The world draw prepares the frame each time, then returns false so that the host
// calls the viewport draw, which relies on that preparation; for proxy graphics it draws at once.
// Explode prepares only while m_bPrepared is unset, and a transform clears that flag because it
// changes the sizes. Display and explode share DrawFrame and differ only in how the context is set
// up.
LEGACY_ENTITY_DEFINE_MEMBERS(AcDbXingWeiV2, kXingWeiV2Row)

AcDbXingWeiV2::AcDbXingWeiV2(const ACHAR* cellTexts, const ACHAR* rowCodes, const ACHAR* cellWidths,
                             const ACHAR* extra1, const ACHAR* extra2, Adesk::Int32 rowCount, double angle,
                             const AcGePoint3d& arrow, double rowHeight, double textHeight, Adesk::Int32 arrowKind,
                             Adesk::Int32 borderColour, Adesk::Int32 textColour, Adesk::Int32 diameterForm,
                             Adesk::Int32 allAround, const AcGeVector3d& normal)
    : LegacyToleranceEntity(cellTexts, rowCodes, cellWidths, extra1, extra2, rowCount, angle, arrow, rowHeight,
                            textHeight, arrowKind, borderColour, textColour, diameterForm, allAround, normal) {
    // The base constructor has stored the angle by now, and placing the base point uses it to set
    // the middle point. With the arrow at the origin, row height 5, text height 3.5 and angle 0,
    // the base becomes (5,3.5) and the middle (0,3.5).
    SetBasePoint(AcGePoint3d(arrow.x + rowHeight, arrow.y + textHeight, arrow.z));
}

void AcDbXingWeiV2::SetStyle(Adesk::Int32 borderColour, Adesk::Int32 textColour, Adesk::Int32 arrowKind,
                             double rowHeight, double textHeight) {
    LegacyToleranceEntity::SetStyle(borderColour, textColour, arrowKind, rowHeight, textHeight);
    recordGraphicsModified(true);
}

Acad::ErrorStatus AcDbXingWeiV2::SetAngle(double angle) {
    // Stored first, since SetBasePoint bends the leader by this angle.
    m_dAngle = angle;
    return SetBasePoint(m_ptBase);
}

void AcDbXingWeiV2::LayoutCells() { LayoutToleranceCells(*this, StandardToleranceMeasures()); }

void AcDbXingWeiV2::prepare() {
    m_dWidthFactor = GetStandardWidthFactor();
    // The layout works on the unpacked cells, so the strings have to be parsed before it. The flag
    // is set once both steps are done.
    ParseCellStrings();
    LayoutCells();
    m_bPrepared = true;
}

Adesk::Boolean AcDbXingWeiV2::subWorldDraw(AcGiWorldDraw* mode) {
    // A frame without data of its own is shown through the graphics kept in m_dxfGraphics.
    if (!m_bHasData) return m_dxfGraphics.Draw(mode);
    // The draw refreshes its caches although the host opened the frame for reading only.
    prepare();
    // Proxy graphics are saved from the world draw, so leaving the picture to the viewport draw
    // would save none.
    if (mode->regenType() != kAcGiSaveWorldDrawForProxy) return Adesk::kFalse;
    DimDrawContext context;
    context.mode = kDrawDisplay;
    context.worldDraw = mode;
    context.lineWidth = 0.0;
    context.linetypeId = linetypeId();
    DrawFrame(context);
    return Adesk::kTrue;
}

void AcDbXingWeiV2::subViewportDraw(AcGiViewportDraw* mode) {
    if (!m_bHasData) return;
    DimDrawContext context;
    context.mode = kDrawDisplay;
    context.viewportDraw = mode;
    context.lineWidth = 0.0;
    context.linetypeId = linetypeId();
    DrawFrame(context);
}

Acad::ErrorStatus AcDbXingWeiV2::subExplode(AcDbVoidPtrArray& entities) const {
    assertReadEnabled();
    if (!m_bHasData) return Acad::eOk;
    // Explode is const but fills the same caches as a draw. A frame already drawn since its last
    // transform skips this.
    if (!m_bPrepared) const_cast<AcDbXingWeiV2*>(this)->prepare();
    DimDrawContext context;
    context.mode = kDrawEntities;
    context.lineWidth = 0.0;
    DrawFrame(context);
    // Appended after what the caller's array holds.
    entities.append(context.entities);
    return Acad::eOk;
}

void AcDbXingWeiV2::subList() const {
    assertReadEnabled();
    AcDbEntity::subList();
}

Acad::ErrorStatus AcDbXingWeiV2::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                   const AcGePoint3d&, const AcGeMatrix3d&,
                                                   AcGePoint3dArray& snapPoints, AcDbIntArray&) const {
    assertReadEnabled();
    // A mode without points appends nothing and still returns eOk.
    appendSnapPoints(static_cast<int>(osnapMode), snapPoints);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbXingWeiV2::subTransformBy(const AcGeMatrix3d& transform) {
    assertWriteEnabled();
    // Kept in step with the points, so a frame shown through these graphics moves as well.
    m_dxfGraphics.TransformBy(transform);
    m_ptArrow.transformBy(transform);
    m_ptBase.transformBy(transform);
    m_ptMid.transformBy(transform);
    const double s = transform.scale();
    m_dRowHeight *= s;
    m_dTxtHeight *= s;
    // Angle, side and character widths are left as they are; the next preparation lays the cells
    // out from the scaled heights.
    for (auto& row : m_fCellWidth)
        for (float& width : row) width = static_cast<float>(static_cast<double>(width) * s);
    m_bPrepared = false;
    return Acad::eOk;
}
