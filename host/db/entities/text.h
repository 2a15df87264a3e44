// AcDbText: single-line text. The position (group 10) is where the text's baseline
// starts; for every alignment other than left-baseline the alignment point (group 11)
// decides, and the position is recomputed from it by the host's text-metrics model when
// the text is closed after a change, or made or modified through an entity list.
// Aligned and fitted text run from the position to the alignment point.
// DXF: subclass AcDbText with 39 (thickness, when not 0), 10, 40, 1, 50, 41, 51, 7, 71,
// 72, 11, 210; then a second subclass AcDbText with 73.
#pragma once

#include <string>

#include "db/entities/dxf_group_table.h"
#include "db/entities/entity_support.h"
#include "db/entities/text_placement.h"

class HOST_API AcDbText : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbText);

    AcDbText();
    AcDbText(const AcGePoint3d& position, const ACHAR* text, AcDbObjectId style = AcDbObjectId::kNull,
             double height = 0.0, double rotation = 0.0);

    // Points in world coordinates.
    AcGePoint3d position() const;
    Acad::ErrorStatus setPosition(const AcGePoint3d& position);
    AcGePoint3d alignmentPoint() const;
    Acad::ErrorStatus setAlignmentPoint(const AcGePoint3d& point);
    Adesk::Boolean isDefaultAlignment() const;
    AcGeVector3d normal() const { assertReadEnabled(); return m_normal; }
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    double thickness() const { assertReadEnabled(); return m_thickness; }
    Acad::ErrorStatus setThickness(double thickness);
    double oblique() const { assertReadEnabled(); return m_oblique; }
    Acad::ErrorStatus setOblique(double angle);
    double rotation() const { assertReadEnabled(); return m_rotation; }
    Acad::ErrorStatus setRotation(double angle);
    double height() const { assertReadEnabled(); return m_height; }
    Acad::ErrorStatus setHeight(double height);
    double widthFactor() const { assertReadEnabled(); return m_widthFactor; }
    Acad::ErrorStatus setWidthFactor(double factor);
    Adesk::Boolean isMirroredInX() const { assertReadEnabled(); return (m_generation & 2) != 0; }
    Acad::ErrorStatus mirrorInX(Adesk::Boolean mirror);
    Adesk::Boolean isMirroredInY() const { assertReadEnabled(); return (m_generation & 4) != 0; }
    Acad::ErrorStatus mirrorInY(Adesk::Boolean mirror);
    // The allocating form: free with acutDelString.
    ACHAR* textString() const;
    const ACHAR* textStringConst() const { assertReadEnabled(); return m_text.c_str(); }
    Acad::ErrorStatus setTextString(const ACHAR* text);
    AcDbObjectId textStyle() const { assertReadEnabled(); return m_style; }
    Acad::ErrorStatus setTextStyle(AcDbObjectId style);
    AcDb::TextHorzMode horizontalMode() const { assertReadEnabled(); return static_cast<AcDb::TextHorzMode>(m_horizontal); }
    Acad::ErrorStatus setHorizontalMode(AcDb::TextHorzMode mode);
    AcDb::TextVertMode verticalMode() const { assertReadEnabled(); return static_cast<AcDb::TextVertMode>(m_vertical); }
    Acad::ErrorStatus setVerticalMode(AcDb::TextVertMode mode);
    // Recomputes the position (and for aligned/fit text the height, width factor and
    // rotation) from the alignment; eInvalidInput, the text keeping its values, when they
    // would go past the range of reals.
    Acad::ErrorStatus adjustAlignment(const AcDbDatabase* db = nullptr);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    static const dxftable::Layout<AcDbText>& dxfLayout();

protected:
    Acad::ErrorStatus subClose() override;
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    void subList() const override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

    // The groups of the first AcDbText subclass, for TEXT and the attribute kinds.
    template <class E>
    static std::vector<dxftable::Group<E>> textGroups() {
        using dxftable::Emit;
        return {{39, &E::m_thickness, Emit::NonZero},
                {10, &E::m_position},
                {40, &E::m_height},
                {1, &E::m_text},
                {50, &E::m_rotation},
                {41, &E::m_widthFactor},
                {51, &E::m_oblique},
                {7, &E::m_style, Emit::Always, dxftable::Symbol::TextStyle},
                {71, &E::m_generation},
                {72, &E::m_horizontal},
                {11, &E::m_alignment},
                {210, &E::m_normal}};
    }

    // The text's frame for placement and measuring.
    textplace::TextFrame frame() const;
    // Reads the entity's groups by its layout, as every text-based entity does: an entity
    // list that names no alignment point for a new text takes the position as alignment
    // point; then the text is placed.
    template <class E>
    Acad::ErrorStatus dxfInTextLayout(AcDbDxfFiler* filer, E& self, const dxftable::Layout<E>& layout) {
        assertWriteEnabled();
        Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
        if (es != Acad::eOk) return es;
        const AcGePoint3d before = beginTextRead();
        es = dxftable::readLayout(filer, self, layout);
        endTextRead(before, es);
        return es;
    }
    AcGePoint3d beginTextRead();
    void endTextRead(const AcGePoint3d& alignmentBefore, Acad::ErrorStatus es);
    void listText() const;

    double m_thickness = 0.0;
    AcGePoint3d m_position;   // entity coordinates
    double m_height = 2.5;
    std::wstring m_text;
    double m_rotation = 0.0;
    double m_widthFactor = 1.0;
    double m_oblique = 0.0;
    AcDbObjectId m_style;
    AcGePoint3d m_alignment;  // entity coordinates
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    Adesk::Int16 m_generation = 0;
    Adesk::Int16 m_horizontal = AcDb::kTextLeft;
    Adesk::Int16 m_vertical = AcDb::kTextBase;
};
