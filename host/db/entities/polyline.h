// AcDbPolyline: the lightweight polyline: 2D vertices in the plane of its normal at its
// elevation, each with a bulge (tan of a quarter of the arc's sweep to the next vertex,
// negative clockwise) and start and end widths.
// DXF: subclass AcDbPolyline with 90 vertex count, 70 flags (1 closed, 128 linetype
// generation), 43 constant width (when every width is the same), 38 elevation and 39
// thickness (when not 0), then per vertex 10 (x, y), 40, 41, 42, then 210 normal.
#pragma once

#include <vector>

#include "db/entities/dxf_group_table.h"
#include "db/entities/part_curve.h"

class AcDb2dPolyline;

class HOST_API AcDbPolyline : public PieceCurve<AcDbCurve> {
public:
    ACRX_DECLARE_MEMBERS(AcDbPolyline);

    enum SegType { kLine, kArc, kCoincident, kPoint, kEmpty };

    explicit AcDbPolyline(unsigned int numVerts = 0) { m_vertices.reserve(numVerts); }

    Acad::ErrorStatus addVertexAt(unsigned int index, const AcGePoint2d& point, double bulge = 0.0,
                                  double startWidth = -1.0, double endWidth = -1.0);
    Acad::ErrorStatus removeVertexAt(unsigned int index);
    unsigned int numVerts() const { assertReadEnabled(); return static_cast<unsigned int>(m_vertices.size()); }
    Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint2d& point) const;
    // The vertex in world coordinates.
    Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint3d& point) const;
    Acad::ErrorStatus setPointAt(unsigned int index, const AcGePoint2d& point);
    Acad::ErrorStatus getBulgeAt(unsigned int index, double& bulge) const;
    Acad::ErrorStatus setBulgeAt(unsigned int index, double bulge);
    Acad::ErrorStatus getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const;
    Acad::ErrorStatus setWidthsAt(unsigned int index, double startWidth, double endWidth);
    // The width shared by every vertex; eNotApplicable when the widths differ.
    Acad::ErrorStatus getConstantWidth(double& width) const;
    Acad::ErrorStatus setConstantWidth(double width);
    SegType segType(unsigned int index) const;
    bool hasBulges() const;
    bool hasWidth() const;
    bool isOnlyLines() const { return !hasBulges(); }
    void setClosed(Adesk::Boolean closed);
    Adesk::Boolean isClosed() const override;
    Adesk::Boolean isPeriodic() const override { return false; }
    Adesk::Boolean isPlanar() const { return true; }
    Adesk::Boolean hasPlinegen() const { assertReadEnabled(); return (m_flags & 128) != 0; }
    void setPlinegen(Adesk::Boolean plinegen);
    double elevation() const { assertReadEnabled(); return m_elevation; }
    void setElevation(double elevation);
    double thickness() const { assertReadEnabled(); return m_thickness; }
    Acad::ErrorStatus setThickness(double thickness);
    AcGeVector3d normal() const { assertReadEnabled(); return m_normal; }
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    void reset(Adesk::Boolean reuse, unsigned int numVerts);

    // A 2D polyline with the same vertices and properties; with transferId the new
    // polyline takes this one's place in the database.
    Acad::ErrorStatus convertTo(AcDb2dPolyline*& polyline, Adesk::Boolean transferId = Adesk::kTrue);
    // Fills this polyline from a 2D polyline (simple, not fitted or splined).
    Acad::ErrorStatus convertFrom(AcDbEntity*& entity, Adesk::Boolean transferId = Adesk::kTrue);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

    // Editing: pieces between parameters, lengthening to a parameter, parallel copies
    // (a positive distance offsets to the left of the direction of travel, seen along
    // the normal; circles and arcs grow by it).
    Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const override;
    Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const override;

    curvegeom::Pieces curvePieces() const override;

    struct Vertex {
        AcGePoint2d point;
        double bulge = 0.0;
        double startWidth = 0.0;
        double endWidth = 0.0;
    };
    const std::vector<Vertex>& vertices() const { return m_vertices; }

protected:
    curveparams::ParamKind paramKind() const override { return curveparams::ParamKind::Index; }
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    void subList() const override;
    // With widths the extents are those of the drawn outline, else of the centre line.
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

private:
    AcGePoint3d worldVertex(size_t i) const;

    std::vector<Vertex> m_vertices;
    Adesk::Int16 m_flags = 0;
    double m_elevation = 0.0;
    double m_thickness = 0.0;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
};
