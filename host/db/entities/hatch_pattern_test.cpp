// The pattern lines of a hatch against the boundary: each line's segments are where the
// curves' own intersection routine puts the crossings, for straight, bulged, circular and
// elliptical pieces and every kind of family; a line that only touches a round hole is
// not cut there, and one that passes a large hole is not cut either.
#include "db/entities/hatch_pattern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using curvegeom::CurvePiece;
using Loops = std::vector<std::vector<CurvePiece>>;

// The pattern lines as the curves' intersection routine finds them: every line of the
// family across the boundary's box against every piece, the crossings sorted along the
// line, those closer than 1e-9 taken once, and paired.
std::vector<hatchpattern::Segment> linesByIntersections(const std::vector<hatchpattern::Family>& families, const Loops& loops) {
    std::vector<hatchpattern::Segment> out;
    std::vector<CurvePiece> all;
    for (const auto& loop : loops) all.insert(all.end(), loop.begin(), loop.end());
    AcGePoint3d lo, hi;
    curvegeom::extentsOf(all, lo, hi);
    for (const hatchpattern::Family& f : families) {
        const AcGeVector2d dir(std::cos(f.angle), std::sin(f.angle)), across(-dir.y, dir.x);
        const AcGeVector2d offset = dir * f.offsetX + across * f.offsetY;
        const double step = offset.dotProduct(across);
        double nMin = 1e300, nMax = -1e300;
        for (double x : {lo.x, hi.x})
            for (double y : {lo.y, hi.y}) {
                const double n = (x - f.baseX) * across.x + (y - f.baseY) * across.y;
                nMin = std::min(nMin, n);
                nMax = std::max(nMax, n);
            }
        const long first = static_cast<long>(std::ceil(nMin / step - 1e-9)), last = static_cast<long>(std::floor(nMax / step + 1e-9));
        for (long k = std::min(first, last); k <= std::max(first, last); ++k) {
            const AcGePoint2d p(f.baseX + offset.x * k, f.baseY + offset.y * k);
            const CurvePiece line = CurvePiece::line(AcGePoint3d(p.x, p.y, 0), AcGePoint3d(p.x + dir.x, p.y + dir.y, 0));
            std::vector<double> ts;
            for (const CurvePiece& piece : all)
                for (const AcGePoint3d& q : curvegeom::intersect(line, true, piece, false))
                    ts.push_back((q.x - p.x) * dir.x + (q.y - p.y) * dir.y);
            std::sort(ts.begin(), ts.end());
            ts.erase(std::unique(ts.begin(), ts.end(), [](double a, double b) { return std::fabs(a - b) < 1e-9; }), ts.end());
            for (size_t i = 0; i + 1 < ts.size(); i += 2) out.push_back({p + dir * ts[i], p + dir * ts[i + 1]});
        }
    }
    return out;
}

std::vector<CurvePiece> polygon(std::initializer_list<std::pair<double, double>> corners, double bulge = 0.0) {
    std::vector<AcGePoint2d> points;
    for (auto [x, y] : corners) points.emplace_back(x, y);
    std::vector<CurvePiece> loop;
    for (size_t i = 0; i < points.size(); ++i)
        loop.push_back(curvegeom::bulgeSegment(points[i], points[(i + 1) % points.size()], i % 2 ? bulge : 0.0, 0.0, AcGeVector3d::kZAxis));
    return loop;
}

struct PatternCase {
    std::string name;
    std::vector<hatchpattern::Family> families;
    Loops loops;
};

TEST(HatchPatternLines, MeetTheBoundaryWhereTheCurvesIntersectionsDo) {
    const AcGePoint3d centre(37.3, 41.9, 0.0);
    const std::vector<PatternCase> cases = {
        {"ANSI31 over a square", hatchpattern::predefined(L"ANSI31", 1.0, 0.0), {polygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}})}},
        {"ANSI37 scaled and turned over a square with a round hole",
         hatchpattern::predefined(L"ANSI37", 2.5, 0.3),
         {polygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}}), {CurvePiece::fullCircle(centre, 17.0, AcGeVector3d::kZAxis)}}},
        {"ANSI32 (two families, one shifted) over bulged sides",
         hatchpattern::predefined(L"ANSI32", 1.0, 0.0), {polygon({{0, 0}, {80, 5}, {90, 70}, {-10, 60}}, 0.4)}},
        {"a crossed user pattern over an elliptical hole in a triangle",
         hatchpattern::userDefined(0.7, 1.3, true),
         {polygon({{-50, -40}, {60, -45}, {5, 70}}),
          {CurvePiece::ellipticalArc(AcGePoint3d(3.1, 2.2, 0), AcGeVector3d::kZAxis, AcGeVector3d(12, 5, 0), 0.45, 0.0, curvegeom::kTwoPi)}}},
        {"LINE over a half disc (an arc and its chord)",
         hatchpattern::predefined(L"LINE", 1.0, 0.0),
         {{CurvePiece::circularArc(AcGePoint3d(0.3, 0.1, 0), 60.0, AcGeVector3d::kZAxis, 0.0, curvegeom::kPi),
           CurvePiece::line(AcGePoint3d(-59.7, 0.1, 0), AcGePoint3d(60.3, 0.1, 0))}}},
        {"NET over a quarter of an ellipse and its two radii",
         hatchpattern::predefined(L"NET", 0.5, 0.2),
         {{CurvePiece::line(AcGePoint3d(0, 0, 0), AcGePoint3d(40, 0, 0)),
           CurvePiece::ellipticalArc(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(40, 0, 0), 0.5, 0.0, curvegeom::kPi / 2),
           CurvePiece::line(AcGePoint3d(0, 20, 0), AcGePoint3d(0, 0, 0))}}},
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<hatchpattern::Segment> got = hatchpattern::hatchLines(c.families, c.loops);
        const std::vector<hatchpattern::Segment> expected = linesByIntersections(c.families, c.loops);
        ASSERT_GT(expected.size(), 10u);
        ASSERT_EQ(got.size(), expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_LT(got[i].start.distanceTo(expected[i].start), 1e-7) << "segment " << i;
            EXPECT_LT(got[i].end.distanceTo(expected[i].end), 1e-7) << "segment " << i;
        }
    }
}

