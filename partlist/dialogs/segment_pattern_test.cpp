// The segment-line patterns laid along a direction: whole steps, the closing piece, runs
// without a whole step, empty runs, unusable spacings and the line count.
#include "partlist/dialogs/segment_pattern.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

// The pieces as "start-end" distances along +X from the origin.
std::vector<std::pair<double, double>> Lay(SegmentPattern pattern, double runLength, double d, double l, double origin = 0) {
    std::vector<PatternPiece> pieces;
    // The end point is placed exactly runLength from the origin, as DrawRuns' callers do, so the
    // closing piece ends at runLength.
    LaySegmentRun(pattern, AcGePoint3d(origin, 0, 0), AcGeVector3d(1, 0, 0), runLength,
                  AcGePoint3d(origin + runLength, 0, 0), d, l, pieces);
    std::vector<std::pair<double, double>> spans;
    for (const PatternPiece& piece : pieces) {
        EXPECT_EQ(piece.start.y, 0);
        // Taking the origin off again lets the expected spans start at 0 wherever the run was
        // laid.
        spans.emplace_back(piece.start.x - origin, piece.end.x - origin);
    }
    return spans;
}

using Spans = std::vector<std::pair<double, double>>;

}  // namespace

TEST(SegmentPattern, RunsOfBothPatterns) {
    // The closing piece is the case to follow. Underline 10 with d=3 has 3 whole steps: dashes
    // start at steps 0 and 2, and the closing piece starts at (3-1)*3=6, over the last dash. With
    // d=2.5 there are 4 steps, and it starts at 7.5, where the last gap begins. Dot-dash 20 has
    // period 8, so 2 periods, and closes from 16. A dash length of 0 still counts as a piece.
    struct Case {
        const char* what;
        SegmentPattern pattern;
        double length, d, l;
        Spans spans;
    } cases[] = {
        {"underline D=10 d=3: the last dash runs to the end", SegmentPattern::Underline, 10, 3, 0, {{0, 3}, {6, 9}, {6, 10}}},
        {"underline D=10 d=2.5: the last gap is filled", SegmentPattern::Underline, 10, 2.5, 0, {{0, 2.5}, {5, 7.5}, {7.5, 10}}},
        {"dot-dash D=20 d=1 l=5", SegmentPattern::DotDash, 20, 1, 5, {{0, 5}, {6, 7}, {8, 13}, {14, 15}, {16, 20}}},
        {"dot-dash with no dash length: dots only", SegmentPattern::DotDash, 7, 1, 0, {{0, 0}, {1, 2}, {3, 3}, {4, 5}, {6, 7}}},
        {"no whole step: one piece", SegmentPattern::Underline, 2, 3, 0, {{0, 2}}},
        {"no whole period: one piece", SegmentPattern::DotDash, 7, 1, 5, {{0, 7}}},
        {"an empty run", SegmentPattern::Underline, 0, 3, 0, {}},
        {"a negative run", SegmentPattern::DotDash, -4, 1, 5, {}},
    };
    for (const Case& k : cases) {
        // An origin of 100 shows up any piece laid from 0 instead of from the given point.
        EXPECT_EQ(Lay(k.pattern, k.length, k.d, k.l, 100), k.spans) << k.what;
        // The count is computed apart from the laying, and the drawing's limit rests on it, so the
        // two must agree.
        EXPECT_EQ(SegmentRunPieceCount(k.pattern, k.length, k.d, k.l), k.spans.size()) << k.what;
    }
}

TEST(SegmentPattern, SpacingsWithoutAStepAndTooManyLines) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(SegmentSpacingsUsable(SegmentPattern::Underline, 3, -5)) << "l is no part of the underline";
    EXPECT_TRUE(SegmentSpacingsUsable(SegmentPattern::DotDash, 1, 0));
    // The pair 1.0, -0.5 still has a period of 2.5, yet it is refused because l itself must not be
    // negative. NaN fails both comparisons.
    for (auto [d, l] : {std::pair{0.0, 5.0}, {-1.0, 5.0}, {1.0, -0.5}, {nan, 1.0}, {1.0, nan}})
        EXPECT_FALSE(SegmentSpacingsUsable(SegmentPattern::DotDash, d, l)) << d << " " << l;
    EXPECT_FALSE(SegmentSpacingsUsable(SegmentPattern::Underline, 0, 1));

    // The exact limit: 199998 steps give 99999 dashes and the closing piece, 100000 in all. Two
    // steps more give 100001.
    EXPECT_EQ(SegmentRunPieceCount(SegmentPattern::Underline, 199998, 1, 0), kMaxSegmentLines);
    EXPECT_GT(SegmentRunPieceCount(SegmentPattern::Underline, 200000, 1, 0), kMaxSegmentLines);
    // The quotient overflows to infinity, which has to be caught before the conversion to size_t.
    EXPECT_GT(SegmentRunPieceCount(SegmentPattern::DotDash, 1e300, 1e-300, 0), kMaxSegmentLines);
}
