// The entity side shared by both formats of the older datum symbol.
#include "annocore/legacy/legacy_datum_entity.h"

#include "annocore/legacy/legacy_datum_picture.h"
#include "annocore/legacy/working_drawing_lookups.h"
#include "db/filers/dwg_filer.h"
#include "gi/world_draw.h"

void LegacyDatumEntity::SetDrawValues(Adesk::Int32 colour, Adesk::Int32 textColour, Adesk::Int32 filled,
                                      double size, double textHeight, double targetSize) {
    assertWriteEnabled();
    m_iColor = colour;
    m_iTextColor = textColour;
    m_iFilled = filled;
    m_dSize = size;
    m_dTextHeight = textHeight;
    m_dTargetSize = targetSize;
    m_bPrepared = false;
}

AcGePoint3d LegacyDatumEntity::GetFramePoint() const {
    assertReadEnabled();
    return m_ptFrame;
}

void LegacyDatumEntity::SetSideFromPoint(const AcGePoint3d& point) { SetDatumSideFromPoint(*this, point); }

double LegacyDatumEntity::GetTextWidthFactors(double& subFactor) const {
    return DatumTextWidthFactors(*this, StandardStyleWidthFactor(), subFactor);
}

Acad::ErrorStatus LegacyDatumEntity::SetFeatureAndFramePoint(const AcGePoint3d& picked, double featureAngle,
                                                             const AcGePoint3d& featurePoint) {
    assertWriteEnabled();
    PlaceDatumOnFeature(*this, picked, featureAngle, featurePoint);
    m_bPrepared = false;
    return Acad::eOk;
}

Acad::ErrorStatus LegacyDatumEntity::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    WriteDatumRecord(filer, *this, writesMarkedBlock());
    m_dxfGraphics.DwgOut(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus LegacyDatumEntity::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    const Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    // The record is read into a copy, taken only when it was read whole.
    LegacyDatumData read = datumData();
    Adesk::Int32 marker = 0;
    if (ReadDatumRecord(filer, read, marker) != Acad::eOk) return filer->filerStatus();
    // Only the first format's record and drawing look at the marker kept here.
    if (marker != 0) read.m_iFormat = marker;
    static_cast<LegacyDatumData&>(*this) = read;
    m_bHasData = true;
    m_bPrepared = false;
    if (m_dxfGraphics.DwgIn(filer) != Acad::eOk) return filer->filerStatus();
    // A symbol read from DXF stays without values of its own through undo and copies.
    if (m_dxfGraphics.IsReadFromDxf()) m_bHasData = false;
    return Acad::eOk;
}

void LegacyDatumEntity::prepare() {
    m_bPrepared = true;
    // A symbol read without its measures places its texts by count and keeps its normal.
    if (placesByCount()) return;
    if (m_bSkipMeasure) {
        m_bSkipMeasure = 0;
    } else {
        const LegacyTextMeasure measure = StandardTextMeasure();
        m_dTextWidth = measure(m_sText, m_dTextHeight, m_dTextOffset);
        m_dSubTextWidth = measure(m_sSubText, m_dTextHeight, m_dSubTextOffset);
    }
    m_vNormal = AcGeVector3d::kZAxis;
}

LegacyPicture LegacyDatumEntity::picture() const {
    const double styleFactor = StandardStyleWidthFactor();
    double textFactor = 0.0, subFactor = 0.0;
    if (placesByCount())
        textFactor = subFactor = DatumTextWidthFactorByCount(*this, styleFactor);
    else
        textFactor = DatumTextWidthFactors(*this, styleFactor, subFactor);
    return DatumPicture(*this, placesByCount(), textFactor, subFactor);
}

Adesk::Boolean LegacyDatumEntity::subWorldDraw(AcGiWorldDraw* mode) {
    if (!m_bHasData) return m_dxfGraphics.Draw(mode);
    // The draw refreshes its measures although the host opened the symbol for reading only.
    prepare();
    DrawLegacyPicture(picture(), mode, m_vNormal);
    return Adesk::kTrue;
}

Acad::ErrorStatus LegacyDatumEntity::subExplode(AcDbVoidPtrArray& entities) const {
    assertReadEnabled();
    if (!m_bHasData) return Acad::eOk;
    // The stored measures, after the measuring a display would run when none has run
    // since the symbol was read or changed.
    if (!m_bPrepared) const_cast<LegacyDatumEntity*>(this)->prepare();
    ExplodeLegacyPicture(WithoutInvisibleTexts(picture()), entities);
    return Acad::eOk;
}

Acad::ErrorStatus LegacyDatumEntity::getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::Int32, const AcGePoint3d&,
                                                    const AcGePoint3d&, const AcGeMatrix3d&,
                                                    AcGePoint3dArray& snapPoints, AcDbIntArray&) const {
    assertReadEnabled();
    if (osnapMode == 1) {
        snapPoints.append(m_ptFoot);
        snapPoints.append(m_ptFrame);
    } else if (osnapMode == 2 || osnapMode == 3) {
        snapPoints.append(m_ptBend);
    }
    return Acad::eOk;
}

Acad::ErrorStatus LegacyDatumEntity::subTransformBy(const AcGeMatrix3d& transform) {
    assertWriteEnabled();
    m_dxfGraphics.TransformBy(transform);
    TransformDatum(*this, transform);
    m_bPrepared = false;
    return Acad::eOk;
}

Acad::ErrorStatus LegacyDatumEntity::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&,
                                                      AcDbIntArray&) const {
    assertReadEnabled();
    gripPoints.append(m_ptFrame);
    gripPoints.append(m_ptBend);
    gripPoints.append(m_ptFoot);
    return Acad::eOk;
}

Acad::ErrorStatus LegacyDatumEntity::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    assertWriteEnabled();
    // Moving the foot moves the whole symbol, through the entity's own transform.
    if (MoveDatumGrips(*this, indices, offset)) transformBy(AcGeMatrix3d::translation(offset));
    m_bPrepared = false;
    return Acad::eOk;
}