TEST(HatchPatternLines, ALineTouchingARoundHoleRunsOnAcrossIt) {
    // Horizontal lines 3.175 apart; the hole's top touches the fourth line (y = 9.525).
    const double touched = 3 * 3.175;
    const Loops loops = {polygon({{0, -20}, {100, -20}, {100, 30}, {0, 30}}),
                         {CurvePiece::fullCircle(AcGePoint3d(50, touched - 5.0, 0), 5.0, AcGeVector3d::kZAxis)}};
    const std::vector<hatchpattern::Segment> lines = hatchpattern::hatchLines(hatchpattern::predefined(L"LINE", 1.0, 0.0), loops);
    std::vector<hatchpattern::Segment> onTouched;
    for (const hatchpattern::Segment& s : lines)
        if (std::fabs(s.start.y - touched) < 1e-9) onTouched.push_back(s);
    ASSERT_EQ(onTouched.size(), 1u);
    EXPECT_NEAR(std::fabs(onTouched[0].end.x - onTouched[0].start.x), 100.0, 1e-9);
}

TEST(HatchPatternLines, FillALargeAreaWithAHoleWholly) {
    // Some 60 000 lines 3.175 apart across a square with a round hole a quarter as wide:
    // every segment ends on a side or on the hole, and together they cover the area.
    const double side = 60000 * 3.175 / std::sqrt(2.0), radius = side / 4;
    const AcGePoint3d centre(side / 2, side / 2, 0);
    const Loops loops = {polygon({{0, 0}, {side, 0}, {side, side}, {0, side}}),
                         {CurvePiece::fullCircle(centre, radius, AcGeVector3d::kZAxis)}};
    const std::vector<hatchpattern::Segment> lines = hatchpattern::hatchLines(hatchpattern::predefined(L"ANSI31", 1.0, 0.0), loops);
    const auto onBoundary = [&](const AcGePoint2d& p) {
        const double tolerance = 1e-6 * side;
        const bool onSide = std::fabs(p.x) < tolerance || std::fabs(p.y) < tolerance || std::fabs(p.x - side) < tolerance ||
                            std::fabs(p.y - side) < tolerance;
        return onSide || std::fabs(std::hypot(p.x - centre.x, p.y - centre.y) - radius) < tolerance;
    };
    double length = 0.0;
    size_t strays = 0;
    for (const hatchpattern::Segment& s : lines) {
        length += s.start.distanceTo(s.end);
        if (!onBoundary(s.start) || !onBoundary(s.end)) ++strays;
    }
    EXPECT_EQ(strays, 0u);
    const double area = side * side - curvegeom::kPi * radius * radius;
    EXPECT_NEAR(length * 3.175 / area, 1.0, 1e-3);
}

}  // namespace

TEST(HatchPatternLines, AnAreaTooFarFromThePatternsOriginToNumberItsLinesMakesNone) {
    // Lines 3.175 apart are numbered from the origin: at 1e12 the numbers are exact, at
    // 7.9e31 (an ARRAY of a hatch, rows 1e30 apart) they pass what a double counts exactly.
    const auto square = [](double at) { return Loops{polygon({{at, at}, {at + 10, at}, {at + 10, at + 10}, {at, at + 10}})}; };
    EXPECT_FALSE(hatchpattern::hatchLines(hatchpattern::predefined(L"LINE", 1.0, 0.0), square(1e12)).empty());
    EXPECT_TRUE(hatchpattern::hatchLines(hatchpattern::predefined(L"LINE", 1.0, 0.0), square(7.9e31)).empty());
}
