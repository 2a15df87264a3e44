// AcDbBlockReference: an insertion of a block table record at a position, with
// rotation, scale factors and normal, owning its attributes (closed by a SEQEND when it
// has any). The block transform takes the block's coordinates (relative to its origin)
// to the world.
// DXF (INSERT): subclass AcDbBlockReference with 66 (1, when attributes follow), 2 block
// name, 10 position (entity coordinates), 41, 42, 43 scale factors, 50 rotation, 210
// normal (10, 41-43 and 50 are always given); then the ATTRIBs and the SEQEND.
#pragma once

#include "db/entities/dxf_group_table.h"
#include "db/entities/owned_subentities.h"

class AcDbAttribute;

class HOST_API AcDbBlockReference : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbBlockReference);

    AcDbBlockReference() = default;
    AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId blockTableRecord);

    AcDbObjectId blockTableRecord() const { assertReadEnabled(); return m_block; }
    Acad::ErrorStatus setBlockTableRecord(AcDbObjectId block);
    AcGePoint3d position() const;
    Acad::ErrorStatus setPosition(const AcGePoint3d& position);
    AcGeScale3d scaleFactors() const { assertReadEnabled(); return AcGeScale3d(m_sx, m_sy, m_sz); }
    Acad::ErrorStatus setScaleFactors(const AcGeScale3d& scale);
    double rotation() const { assertReadEnabled(); return m_rotation; }
    Acad::ErrorStatus setRotation(double angle);
    AcGeVector3d normal() const { assertReadEnabled(); return m_normal; }
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    AcGeMatrix3d blockTransform() const;
    // Sets position, normal, rotation and scales from a transform of the block's space.
    Acad::ErrorStatus setBlockTransform(const AcGeMatrix3d& xform);

    Acad::ErrorStatus appendAttribute(AcDbAttribute* attribute);
    Acad::ErrorStatus appendAttribute(AcDbObjectId& id, AcDbAttribute* attribute);
    AcDbObjectIterator* attributeIterator() const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus copyFrom(const AcRxObject* other) override;
    static const dxftable::Layout<AcDbBlockReference>& dxfLayout();

    bool hostTakesSubentities() const override { return true; }
    Acad::ErrorStatus hostAppendSubentity(AcDbEntity*& subentity) override;
    void hostGetSubentityIds(AcDbObjectIdArray& ids) const override { m_attributes.ids(ids); }
    void subSetPropertiesOnSubents(const AcDbEntity* from) override;

protected:
    // The DXF filing of the reference's groups under a subclass marker (a MINSERT writes
    // its own); groups the reference does not know go to other.
    Acad::ErrorStatus dxfOutReference(AcDbDxfFiler* filer, const ACHAR* marker) const;
    Acad::ErrorStatus dxfInReference(AcDbDxfFiler* filer, const dxftable::Layout<AcDbBlockReference>& layout,
                                     const std::function<void(const resbuf&)>& other);

    Acad::ErrorStatus subClose() override;
    // The sub-entities go and come back with their owner (not while undoing, which puts
    // each object back by itself).
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    void subList() const override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    Acad::ErrorStatus subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType, AcGePoint3dArray& points,
                                       Adesk::GsMarker thisGsMarker = 0, Adesk::GsMarker otherGsMarker = 0) const override;

private:
    // The entities of the referenced block (objects reached directly, not opened).
    std::vector<AcDbEntity*> blockEntities() const;

    AcDbObjectId m_block;
    AcGePoint3d m_position;  // entity coordinates
    double m_sx = 1.0, m_sy = 1.0, m_sz = 1.0;
    double m_rotation = 0.0;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    OwnedSubentities m_attributes{false};
};
