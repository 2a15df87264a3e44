// Drawing a symbol's primitives given in the symbol's own frame: each is put into a
// primitive record of its kind, the record is carried into the drawing by the placement
// matrix and the context draws the carried geometry in its current colour.
#pragma once

#include "annocore/entity/dim_draw_context.h"
#include "annocore/entity/primitive_records.h"
#include "ge/matrix3d.h"

class SymbolPen {
public:
    SymbolPen(DimDrawContext& context, const AcGeMatrix3d& placement) : m_context(context), m_placement(placement) {}

    DimDrawContext& Context() { return m_context; }
    const AcGeMatrix3d& Placement() const { return m_placement; }
    void SetColor(int colorIndex) { m_context.colorIndex = static_cast<Adesk::Int16>(colorIndex); }

    void Line(const AcGePoint3d& start, const AcGePoint3d& end);
    void Circle(const AcGePoint3d& centre, double radius);
    // Counter-clockwise from the start angle to the end angle.
    void Arc(const AcGePoint3d& centre, double radius, double startAngle, double endAngle);
    // The arc through three points; nothing when they admit no circle.
    void Arc3P(const AcGePoint3d& first, const AcGePoint3d& middle, const AcGePoint3d& last);
    void SolidTriangle(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c);
    // A filled quadrilateral, corners in ring order.
    void SolidQuad(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c, const AcGePoint3d& d);
    // One line of text at the context's text height: the reference point of its box given
    // by the alignment code on the position, written along the frame's x axis; a fit width
    // other than 0 squeezes or stretches it to that width.
    void Text(int alignment, const AcGePoint3d& position, const CString& text, const CString& styleName, double height,
              double fitWidth = 0.0);

private:
    DimDrawContext& m_context;
    AcGeMatrix3d m_placement;
    CommonEntity_DataLine m_line;
    CommonEntity_DataCircle m_circle;
    CommonEntity_DataArc m_arc;
    CommonEntity_DataSolid m_solid;
    CommonEntity_DataText m_text;
};
