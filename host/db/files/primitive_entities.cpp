// Recorded primitives turned into plain entities (see primitive_entities.h).
#include "db/files/primitive_entities.h"

#include <cmath>

#include "db/entities/arc.h"
#include "db/entities/circle.h"
#include "db/entities/line.h"
#include "db/entities/polyline.h"
#include "db/entities/text.h"
#include "gi/primitive_queries.h"

namespace {

// Each primitive is first tried as one circle, arc or text; when that gives null, its outlines
// become lines and polylines instead, so an ellipse or a tilted arc is still drawn. The traits are
// applied last, to everything the primitive added. The entities are made with new and handed over
// as plain pointers.
constexpr double kTolerance = 1e-9;

void takeTraits(AcDbEntity* entity, const gi::PrimitiveTraits& traits) {
    entity->setColorIndex(traits.color);
    // An id that is not valid leaves the new entity with the layer or linetype it started with.
    if (traits.layerId.isValid()) entity->setLayer(traits.layerId);
    if (traits.lineTypeId.isValid()) entity->setLinetype(traits.lineTypeId);
    entity->setLinetypeScale(traits.lineTypeScale);
    entity->setLineWeight(static_cast<AcDb::LineWeight>(traits.lineWeight));
}

// A circle or an arc of a circle in a plane parallel to the XY plane, seen from above.
AcDbEntity* planArc(const gi::RecordedPrimitive& p) {
    const double radius = p.xAxis.length();
    // Axes of 2 and 1 differ by 1, far above the tolerance of about 3e-9, so an ellipse gives null
    // here.
    if (radius <= kTolerance || std::fabs(p.yAxis.length() - radius) > 1e-9 * (1.0 + radius)) return nullptr;
    if (std::fabs(p.xAxis.dotProduct(p.yAxis)) > 1e-9 * radius * radius) return nullptr;
    const AcGeVector3d normal = p.xAxis.crossProduct(p.yAxis).normal();
    // A circle carries its normal and needs no start angle, so it is accepted tilted too, before
    // the plan check.
    if (p.isCircle()) return new AcDbCircle(p.origin, normal, radius);
    // The angles below are measured in the XY plane. A normal pointing down is refused as well,
    // since the sweep would then run clockwise.
    if (normal.z < 1.0 - 1e-12) return nullptr;
    const double start = std::atan2(p.xAxis.y, p.xAxis.x);
    return new AcDbArc(p.origin, radius, start, start + p.sweep);
}

AcDbEntity* text(const gi::RecordedPrimitive& p) {
    const double scale = p.yAxis.length();
    // The length of the y axis scales the height: 2.5 with an axis of length 2 gives 5. A zero
    // axis leaves the height as it is.
    auto* t = new AcDbText(p.origin, p.text.c_str(), AcDbObjectId::kNull, p.height * (scale > 0 ? scale : 1.0),
                           std::atan2(p.xAxis.y, p.xAxis.x));
    t->setWidthFactor(p.widthFactor);
    t->setOblique(p.oblique);
    return t;
}

void appendChain(const gi::OutlineChain& chain, std::vector<AcDbEntity*>& out) {
    const std::vector<AcGePoint3d>& pts = chain.points;
    if (pts.size() < 2) return;
    bool flat = true;
    for (const AcGePoint3d& q : pts) flat = flat && std::fabs(q.z - pts.front().z) <= kTolerance;
    // Tested before flatness, so a sloping two-point chain is still one line.
    if (pts.size() == 2 && !chain.closed) {
        out.push_back(new AcDbLine(pts[0], pts[1]));
    } else if (flat) {
        auto* pline = new AcDbPolyline(static_cast<unsigned>(pts.size()));
        for (size_t i = 0; i < pts.size(); ++i) pline->addVertexAt(static_cast<unsigned>(i), AcGePoint2d(pts[i].x, pts[i].y));
        pline->setElevation(pts.front().z);
        pline->setClosed(chain.closed);
        out.push_back(pline);
    } else {
        for (size_t i = 0; i + 1 < pts.size(); ++i) out.push_back(new AcDbLine(pts[i], pts[i + 1]));
        if (chain.closed) out.push_back(new AcDbLine(pts.back(), pts.front()));
    }
}

}  // namespace

std::vector<AcDbEntity*> hostEntitiesFromPrimitives(const std::vector<gi::RecordedPrimitive>& record) {
    std::vector<AcDbEntity*> out;
    for (const gi::RecordedPrimitive& p : record) {
        const size_t first = out.size();
        AcDbEntity* single = nullptr;
        if (p.kind == gi::PrimitiveKind::Arc) single = planArc(p);
        else if (p.kind == gi::PrimitiveKind::Text) single = text(p);
        if (single) out.push_back(single);
        else
            for (const gi::OutlineChain& chain : gi::primitiveOutlines(p)) appendChain(chain, out);
        // Starts at first because one primitive may have added several entities, and earlier ones
        // already have their own traits.
        for (size_t i = first; i < out.size(); ++i) takeTraits(out[i], p.traits);
    }
    return out;
}
