// AcDbEntity: an object with graphics that lives in a block table record. It carries
// the common properties (layer, colour index, linetype, linetype scale, lineweight,
// visibility) and the entity protocol the host calls: drawing, listing, extents,
// object snap, grips, transforms, transformed copies, explode and intersections. The
// public calls check the object's state and hand over to the protected sub* virtuals
// that entity classes override.
//
// Property getters that return text (layer(), linetype()) return a new string that the
// caller frees with acutDelString (or free()).
#pragma once

#include "db/cm_color.h"
#include "db/db_extents.h"
#include "db/db_object.h"
#include "ge/ge_arrays.h"
#include "ge/matrix3d.h"

class AcGiWorldDraw;
class AcGiViewportDraw;

class HOST_API AcDbEntity : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbEntity);

    AcDbEntity();
    ~AcDbEntity() override;

    // The block table record that owns the entity.
    AcDbObjectId blockId() const { return ownerId(); }

    // Common properties. doSubents passes the change on to sub-entities (vertices,
    // attributes) through subSetPropertiesOnSubents.
    ACHAR* layer() const;
    AcDbObjectId layerId() const;
    Acad::ErrorStatus setLayer(const ACHAR* layerName, Adesk::Boolean doSubents = true, bool allowHiddenLayer = false);
    Acad::ErrorStatus setLayer(AcDbObjectId layerId, Adesk::Boolean doSubents = true, bool allowHiddenLayer = false);
    Adesk::UInt16 colorIndex() const { return m_colorIndex; }
    // The colour as a colour object (the index; true colours are kept by index only).
    AcCmColor color() const;
    // The true colour as 0xRRGGBB (DXF group 420), or -1 when the entity has none.
    Adesk::Int32 hostTrueColor() const { return m_trueColor; }
    Acad::ErrorStatus setColor(const AcCmColor& color, Adesk::Boolean doSubents = true);
    Acad::ErrorStatus setColorIndex(Adesk::UInt16 colorIndex, Adesk::Boolean doSubents = true);
    ACHAR* linetype() const;
    AcDbObjectId linetypeId() const;
    Acad::ErrorStatus setLinetype(const ACHAR* linetypeName, Adesk::Boolean doSubents = true);
    Acad::ErrorStatus setLinetype(AcDbObjectId linetypeId, Adesk::Boolean doSubents = true);
    double linetypeScale() const { return m_linetypeScale; }
    Acad::ErrorStatus setLinetypeScale(double scale, Adesk::Boolean doSubents = true);
    AcDb::LineWeight lineWeight() const { return m_lineWeight; }
    Acad::ErrorStatus setLineWeight(AcDb::LineWeight weight, Adesk::Boolean doSubents = true);
    AcDb::Visibility visibility() const { return m_visibility; }
    Acad::ErrorStatus setVisibility(AcDb::Visibility visibility, Adesk::Boolean doSubents = true);
    // Copies layer, colour, linetype, linetype scale, lineweight and visibility.
    Acad::ErrorStatus setPropertiesFrom(const AcDbEntity* other, Adesk::Boolean doSubents = true);
    // Layer, linetype and colour of db's current settings (current layer, ByLayer ...).
    void setDatabaseDefaults();
    void setDatabaseDefaults(AcDbDatabase* db);

    // The entity protocol.
    void list() const { subList(); }
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const { return subGetGeomExtents(extents); }
    // The entity's own transform; its extended-data points (1011), displacements (1012),
    // directions (1013), distances (1041) and scale factors (1042) go with it.
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform);
    Acad::ErrorStatus getTransformedCopy(const AcGeMatrix3d& transform, AcDbEntity*& copy) const {
        return subGetTransformedCopy(transform, copy);
    }
    Acad::ErrorStatus explode(AcDbVoidPtrArray& entitySet) const { return subExplode(entitySet); }
    Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                     const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                     const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                     AcDbIntArray& geomIds) const {
        return subGetOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
    }
    Acad::ErrorStatus getGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes, AcDbIntArray& geomIds) const {
        return subGetGripPoints(gripPoints, osnapModes, geomIds);
    }
    Acad::ErrorStatus moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
        return subMoveGripPointsAt(indices, offset);
    }
    Acad::ErrorStatus getStretchPoints(AcGePoint3dArray& stretchPoints) const { return subGetStretchPoints(stretchPoints); }
    Acad::ErrorStatus moveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
        return subMoveStretchPointsAt(indices, offset);
    }
    Acad::ErrorStatus intersectWith(const AcDbEntity* other, AcDb::Intersect intType, AcGePoint3dArray& points,
                                    Adesk::GsMarker thisGsMarker = 0, Adesk::GsMarker otherGsMarker = 0) const {
        return subIntersectWith(other, intType, points, thisGsMarker, otherGsMarker);
    }
    // Draws the entity into a world draw for a save (proxy graphics and the like).
    virtual void saveAs(AcGiWorldDraw* mode, AcDb::SaveType saveType);
    // Redraw requests and highlighting have no display to act on; they only succeed.
    Acad::ErrorStatus draw() { return Acad::eOk; }
    Acad::ErrorStatus highlight() const { return Acad::eOk; }
    Acad::ErrorStatus unhighlight() const { return Acad::eOk; }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

    // Host side: complex entities of the entity-list interface. A POLYLINE takes its
    // VERTEXes and an INSERT its ATTRIBs through appendSubentity (the SEQEND closes the
    // sequence); getSubentityIds lists them (SEQEND last) for acdbEntNext.
    // When the owner holds another kind than the one given (a VERTEX of the other
    // dimension), it appends a converted copy, deletes the one given and points
    // subentity at the copy; on failure subentity is unchanged and still the caller's.
    virtual bool hostTakesSubentities() const { return false; }
    virtual Acad::ErrorStatus hostAppendSubentity(AcDbEntity*& subentity) { return Acad::eNotApplicable; }
    virtual void hostGetSubentityIds(AcDbObjectIdArray& ids) const {}
    // Sub-entities take the properties set with doSubents.
    virtual void subSetPropertiesOnSubents(const AcDbEntity* from) {}

