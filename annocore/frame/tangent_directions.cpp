// Points of a given tangent direction on circles, arcs and ellipses.
#include "annocore/frame/tangent_directions.h"

#include <cmath>
#include <numbers>

#include "annocore/frame/plane_angles.h"
#include "annocore/frame/plane_points.h"
#include "db/entities/arc.h"
#include "db/entities/circle.h"
#include "db/entities/ellipse.h"

namespace {

constexpr double kPi = std::numbers::pi;

void circular(const AcGePoint3d& centre, double radius, double direction, AcGePoint3d& point1,
              AcGePoint3d& point2) {
    PolarPoint(centre, direction + kPi / 2, radius, point1);
    PolarPoint(centre, direction - kPi / 2, radius, point2);
}

// A point of the ellipse's own frame turned by phi about the origin and moved to the
// centre (z 0).
AcGePoint3d toDrawing(const AcGePoint3d& own, double phi, const AcGePoint3d& centre) {
    const AcGePoint3d origin(0, 0, 0);
    AcGePoint3d turned;
    PolarPoint(origin, AngleOfForward(origin, own) + phi, PointDistance(origin, own), turned);
    return AcGePoint3d(turned.x + centre.x, turned.y + centre.y, 0);
}

}  // namespace

int TangentPointsForDirection(const AcDbEntity* entity, double direction, AcGePoint3d& point1,
                              AcGePoint3d& point2) {
    if (const auto* ellipse = AcDbEllipse::cast(entity)) {
        const AcGePoint3d c = ellipse->center();
        const AcGeVector3d major = ellipse->majorAxis();
        const double a = major.length();
        const double b = ellipse->minorAxis().length();
        const double phi = AngleOfForward(c, AcGePoint3d(c.x + major.x, c.y + major.y, 0));
        const double t = std::tan(direction - phi);
        const double s = std::sqrt(a * a * t * t + b * b);
        point1 = toDrawing(AcGePoint3d(-a * a * t / s, b * b / s, 0), phi, c);
        point2 = toDrawing(AcGePoint3d(a * a * t / s, -b * b / s, 0), phi, c);
        return 1;
    }
    if (const auto* circle = AcDbCircle::cast(entity)) {
        circular(circle->center(), circle->radius(), direction, point1, point2);
        return 1;
    }
    if (const auto* arc = AcDbArc::cast(entity)) {
        circular(arc->center(), arc->radius(), direction, point1, point2);
        return 1;
    }
    return 0;
}
