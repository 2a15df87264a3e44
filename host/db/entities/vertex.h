// The vertices of old-style polylines: AcDbVertex (their common base), AcDb2dVertex
// (entity coordinates of the polyline's plane, with bulge and widths) and
// AcDb3dPolylineVertex (world coordinates).
// DXF (VERTEX): subclass AcDbVertex, then AcDb2dVertex with 10, 40, 41, 42, 70, 50 (the
// tangent, when flag 2 is set), or AcDb3dPolylineVertex with 10, 70 (32 set).
#pragma once

#include "db/entities/dxf_group_table.h"
#include "db/entities/entity_support.h"

namespace AcDb {
enum Vertex2dType { k2dVertex = 0, k2dSplineCtlVertex = 1, k2dSplineFitVertex = 2, k2dCurveFitVertex = 3 };
enum Vertex3dType { k3dSimpleVertex = 0, k3dControlVertex = 1, k3dFitVertex = 2 };
}  // namespace AcDb

class HOST_API AcDbVertex : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbVertex);
    AcDbVertex() = default;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw*) override { return Adesk::kTrue; }  // the polyline draws
};

class HOST_API AcDb2dVertex : public AcDbVertex {
public:
    ACRX_DECLARE_MEMBERS(AcDb2dVertex);

    AcDb2dVertex() = default;
    AcDb2dVertex(const AcGePoint3d& position, double bulge = 0.0, double startWidth = 0.0, double endWidth = 0.0,
                 double tangent = 0.0);

    AcDb::Vertex2dType vertexType() const;
    AcGePoint3d position() const { assertReadEnabled(); return m_position; }
    Acad::ErrorStatus setPosition(const AcGePoint3d& position);
    double startWidth() const { assertReadEnabled(); return m_startWidth; }
    Acad::ErrorStatus setStartWidth(double width);
    double endWidth() const { assertReadEnabled(); return m_endWidth; }
    Acad::ErrorStatus setEndWidth(double width);
    double bulge() const { assertReadEnabled(); return m_bulge; }
    Acad::ErrorStatus setBulge(double bulge);
    bool isTangentUsed() const { assertReadEnabled(); return (m_flags & 2) != 0; }
    double tangent() const { assertReadEnabled(); return m_tangent; }
    Acad::ErrorStatus setTangent(double tangent);
    Adesk::Int16 hostFlags() const { return m_flags; }
    void hostSetFlags(Adesk::Int16 flags) { m_flags = flags; }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    static const dxftable::Layout<AcDb2dVertex>& dxfLayout();

protected:
    // A vertex moved on its own (its owner draws it in the owner's plane).
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

private:
    AcGePoint3d m_position;
    double m_startWidth = 0.0;
    double m_endWidth = 0.0;
    double m_bulge = 0.0;
    Adesk::Int16 m_flags = 0;
    double m_tangent = 0.0;
};

// A vertex that is a world point with its flags (group 70): the 3D polyline's and the
// meshes' vertices. kindBits: the flags every vertex of the kind has.
class HOST_API WorldPointVertex : public AcDbVertex {
public:
    // 16: a control point of a fitted curve or surface, 8: a point fitted to them.
    AcDb::Vertex3dType vertexType() const;
    AcGePoint3d position() const { assertReadEnabled(); return m_position; }
    Acad::ErrorStatus setPosition(const AcGePoint3d& position);

protected:
    WorldPointVertex(const AcGePoint3d& position, Adesk::Int16 kindBits) : m_position(position), m_flags(kindBits) {}
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

    AcGePoint3d m_position;
    Adesk::Int16 m_flags;
};

class HOST_API AcDb3dPolylineVertex : public WorldPointVertex {
public:
    ACRX_DECLARE_MEMBERS(AcDb3dPolylineVertex);

    AcDb3dPolylineVertex() : AcDb3dPolylineVertex(AcGePoint3d::kOrigin) {}
    explicit AcDb3dPolylineVertex(const AcGePoint3d& position) : WorldPointVertex(position, 32) {}

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    static const dxftable::Layout<AcDb3dPolylineVertex>& dxfLayout();
};