protected:
    friend class AcGiDrawable;
    // An entity on a locked layer is not opened for write (eOnLockedLayer).
    Acad::ErrorStatus hostWriteRefusal() const override;
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    void subViewportDraw(AcGiViewportDraw* mode) override;
    // Prints the class, layer, space and handle on the command line.
    virtual void subList() const;
    virtual Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const;
    virtual Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& transform);
    // The default clones the entity and transforms the clone.
    virtual Acad::ErrorStatus subGetTransformedCopy(const AcGeMatrix3d& transform, AcDbEntity*& copy) const;
    virtual Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const;
    virtual Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                AcDbIntArray& geomIds) const;
    virtual Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                               AcDbIntArray& geomIds) const;
    virtual Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset);
    virtual Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const;
    virtual Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset);
    virtual Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType,
                                               AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                               Adesk::GsMarker otherGsMarker) const;

private:
    AcDbObjectId m_layer;
    AcDbObjectId m_linetype;
    Adesk::UInt16 m_colorIndex = 256;
    Adesk::Int32 m_trueColor = -1;  // 0xRRGGBB, or -1 when the colour is the index
    double m_linetypeScale = 1.0;
    AcDb::LineWeight m_lineWeight = AcDb::kLnWtByLayer;
    AcDb::Visibility m_visibility = AcDb::kVisible;
};

// Whether AcDbEntity::dxfOutFields (the common groups, with the object's own before them)
// can write a group of this code: a reader looking for another code need not write them.
HOST_API bool hostIsCommonEntityGroupCode(int code);

// Opening an entity by id (eNotAnEntity when the object is no entity).
HOST_API Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& entity, AcDbObjectId id, AcDb::OpenMode mode,
                                              bool openErasedEntity = false);
