// The primitives of a symbol drawn from its own frame through primitive records.
#include "annocore/kinds/symbol_pen.h"

#include "draftlib/lines_and_arcs.h"
#include "draftlib/plane_vectors.h"

// Draws primitives given in a symbol's own frame by filling a member record, transforming it by
// m_placement and handing the result to the context. The records are reused from call to call, so
// each method sets the geometry it needs before the transform; after it, the record holds drawing
// coordinates.
void SymbolPen::Line(const AcGePoint3d& start, const AcGePoint3d& end) {
    m_line.startPoint = start;
    m_line.endPoint = end;
    m_line.TransformBy(m_placement);
    m_context.DrawLine(m_line.startPoint, m_line.endPoint);
}

void SymbolPen::Circle(const AcGePoint3d& centre, double radius) {
    m_circle.centre = centre;
    m_circle.radius = radius;
    m_circle.TransformBy(m_placement);
    m_context.DrawCircle(m_circle.centre, m_circle.radius, 0);
}

void SymbolPen::Arc(const AcGePoint3d& centre, double radius, double startAngle, double endAngle) {
    m_arc.centre = centre;
    m_arc.radius = radius;
    m_arc.startAngle = startAngle;
    m_arc.endAngle = endAngle;
    m_arc.TransformBy(m_placement);
    m_context.DrawArc(m_arc.centre, m_arc.radius, m_arc.startAngle, m_arc.endAngle);
}

void SymbolPen::Arc3P(const AcGePoint3d& first, const AcGePoint3d& middle, const AcGePoint3d& last) {
    AcGePoint3d centre, start, end;
    // Points that admit no circle end the call before anything is drawn.
    if (!GetCircleCenter3P(first, middle, last, centre, start, end)) return;
    // Arc runs counter-clockwise, so the ends are the start and end returned by the helper rather
    // than first and last.
    Arc(centre, centre.distanceTo(start), GetAngle(centre, start), GetAngle(centre, end));
}

void SymbolPen::SolidTriangle(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c) {
    m_solid.corners.removeAll();
    m_solid.corners.append(a);
    m_solid.corners.append(b);
    m_solid.corners.append(c);
    // The record takes a fourth corner, here the first one repeated; only corners 0 to 2 are
    // drawn.
    m_solid.corners.append(a);
    m_solid.TransformBy(m_placement);
    m_context.DrawSolidTriangle(m_solid.corners[0], m_solid.corners[1], m_solid.corners[2]);
}

void SymbolPen::SolidQuad(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c, const AcGePoint3d& d) {
    m_solid.corners.removeAll();
    m_solid.corners.append(a);
    m_solid.corners.append(b);
    m_solid.corners.append(c);
    m_solid.corners.append(d);
    m_solid.TransformBy(m_placement);
    m_context.DrawSolidQuad(m_solid.corners[0], m_solid.corners[1], m_solid.corners[2], m_solid.corners[3]);
}

void SymbolPen::Text(int alignment, const AcGePoint3d& position, const CString& text, const CString& styleName,
                     double height, double fitWidth) {
    m_text.styleName = styleName;
    // The transform carries the direction through a point one height along it.
    m_text.height = height > 0.0 ? height : 1.0;
    m_text.position = position;
    m_text.rotation = 0.0;
    m_text.text = text;
    m_text.TransformBy(m_placement);
    // The text direction is taken from the rotation after the transform, so it follows a turned
    // placement.
    AcGeVector3d direction;
    GetAngleVector(direction, m_text.rotation);
    // The height in the record serves the transform only and is not passed on. The fit width goes
    // through as given, unscaled by the placement.
    m_context.DrawText(alignment, m_text.position, direction, text, fitWidth, static_cast<Adesk::UInt16>(-1));
}
