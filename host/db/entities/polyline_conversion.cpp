// Conversions between the lightweight polyline and the old-style 2D polyline.
#include "db/entities/polyline.h"
#include "db/entities/polyline_2d.h"

Acad::ErrorStatus AcDbPolyline::convertTo(AcDb2dPolyline*& polyline, Adesk::Boolean transferId) {
    assertReadEnabled();
    // Cleared first, so a refused conversion leaves the caller with null and not an old pointer.
    polyline = nullptr;
    // Taking over this polyline's place in a database is not offered by the stand-in.
    if (transferId && database()) return Acad::eNotImplementedYet;
    auto* made = new AcDb2dPolyline();
    made->setPropertiesFrom(this);
    made->setElevation(m_elevation);
    made->setThickness(m_thickness);
    made->setNormal(m_normal);
    made->setClosed(isClosed());
    if (hasPlinegen()) made->setLinetypeGenerationOn();
    double constant = 0.0;
    // Only a constant width becomes the default widths; otherwise those stay 0. Each vertex
    // carries its own start and end width in either case.
    if (getConstantWidth(constant) == Acad::eOk) {
        made->setDefaultStartWidth(constant);
        made->setDefaultEndWidth(constant);
    }
    for (const Vertex& v : m_vertices)
        made->appendVertex(new AcDb2dVertex(AcGePoint3d(v.point.x, v.point.y, m_elevation), v.bulge, v.startWidth, v.endWidth));
    // Handed over once complete; nothing here adds it to a database.
    polyline = made;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::convertFrom(AcDbEntity*& entity, Adesk::Boolean transferId) {
    const auto* source = AcDb2dPolyline::cast(entity);
    if (!source) return Acad::eIllegalEntityType;
    // Curve-fit and spline polylines are refused. All the checks come before the first change, so
    // a refusal leaves this polyline as it was.
    if (source->polyType() != AcDb::k2dSimplePoly) return Acad::eNotApplicable;
    if (transferId && source->database()) return Acad::eNotImplementedYet;
    assertWriteEnabled();
    setPropertiesFrom(source);
    m_vertices.clear();
    for (const AcDb2dPolyline::PlainVertex& v : source->plainVertices())
        m_vertices.push_back({v.point, v.bulge, v.startWidth, v.endWidth});
    // Built anew, not merged with the old flags: closed with linetype generation gives 1 | 128 =
    // 129, and any bit held before is dropped.
    m_flags = static_cast<Adesk::Int16>((source->isClosed() ? 1 : 0) | (source->isLinetypeGenerationOn() ? 128 : 0));
    m_elevation = source->elevation();
    m_thickness = source->thickness();
    m_normal = source->normal();
    return Acad::eOk;
}
