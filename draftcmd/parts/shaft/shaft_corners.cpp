/*
 * Finds points on two corner lines by starting from their crossing: CrossingOfLines gives the
 * corner, Direction turns each line into an angle, and PolarFrom lays the results off from the
 * corner. The work is done in X and Y, with Z taken over from the first point. No state is kept,
 * and the output points stay unwritten when a function returns false.
 */
#include "draftcmd/parts/shaft/shaft_corners.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Takes one turn off or adds one, which is enough for the differences and atan2 results passed in
// here. A value within 1e-4 of a full turn becomes 0, so a direction just below the X axis does
// not count as nearly 2 pi.
double Folded(double angle) {
    if (angle > 2 * kPi) angle -= 2 * kPi;
    if (angle < 0) angle += 2 * kPi;
    if (std::fabs(angle - 2 * kPi) < 1e-4) angle = 0;
    return angle;
}

double Direction(const ads_point from, const ads_point to) {
    return Folded(std::atan2(to[1] - from[1], to[0] - from[0]));
}

void PolarFrom(const ads_point base, double angle, double distance, ads_point out) {
    out[0] = base[0] + distance * std::cos(angle);
    out[1] = base[1] + distance * std::sin(angle);
    out[2] = base[2];
}

}  // namespace

bool CrossingOfLines(const ads_point a1, const ads_point a2, const ads_point b1, const ads_point b2, ads_point at) {
    const double ax = a2[0] - a1[0], ay = a2[1] - a1[1], bx = b2[0] - b1[0], by = b2[1] - b1[1];
    const double cross = ax * by - ay * bx;
    // The cross product is zero for a line without length too, so that case is refused here before
    // the division.
    if (std::fabs(cross) < 1e-12) return false;
    // The parameter along A is 0 at a1 and 1 at a2 but is not limited to that range; the crossing
    // may lie outside both drawn lines.
    const double t = ((b1[0] - a1[0]) * by - (b1[1] - a1[1]) * bx) / cross;
    at[0] = a1[0] + t * ax;
    at[1] = a1[1] + t * ay;
    at[2] = a1[2];
    return true;
}

bool ComputeChamferPoints(const ads_point a1, const ads_point a2, const ads_point b1, const ads_point b2, double c,
                          double angle, ads_point onB, ads_point onA) {
    ads_point k;
    if (!CrossingOfLines(a1, a2, b1, b2, k)) return false;
    const double a = Direction(a1, a2), b = Direction(b1, b2);
    double s = Folded(std::fabs(a - b));
    if (s > kPi) s = 2 * kPi - s;
    double e = c * std::tan(angle * kPi / 180.0);
    double beta;
    // beta is how far the corner departs from square, and the depth along B is corrected by c *
    // tan(beta) so that it is measured from the contour at onA. With c = 2, 45 degrees and a
    // square corner, beta is 0 and both points lie 2 from the corner.
    if (s > kPi / 2) {
        beta = s - kPi / 2;
        e -= c * std::tan(beta);
    } else {
        beta = kPi / 2 - s;
        e += c * std::tan(beta);
    }
    PolarFrom(k, b, e, onB);
    PolarFrom(k, a, c / std::cos(beta), onA);
    return true;
}

bool ComputeFilletPoints(const ads_point a1, const ads_point a2, const ads_point b1, const ads_point b2, double r,
                         ads_point tangent1, ads_point centre, ads_point tangent2) {
    ads_point k;
    if (!CrossingOfLines(a1, a2, b1, b2, k)) return false;
    double f = Direction(a1, a2), g = Direction(b1, b2);
    if (f > g) std::swap(f, g);
    double h = g - f, s = f;
    // The wedge must be the one below a half turn. For directions 0 and 270 degrees h starts as
    // 270, so the start becomes 270, h becomes 90 and the centre lies at 315 degrees.
    if (h > kPi) {
        s = g;
        h = 2 * kPi - h;
        g = f;
    }
    if (std::fabs(std::sin(h / 2)) < 1e-4) return false;
    // d is the distance from the corner to the centre and t the one to the tangent points; r = 2
    // in a square corner gives d = 2.83 and t = 2.
    const double d = r / std::sin(h / 2), t = d * std::cos(h / 2);
    PolarFrom(k, g, t, tangent1);
    PolarFrom(k, s + h / 2, d, centre);
    PolarFrom(k, s, t, tangent2);
    return true;
}
