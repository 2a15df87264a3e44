// PieceOutline: entities that are no curves but whose outline is a closed chain of
// pieces (solids, 3D faces, hatches) take their intersections and object-snap points
// from those pieces, as the curves do through PieceCurve.
#pragma once

#include "db/entities/entity_support.h"

class HOST_API PieceOutline : public AcDbEntity, public PieceGeometry {
protected:
    Acad::ErrorStatus subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType, AcGePoint3dArray& points,
                                       Adesk::GsMarker thisGsMarker = 0,
                                       Adesk::GsMarker otherGsMarker = 0) const override {
        assertReadEnabled();
        return entitysupport::intersectPieces(curvePieces(), true, entity, intType, points);
    }
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override {
        assertReadEnabled();
        entitysupport::snapPoints(curvePieces(), osnapMode, pickPoint, lastPoint, snapPoints);
        return Acad::eOk;
    }
};
