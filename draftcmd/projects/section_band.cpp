// The section band, its brackets and dimensions.
#include "draftcmd/projects/section_band.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

#include "draftlib/number_text.h"

namespace section {

namespace {

// Steps given as length and angle are laid end to end from the origin, and each is offset to one
// side at two distances: the thickness for the hidden lines and the fold length for the band.
// SideFlag picks the side and SidesOf turns it into angles. Neighbouring offset lines are crossed
// to find the corners. The raw band is then cleaned up twice, once into the lines to draw and once
// into an ordered, oriented outline, and SectionBrackets walks that outline to place its brackets.
constexpr double kPi = 3.14159265358979323846;

Point Polar(Point p, double angle, double d) { return {p.x + d * std::cos(angle), p.y + d * std::sin(angle)}; }
double AngleOf(Point a, Point b) { return std::atan2(b.y - a.y, b.x - a.x); }
// Brings an angle into 0 up to but not including 2 pi; a line pointing down comes from atan2 as
// -pi/2 and becomes 3 pi/2, the value the VER test compares with.
double Folded(double a) {
    while (a < 0) a += 2 * kPi;
    while (a >= 2 * kPi) a -= 2 * kPi;
    return a;
}
// The tolerance applies to each axis separately, and serves both for shared ends and for spotting
// lines of no length.
bool Meet(Point a, Point b) { return std::fabs(a.x - b.x) < 1e-4 && std::fabs(a.y - b.y) < 1e-4; }
double Length(const Segment& s) { return std::hypot(s.end.x - s.start.x, s.end.y - s.start.y); }

// Opposite directions count as parallel too. This matters because the band stores most lines
// backwards, from the new corner to the old one, but the last one forwards.
bool Parallel(const Segment& a, const Segment& b) {
    const double d1 = AngleOf(a.start, a.end), d2 = AngleOf(b.start, b.end);
    for (double d : {d1 - d2, d2 - d1})
        for (double k : {0.0, kPi, 2 * kPi})
            if (std::fabs(d - k) < 1e-5) return true;
    return false;
}

// Treats both as infinite lines, so the point may lie outside the segments: (0,-20)-(100,-20) and
// (120,0)-(120,50) give t = 1.2 and the corner (120,-20). There is no result for parallel lines or
// when either has no length.
std::optional<Point> Crossing(Point a0, Point a1, Point b0, Point b1) {
    const double rx = a1.x - a0.x, ry = a1.y - a0.y, sx = b1.x - b0.x, sy = b1.y - b0.y;
    const double den = rx * sy - ry * sx;
    if (std::fabs(den) < 1e-12) return std::nullopt;
    const double t = ((b0.x - a0.x) * sy - (b0.y - a0.y) * sx) / den;
    return Point{a0.x + t * rx, a0.y + t * ry};
}

// Joins two lines by dropping the end they share. The last case is taken without a test, so a and
// b must be neighbours that meet.
Segment FarEnds(const Segment& a, const Segment& b) {
    if (Meet(a.start, b.start)) return {a.end, b.end};
    if (Meet(a.start, b.end)) return {a.end, b.start};
    if (Meet(a.end, b.start)) return {a.start, b.end};
    return {a.start, b.start};
}

struct Sides {
    double offset, rotation, dimension;  // added to the line's direction, radians
};

// Positive angles lie to the left of the line's direction. The direction argument only affects the
// Fs dimension side; Cs puts its dimensions opposite the band.
Sides SidesOf(Variant variant, int flag, int direction) {
    const double q = kPi / 2;
    if (variant == Variant::Fs) {
        const double dim = direction == 1 ? q : -q;
        return flag == 1 ? Sides{-q, kPi, dim} : Sides{q, 0, dim};
    }
    return flag == 1 ? Sides{q, 0, -q} : Sides{-q, kPi, q};
}

}  // namespace

// Compares the second direction with the first one reversed. Direction 1 gives 1 for a difference
// below 180 and 2 above it, and other directions swap the two. Fs turns 360 into 0 but Cs keeps
// it, which matters only when the first angle is 180: with a second angle of 90, Fs sees 90 and Cs
// sees 270.
int SideFlag(Variant variant, int direction, double a1, double a2) {
    double turned = a1 + 180;
    if (variant == Variant::Fs ? turned >= 360 : turned > 360) turned -= 360;
    const double d = std::fabs(a2 - turned);
    const bool low = d > 0 && d < 180, high = d > 180 && d < 360;
    if (!low && !high) return 0;
    return (direction == 1) == low ? 1 : 2;
}

std::optional<SectionBand> LayOutSectionBand(const std::vector<Step>& steps, Variant variant, int direction,
                                             double t, double f) {
    if (steps.size() < 2) return std::nullopt;
    SectionBand band;
    band.flag = SideFlag(variant, direction, steps[0].degrees, steps[1].degrees);
    // The result exists here but has no lines, so callers have to check the flag as well as the
    // optional.
    if (band.flag == 0) return band;
    const Sides sides = SidesOf(variant, band.flag, direction);
    std::vector<Segment> drawnBand;
    Point p0{0, 0}, p1;
    Point prevQ0, prevQ1, prevR0, prevR1;
    for (size_t k = 0; k < steps.size(); ++k) {
        band.totalLength += steps[k].length;
        p1 = Polar(p0, steps[k].degrees * kPi / 180, steps[k].length);
        band.sectionLines.push_back({p0, p1});
        const double theta = AngleOf(p0, p1), phi = theta + sides.offset;
        Point q0 = Polar(p0, phi, t), q1 = Polar(p1, phi, t), r0 = Polar(p0, phi, f), r1 = Polar(p1, phi, f);
        if (k == 0) {
            band.segmentList.push_back({p0, p1});
            // A line of no length fills the hidden place beside the first section line and keeps
            // the list in pairs; with the closing hidden line, two steps give five entries.
            band.segmentList.push_back({q0, q0});
            drawnBand.push_back({p0, r0});
        } else {
            // A line can only be closed once the next corner is known, so each pass stores the
            // previous step's line. If a step runs straight on there is no crossing: the corner
            // falls back to the previous start, this line gets no length, and the next one stored
            // spans both steps.
            q0 = Crossing(prevQ0, prevQ1, q0, q1).value_or(prevQ0);
            r0 = Crossing(prevR0, prevR1, r0, r1).value_or(prevR0);
            band.segmentList.push_back({p0, p1});
            band.hiddenLines.push_back({q0, prevQ0});
            band.segmentList.push_back({q0, prevQ0});
            drawnBand.push_back({r0, prevR0});
        }
        p0 = p1;
        prevQ0 = q0;
        prevQ1 = q1;
        prevR0 = r0;
        prevR1 = r1;
    }
    band.hiddenLines.push_back({prevQ0, prevQ1});
    band.segmentList.push_back({prevQ0, prevQ1});
    drawnBand.push_back({prevR0, prevR1});
    drawnBand.push_back({p1, prevR1});

    // Zero-length band lines go; collinear neighbours of the band are joined when there
    // are two or four of them.
    std::vector<Segment> kept;
    for (const Segment& s : drawnBand)
        if (!Meet(s.start, s.end)) kept.push_back(s);
    // Copied before the joining below, which moves joined lines to the end of bandLines and so
    // loses the order along the path that the outline needs.
    band.outline = kept;
    std::vector<size_t> join;
    for (size_t i = 0; i + 1 < kept.size(); ++i) {
        if (!Parallel(kept[i], kept[i + 1])) continue;
        // Each index is listed once, so three parallel lines in a row give three entries and
        // nothing is joined.
        for (size_t j : {i, i + 1})
            if (std::find(join.begin(), join.end(), j) == join.end()) join.push_back(j);
    }
    std::vector<bool> erased(kept.size(), false);
    std::vector<Segment> joined;
    if (join.size() == 2 || join.size() == 4) {
        for (size_t k = 0; k < join.size(); k += 2) {
            joined.push_back(FarEnds(kept[join[k]], kept[join[k + 1]]));
            erased[join[k]] = erased[join[k + 1]] = true;
        }
    }
    for (size_t i = 0; i < kept.size(); ++i)
        if (!erased[i]) band.bandLines.push_back(kept[i]);
    band.bandLines.insert(band.bandLines.end(), joined.begin(), joined.end());

    // The outline merged where neighbours run on, then oriented toward the shared points.
    std::vector<Segment> merged;
    for (size_t i = 0; i < band.outline.size(); ++i) {
        if (i + 1 < band.outline.size() && Parallel(band.outline[i], band.outline[i + 1])) {
            merged.push_back(FarEnds(band.outline[i], band.outline[i + 1]));
            // Skips the partner just merged. The merged line is not compared with the one after
            // it, so of three in a row the third stays separate.
            ++i;
        } else {
            merged.push_back(band.outline[i]);
        }
    }
    band.outline.clear();
    for (size_t i = 0; i < merged.size(); ++i) {
        const Segment& a = merged[i];
        if (i + 1 < merged.size()) {
            const Segment& b = merged[i + 1];
            // Each line is turned to end at the point it shares with the next, and the last to
            // start at the point shared with the one before, so that bracket distances are
            // measured along the path.
            band.outline.push_back(Meet(a.start, b.start) || Meet(a.start, b.end) ? Segment{a.end, a.start} : a);
        } else if (i > 0) {
            const Segment& before = merged[i - 1];
            band.outline.push_back(Meet(before.start, a.start) || Meet(before.end, a.start) ? a : Segment{a.end, a.start});
        } else {
            band.outline.push_back(a);
        }
    }

    for (const Segment& s : band.sectionLines) {
        // The value is read back from the one-decimal text, so it carries that rounding: 99.96
        // becomes 100.
        const std::wstring text = FixedPointText(Length(s), 1);
        const double theta = Folded(AngleOf(s.start, s.end));
        auto is = [&](double a) { return std::fabs(theta - a) < 1e-12; };
        const wchar_t* kind = is(0) || is(kPi) || is(2 * kPi) ? L"HOR" : is(kPi / 2) || is(3 * kPi / 2) ? L"VER" : L"ALI";
        band.dimensions.push_back(
            {std::wcstod(text.c_str(), nullptr), kind, s.start, s.end, Polar(s.start, AngleOf(s.start, s.end) + sides.dimension, 40)});
    }
    return band;
}

std::vector<Bracket> SectionBrackets(const SectionBand& band, Variant variant, double first, double spacing) {
    std::vector<Bracket> brackets;
    if (band.flag == 0) return brackets;
    const Sides sides = SidesOf(variant, band.flag, 1);
    for (const Segment& s : band.outline) {
        const double r = Length(s), theta = AngleOf(s.start, s.end);
        // Cs needs 25 more than the first distance before it places anything; Fs only needs to be
        // longer than that distance.
        if (variant == Variant::Fs ? !(r > first) : !(r - 25 > first)) continue;
        // Keeps the repeated brackets at least 25 from the end. With length 250, first 100 and
        // spacing 50, floor(125 / 50) = 2 more follow, at 150 and 200. A negative count on a short
        // Fs line means no repeats, and a spacing of zero is never divided by.
        const int n = spacing > 0 ? static_cast<int>(std::floor((r - first - 25) / spacing)) : 0;
        const double degrees = (theta + sides.rotation) * 180 / kPi;
        Point p = Polar(s.start, theta, first);
        brackets.push_back({p, degrees});
        for (int i = 0; i < n; ++i) {
            p = Polar(p, theta, spacing);
            brackets.push_back({p, degrees});
        }
    }
    return brackets;
}

}  // namespace section
