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
    return Acad::eOk;
}

Acad::ErrorStatus LegacyDatumEntity::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    WriteDatumRecord(filer, *this, writesMarkedBlock());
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
    return Acad::eOk;
}

Adesk::Boolean LegacyDatumEntity::subWorldDraw(AcGiWorldDraw* mode) {
    if (!m_bHasData) return Adesk::kTrue;
    // The draw refreshes its measures although the host opened the symbol for reading only.
    const double styleFactor = StandardStyleWidthFactor();
    double textFactor = 0.0, subFactor = 0.0;
    if (placesByCount()) {
        textFactor = subFactor = DatumTextWidthFactorByCount(*this, styleFactor);
    } else {
        if (m_bSkipMeasure) {
            m_bSkipMeasure = 0;
        } else {
            const LegacyTextMeasure measure = StandardTextMeasure();
            m_dTextWidth = measure(m_sText, m_dTextHeight, m_dTextOffset);
            m_dSubTextWidth = measure(m_sSubText, m_dTextHeight, m_dSubTextOffset);
        }
        textFactor = DatumTextWidthFactors(*this, styleFactor, subFactor);
        m_vNormal = AcGeVector3d::kZAxis;
    }
    DrawLegacyPicture(DatumPicture(*this, placesByCount(), textFactor, subFactor), mode, m_vNormal);
    return Adesk::kTrue;
}

Acad::ErrorStatus LegacyDatumEntity::subExplode(AcDbVoidPtrArray& entities) const {
    assertReadEnabled();
    if (!m_bHasData) return Acad::eOk;
    const double styleFactor = StandardStyleWidthFactor();
    double textFactor = 0.0, subFactor = 0.0;
    // The stored measures as they are; a symbol read without them places its texts by
    // count, as its display does.
    if (placesByCount())
        textFactor = subFactor = DatumTextWidthFactorByCount(*this, styleFactor);
    else
        textFactor = DatumTextWidthFactors(*this, styleFactor, subFactor);
    ExplodeLegacyPicture(WithoutInvisibleTexts(DatumPicture(*this, placesByCount(), textFactor, subFactor)), entities);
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
    TransformDatum(*this, transform);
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
    return Acad::eOk;
}
