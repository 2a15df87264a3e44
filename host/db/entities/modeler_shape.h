// What regions (AcDbRegion) and 3D solids (AcDb3dSolid) share in the stand-in. There is
// no solid-modelling kernel here: each shape keeps the parameters it was made from and
// shows as a wireframe, its edges and isolines as chains of points in world coordinates,
// from which it also takes its extents, object snaps and intersections. Boolean
// operations between solids and modeller (ACIS) geometry are not offered.
// DXF: subclass AcDbModelerGeometry with 70 format version 1 and no modeller data (no
// groups 1 and 3); the file writer adds the wireframe as proxy graphics (92/310) so that
// other programs can show the shape. A shape read back from DXF has no parameters and
// so no edges. The stand-in's drawing file keeps the parameters.
#pragma once

#include <vector>

#include "db/entities/closed_outline.h"
#include "db/entities/entity_support.h"

class HOST_API ModelerShape : public PieceOutline {
public:
    using Chain = std::vector<AcGePoint3d>;
    // The wireframe: each chain is drawn as one polyline.
    virtual std::vector<Chain> wireframe() const = 0;
    curvegeom::Pieces curvePieces() const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
    // The AcDbModelerGeometry subclass, written after the AcDbEntity groups.
    Acad::ErrorStatus writeModelerGeometry(AcDbDxfFiler* filer) const;
    // Reads (and skips) the AcDbModelerGeometry groups up to the next subclass or the end.
    Acad::ErrorStatus readModelerGeometry(AcDbDxfFiler* filer);
};

// Filing helpers for point chains and matrices.
namespace modelerfiling {
void writeChains(AcDbDwgFiler* filer, const std::vector<ModelerShape::Chain>& chains);
bool readChains(AcDbDwgFiler* filer, std::vector<ModelerShape::Chain>& chains);
void writeMatrix(AcDbDwgFiler* filer, const AcGeMatrix3d& m);
void readMatrix(AcDbDwgFiler* filer, AcGeMatrix3d& m);
}  // namespace modelerfiling

// True for entities whose DXF record carries their wireframe as proxy graphics.
HOST_API bool hostWritesWireframeProxyGraphics(const AcDbObject* object);
