// The first-format tolerance frame: its layout by format word, draw, explode, transform
// and the older snap query.
#include "annocore/legacy/xing_wei.h"

#include <cmath>
#include <numbers>

#include "annocore/legacy/legacy_class_frame.h"
#include "annocore/legacy/legacy_leader_angles.h"
#include "annocore/legacy/legacy_tolerance_layout.h"
#include "annocore/legacy/xing_wei_picture.h"
#include "gi/world_draw.h"

// A world draw parses the cell strings, lays out the cell corners, then draws the frame and after
// it the cell marks in one of four ways chosen by side and format word. Explode builds its
// entities from the same layout and prepares it only when m_bPrepared is not set. A transform
// moves the points, scales the lengths, works out angle and side again and clears m_bPrepared, so
// the corners are rebuilt before their next use. An entity without record data draws its stored
// graphics instead and explodes into nothing.
LEGACY_ENTITY_DEFINE_MEMBERS(AcDbXingWei, kXingWeiRow)

namespace {
constexpr double kPi = std::numbers::pi;
}

void AcDbXingWei::LayoutCells() { LayoutToleranceCellsFirstFormat(*this, StandardToleranceMeasures(), true); }

void AcDbXingWei::LayoutCellsOld() { LayoutToleranceCellsFirstFormat(*this, StandardToleranceMeasures(), false); }

void AcDbXingWei::prepare() {
    m_dWidthFactor = GetStandardWidthFactor();
    ParseCellStrings();
    // A word equal to the boundary still takes the older layout, as does the 0 of a record without
    // a marker.
    if (m_iFormat > kLegacyFormatBoundary)
        LayoutCells();
    else
        LayoutCellsOld();
    m_bPrepared = true;
}

void AcDbXingWei::DrawCellMarksH(AcGiWorldDraw* mode) const {
    DrawLegacyPicture(ToleranceFirstFormatMarks(*this, true, true), mode, m_vecNormal);
}

void AcDbXingWei::DrawCellMarksV(AcGiWorldDraw* mode) const {
    DrawLegacyPicture(ToleranceFirstFormatMarks(*this, false, true), mode, m_vecNormal);
}

void AcDbXingWei::DrawCellMarksH2003(AcGiWorldDraw* mode) const {
    DrawLegacyPicture(ToleranceFirstFormatMarks(*this, true, false), mode, m_vecNormal);
}

void AcDbXingWei::DrawCellMarksV2003(AcGiWorldDraw* mode) const {
    DrawLegacyPicture(ToleranceFirstFormatMarks(*this, false, false), mode, m_vecNormal);
}

void AcDbXingWei::ExplodeSymbolsAcross(AcDbVoidPtrArray& entities) const {
    ExplodeLegacyPicture(ToleranceFirstFormatMarks(*this, true, true), entities);
}

void AcDbXingWei::ExplodeSymbolsUpright(AcDbVoidPtrArray& entities) const {
    ExplodeLegacyPicture(ToleranceFirstFormatMarks(*this, false, true), entities);
}

Adesk::Boolean AcDbXingWei::subWorldDraw(AcGiWorldDraw* mode) {
    if (!m_bHasData) return m_dxfGraphics.Draw(mode);
    // The draw refreshes its caches although the host opened the frame for reading only.
    prepare();
    DrawLegacyPicture(ToleranceFirstFormatFrame(*this, false), mode, m_vecNormal);
    // Sides 1 and 3 have their rows along x, sides 2 and 4 along y.
    const bool across = m_iSide == 1 || m_iSide == 3;
    const bool newer = m_iFormat > kLegacyFormatBoundary;
    if (across && newer)
        DrawCellMarksH(mode);
    else if (newer)
        DrawCellMarksV(mode);
    else if (across)
        DrawCellMarksH2003(mode);
    else
        DrawCellMarksV2003(mode);
    // Cleared only after the layout has seen it, so a transform or grip edit protects the widths
    // for one layout and the next may measure again.
    m_iGripEdited = 0;
    return Adesk::kTrue;
}

