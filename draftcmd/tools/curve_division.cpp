// Division of a curve by chords.
#include "draftcmd/tools/curve_division.h"

#include <cmath>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "db/db.h"
#include "db/entities/circle.h"
#include "db/entlist/entity_lists.h"
#include "lispkit/command_wrappers_kit.h"

namespace {

std::vector<AcGePoint3d> CrossingsWithCircle(const AcDbCurve* curve, const AcGePoint3d& centre, double radius) {
    AcDbCircle probe(centre, AcGeVector3d::kZAxis, radius);
    AcGePoint3dArray points;
    probe.intersectWith(curve, AcDb::kOnBothOperands, points);
    return std::vector<AcGePoint3d>(points.asArrayPtr(), points.asArrayPtr() + points.length());
}

void Chord(const AcGePoint3d& from, const AcGePoint3d& to) {
    const ads_point a = {from.x, from.y, from.z}, b = {to.x, to.y, to.z};
    CmdLine(a, b);
}

AcGePoint3d Flat(const AcGePoint3d& p) { return AcGePoint3d(p.x, p.y, 0); }

void DivideCircle(const AcDbCircle* circle, const AcGePoint3d& start, double L) {
    AcGePoint3d current = start;
    for (;;) {
        const std::vector<AcGePoint3d> found = CrossingsWithCircle(circle, current, L);
        if (found.empty()) return;
        const AcGePoint3d next = found.front();
        const double d = start.distanceTo(next);
        acedCommandS(RTSTR, L"COLOR", RTSHORT, 1, RTNONE);
        Chord(current, next);
        current = Flat(next);
        if (!(d >= L || std::fabs(d - L) < 1e-4)) return;
    }
}

double DistanceAlong(const AcDbCurve* curve, const AcGePoint3d& p) {
    AcGePoint3d on = p;
    curve->getClosestPointTo(p, on);
    double d = 0;
    curve->getDistAtPoint(on, d);
    return d;
}

void DivideCurve(const AcDbCurve* curve, const AcGePoint3d& start, double L) {
    double endParam = 0, total = 0;
    curve->getEndParam(endParam);
    curve->getDistAtParam(endParam, total);
    const bool closed = curve->isClosed();
    const double b = DistanceAlong(curve, start);
    const bool forward = b <= total - b;
    // How far a point lies ahead of the distance `from` in the march's direction (round
    // the start of a closed curve).
    auto ahead = [&](double from, double to) {
        double delta = forward ? to - from : from - to;
        if (closed && delta < 0) delta += total;
        return delta;
    };
    std::vector<AcGePoint3d> found = CrossingsWithCircle(curve, start, L);
    if (found.empty()) return;
    AcGePoint3d next = found.front();
    if (closed && found.size() > 1 && ahead(b, DistanceAlong(curve, found[1])) < ahead(b, DistanceAlong(curve, next)))
        next = found[1];
    Chord(start, next);
    AcGePoint3d current = Flat(next);
    double at = DistanceAlong(curve, current), travelled = closed ? ahead(b, at) : 0;
    for (;;) {
        found = CrossingsWithCircle(curve, current, L);
        if (found.size() < 2) return;
        const double d0 = DistanceAlong(curve, found[0]), d1 = DistanceAlong(curve, found[1]);
        bool takeFirst = forward ? d0 > d1 : d0 < d1;
        if (closed) takeFirst = ahead(at, d0) < ahead(at, d1);
        const AcGePoint3d chosen = takeFirst ? found[0] : found[1];
        const double step = ahead(at, takeFirst ? d0 : d1);
        if (step <= 1e-9) return;
        if (closed) {
            // Once round: a chord that would pass the start point is not drawn.
            if (travelled + step > total + 1e-6) return;
            travelled += step;
        }
        Chord(current, chosen);
        current = Flat(chosen);
        at = takeFirst ? d0 : d1;
    }
}

}  // namespace

int DIVCRV() {
    ads_name picked;
    ads_point pickPoint, startPoint;
    double L = 0;
    if (acedEntSel(L"\n选择曲线", picked, pickPoint) != RTNORM) return RTNORM;
    if (acedGetDist(nullptr, L"\n输入弦长", &L) != RTNORM || L <= 0) return RTNORM;
    if (acedGetPoint(nullptr, L"\n指定通过点", startPoint) != RTNORM) return RTNORM;
    AcDbObjectId id;
    if (acdbGetObjectId(id, picked) != Acad::eOk) return RTNORM;
    AcDbCurve* curve = nullptr;
    if (acdbOpenObject(curve, id, AcDb::kForRead) != Acad::eOk) return RTNORM;
    // The measures are taken from a copy so that the entity is closed before drawing.
    AcDbCurve* copy = AcDbCurve::cast(curve->clone());
    curve->close();
    if (!copy) return RTNORM;
    const AcGePoint3d start(startPoint[0], startPoint[1], startPoint[2]);
    if (const AcDbCircle* circle = AcDbCircle::cast(copy)) DivideCircle(circle, start, L);
    else DivideCurve(copy, start, L);
    delete copy;
    return RTNORM;
}
