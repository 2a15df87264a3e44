// The entity side shared by both formats of the older roughness symbol.
#include "annocore/legacy/legacy_roughness_entity.h"

#include "annocore/legacy/legacy_roughness_layout.h"
#include "annocore/legacy/working_drawing_lookups.h"
#include "gi/world_draw.h"

// Keeps the symbol's values apart from the layout made from them. Setters and the grip move only
// store values and clear m_bLaidOut; a draw runs prepare() each time and sets the flag, while
// explode runs it only when the flag is clear. Both then take the part list from figure(), which
// must follow a layout because it reads the points the layout left in the members. An entity
// without m_bHasData draws its DXF graphics instead and explodes to nothing.
LegacyRoughnessEntity::LegacyRoughnessEntity(const ACHAR* const texts[6], const ACHAR* layout, double rotation,
                                             int layKind, int baseKind, int allRound, double h1, double h2,
                                             int colour, double textHeight, int textColour, double textHeight0,
                                             const AcGeVector3d& normal) {
    // A null array or a null entry becomes an empty text, which the layout gives width 0 and the
    // picture leaves out.
    for (int i = 0; i < kRoughnessTexts; ++i) m_sText[i] = texts && texts[i] ? texts[i] : L"";
    m_sLayout = layout ? layout : L"";
    m_dRotation = rotation;
    m_iLayKind = layKind;
    m_iBaseKind = baseKind;
    m_iAllRound = allRound;
    m_dShortHeight = h1;
    m_dLongHeight = h2;
    m_iColor = colour;
    m_dTextHeight = textHeight;
    m_iTextColor = textColour;
    m_dTextHeight0 = textHeight0;
    m_vNormal = normal;
    m_iSide = 1;
    m_bHasData = true;
}

void LegacyRoughnessEntity::setDrawValues(int colour, int textColour, double h1, double h2, double textHeight,
                                          double textHeight0) {
    assertWriteEnabled();
    m_iColor = colour;
    m_iTextColor = textColour;
    m_dShortHeight = h1;
    m_dLongHeight = h2;
    m_dTextHeight = textHeight;
    m_dTextHeight0 = textHeight0;
    markChanged();
}

// Only -1 keeps the present side; any other value is stored, 0 included. A negative rotation is
// ignored, and 0 counts only with zeroRotationTaken: without it, passing 0 leaves a rotation of
// 1.2 at 1.2.
void LegacyRoughnessEntity::setPlacement(const AcGePoint3d& point, int side, double rotation,
                                         bool zeroRotationTaken) {
    assertWriteEnabled();
    m_ptPosition = point;
    if (side != -1) m_iSide = side;
    if (rotation > 0 || (zeroRotationTaken && rotation == 0)) m_dRotation = rotation;
    markChanged();
}

void LegacyRoughnessEntity::UpdateLayout() { LayoutRoughness(*this, StandardRoughnessMeasure(), layoutCarriesScale()); }

double LegacyRoughnessEntity::GetStandardWidthFactor() const { return StandardStyleWidthFactorOrZero(); }

AcGePoint3d LegacyRoughnessEntity::GetPosition() const {
    assertReadEnabled();
    return m_ptPosition;
}

Acad::ErrorStatus LegacyRoughnessEntity::SetPosition(const AcGePoint3d& point, int side) {
    assertWriteEnabled();
    m_ptPosition = point;
    // Here 0 and every negative side keep the present one, unlike setPlacement, which skips only
    // -1.
    if (side > 0) m_iSide = side;
    markChanged();
    return Acad::eOk;
}

Acad::ErrorStatus LegacyRoughnessEntity::getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::Int32,
                                                        const AcGePoint3d&, const AcGePoint3d&,
                                                        const AcGeMatrix3d&, AcGePoint3dArray& snapPoints,
                                                        AcDbIntArray&) const {
    assertReadEnabled();
    if (osnapMode >= 1 && osnapMode <= 3) snapPoints.append(m_ptPosition);
    return Acad::eOk;
}

Adesk::Boolean LegacyRoughnessEntity::subWorldDraw(AcGiWorldDraw* mode) {
    if (!m_bHasData) return m_dxfGraphics.Draw(mode);
    // The layout refreshes its caches although the host opened the symbol for reading only.
    prepare();
    // Lets a later explode reuse exactly the layout that was drawn, until a change clears the
    // flag.
    m_bLaidOut = true;
    DrawLegacyPicture(figure(false), mode, m_vNormal);
    return Adesk::kTrue;
}

LegacyPicture LegacyRoughnessEntity::figure(bool forExplode) const { return RoughnessPicture(*this, forExplode); }

Acad::ErrorStatus LegacyRoughnessEntity::subExplode(AcDbVoidPtrArray& entities) const {
    assertReadEnabled();
    if (!m_bHasData) return Acad::eOk;
    if (!m_bLaidOut) {
        // Explode is const, but the layout writes its points and widths into the members, so the
        // cast is needed here.
        auto* self = const_cast<LegacyRoughnessEntity*>(this);
        self->prepare();
        self->m_bLaidOut = true;
    }
    // The caller's array may already hold entities; this index marks where the new ones begin, so
    // that finishExploded can leave the earlier ones alone.
    const int from = entities.length();
    ExplodeLegacyPicture(WithoutInvisibleTexts(figure(true)), entities);
    finishExploded(entities, from);
    return Acad::eOk;
}

Acad::ErrorStatus LegacyRoughnessEntity::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&,
                                                          AcDbIntArray&) const {
    assertReadEnabled();
    gripPoints.append(m_ptPosition);
    return Acad::eOk;
}

Acad::ErrorStatus LegacyRoughnessEntity::subMoveGripPointsAt(const AcDbIntArray&, const AcGeVector3d& offset) {
    assertWriteEnabled();
    // The index list is not consulted because the symbol has a single grip. The outline still
    // belongs to the old tip afterwards, hence markChanged.
    MoveRoughnessGrip(*this, offset);
    markChanged();
    return Acad::eOk;
}
