// AcDbRegion: a flat area bounded by closed loops, made from closed curves (circles,
// closed lightweight polylines, closed ellipses). Its first loop is the outline, any
// further loops are holes; subtracting a region that lies inside it adds that region's
// outline as a hole. Other Boolean operations are not offered (eNotImplementedYet).
// Loops are kept as vertices with bulges in the region's plane.
// DXF: REGION with subclass AcDbModelerGeometry (see modeler_shape.h).
#pragma once

#include <utility>
#include <vector>

#include "db/entities/modeler_shape.h"
#include "ge/matrix3d.h"
#include "ge/point2d.h"

class HOST_API AcDbRegion : public ModelerShape {
public:
    ACRX_DECLARE_MEMBERS(AcDbRegion);

    struct Vertex {
        AcGePoint2d point;
        double bulge = 0.0;
    };
    using Loop = std::vector<Vertex>;

    AcDbRegion() = default;

    // One new region (not in a database, the caller's) per closed curve, appended to
    // regions. eInvalidInput, with nothing appended, when a curve is not closed or of a
    // kind the stand-in cannot bound a region with.
    static Acad::ErrorStatus createFromCurves(const AcDbVoidPtrArray& curveSegments, AcDbVoidPtrArray& regions);

    Acad::ErrorStatus getArea(double& area) const;
    Acad::ErrorStatus getPerimeter(double& perimeter) const;
    AcGeVector3d normal() const;
    bool isNull() const { assertReadEnabled(); return m_loops.empty(); }
    // kBoolSubtract of a region in the same plane whose outline lies inside this region's
    // outline and outside its holes: its outline becomes a hole and it is left empty.
    // eNotImplementedYet for other operations; eNotApplicable when it does not lie inside.
    Acad::ErrorStatus booleanOper(AcDb::BoolOperType operation, AcDbRegion* other);

    // The loops in world coordinates, arcs turned into chords.
    std::vector<Chain> wireframe() const override;
    const std::vector<Loop>& loops() const { assertReadEnabled(); return m_loops; }
    const AcGeMatrix3d& planeToWorld() const { assertReadEnabled(); return m_plane; }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    void subList() const override;

private:
    AcGeMatrix3d m_plane;  // plane coordinates (x, y, 0) to world
    std::vector<Loop> m_loops;
};
