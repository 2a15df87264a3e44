// Lines, polylines, circles and arcs added to the current space.
#include "annocore/frame/entity_creation.h"

#include "annocore/frame/space_append.h"
#include "annocore/frame/three_point_arc.h"
#include "db/entities/arc.h"
#include "db/entities/circle.h"
#include "db/entities/line.h"
#include "db/entities/polyline.h"

// The creators build an entity in memory, give it layer and colour, and hand it to
// AddEntityAndClose, which appends it to the current space and then closes it, or deletes it when
// the append gave no id. The pointer must not be used after that call; only the id goes back. A
// positive width sends lines, circles and arcs to a polyline form, where each vertex carries the
// width.
AcDbObjectId AddEntityAndClose(AcDbEntity* entity) {
    AcDbObjectId id = AddToCurrentSpace(entity);
    if (id.isNull()) {
        delete entity;
        return id;
    }
    entity->close();
    return id;
}

void SetLayerAndColour(AcDbEntity* entity, int colour, const wchar_t* layer) {
    if (layer) entity->setLayer(layer, Adesk::kTrue, false);
    entity->setColorIndex(static_cast<Adesk::UInt16>(colour), Adesk::kTrue);
}

AcDbObjectId AddLineEx(const AcGePoint3d& start, const AcGePoint3d& end, int colour, double width,
                       const wchar_t* layer) {
    // The polyline takes only x and y, so a wide line loses the z of both ends, while the plain
    // line below keeps it.
    if (width > 0) {
        AcGePoint3dArray points;
        points.append(start);
        points.append(end);
        return AddPolylineFromPoints(points, colour, width, 0, layer);
    }
    auto* line = new AcDbLine(start, end);
    SetLayerAndColour(line, colour, layer);
    return AddEntityAndClose(line);
}

AcDbObjectId AddPolylineFromPoints(AcGePoint3dArray points, int colour, double width, int closed,
                                   const wchar_t* layer) {
    auto* polyline = new AcDbPolyline();
    for (int i = 0; i < points.length(); ++i)
        polyline->addVertexAt(i, AcGePoint2d(points[i].x, points[i].y), 0.0, width, width);
    // Closing two points would only draw the segment back over itself.
    if (closed && points.length() > 2) polyline->setClosed(Adesk::kTrue);
    SetLayerAndColour(polyline, colour, layer);
    return AddEntityAndClose(polyline);
}

AcDbObjectId AddCircleEx(const AcGePoint3d& centre, double radius, int colour, double width, const wchar_t* layer) {
    if (width > 0) return AddWideCircle(centre, radius, colour, width, layer);
    auto* circle = new AcDbCircle(centre, AcGeVector3d::kZAxis, radius);
    SetLayerAndColour(circle, colour, layer);
    return AddEntityAndClose(circle);
}

AcDbObjectId AddWideCircle(const AcGePoint3d& centre, double radius, int colour, double width,
                           const wchar_t* layer) {
    auto* polyline = new AcDbPolyline();
    // A bulge is the tangent of a quarter of the swept angle, so 1 is a counter-clockwise half
    // circle. Centre (1, 2) and radius 3 give (4, 2), over the top to (-2, 2), then underneath
    // back to (4, 2).
    polyline->addVertexAt(0, AcGePoint2d(centre.x + radius, centre.y), 1.0, width, width);
    polyline->addVertexAt(1, AcGePoint2d(centre.x - radius, centre.y), 1.0, width, width);
    // This vertex repeats the first, so the closing segment has no length and needs no bulge.
    polyline->addVertexAt(2, AcGePoint2d(centre.x + radius, centre.y), 0.0, width, width);
    polyline->setClosed(Adesk::kTrue);
    SetLayerAndColour(polyline, colour, layer);
    return AddEntityAndClose(polyline);
}

AcDbObjectId AddArcThrough3Points(const AcGePoint3d& a, const AcGePoint3d& m, const AcGePoint3d& b, int colour,
                                  double width, const wchar_t* layer) {
    if (width > 0) return AddWideArcThrough3Points(a, m, b, colour, width, layer);
    AcGePoint3d centre;
    double radius = 0, start = 0, end = 0, bulge = 0;
    // The test comes before the allocation, so points that give no arc leave nothing to free.
    if (!ArcFrom3Points(a, m, b, centre, radius, start, end, bulge)) return AcDbObjectId();
    auto* arc = new AcDbArc(centre, radius, start, end);
    SetLayerAndColour(arc, colour, layer);
    return AddEntityAndClose(arc);
}

AcDbObjectId AddWideArcThrough3Points(const AcGePoint3d& a, const AcGePoint3d& m, const AcGePoint3d& b,
                                      int colour, double width, const wchar_t* layer) {
    AcGePoint3d centre;
    double radius = 0, start = 0, end = 0, bulge = 0;
    if (!ArcFrom3Points(a, m, b, centre, radius, start, end, bulge)) return AcDbObjectId();
    auto* polyline = new AcDbPolyline();
    // The first vertex's bulge shapes the segment to b, and its sign keeps the direction from a to
    // b. The last vertex of an open polyline starts no segment, hence 0.
    polyline->addVertexAt(0, AcGePoint2d(a.x, a.y), bulge, width, width);
    polyline->addVertexAt(1, AcGePoint2d(b.x, b.y), 0.0, width, width);
    SetLayerAndColour(polyline, colour, layer);
    return AddEntityAndClose(polyline);
}
