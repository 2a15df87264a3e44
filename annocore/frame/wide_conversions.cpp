// Conversions between plain curves and wide polylines.
#include "annocore/frame/wide_conversions.h"

#include <cmath>

#include "annocore/frame/entity_creation.h"
#include "annocore/frame/plane_points.h"
#include "db/entities/arc.h"
#include "db/entities/circle.h"
#include "db/entities/line.h"
#include "db/entities/polyline.h"

namespace {

// Swaps curves in the drawing for wide polylines, and a polyline for a plain line. The three
// conversions to polylines share replace, which opens the old curve, passes its colour and layer
// to a small builder, and erases it once a replacement exists. On success they point the caller's
// id at the new entity; otherwise the id and the old curve stay as they were. PolylineToLine
// stands apart: it takes its id by value and reports by its result.
constexpr double kArcMiddleStep = 0.1;

// Opens the entity for write as T and, when it is one, lets make build the replacement
// from it; the old entity is erased when the replacement was added.
template <class T, class Make>
void replace(AcDbObjectId& id, Make make) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) return;
    if (T* curve = T::cast(entity)) {
        ACHAR* layer = curve->layer();
        AcDbObjectId replacement = make(*curve, curve->colorIndex(), layer);
        // The layer name is a copy owned here, freed only after make has used it, so a builder
        // must not keep the pointer.
        acutDelString(layer);
        if (!replacement.isNull()) {
            id = replacement;
            curve->erase();
        }
    }
    entity->close();
}

}  // namespace

void CircleToWidePolyline(AcDbObjectId& id, double width) {
    replace<AcDbCircle>(id, [&](AcDbCircle& circle, int colour, const wchar_t* layer) {
        return AddWideCircle(circle.center(), circle.radius(), colour, width, layer);
    });
}

void LineToWidePolyline(AcDbObjectId& id, double width) {
    replace<AcDbLine>(id, [&](AcDbLine& line, int colour, const wchar_t* layer) {
        AcGePoint3dArray ends;
        ends.append(line.startPoint());
        ends.append(line.endPoint());
        return AddPolylineFromPoints(ends, colour, width, 0, layer);
    });
}

void ArcToWidePolyline(AcDbObjectId& id, double width) {
    replace<AcDbArc>(id, [&](AcDbArc& arc, int colour, const wchar_t* layer) {
        AcGePoint3d start;
        AcGePoint3d end;
        arc.getStartPoint(start);
        arc.getEndPoint(end);
        double sweep = arc.endAngle() - arc.startAngle();
        // An arc across angle zero ends at a smaller angle than it starts: from 6.0 to 0.5 gives
        // -5.5, corrected to about 0.78.
        if (sweep < 0) sweep += 2 * 3.141592653589793;
        // The middle point only has to lie between the ends. A sweep of 0.06 takes 0.03, since a
        // full step of 0.1 would pass the end of so short an arc.
        const double step = sweep > kArcMiddleStep ? kArcMiddleStep : sweep / 2;
        AcGePoint3d middle;
        PolarPoint(arc.center(), arc.startAngle() + step, arc.radius(), middle);
        return AddWideArcThrough3Points(start, middle, end, colour, width, layer);
    });
}

// Keeps only the first and last points; vertices and bulges between them are lost. The caller's id
// still names the erased polyline afterwards.
int PolylineToLine(AcDbObjectId id) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) return 0;
    auto* polyline = AcDbPolyline::cast(entity);
    if (!polyline) {
        entity->close();
        return 0;
    }
    AcGePoint3d start;
    AcGePoint3d end;
    polyline->getStartPoint(start);
    polyline->getEndPoint(end);
    auto* line = new AcDbLine(start, end);
    // Must come before the erase and close, while the polyline is still open to copy from.
    line->setPropertiesFrom(polyline);
    AddEntityAndClose(line);
    polyline->erase();
    entity->close();
    return 1;
}
