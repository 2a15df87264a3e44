// The second-format roughness symbol: construction, setters, record, the layout at scale F
// and the transform that scales F.
#include "annocore/legacy/cu_cao_v2.h"

#include "annocore/frame/symbol_lookups.h"
#include "annocore/legacy/legacy_class_frame.h"
#include "annocore/legacy/legacy_roughness_layout.h"
#include "db/entities/text.h"
#include "db/filers/dwg_filer.h"

// Implements a roughness symbol that stores its sizes at scale 1 beside a factor F. Drawing and
// exploding first run prepare, which lays the symbol out at scale F and restores the stored sizes,
// and then figure, which multiplies a copy of the sizes by F. The record functions read and write
// the fields in one fixed order, and a read reaches the symbol only once its whole record has been
// accepted.
LEGACY_ENTITY_DEFINE_MEMBERS(AcDbCucaoV2, kCucaoV2Row)

AcDbCucaoV2::AcDbCucaoV2(const ACHAR* const texts[6], const ACHAR* layout, double rotation, int layKind,
                         int baseKind, int allRound, double h1, double h2, int colour, double textHeight,
                         int textColour, double textHeight0, const AcGeVector3d& normal)
    : LegacyRoughnessEntity(texts, layout, rotation, layKind, baseKind, allRound, h1, h2, colour, textHeight,
                            textColour, textHeight0, normal) {}

void AcDbCucaoV2::SetDrawValues(int colour, int textColour, double h1, double h2, double textHeight,
                                double textHeight0) {
    setDrawValues(colour, textColour, h1, h2, textHeight, textHeight0);
    // F lives in the layout string, so m_dScale is derived from it again here and is not passed
    // in.
    m_dScale = RoughnessScaleOfLayout(m_sLayout);
}

Acad::ErrorStatus AcDbCucaoV2::SetPlacement(const AcGePoint3d& point, int side, double rotation) {
    setPlacement(point, side, rotation, true);
    return Acad::eOk;
}

const ACHAR* AcDbCucaoV2::SetValueText(const ACHAR* text) {
    assertWriteEnabled();
    // A null text is stored as an empty string. The pointer returned looks into the stored string,
    // so it holds only until text 2 is next changed.
    m_sText[2] = text ? text : L"";
    markChanged();
    return m_sText[2].c_str();
}

AcDbCucaoV2* AcDbCucaoV2::SetValueAndPlacement(const ACHAR* text, const AcGePoint3d& point, int baseKind, int side,
                                               double rotation) {
    assertWriteEnabled();
    m_sText[2] = text ? text : L"";
    m_iBaseKind = baseKind;
    m_dRotation = rotation;
    m_ptPosition = point;
    // A side of 0 or less keeps the stored one, while the base kind, rotation and position are
    // replaced whatever their values.
    if (side > 0) m_iSide = side;
    markChanged();
    return this;
}

void AcDbCucaoV2::Rescale(double x) { RescaleRoughness(*this, x); }

// The order of entity data, record and DXF graphics has to match dwgInFields, which reads them
// back by position.
Acad::ErrorStatus AcDbCucaoV2::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    WriteRoughnessRecordV2(filer, *this);
    m_dxfGraphics.DwgOut(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbCucaoV2::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    const Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    // Reading goes into a copy, so a record that fails halfway leaves the symbol's own values
    // alone.
    LegacyRoughnessData read = roughnessData();
    if (ReadRoughnessRecordV2(filer, read) != Acad::eOk) return filer->filerStatus();
    static_cast<LegacyRoughnessData&>(*this) = read;
    markRead();
    if (m_dxfGraphics.DwgIn(filer) != Acad::eOk) return filer->filerStatus();
    // A symbol read from DXF stays without values of its own through undo and copies.
    if (m_dxfGraphics.IsReadFromDxf()) m_bHasData = false;
    return Acad::eOk;
}

void AcDbCucaoV2::prepare() {
    m_dWidthFactor = GetStandardWidthFactor();
    // Laid out at drawing scale; the stored sizes and widths go back to scale 1.
    Rescale(m_dScale);
    UpdateLayout();
    // With F 2, a height of 3 is laid out as 6 and returns to 3 here; without this step each call
    // would enlarge the symbol again.
    Rescale(1.0 / m_dScale);
}

LegacyPicture AcDbCucaoV2::figure(bool forExplode) const {
    // The points of the layout are at scale F; the heights and radii follow.
    LegacyRoughnessData scaled = roughnessData();
    // The sizes are scaled in the local copy because this method is const and the stored ones must
    // stay at scale 1.
    for (double* size : {&scaled.m_dShortHeight, &scaled.m_dLongHeight, &scaled.m_dTextHeight,
                         &scaled.m_dTextHeight0})
        *size *= m_dScale;
    return RoughnessPicture(scaled, forExplode);
}

void AcDbCucaoV2::finishExploded(AcDbVoidPtrArray& entities, int from) const {
    // Texts in the style "Standard" (none when the drawing has no such style).
    AcDbObjectId standard;
    GetTextStyleId(L"Standard", standard);
    // Starting at from leaves entities that were already in the array untouched; the cast gives
    // null for anything but a text, which is then skipped.
    for (int i = from; i < entities.length(); ++i)
        if (auto* text = AcDbText::cast(static_cast<AcDbEntity*>(entities[i]))) text->setTextStyle(standard);
}

Acad::ErrorStatus AcDbCucaoV2::subTransformBy(const AcGeMatrix3d& transform) {
    assertWriteEnabled();
    m_dxfGraphics.TransformBy(transform);
    TransformRoughnessV2(*this, transform);
    markChanged();
    return Acad::eOk;
}
