// Breaking, splitting and extending wires at a symbol's outline.
#include "annocore/frame/wire_trimming.h"

#include <cmath>

#include "ads/selection/selection_sets.h"
#include "annocore/frame/entity_creation.h"
#include "annocore/frame/model_space_clones.h"
#include "annocore/frame/plane_angles.h"
#include "annocore/frame/plane_points.h"
#include "annocore/frame/polyline_vertices.h"
#include "annocore/frame/symbol_crossings.h"
#include "db/db.h"
#include "db/entities/arc.h"
#include "db/entities/circle.h"
#include "db/entities/line.h"
#include "db/entities/polyline.h"
#include "db/entities/polyline_2d.h"
#include "db/entlist/entity_lists.h"

namespace {

constexpr double kAheadTolerance = 0.001;
constexpr double kSamePoint = 0.01;
constexpr double kSweepMargin = 0.01;

enum class End { Start, End };

// Sets the start or end of a straight wire: a line's point, a lightweight polyline's
// vertex 0 or 1 (x and y), a 2D polyline's vertex 0 or 1.
void setStraightEnd(AcDbObjectId wire, End which, const AcGePoint3d& point) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, wire, AcDb::kForWrite) != Acad::eOk) return;
    if (auto* line = AcDbLine::cast(entity)) {
        if (which == End::Start) {
            line->setStartPoint(point);
        } else {
            line->setEndPoint(point);
        }
    } else if (auto* polyline = AcDbPolyline::cast(entity)) {
        polyline->setPointAt(which == End::Start ? 0 : 1, AcGePoint2d(point.x, point.y));
    } else if (AcDb2dPolyline::cast(entity)) {
        entity->close();
        SetPolylineVertex(wire, which == End::Start ? 0 : 1, point);
        return;
    }
    entity->close();
}

void breakStraight(AcDbObjectId wire, const AcGePoint3d& s, const AcGePoint3d& e, const AcGePoint3d& p1,
                   const AcGePoint3d& p2, bool extend) {
    const double theta = AngleOf(s, e);
    auto ahead = [theta](const AcGePoint3d& from, const AcGePoint3d& to) {
        return std::fabs(AngleOf(from, to) - theta) < kAheadTolerance;
    };
    if (ahead(s, p1)) {
        if (ahead(e, p1)) {
            if (extend) setStraightEnd(wire, End::End, p1);  // the symbol lies beyond the end
        } else if (PointDistance(e, p1) > kSamePoint) {
            if (ahead(e, p2) || PointDistance(e, p2) < kSamePoint) {
                setStraightEnd(wire, End::End, p1);  // the symbol covers the end
            } else {
                setStraightEnd(wire, End::End, p1);  // the symbol sits inside: split
                AcDbObjectId copy = CloneToModelSpace(wire);
                if (!copy.isNull()) {
                    setStraightEnd(copy, End::Start, p2);
                    setStraightEnd(copy, End::End, e);
                }
            }
        }
        return;
    }
    if (ahead(s, p2)) {
        if (ahead(p2, e)) setStraightEnd(wire, End::Start, p2);  // the symbol covers the start
    } else if (extend) {
        setStraightEnd(wire, End::Start, p2);  // the symbol lies before the start
    }
}

struct ArcEdit {
    AcDbObjectId id;
    AcGePoint3d centre;

    void set(AcDbObjectId target, const AcGePoint3d* start, const AcGePoint3d* end) const {
        AcDbArc* arc = nullptr;
        if (acdbOpenObject(arc, target, AcDb::kForWrite) != Acad::eOk) return;
        if (start) arc->setStartAngle(AngleOf(centre, *start));
        if (end) arc->setEndAngle(AngleOf(centre, *end));
        arc->close();
    }
    void start(const AcGePoint3d& p) const { set(id, &p, nullptr); }
    void end(const AcGePoint3d& p) const { set(id, nullptr, &p); }
    // The arc keeps one part and a copy gets the other.
    void split(const AcGePoint3d* keepStart, const AcGePoint3d* keepEnd, const AcGePoint3d& copyStart,
               const AcGePoint3d& copyEnd) const {
        set(id, keepStart, keepEnd);
        AcDbObjectId copy = CloneToModelSpace(id);
        if (!copy.isNull()) set(copy, &copyStart, &copyEnd);
    }
};

