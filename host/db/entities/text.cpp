// AcDbText: alignment, drawing, extents, transforms, snaps, grips, listing and filing.
#include "db/entities/text.h"

#include <cmath>
#include <limits>

#include "db/db_database.h"

using namespace dxftable;
using entitysupport::toOcs;
using entitysupport::toWorld;

ACRX_DXF_DEFINE_MEMBERS(AcDbText, AcDbEntity, AcDb::kDHL_CURRENT, 0, 0, TEXT, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDbText)

const Layout<AcDbText>& AcDbText::dxfLayout() {
    static const Layout<AcDbText> layout = {
        {L"AcDbText", textGroups<AcDbText>()},
        {L"AcDbText", {{73, &AcDbText::m_vertical}}},
    };
    return layout;
}

AcDbText::AcDbText() = default;

AcDbText::AcDbText(const AcGePoint3d& position, const ACHAR* text, AcDbObjectId style, double height, double rotation)
    : m_position(position), m_text(text ? text : L""), m_rotation(rotation), m_style(style) {
    if (height > 0.0) m_height = height;
}

AcGePoint3d AcDbText::position() const { assertReadEnabled(); return toWorld(m_position, m_normal); }

Acad::ErrorStatus AcDbText::setPosition(const AcGePoint3d& position) {
    assertWriteEnabled();
    m_position = toOcs(position, m_normal);
    return Acad::eOk;
}

AcGePoint3d AcDbText::alignmentPoint() const { assertReadEnabled(); return toWorld(m_alignment, m_normal); }

Acad::ErrorStatus AcDbText::setAlignmentPoint(const AcGePoint3d& point) {
    assertWriteEnabled();
    m_alignment = toOcs(point, m_normal);
    return Acad::eOk;
}

Adesk::Boolean AcDbText::isDefaultAlignment() const {
    assertReadEnabled();
    return !textplace::usesAlignmentPoint(m_horizontal, m_vertical);
}

