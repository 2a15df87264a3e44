// Arc frames from three points or from centre, normal and start vector.
#include "gi/arc_geometry.h"

#include <cmath>
#include <numbers>

namespace gi {
namespace {

// Builds arc frames in which angle 0 lies along xDir, yDir is normal x xDir, and the sweep runs
// from xDir towards yDir. The three-point arc first finds the full circle and then shortens its
// sweep to the end point. Input that fixes no circle or no start direction gives an empty result,
// which callers must check.
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Centre and normal of the circle through three points.
std::optional<std::pair<AcGePoint3d, AcGeVector3d>> circumcentre(const AcGePoint3d& a,
                                                                 const AcGePoint3d& b,
                                                                 const AcGePoint3d& c) {
    const AcGeVector3d ab = b - a;
    const AcGeVector3d ac = c - a;
    const AcGeVector3d n = ab.crossProduct(ac);
    const double n2 = n.lengthSqrd();
    const double scale = std::max(ab.lengthSqrd(), ac.lengthSqrd());
    // n2 grows with the fourth power of the size, so it is compared with the squared scale; the
    // test for points in line then does not depend on the units. The zero test catches three
    // coincident points.
    if (scale == 0.0 || n2 <= 1e-24 * scale * scale)
        return std::nullopt;
    // For a = (0, 0, 0), b = (2, 0, 0), c = (0, 2, 0): n = (0, 0, 4) and n2 = 16, the two terms
    // are (0, 32, 0) and (32, 0, 0), and dividing by 32 gives the centre offset (1, 1, 0).
    const AcGeVector3d toCentre =
        (n.crossProduct(ab) * ac.lengthSqrd() + ac.crossProduct(n) * ab.lengthSqrd()) / (2.0 * n2);
    return std::make_pair(a + toCentre, n / std::sqrt(n2));
}

}  // namespace

std::optional<ArcFrame> circleThroughPoints(const AcGePoint3d& p1, const AcGePoint3d& p2,
                                            const AcGePoint3d& p3) {
    const auto cc = circumcentre(p1, p2, p3);
    if (!cc)
        return std::nullopt;
    ArcFrame f;
    f.centre = cc->first;
    f.normal = cc->second;
    f.radius = (p1 - f.centre).length();
    // The first point defines angle 0, which arcThroughPoints needs in order to measure its sweep
    // from the start.
    f.xDir = (p1 - f.centre) / f.radius;
    f.yDir = f.normal.crossProduct(f.xDir);
    f.sweep = kTwoPi;
    return f;
}

std::optional<ArcFrame> arcThroughPoints(const AcGePoint3d& start, const AcGePoint3d& point,
                                         const AcGePoint3d& end) {
    // With the normal of (point - start) x (end - start) the three points run
    // counter-clockwise, so the arc sweeps from start to end the positive way.
    auto frame = circleThroughPoints(start, point, end);
    if (!frame)
        return std::nullopt;
    const AcGeVector3d toEnd = end - frame->centre;
    double angle = std::atan2(toEnd.dotProduct(frame->yDir), toEnd.dotProduct(frame->xDir));
    // atan2 returns values up to pi, negative past the half turn. From (1, 0, 0) through (0, 1, 0)
    // to (0, -1, 0) it gives -pi/2, which becomes a sweep of 3pi/2.
    if (angle <= 0.0)
        angle += kTwoPi;
    frame->sweep = angle;
    return frame;
}

std::optional<ArcFrame> arcFromCentre(const AcGePoint3d& centre, double radius,
                                      const AcGeVector3d& normal, const AcGeVector3d& startVector,
                                      double sweepAngle) {
    const double nLength = normal.length();
    if (nLength == 0.0)
        return std::nullopt;
    ArcFrame f;
    f.centre = centre;
    f.radius = std::fabs(radius);
    f.normal = normal / nLength;
    // Removes the part along the normal, so the start vector need not lie exactly in the arc's
    // plane.
    const AcGeVector3d inPlane = startVector - f.normal * startVector.dotProduct(f.normal);
    const double inLength = inPlane.length();
    // A start vector along the normal leaves no direction in the plane. The limit is relative for
    // long vectors and absolute for those shorter than 1.
    if (inLength <= 1e-12 * std::max(1.0, startVector.length()))
        return std::nullopt;
    f.xDir = inPlane / inLength;
    f.yDir = f.normal.crossProduct(f.xDir);
    // A clockwise arc becomes a counter-clockwise one about the opposite normal. Flipping yDir
    // together with the normal keeps yDir = normal x xDir: -pi/2 about Z from X becomes pi/2 about
    // -Z and still ends at -Y.
    if (sweepAngle < 0.0) {
        f.yDir = -f.yDir;
        f.normal = -f.normal;
        sweepAngle = -sweepAngle;
    }
    // More than a full turn would retrace the same circle, so the sweep stops at 2pi.
    f.sweep = std::min(sweepAngle, kTwoPi);
    return f;
}

}  // namespace gi