void breakArc(AcDbObjectId wire, const AcGePoint3d& p1, const AcGePoint3d& p2, bool extend) {
    AcDbArc* arc = nullptr;
    if (acdbOpenObject(arc, wire, AcDb::kForRead) != Acad::eOk) return;
    const AcGePoint3d c = arc->center();
    AcGePoint3d sp;
    AcGePoint3d ep;
    PolarPoint(c, arc->startAngle(), arc->radius(), sp);
    PolarPoint(c, arc->endAngle(), arc->radius(), ep);
    arc->close();
    const ArcEdit edit{wire, c};
    auto ccw = [&c](const AcGePoint3d& x, const AcGePoint3d& y) { return IsLeftTurn(c, x, y) == 1; };
    auto incl = [&c](const AcGePoint3d& x, const AcGePoint3d& y) { return IncludedAngle(c, x, y); };
    auto keepEnd = [&] { edit.split(&p2, nullptr, sp, p1); };
    auto keepStart = [&] { edit.split(nullptr, &p1, p2, ep); };

    if (ccw(p2, sp)) {
        if (ccw(p2, ep)) {
            if (ccw(sp, ep)) {
                if (extend) edit.start(p2);
            } else {
                keepEnd();
            }
        } else if (PointDistance(p2, ep) < kSamePoint) {
            edit.end(p1);
        } else if (ccw(p1, ep)) {
            edit.end(p1);
        }
    } else if (PointDistance(p2, sp) < kSamePoint) {
        if (ccw(ep, p2) && ccw(p1, ep)) edit.end(p1);
    } else if (ccw(p1, sp)) {
        if (ccw(p2, ep) || ccw(ep, p1)) {
            edit.start(p2);
        } else if (ccw(ep, sp)) {
            edit.set(wire, &p2, &p1);
        }
    } else if (PointDistance(p1, sp) < kSamePoint) {
        if (incl(sp, ep) - incl(p1, p2) > kSweepMargin) edit.start(p2);
    } else if (ccw(p2, ep)) {
        keepStart();
    } else if (ccw(p1, ep)) {
        edit.end(p1);
    } else if (ccw(ep, sp) || PointDistance(sp, ep) < kSamePoint) {
        keepStart();
    } else if (extend) {
        edit.end(p1);
    }
}

void breakCircle(AcDbObjectId wire, const AcGePoint3d& p1, const AcGePoint3d& p2) {
    AcDbCircle* circle = nullptr;
    if (acdbOpenObject(circle, wire, AcDb::kForWrite) != Acad::eOk) return;
    const AcGePoint3d c = circle->center();
    auto* arc = new AcDbArc(c, circle->radius(), AngleOf(c, p2), AngleOf(c, p1));
    arc->setColorIndex(circle->colorIndex());
    arc->setLayer(circle->layerId());
    arc->setLinetype(circle->linetypeId());
    arc->setLinetypeScale(circle->linetypeScale());
    AddEntityAndClose(arc);
    circle->erase();
    circle->close();
}

}  // namespace

void BreakCurveAtBlock(AcDbObjectId reference, AcDbObjectId wire, int extend) {
    AcGePoint3d p1;
    AcGePoint3d p2;
    if (!FindBlockCurveCrossings(reference, wire, p1, p2)) return;
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, wire, AcDb::kForWrite) != Acad::eOk) return;
    const bool straight = AcDbLine::cast(entity) || AcDbPolyline::cast(entity) || AcDb2dPolyline::cast(entity);
    const bool isArc = AcDbArc::cast(entity) != nullptr;
    const bool isCircle = AcDbCircle::cast(entity) != nullptr;
    AcGePoint3d s;
    AcGePoint3d e;
    if (straight) {
        static_cast<AcDbCurve*>(entity)->getStartPoint(s);
        static_cast<AcDbCurve*>(entity)->getEndPoint(e);
    }
    entity->close();
    if (straight) {
        breakStraight(wire, s, e, p1, p2, extend != 0);
    } else if (isArc) {
        breakArc(wire, p1, p2, extend != 0);
    } else if (isCircle) {
        breakCircle(wire, p1, p2);
    }
}

int BreakSelectionAtBlock(AcDbObjectId reference, const ads_name selection) {
    int32_t length = 0;
    if (acedSSLength(selection, &length) != RTNORM) return 0;
    for (int32_t i = 0; i < length; ++i) {
        ads_name member;
        AcDbObjectId id;
        if (acedSSName(selection, i, member) != RTNORM || acdbGetObjectId(id, member) != Acad::eOk) continue;
        BreakCurveAtBlock(reference, id, 1);
    }
    return length;
}