Acad::ErrorStatus AcDbText::setNormal(const AcGeVector3d& normal) {
    if (normal.isZeroLength()) return Acad::eInvalidInput;
    assertWriteEnabled();
    const AcGePoint3d p = toWorld(m_position, m_normal), a = toWorld(m_alignment, m_normal);
    m_normal = normal.normal();
    m_position = toOcs(p, m_normal);
    m_alignment = toOcs(a, m_normal);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::setThickness(double thickness) { assertWriteEnabled(); m_thickness = thickness; return Acad::eOk; }
Acad::ErrorStatus AcDbText::setOblique(double angle) { assertWriteEnabled(); m_oblique = angle; return Acad::eOk; }
Acad::ErrorStatus AcDbText::setRotation(double angle) { assertWriteEnabled(); m_rotation = angle; return Acad::eOk; }

Acad::ErrorStatus AcDbText::setHeight(double height) {
    if (height <= 0.0) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_height = height;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::setWidthFactor(double factor) {
    if (factor <= 0.0) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_widthFactor = factor;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::mirrorInX(Adesk::Boolean mirror) {
    assertWriteEnabled();
    m_generation = static_cast<Adesk::Int16>(mirror ? (m_generation | 2) : (m_generation & ~2));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::mirrorInY(Adesk::Boolean mirror) {
    assertWriteEnabled();
    m_generation = static_cast<Adesk::Int16>(mirror ? (m_generation | 4) : (m_generation & ~4));
    return Acad::eOk;
}

ACHAR* AcDbText::textString() const { assertReadEnabled(); return acdbNewText(m_text.c_str()); }

Acad::ErrorStatus AcDbText::setTextString(const ACHAR* text) {
    assertWriteEnabled();
    m_text = text ? text : L"";
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::setTextStyle(AcDbObjectId style) { assertWriteEnabled(); m_style = style; return Acad::eOk; }

Acad::ErrorStatus AcDbText::setHorizontalMode(AcDb::TextHorzMode mode) {
    if (mode < AcDb::kTextLeft || mode > AcDb::kTextFit) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_horizontal = static_cast<Adesk::Int16>(mode);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::setVerticalMode(AcDb::TextVertMode mode) {
    if (mode < AcDb::kTextBase || mode > AcDb::kTextTop) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_vertical = static_cast<Adesk::Int16>(mode);
    return Acad::eOk;
}

textplace::TextFrame AcDbText::frame() const {
    textplace::TextFrame f;
    f.text = m_text;
    f.height = m_height;
    f.widthFactor = m_widthFactor;
    f.rotation = m_rotation;
    f.horizontalMode = m_horizontal;
    f.verticalMode = m_vertical;
    f.position = m_position;
    f.alignmentPoint = m_alignment;
    return f;
}

Acad::ErrorStatus AcDbText::adjustAlignment(const AcDbDatabase*) {
    textplace::TextFrame f = frame();
    if (!textplace::placeText(f)) return Acad::eInvalidInput;
    m_position = f.position;
    m_height = f.height;
    m_widthFactor = f.widthFactor;
    m_rotation = f.rotation;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::subClose() {
    if (isWriteEnabled()) {
        if (m_style.isNull() && database()) m_style = database()->textstyle();
        adjustAlignment();
    }
    return AcDbEntity::subClose();
}

Adesk::Boolean AcDbText::subWorldDraw(AcGiWorldDraw* mode) {
    const AcGeVector3d direction = entitysupport::ocsDirection(m_rotation, m_normal);
    mode->geometry().text(toWorld(m_position, m_normal), m_normal, direction, m_height, m_widthFactor, m_oblique,
                          m_text.c_str());
    return Adesk::kTrue;
}

void AcDbText::listText() const {
    entitylist::text(L"Style = ", symbolName(m_style, Symbol::TextStyle));
    entitylist::point(L"start point, ", position());
    if (textplace::usesAlignmentPoint(m_horizontal, m_vertical)) entitylist::point(L"align point, ", alignmentPoint());
    entitylist::real(L"height ", m_height);
    entitylist::text(L"text ", m_text);
    entitylist::angle(L"rotation angle ", m_rotation);
    entitylist::real(L"width scale factor ", m_widthFactor);
    entitylist::angle(L"obliquing angle ", m_oblique);
}

void AcDbText::subList() const {
    AcDbEntity::subList();
    listText();
}

Acad::ErrorStatus AcDbText::subGetGeomExtents(AcDbExtents& extents) const {
    assertReadEnabled();
    AcGePoint3d corners[4];
    textplace::boxCorners(frame(), corners);
    extents.set(toWorld(corners[0], m_normal), toWorld(corners[0], m_normal));
    for (int i = 1; i < 4; ++i) extents.addPoint(toWorld(corners[i], m_normal));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::subTransformBy(const AcGeMatrix3d& xform) {
    assertWriteEnabled();
    AcGePoint3d p = toWorld(m_position, m_normal), a = toWorld(m_alignment, m_normal);
    p.transformBy(xform);
    a.transformBy(xform);
    AcGeVector3d xDir = entitysupport::ocsDirection(m_rotation, m_normal);
    AcGeVector3d yDir = m_normal.crossProduct(xDir);
    xDir.transformBy(xform);
    yDir.transformBy(xform);
    double thicknessScale = 1.0;
    m_normal = entitysupport::transformNormal(m_normal, xform, &thicknessScale);
    const double xScale = xDir.length(), yScale = yDir.length();
    if (xScale > 0.0 && yScale > 0.0) {
        // A mirrored frame keeps the text readable the way the platform does: it is
        // flagged as mirrored in X instead of drawn upside down.
        const bool mirrored = entitysupport::isMirroring(xform);
        m_rotation = entitysupport::ocsAngle(xDir, m_normal);
        if (mirrored) m_generation = static_cast<Adesk::Int16>(m_generation ^ 2);
        m_height *= yScale;
        m_widthFactor *= xScale / yScale;
    }
    m_thickness *= thicknessScale;
    m_position = toOcs(p, m_normal);
    m_alignment = toOcs(a, m_normal);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                             const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray& snapPoints,
                                             AcDbIntArray&) const {
    assertReadEnabled();
    if (osnapMode == AcDb::kOsModeIns)
        snapPoints.append(textplace::usesAlignmentPoint(m_horizontal, m_vertical) &&
                                  m_horizontal != AcDb::kTextAlign && m_horizontal != AcDb::kTextFit
                              ? alignmentPoint()
                              : position());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
    assertReadEnabled();
    if (!textplace::usesAlignmentPoint(m_horizontal, m_vertical)) {
        gripPoints.append(position());
    } else if (m_horizontal == AcDb::kTextAlign || m_horizontal == AcDb::kTextFit) {
        gripPoints.append(position());
        gripPoints.append(alignmentPoint());
    } else {
        gripPoints.append(alignmentPoint());
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    assertWriteEnabled();
    const bool twoPoints = m_horizontal == AcDb::kTextAlign || m_horizontal == AcDb::kTextFit;
    const bool anchored = textplace::usesAlignmentPoint(m_horizontal, m_vertical);
    for (int k = 0; k < indices.length(); ++k) {
        const int i = indices[k];
        if (i == 0 && (!anchored || twoPoints)) m_position = toOcs(toWorld(m_position, m_normal) + offset, m_normal);
        else if ((i == 0 && anchored) || (i == 1 && twoPoints))
            m_alignment = toOcs(toWorld(m_alignment, m_normal) + offset, m_normal);
    }
    adjustAlignment();
    return Acad::eOk;
}

AcGePoint3d AcDbText::beginTextRead() {
    const AcGePoint3d before = m_alignment;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    m_alignment.set(nan, nan, nan);
    return before;
}

void AcDbText::endTextRead(const AcGePoint3d& alignmentBefore, Acad::ErrorStatus es) {
    if (std::isnan(m_alignment.x)) m_alignment = database() ? alignmentBefore : m_position;
    if (es == Acad::eOk) adjustAlignment();
}

Acad::ErrorStatus AcDbText::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    return es == Acad::eOk ? dwgOutLayout(filer, *this, dxfLayout()) : es;
}

Acad::ErrorStatus AcDbText::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    return es == Acad::eOk ? dwgInLayout(filer, *this, dxfLayout()) : es;
}

Acad::ErrorStatus AcDbText::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    return es == Acad::eOk ? writeLayout(filer, *this, dxfLayout()) : es;
}

Acad::ErrorStatus AcDbText::dxfInFields(AcDbDxfFiler* filer) {
    return dxfInTextLayout(filer, *this, dxfLayout());
}
