// Crossings of wires with symbol outlines, and wires between symbols.
#include "annocore/frame/symbol_crossings.h"

#include <cmath>

#include "annocore/frame/block_placement.h"
#include "annocore/frame/block_world_copies.h"
#include "annocore/frame/entity_creation.h"
#include "annocore/frame/line_ends.h"
#include "annocore/frame/plane_angles.h"
#include "annocore/frame/plane_points.h"
#include "db/db.h"
#include "db/entities/arc.h"
#include "db/entities/circle.h"
#include "db/entities/line.h"
#include "db/entities/point.h"
#include "db/entities/polyline.h"
#include "db/entities/polyline_2d.h"
#include "db/entlist/entity_lists.h"

namespace {

constexpr double kDirectionTolerance = 0.05;
constexpr double kAlignmentTolerance = 0.01;

AcGePoint3d flat(const AcGePoint3d& p) { return AcGePoint3d(p.x, p.y, 0); }

// The crossing pair about a centre: p1 the crossing farthest clockwise, p2 the one
// farthest counter-clockwise.
void aroundCentre(const AcGePoint3d& centre, const AcGePoint3dArray& crossings, AcGePoint3d& p1, AcGePoint3d& p2) {
    p1 = p2 = crossings[0];
    for (int i = 1; i < crossings.length(); ++i) {
        const AcGePoint3d& x = crossings[i];
        if (IsLeftTurn(centre, p1, x) == 0) p1 = x;
        if (IsLeftTurn(centre, p2, x) == 1) p2 = x;
    }
}

}  // namespace

int FindBlockLineCrossings(AcDbObjectId reference, const AcGePoint3d& a, const AcGePoint3d& b, AcGePoint3d& p1,
                           AcGePoint3d& p2) {
    if (a == b) return 0;
    AcDbVoidPtrArray pieces;
    if (!ExplodeBlockToWorld(reference, AcGeMatrix3d::kIdentity, pieces)) {
        DeleteWorldCopies(pieces);
        return 0;
    }
    AcDbLine probe(a, b);
    AcGePoint3dArray crossings;
    for (void* item : pieces) {
        auto* piece = static_cast<AcDbEntity*>(item);
        if (auto* line = AcDbLine::cast(piece)) {
            IntersectLines(line, &probe, crossings);
        } else {
            piece->intersectWith(&probe, AcDb::kExtendArg, crossings, 0, 0);
        }
    }
    DeleteWorldCopies(pieces);
    if (crossings.isEmpty()) return 0;
    AcGePoint3d first = flat(crossings[0]);
    AcGePoint3d last = first;
    const double theta = AngleOf(a, b);
    for (int i = 1; i < crossings.length(); ++i) {
        const AcGePoint3d x = flat(crossings[i]);
        if (std::fabs(AngleOf(first, x) - theta) < kDirectionTolerance) {
            if (std::fabs(AngleOf(last, x) - theta) < kDirectionTolerance) last = x;
        } else {
            first = x;
        }
    }
    p1 = first;
    p2 = last;
    return 1;
}

int FindBlockCurveCrossings(AcDbObjectId reference, AcDbObjectId wireId, AcGePoint3d& p1, AcGePoint3d& p2) {
    AcDbEntity* wire = nullptr;
    if (acdbOpenObject(wire, wireId, AcDb::kForRead) != Acad::eOk) return 0;
    if (AcDbLine::cast(wire) || AcDbPolyline::cast(wire) || AcDb2dPolyline::cast(wire)) {
        wire->close();
        AcGePoint3d start;
        AcGePoint3d end;
        if (!GetLineEnds(wireId, start, end) || PointDistance(start, end) == 0) return 0;
        return FindBlockLineCrossings(reference, start, end, p1, p2);
    }
    AcDbVoidPtrArray pieces;
    if (!ExplodeBlockToWorld(reference, AcGeMatrix3d::kIdentity, pieces)) {
        wire->close();
        DeleteWorldCopies(pieces);
        return 0;
    }
    AcGePoint3dArray crossings;
    AcGePoint3d centre;
    if (auto* arc = AcDbArc::cast(wire)) {
        centre = arc->center();
        if (arc->radius() > 0 && arc->startAngle() != arc->endAngle()) {
            for (void* piece : pieces)
                static_cast<AcDbEntity*>(piece)->intersectWith(arc, AcDb::kExtendArg, crossings, 0, 0);
        }
    } else if (auto* circle = AcDbCircle::cast(wire)) {
        centre = circle->center();
        if (circle->radius() > 0) {
            for (void* item : pieces) {
                auto* piece = static_cast<AcDbEntity*>(item);
                if (!AcDbPoint::cast(piece)) piece->intersectWith(circle, AcDb::kOnBothOperands, crossings, 0, 0);
            }
        }
    }
    wire->close();
    DeleteWorldCopies(pieces);
    if (crossings.isEmpty()) return 0;
    aroundCentre(centre, crossings, p1, p2);
    return 1;
}

AcDbObjectId ConnectBlocks(AcDbObjectId a, AcDbObjectId b, int colour, double width) {
    AcGePoint3d pa;
    AcGePoint3d pb;
    if (!GetBlockPosition(a, pa) || !GetBlockPosition(b, pb) || pa == pb) return AcDbObjectId();
    AcGePoint3d a1, a2, b1, b2;
    if (!FindBlockLineCrossings(a, pa, pb, a1, a2)) a1 = a2 = pa;
    if (!FindBlockLineCrossings(b, pa, pb, b1, b2)) b1 = b2 = pb;
    if (a1 != a2 && std::fabs(AngleOf(a1, a2) - AngleOf(a2, b1)) >= kAlignmentTolerance) return AcDbObjectId();
    return AddLineEx(a2, b1, colour, width, nullptr);
}

AcDbObjectId ConnectBlocksByName(const ads_name a, const ads_name b, int colour, double width) {
    AcDbObjectId idA;
    AcDbObjectId idB;
    if (acdbGetObjectId(idA, a) != Acad::eOk || acdbGetObjectId(idB, b) != Acad::eOk) return AcDbObjectId();
    return ConnectBlocks(idA, idB, colour, width);
}
