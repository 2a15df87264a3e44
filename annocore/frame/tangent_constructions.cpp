// Tangent points from a point and common tangents of circles, arcs and ellipses.
#include "annocore/frame/tangent_constructions.h"

#include <cmath>

#include "annocore/frame/plane_angles.h"
#include "annocore/frame/plane_points.h"
#include "db/entities/arc.h"
#include "db/entities/circle.h"
#include "db/entities/ellipse.h"

namespace {

// A point of the ellipse's own frame turned by phi about the origin, then moved by the
// centre's x and y (z 0).
AcGePoint3d fromOwnFrame(const AcGePoint3d& own, double phi, const AcGePoint3d& centre) {
    const AcGePoint3d origin(0, 0, 0);
    AcGePoint3d turned;
    // The turn is done in polar form: same distance from the origin, angle increased by phi.
    PolarPoint(origin, AngleOf(origin, own) + phi, PointDistance(origin, own), turned);
    return AcGePoint3d(turned.x + centre.x, turned.y + centre.y, 0);
}

// The radius to a touching point is perpendicular to the tangent, so the angle at the centre
// between p and that point has the cosine r / d. With r 5 and d 10 it is 60 degrees, and the two
// points lie that far to either side of the direction to p.
int fromCircle(const AcGePoint3d& c, double r, const AcGePoint3d& p, AcGePoint3d& t1, AcGePoint3d& t2) {
    const double d = PointDistance(c, p);
    // Turns away a point inside or on the circle, which also keeps r / d below 1 for the arc
    // cosine.
    if (r >= d) return 0;
    const double theta = AngleOf(c, p);
    const double alpha = std::acos(r / d);
    PolarPoint(c, theta + alpha, r, t1);
    PolarPoint(c, theta - alpha, r, t2);
    t1.z = t2.z = c.z;
    return 1;
}

// Works in the ellipse's own frame, with the major axis along x. The touching points lie on the
// line x0*x/a^2 + y0*y/b^2 = 1; putting its x into the ellipse equation gives A*y^2 + B*y + K = 0.
// With a 2, b 1 and p at (4, 0), A is 16, B is 0 and K is -12, so y is about +-0.866 and x is 1.
int fromEllipse(const AcDbEllipse& ellipse, const AcGePoint3d& p, AcGePoint3d& t1, AcGePoint3d& t2) {
    const AcGePoint3d c = ellipse.center();
    const AcGeVector3d major = ellipse.majorAxis();
    const double a = major.length();
    const double b = ellipse.minorAxis().length();
    const double phi0 = AngleOf(c, AcGePoint3d(c.x + major.x, c.y + major.y, c.z));
    const double phi = AngleOf(c, p);
    const double d = PointDistance(c, p);
    AcGePoint3d local;
    // Turning p back about the centre by the major axis angle gives its place in the own frame.
    PolarPoint(c, phi - phi0, d, local);
    const double x0 = local.x - c.x;
    const double y0 = local.y - c.y;
    const double A = a * a * y0 * y0 + b * b * x0 * x0;
    const double B = -2 * a * a * b * b * y0;
    const double K = (a * a - x0 * x0) * b * b * b * b;
    // No two separate solutions means no pair of tangents, as for a point inside the ellipse. The
    // outputs are still untouched here.
    if (4 * A * K >= B * B) return 0;
    const double root = std::sqrt(B * B - 4 * A * K);
    const double y1 = (-B + root) / (2 * A);
    const double y2 = (-B - root) / (2 * A);
    const double x1 = (a * a * b * b - a * a * y0 * y1) / (x0 * b * b);
    const double x2 = (a * a * b * b - a * a * y0 * y2) / (x0 * b * b);
    t1 = fromOwnFrame(AcGePoint3d(x1, y1, 0), phi0, c);
    t2 = fromOwnFrame(AcGePoint3d(x2, y2, 0), phi0, c);
    return 1;
}

// Names the same kinds of curve that TangentPointsFromPoint handles; a new kind has to be added in
// both.
bool isTangentCurve(const AcDbEntity* curve) {
    return AcDbCircle::cast(curve) || AcDbArc::cast(curve) || AcDbEllipse::cast(curve);
}

}  // namespace

int TangentPointsFromPoint(const AcDbEntity* curve, const AcGePoint3d& p, AcGePoint3d& t1, AcGePoint3d& t2) {
    if (const auto* circle = AcDbCircle::cast(curve)) return fromCircle(circle->center(), circle->radius(), p, t1, t2);
    // The arc's angles are not looked at, so a touching point may lie off its drawn part.
    if (const auto* arc = AcDbArc::cast(curve)) return fromCircle(arc->center(), arc->radius(), p, t1, t2);
    if (const auto* ellipse = AcDbEllipse::cast(curve)) return fromEllipse(*ellipse, p, t1, t2);
    return 0;
}

int MoveToNearerTangentPoint(AcGePoint3d f, const AcDbEntity* curve, AcGePoint3d& q, double tolerance) {
    AcGePoint3d t1;
    AcGePoint3d t2;
    if (!TangentPointsFromPoint(curve, f, t1, t2)) return 0;
    const AcGePoint3d nearer = PointDistance(q, t2) > PointDistance(q, t1) ? t1 : t2;
    // A move of exactly the tolerance still counts as a move.
    if (tolerance > PointDistance(q, nearer)) return 0;
    q = nearer;
    return 1;
}

// The tolerance must be above 0: at 0 even a move of no length counts, and the loop would go on.
void RefineCommonTangent(const AcDbEntity* curve1, AcGePoint3d& p1, const AcDbEntity* curve2, AcGePoint3d& p2,
                         double tolerance) {
    // Both kinds are checked before anything moves; otherwise p2 could be shifted before curve1
    // turned out to have no tangents.
    if (!isTangentCurve(curve1) || !isTangentCurve(curve2)) return;
    for (;;) {
        // The second step already starts from the moved p2. The search ends at the first step that
        // does not move its point, including when there is no tangent from the other one.
        if (!MoveToNearerTangentPoint(p1, curve2, p2, tolerance)) return;
        if (!MoveToNearerTangentPoint(p2, curve1, p1, tolerance)) return;
    }
}
