// Polyline vertices: accessors, transforms and filing.
#include "db/entities/vertex.h"

#include "db/entities/old_polyline_kinds.h"

using namespace dxftable;

// Implements the stored data of polyline vertices: checked setters, the vertex type read from flag
// bits, transforms and filing. AcDb2dVertex holds its own fields, while AcDb3dPolylineVertex gets
// its point, flags and their methods from WorldPointVertex. Each concrete kind has one layout
// table, which its DXF reading is given, and a set of fixed flag bits passed to the filing macros.
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbVertex, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDbVertex)
ACRX_DXF_DEFINE_MEMBERS(AcDb2dVertex, AcDbVertex, AcDb::kDHL_CURRENT, 0, 0, VERTEX, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDb2dVertex)
ACRX_DXF_DEFINE_MEMBERS(AcDb3dPolylineVertex, AcDbVertex, AcDb::kDHL_CURRENT, 0, 0, VERTEX, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDb3dPolylineVertex)

const Layout<AcDb2dVertex>& AcDb2dVertex::dxfLayout() {
    // Built once, on the first call, and shared by reference afterwards. The AcDbVertex entry has
    // no groups of its own.
    static const Layout<AcDb2dVertex> layout = {
        {L"AcDbVertex", {}},
        {L"AcDb2dVertex",
         {{10, &AcDb2dVertex::m_position},
          {40, &AcDb2dVertex::m_startWidth},
          {41, &AcDb2dVertex::m_endWidth},
          {42, &AcDb2dVertex::m_bulge},
          {70, &AcDb2dVertex::m_flags},
          {50, &AcDb2dVertex::m_tangent, Emit::NonZero}}},
    };
    return layout;
}

AcDb2dVertex::AcDb2dVertex(const AcGePoint3d& position, double bulge, double startWidth, double endWidth, double tangent)
    : m_position(position), m_startWidth(startWidth), m_endWidth(endWidth), m_bulge(bulge), m_tangent(tangent) {
    // A zero tangent cannot be told from the default argument, so it leaves flag 2 clear;
    // setTangent(0.0) does set it.
    if (tangent != 0.0) m_flags |= 2;
}

// The bits are tested from 16 down, so the first match wins: flags 24 give a control vertex, flags
// 9 a spline-fit one. The enum values returned are not the flag bits.
AcDb::Vertex2dType AcDb2dVertex::vertexType() const {
    assertReadEnabled();
    if (m_flags & 16) return AcDb::k2dSplineCtlVertex;
    if (m_flags & 8) return AcDb::k2dSplineFitVertex;
    if (m_flags & 1) return AcDb::k2dCurveFitVertex;
    return AcDb::k2dVertex;
}

Acad::ErrorStatus AcDb2dVertex::setPosition(const AcGePoint3d& position) { assertWriteEnabled(); m_position = position; return Acad::eOk; }

// A negative width is refused before the write check, leaving the vertex untouched; zero is
// accepted.
Acad::ErrorStatus AcDb2dVertex::setStartWidth(double width) {
    if (width < 0.0) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_startWidth = width;
    return Acad::eOk;
}

Acad::ErrorStatus AcDb2dVertex::setEndWidth(double width) {
    if (width < 0.0) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_endWidth = width;
    return Acad::eOk;
}

Acad::ErrorStatus AcDb2dVertex::setBulge(double bulge) { assertWriteEnabled(); m_bulge = bulge; return Acad::eOk; }

Acad::ErrorStatus AcDb2dVertex::setTangent(double tangent) {
    assertWriteEnabled();
    m_tangent = tangent;
    // Marks the tangent as used even when it is zero, and keeps the other flag bits.
    m_flags |= 2;
    return Acad::eOk;
}

Acad::ErrorStatus AcDb2dVertex::subTransformBy(const AcGeMatrix3d& xform) {
    assertWriteEnabled();
    // Only the point moves. Scaling by 2 doubles its coordinates but leaves widths, bulge and
    // tangent as they were.
    m_position.transformBy(xform);
    return Acad::eOk;
}

VERTEX_KIND_DWG_FILING(AcDb2dVertex, 0)
DXFTABLE_DEFINE_DXF_OUT(AcDb2dVertex, AcDbVertex)
VERTEX_KIND_DXF_IN(AcDb2dVertex, 0, dxfLayout())

const Layout<AcDb3dPolylineVertex>& AcDb3dPolylineVertex::dxfLayout() {
    // Both members are inherited and protected, so their addresses must be taken through the
    // derived class name.
    static const Layout<AcDb3dPolylineVertex> layout = {
        {L"AcDbVertex", {}},
        {L"AcDb3dPolylineVertex", {{10, &AcDb3dPolylineVertex::m_position}, {70, &AcDb3dPolylineVertex::m_flags}}},
    };
    return layout;
}

// Bit 32 plays no part here: flags 32 give a simple vertex, 48 a control vertex.
AcDb::Vertex3dType WorldPointVertex::vertexType() const {
    assertReadEnabled();
    if (m_flags & 16) return AcDb::k3dControlVertex;
    if (m_flags & 8) return AcDb::k3dFitVertex;
    return AcDb::k3dSimpleVertex;
}

Acad::ErrorStatus WorldPointVertex::setPosition(const AcGePoint3d& position) {
    assertWriteEnabled();
    m_position = position;
    return Acad::eOk;
}

Acad::ErrorStatus WorldPointVertex::subTransformBy(const AcGeMatrix3d& xform) {
    assertWriteEnabled();
    m_position.transformBy(xform);
    return Acad::eOk;
}

// The 32 here must match the kind bits that the constructor hands to WorldPointVertex.
VERTEX_KIND_DWG_FILING(AcDb3dPolylineVertex, 32)
DXFTABLE_DEFINE_DXF_OUT(AcDb3dPolylineVertex, AcDbVertex)
VERTEX_KIND_DXF_IN(AcDb3dPolylineVertex, 32, dxfLayout())
