// Solid-filled rings and polygons as hatches.
#include "annocore/frame/solid_fills.h"

#include "annocore/frame/entity_creation.h"
#include "db/entities/hatch.h"
#include "ge/circ_arc2d.h"

namespace {

AcDbHatch* newSolidHatch() {
    auto* hatch = new AcDbHatch();
    hatch->setNormal(AcGeVector3d::kZAxis);
    hatch->setElevation(0.0);
    hatch->setAssociative(false);
    hatch->setPattern(AcDbHatch::kPreDefined, L"SOLID");
    hatch->setHatchStyle(AcDbHatch::kNormal);
    return hatch;
}

void appendCircleLoop(AcDbHatch* hatch, Adesk::Int32 loopType, const AcGePoint2d& centre, double radius) {
    AcGeCircArc2d circle(centre, radius);
    AcGeVoidPointerArray edges;
    AcGeIntArray types;
    edges.append(&circle);
    types.append(AcDbHatch::kCirArc);
    hatch->appendLoop(loopType, edges, types);
}

}  // namespace

AcDbObjectId AddSolidRing(const AcGePoint3d& centre, double a, double b, int colour, const wchar_t* layer) {
    if (a == b) return AcDbObjectId();
    AcDbHatch* hatch = newSolidHatch();
    const AcGePoint2d middle(centre.x, centre.y);
    appendCircleLoop(hatch, AcDbHatch::kExternal, middle, b);
    appendCircleLoop(hatch, AcDbHatch::kDefault, middle, a);
    hatch->evaluateHatch();
    SetLayerAndColour(hatch, colour, layer);
    return AddEntityAndClose(hatch);
}

AcDbObjectId AddSolidPolygon(AcGePoint3dArray points, int colour) {
    if (points.length() < 3) return AcDbObjectId();
    AcDbHatch* hatch = newSolidHatch();
    AcGePoint2dArray vertices;
    AcGeDoubleArray bulges;
    for (const AcGePoint3d& p : points) {
        vertices.append(AcGePoint2d(p.x, p.y));
        bulges.append(0.0);
    }
    hatch->appendLoop(AcDbHatch::kPolyline, vertices, bulges);
    hatch->evaluateHatch();
    SetLayerAndColour(hatch, colour, nullptr);
    return AddEntityAndClose(hatch);
}
