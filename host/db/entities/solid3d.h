// AcDb3dSolid: a solid body kept as the primitive it was made as, with no modeller
// kernel: a box, a frustum (a cone when the top radius is 0), a sphere, or a region's
// outline swept along a path curve. It answers extents, transforms and filing, and
// shows as a wireframe: the box's edges; the frustum's base and top ellipses and four
// generators; the sphere's equator and two meridians; the swept outline at the start and
// the end of the path with four isolines along it. Booleans between solids, tapered
// sweeps and the modeller (ACIS) geometry itself are not offered.
// DXF: 3DSOLID with subclasses AcDbModelerGeometry (see modeler_shape.h) and AcDb3dSolid.
#pragma once

#include <vector>

#include "db/entities/modeler_shape.h"
#include "ge/matrix3d.h"

class AcDbCurve;
class AcDbRegion;

class HOST_API AcDb3dSolid : public ModelerShape {
public:
    ACRX_DECLARE_MEMBERS(AcDb3dSolid);

    enum class Kind { kEmpty = 0, kBox = 1, kFrustum = 2, kSphere = 3, kSweep = 4 };

    AcDb3dSolid() = default;

    // Each replaces the solid by the primitive centred at the origin; eInvalidInput for
    // sizes that give no body.
    Acad::ErrorStatus createBox(double xLen, double yLen, double zLen);
    // Height along z, base radii along x and y, the top's x radius (its y radius keeps the
    // base's proportion).
    Acad::ErrorStatus createFrustum(double height, double xRadius, double yRadius, double topXRadius);
    Acad::ErrorStatus createSphere(double radius);
    // The region's outlines swept along the path from its start, turning with the path's
    // direction. eNotImplementedYet for a taper angle other than 0; eInvalidInput for an
    // empty region or a path without length.
    Acad::ErrorStatus extrudeAlongPath(const AcDbRegion* region, const AcDbCurve* path, double taperAngle = 0.0);

    Kind kind() const { assertReadEnabled(); return m_kind; }
    std::vector<Chain> wireframe() const override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    void subList() const override;

private:
    // The wireframe in the solid's own coordinates.
    std::vector<Chain> localWireframe() const;

    Kind m_kind = Kind::kEmpty;
    double m_size[4] = {0, 0, 0, 0};
    AcGeMatrix3d m_transform;             // own coordinates to world
    std::vector<Chain> m_profile;         // a sweep's outlines, placed at the path start
    std::vector<AcGePoint3d> m_path;      // a sweep's path points
    std::vector<AcGeVector3d> m_tangents; // and its directions there
};