Acad::ErrorStatus AcDbXingWei::subExplode(AcDbVoidPtrArray& entities) const {
    assertReadEnabled();
    if (!m_bHasData) return Acad::eOk;
    if (!m_bPrepared) {
        // Explode is const but needs the layout; only a symbol not yet prepared has its caches
        // written here.
        auto* self = const_cast<AcDbXingWei*>(this);
        self->prepare();
        self->m_iGripEdited = 0;
    }
    ExplodeLegacyPicture(WithoutInvisibleTexts(ToleranceFirstFormatFrame(*this, true)), entities);
    // The marks are exploded with measured letters whatever the format word, while the draw uses
    // the fixed offsets up to the boundary.
    if (m_iSide == 1 || m_iSide == 3)
        ExplodeSymbolsAcross(entities);
    else
        ExplodeSymbolsUpright(entities);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbXingWei::getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::Int32, const AcGePoint3d&,
                                              const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray& snapPoints,
                                              AcDbIntArray&) const {
    assertReadEnabled();
    appendSnapPoints(static_cast<int>(osnapMode), snapPoints);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbXingWei::subTransformBy(const AcGeMatrix3d& transform) {
    assertWriteEnabled();
    m_dxfGraphics.TransformBy(transform);
    // Lengths follow only a transform that scales x and y alike.
    if (std::fabs(transform(0, 0) - transform(1, 1)) < 1e-6) {
        // A quarter turn has 0 in both places and passes with a scale of 1. A mirror across the y
        // axis has -1 and 1, so every length stays as it is.
        const double s = transform.scale();
        // The widths are read from the string, scaled and written back, which keeps string and
        // array in step.
        ReadToleranceWidths(m_pszCellWidths, m_fCellWidth);
        for (auto& row : m_fCellWidth)
            for (float& width : row) width = static_cast<float>(static_cast<double>(width) * s);
        m_pszCellWidths = FormatToleranceWidths(m_fCellWidth);
        for (double* length : {&m_dRowHeight, &m_dTxtHeight, &m_dRWidth, &m_dROffset, &m_dMWidth, &m_dCharWidth})
            *length *= s;
    }
    m_ptArrow.transformBy(transform);
    m_ptMid.transformBy(transform);
    m_ptBase.transformBy(transform);
    m_vecNormal.transformBy(transform);
    m_vecNormal.normalize();
    // The frame's direction from the first leg, its side from the last leg, made
    // horizontal or upright again.
    const double theta = LeaderAngle(m_ptArrow, m_ptMid);
    // Each branch gives a direction square to the first leg: a leg at 45 degrees gives 135, one at
    // 180 gives 90, one at 0 gives 270.
    if (theta >= kPi / 2 && theta < 3 * kPi / 2)
        m_dAngle = theta - kPi / 2;
    else if (theta > 0 && theta < kPi / 2)
        m_dAngle = theta + kPi / 2;
    else
        m_dAngle = theta + 3 * kPi / 2;
    const double tail = LeaderAngle(m_ptMid, m_ptBase);
    // Each side owns the quarter turn centred on its axis, and the base point then takes the
    // middle point's y or x so that the last leg is straight. A side 3 frame turned by 90 degrees
    // has its tail at 90 and becomes side 2; a tail at 50 degrees also snaps to side 2.
    if (tail <= kPi / 4 || tail > 7 * kPi / 4) {
        m_iSide = 3;
        m_ptBase.y = m_ptMid.y;
    } else if (tail <= 3 * kPi / 4) {
        m_iSide = 2;
        m_ptBase.x = m_ptMid.x;
    } else if (tail <= 5 * kPi / 4) {
        m_iSide = 1;
        m_ptBase.y = m_ptMid.y;
    } else {
        m_iSide = 4;
        m_ptBase.x = m_ptMid.x;
    }
    // Asks the next layout to keep the widths and letter measures just scaled.
    m_iGripEdited = 1;
    m_bPrepared = false;
    return Acad::eOk;
}
