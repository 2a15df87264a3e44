// The arc through three points and its bulge.
#include "annocore/frame/three_point_arc.h"

#include <cmath>

#include "annocore/frame/plane_angles.h"
#include "annocore/frame/plane_points.h"
#include "ge/circ_arc3d.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kPi = 3.141592653589793;

AcGePoint3d flat(const AcGePoint3d& p) { return AcGePoint3d(p.x, p.y, 0); }

}  // namespace

int ArcFrom3Points(const AcGePoint3d& a, const AcGePoint3d& m, const AcGePoint3d& b, AcGePoint3d& centre,
                   double& radius, double& startAngle, double& endAngle, double& bulge) {
    const double height = DistanceToLine(a, b, m);
    const double chord = PointDistance(a, b);
    if (0.001 * chord > height || chord < 0.001 * GetViewSize()) return 0;
    double sign = 1;
    const AcGePoint3d mid((a.x + b.x) / 2, (a.y + b.y) / 2, 0);
    AcGePoint3d first = a;
    AcGePoint3d last = b;
    if (IsLeftTurn(mid, m, a) == 1) {
        first = b;
        last = flat(a);
        sign = -1;
    }
    const AcGeCircArc3d circle(flat(first), flat(m), flat(last));
    const AcGePoint3d c = circle.center();
    const double r = circle.radius();
    double start = AngleOf(c, first);
    double end = AngleOf(c, last);
    if (start > end) end += kTwoPi;
    const double half = 0.5 * chord;
    const double s = std::sqrt(std::fabs(r * r - half * half));
    const double d = end - start < kPi ? r - s : r + s;
    centre = c;
    radius = r;
    startAngle = start;
    endAngle = end;
    bulge = sign * d / half;
    return 1;
}
