// Feet, tangents, three-point circles and bulge arcs.
#include "draftlib/lines_and_arcs.h"

#include <cmath>
#include <numbers>

#include "draftlib/plane_vectors.h"
#include "draftlib/turn_direction.h"

namespace {

// Constructs points of plane geometry by intersecting library lines and by turning vectors about
// Z. The foot functions intersect a line with a perpendicular through the point, and
// GetCircleCenter3P intersects two chord bisectors in the same way. GetArcBulge3P builds on that
// circle, while GetBulgeArcCenter goes the other way, from a bulge back to a centre. Angles are in
// radians.
AcGeVector3d turnedLeft(AcGeVector3d v) { return v.rotateBy(std::numbers::pi / 2, AcGeVector3d::kZAxis); }

}  // namespace

// out is cleared before point is read, so the two must be different objects.
AcGePoint3d& GetFootOnLine(AcGePoint3d& out, const AcGePoint3d& point, AcGeLine3d line) {
    out.set(0, 0, 0);
    AcGeLine3d across(point, turnedLeft(line.direction()));
    AcGePoint3d meet;
    if (line.intersectWith(across, meet)) out = meet;
    return out;
}

AcGePoint3d& GetFootOnLine2P(AcGePoint3d& out, AcGePoint3d& point, AcGePoint3d& start, AcGePoint3d& end) {
    point.z = 0;
    start.z = 0;
    end.z = 0;
    out.set(0, 0, 0);
    AcGeVector3d direction;
    GetUnitVector3d(direction, start, end);
    AcGeLine3d line(start, end);
    AcGeLine3d across(point, turnedLeft(direction));
    AcGePoint3d meet;
    if (line.intersectWith(across, meet)) out = meet;
    return out;
}

// The intersection writes straight into out and there is no (0,0,0) default, so the caller must
// test the result before using the point.
bool GetPerpendicularFoot(AcGePoint3d& out, const AcGePoint3d& point, AcGeLine3d line) {
    AcGeLine3d across(point, line.direction().perpVector());
    return line.intersectWith(across, out);
}

bool GetPerpendicularFoot2P(AcGePoint3d& out, const AcGePoint3d& point, const AcGePoint3d& start,
                            const AcGePoint3d& end) {
    AcGeVector3d direction;
    GetUnitVector3d(direction, start, end);
    AcGeLine3d line(start, direction);
    AcGeLine3d across(point, direction.perpVector());
    return line.intersectWith(across, out);
}

bool IntersectRayWithLine(const AcGePoint3d& base, const AcGeVector3d& direction, AcGeLine3d line,
                          AcGePoint3d& out) {
    // The second point only fixes the direction. The line is unbounded, so a meeting point behind
    // base counts too.
    AcGeLine3d ray(base, base + direction * 100.0);
    AcGePoint3d meet;
    if (!ray.intersectWith(line, meet)) return false;
    out = meet;
    return true;
}

int GetTangentPoints(const AcGePoint3d& point, const AcGePoint3d& centre, double radius, AcGePoint3d& tangent1,
                     AcGePoint3d& tangent2) {
    double d = point.distanceTo(centre);
    // Leaving here for a point inside or on the circle also keeps b above zero for the division
    // below.
    if (radius >= d) return 0;
    // Point, centre and tangent point form a right triangle with d as its longest side. For the
    // point (0,0), centre (5,0) and radius 3, b is 4 and phi is atan(3/4), which gives the tangent
    // points (3.2, 2.4) and (3.2, -2.4).
    double b = std::sqrt(d * d - radius * radius);
    double phi = std::atan(radius / b);
    AcGeVector3d u;
    GetUnitVector3d(u, point, centre);
    tangent1 = point + u.rotatedBy(phi, AcGeVector3d::kZAxis) * b;
    tangent2 = point + u.rotatedBy(-phi, AcGeVector3d::kZAxis) * b;
    return 0;
}

int GetCircleCenter3P(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3, AcGePoint3d& centre,
                      AcGePoint3d& start, AcGePoint3d& end) {
    AcGePoint3d m1, m2;
    AcGeVector3d d1, d2;
    GetMidPoint(m1, p1, p2);
    GetMidPoint(m2, p2, p3);
    GetUnitVector3d(d1, p1, p2);
    GetUnitVector3d(d2, p2, p3);
    AcGeLine3d bisector1(m1, turnedLeft(d1));
    AcGeLine3d bisector2(m2, turnedLeft(d2));
    AcGePoint3d meet;
    // Parallel bisectors mean that the three points give no circle; no output has been written
    // yet.
    if (!bisector1.intersectWith(bisector2, meet)) return 0;
    AcGePoint3d first = p1, last = p3;  // the outputs may alias the inputs
    centre = meet;
    // A clockwise turn swaps the ends, so that the counter-clockwise arc still passes through p2.
    if (IsClockwiseTurn3d(p1, p2, p3)) {
        start = last;
        end = first;
    } else {
        start = first;
        end = last;
    }
    return 1;
}

int GetArcBulge3P(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3, AcGePoint3d& centre,
                  AcGePoint3d& start, AcGePoint3d& end, double& bulge) {
    // GetCircleCenter3P writes centre before it tests the turn of its points. The copies let the
    // caller pass its own input points as outputs.
    AcGePoint3d a = p1, b = p2, c = p3;
    int found = GetCircleCenter3P(a, b, c, centre, start, end);
    // A half circle sweeps pi, so its bulge is tan(pi/4) = 1.
    if (found) bulge = std::tan(GetAngleDelta(GetAngle(centre, start), GetAngle(centre, end)) * 0.25);
    return found;
}

int GetBulgeArcCenter(const AcGePoint3d& p1, const AcGePoint3d& p2, double bulge, AcGePoint3d& centre,
                      AcGePoint3d& start, AcGePoint3d& end) {
    double q = std::atan(std::fabs(bulge));
    double included = 4 * q;
    // Distance from the chord's middle to the centre. It turns negative for a bulge above 1, which
    // moves both candidates across the chord.
    double h = (p1.distanceTo(p2) * 0.5) / std::tan(2 * q);
    AcGePoint3d mid;
    GetMidPoint(mid, p1, p2);
    AcGeVector3d n;
    GetUnitVector3d(n, p1, p2);
    n = turnedLeft(n);
    AcGePoint3d c1 = mid + n * h;
    AcGePoint3d c2 = mid - n * h;
    double r = c1.distanceTo(p1);
    double g = GetAngle(c1, p1);
    // Copied because start and end may be the same objects as p1 and p2, and the probe below still
    // needs the old p2.
    AcGePoint3d first = p1, second = p2;
    double testAngle;
    if (bulge > 0) {
        start = second;
        end = first;
        testAngle = g - included;
    } else {
        start = first;
        end = second;
        testAngle = g + included;
    }
    AcGePoint3d probe;
    GetPolarPoint(probe, c1, testAngle, r);
    // The probe is p1 turned about c1 by the included angle; c1 is the centre if that lands at p2.
    // For the chord (0,0)-(2,0) and bulge tan(pi/8), the candidates are (1,1) and (1,-1), and the
    // second is chosen.
    centre = probe.distanceTo(second) < 1.0 ? c1 : c2;
    return 1;
}
