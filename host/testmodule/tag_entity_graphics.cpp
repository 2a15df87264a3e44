// CTestTagEntity: drawing (a circle and the label), transforms, explode into a circle
// and a text, the grip at the centre and the centre snap.
#include "testmodule/tag_entity.h"

#include "db/entities/circle.h"
#include "db/entities/text.h"
#include "gi/world_draw.h"

// Everything the tag shows comes from its centre, radius and label: drawing and explode both place
// the text through textPosition and textHeight, so they agree. For radius 20 at (50, 50) the text
// starts at (38, 45) with height 10.
AcGePoint3d CTestTagEntity::textPosition() const {
    return m_position + AcGeVector3d(-m_radius * 0.6, -textHeight() * 0.5, 0.0);
}

Adesk::Boolean CTestTagEntity::subWorldDraw(AcGiWorldDraw* mode) {
    assertReadEnabled();
    mode->geometry().circle(m_position, m_radius, AcGeVector3d::kZAxis);
    // An empty label draws the circle alone; subExplode makes the same choice.
    if (!m_label.empty())
        mode->geometry().text(textPosition(), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, textHeight(), 1.0, 0.0,
                              m_label.c_str());
    return Adesk::kTrue;
}

Acad::ErrorStatus CTestTagEntity::subTransformBy(const AcGeMatrix3d& xform) {
    // The tag stays a circle: only rotations, reflections and uniform scaling apply.
    if (!xform.isUniScaledOrtho()) return Acad::eCannotScaleNonUniformly;
    // Only after the check, so a refused matrix leaves the tag untouched. A scale of 2 turns
    // radius 5 into 10.
    assertWriteEnabled();
    m_position.transformBy(xform);
    m_radius *= xform.scale();
    return Acad::eOk;
}

Acad::ErrorStatus CTestTagEntity::subExplode(AcDbVoidPtrArray& entitySet) const {
    assertReadEnabled();
    // The new entities are in no database; whoever called explode owns them. Note and links have
    // no counterpart here.
    auto* circle = new AcDbCircle(m_position, AcGeVector3d::kZAxis, m_radius);
    circle->setPropertiesFrom(this);
    entitySet.append(circle);
    if (!m_label.empty()) {
        auto* text = new AcDbText(textPosition(), m_label.c_str(), AcDbObjectId::kNull, textHeight(), 0.0);
        text->setPropertiesFrom(this);
        entitySet.append(text);
    }
    return Acad::eOk;
}

Acad::ErrorStatus CTestTagEntity::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
    assertReadEnabled();
    gripPoints.append(m_position);
    return Acad::eOk;
}

Acad::ErrorStatus CTestTagEntity::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    for (int k = 0; k < indices.length(); ++k) {
        // Index 0 is the one grip subGetGripPoints gives. Returning at the first match means {0,
        // 0} still moves the tag once, and a list without 0 never marks it modified.
        if (indices[k] != 0) continue;
        assertWriteEnabled();
        m_position += offset;
        return Acad::eOk;
    }
    return Acad::eOk;
}

Acad::ErrorStatus CTestTagEntity::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                   const AcGePoint3d&, const AcGeMatrix3d&,
                                                   AcGePoint3dArray& snapPoints, AcDbIntArray&) const {
    assertReadEnabled();
    // Other snap modes add no point and still return eOk.
    if (osnapMode == AcDb::kOsModeCen) snapPoints.append(m_position);
    return Acad::eOk;
}
