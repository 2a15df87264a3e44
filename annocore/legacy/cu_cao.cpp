// The first-format roughness symbol: construction, setters, record, layout and transform.
#include "annocore/legacy/cu_cao.h"

#include "annocore/legacy/legacy_class_frame.h"
#include "db/filers/dwg_filer.h"

LEGACY_ENTITY_DEFINE_MEMBERS(AcDbCucao, kCucaoRow)

AcDbCucao::AcDbCucao(const ACHAR* const texts[6], const ACHAR* layout, double rotation, int layKind, int baseKind,
                     int allRound, double h1, double h2, int colour, double textHeight, int textColour,
                     double textHeight0, const AcGeVector3d& normal)
    : LegacyRoughnessEntity(texts, layout, rotation, layKind, baseKind, allRound, h1, h2, colour, textHeight,
                            textColour, textHeight0, normal) {}

// A record without the format word has no place for text 0's own height, so that height must equal
// textHeight or it would be lost on writing.
void AcDbCucao::SetDrawValues(int colour, int textColour, double h1, double h2, double textHeight,
                              double textHeight0) {
    setDrawValues(colour, textColour, h1, h2, textHeight,
                  m_iFormat == kRoughnessFormatWord ? textHeight0 : textHeight);
}

Acad::ErrorStatus AcDbCucao::SetPlacement(const AcGePoint3d& point, int side, double rotation) {
    setPlacement(point, side, rotation, false);
    return Acad::eOk;
}

// The order is base entity, roughness record, DXF graphics; dwgInFields must read in the same
// order.
Acad::ErrorStatus AcDbCucao::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    WriteRoughnessRecord(filer, *this);
    m_dxfGraphics.DwgOut(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbCucao::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    const Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    // The record is read into a copy, taken only when it was read whole.
    LegacyRoughnessData read = roughnessData();
    if (ReadRoughnessRecord(filer, read) != Acad::eOk) return filer->filerStatus();
    // Only the LegacyRoughnessData part is assigned; the entity's other state and m_dxfGraphics
    // stay as they are.
    static_cast<LegacyRoughnessData&>(*this) = read;
    markRead();
    if (m_dxfGraphics.DwgIn(filer) != Acad::eOk) return filer->filerStatus();
    // A symbol read from DXF stays without values of its own through undo and copies.
    if (m_dxfGraphics.IsReadFromDxf()) m_bHasData = false;
    return Acad::eOk;
}

// The width factor is fetched anew at each call, before the layout is made.
void AcDbCucao::prepare() {
    m_dWidthFactor = GetStandardWidthFactor();
    UpdateLayout();
}

// The values and the graphics read from DXF both take the transform, so the symbol moves whichever
// of them it is drawn from. Here the lengths themselves scale: at factor 2 a short height of 15
// becomes 30, while the second format keeps 15 and doubles its factor.
Acad::ErrorStatus AcDbCucao::subTransformBy(const AcGeMatrix3d& transform) {
    assertWriteEnabled();
    m_dxfGraphics.TransformBy(transform);
    TransformRoughness(*this, transform);
    markChanged();
    return Acad::eOk;
}
