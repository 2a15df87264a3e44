// Corner-bracket positions and angles.
#include "draftcmd/projects/bracket_geometry.h"

#include <cmath>

namespace curtainwall {

namespace {

// Works out bracket placement as plain numbers: the base end and angles for a straight edge, and
// lists of distances for a curve or a row of holes. The functions share no state and return values
// in the caller's drawing units, with angles in degrees. Distances come in placing order, starting
// from the picked end.
constexpr double kPi = 3.14159265358979323846;

double Distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }
double Folded(double radians) {
    while (radians < 0) radians += 2 * kPi;
    while (radians >= 2 * kPi) radians -= 2 * kPi;
    return radians;
}

}  // namespace

LineBracket PrepareBracket(Point s, Point e, Point pick, Point side) {
    LineBracket b;
    // A pick exactly midway counts as the start, since only a strictly greater distance chooses e.
    const bool fromEnd = Distance(pick, s) > Distance(pick, e);
    b.base = fromEnd ? e : s;
    b.other = fromEnd ? s : e;
    b.length = Distance(s, e);
    const double f = Folded(std::atan2(e.y - s.y, e.x - s.x));
    double g = (std::atan2(side.y - s.y, side.x - s.x) - f) * 180 / kPi;
    if (g < 0) g += 360;
    const bool left = g > 0 && g < 180, right = g > 180 && g < 360;
    // Left and right are judged along s -> e; from the end the direction turns round, so left
    // there gives 180.
    b.dAngle2 = fromEnd ? (left ? 180 : 0) : (right ? 180 : 0);
    const double degrees = f * 180 / kPi;
    // A side point on the line's own direction counts as on its left.
    b.dAngle4 = right ? (degrees < 90 ? degrees + 270 : degrees - 90) : degrees + 90;
    return b;
}

std::vector<double> CurveBracketDistances(double length, bool fromEnd, double w, double a, double s) {
    // The floor may go negative: length 100, a = 150, s = 200 gives -1 and leaves w alone, while s
    // = 50 gives -2 and no bracket.
    const int n = s > 0 ? static_cast<int>(std::floor((length - a - 25) / s)) : 0;
    std::vector<double> at;
    if (n + 2 <= 0) return at;
    at.push_back(w);
    for (int k = 0; k <= n; ++k) at.push_back(a + k * s);
    if (fromEnd)
        for (double& x : at) x = length - x;
    return at;
}

std::vector<double> BracketHoleDistances(double length, double first, double last, double spacing, bool even) {
    std::vector<double> at;
    if (spacing <= 0) return at;
    if (even) {
        // Rounding up keeps the pitch within the spacing: length 170 at 40 gives 5 parts of 34 and
        // 4 holes.
        const int k = static_cast<int>(std::ceil(length / spacing));
        for (int i = 1; i < k; ++i) at.push_back(i * length / k);
        return at;
    }
    // Length 170 with 20 at both ends gives h = 3: 20, 60, 100, then 150, so the last gap may
    // exceed the spacing.
    const int h = static_cast<int>((length - first - last) / spacing);
    for (int i = 0; i < h; ++i) at.push_back(first + i * spacing);
    at.push_back(length - last);
    return at;
}

}  // namespace curtainwall
