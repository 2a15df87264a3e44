// Extents and plan-view picking of recorded primitives.
#include "gi/primitive_queries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ge/geometry.h"
#include "gi/recording_world_draw.h"
#include "gi/text_metrics.h"

namespace {

constexpr double kPi = std::numbers::pi;

TEST(PrimitiveExtents, ArcsReachTheirPeaksOnlyWithinTheSweep) {
    gi::RecordingWorldDraw draw;
    auto& g = draw.geometry();
    // A quarter arc from (10, 0) to (0, 10); the same arc turned to run from -45 to +45
    // degrees, which peaks in x at its middle; and that arc as a sector.
    g.circularArc(AcGePoint3d(0, 0, 0), 10.0, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, kPi / 2);
    g.circularArc(AcGePoint3d(0, 0, 0), 10.0, AcGeVector3d::kZAxis, AcGeVector3d(1, -1, 0), kPi / 2);
    g.circularArc(AcGePoint3d(0, 0, 0), 10.0, AcGeVector3d::kZAxis, AcGeVector3d(1, -1, 0), kPi / 2,
                  kAcGiArcSector);
    const auto& rec = draw.primitives();

    const auto quarter = gi::primitiveExtents(rec[0]);
    ASSERT_TRUE(quarter);
    EXPECT_NEAR(quarter->min.x, 0.0, 1e-9);
    EXPECT_NEAR(quarter->min.y, 0.0, 1e-9);
    EXPECT_NEAR(quarter->max.x, 10.0, 1e-9);
    EXPECT_NEAR(quarter->max.y, 10.0, 1e-9);

    // From -45 to +45 degrees: x peaks at 10 in the middle, y runs between -/+ 10 sin 45.
    const double s = 10.0 * std::sqrt(0.5);
    const auto middle = gi::primitiveExtents(rec[1]);
    EXPECT_NEAR(middle->min.x, s, 1e-9);
    EXPECT_NEAR(middle->max.x, 10.0, 1e-9);
    EXPECT_NEAR(middle->min.y, -s, 1e-9);
    EXPECT_NEAR(middle->max.y, s, 1e-9);

    const auto sector = gi::primitiveExtents(rec[2]);  // the sector includes its centre
    EXPECT_NEAR(sector->min.x, 0.0, 1e-9);
}

TEST(PrimitiveExtents, TextBoxFollowsTheModelAndInfiniteLinesHaveNone) {
    gi::RecordingWorldDraw draw;
    auto& g = draw.geometry();
    g.text(AcGePoint3d(1, 2, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 2.0, 1.0, 0.5, L"\u4E2DAB");
    g.xline(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    const auto& rec = draw.primitives();
    const auto text = gi::primitiveExtents(rec[0]);
    ASSERT_TRUE(text);
    EXPECT_NEAR(text->min.x, 1.0, 1e-12);
    EXPECT_NEAR(text->min.y, 2.0, 1e-12);  // no descent
    EXPECT_NEAR(text->max.x, 1.0 + gi::textWidth(L"\u4E2DAB", 2.0, 1.0), 1e-12);
    EXPECT_NEAR(text->max.y, 4.0, 1e-12);
    EXPECT_FALSE(gi::primitiveExtents(rec[1]));
    const auto all = gi::recordExtents(rec);
    ASSERT_TRUE(all);
    EXPECT_NEAR(all->max.y, 4.0, 1e-12);
}

TEST(PickPrimitive, FilledAreasAndTextBoxesAreHitInsideOutlinesOnlyNearTheirEdges) {
    gi::RecordingWorldDraw draw;
    auto& g = draw.geometry();
    const AcGePoint3d square[4] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    g.polygon(4, square);                                            // 0: outline only
    draw.subEntityTraits().setFillType(kAcGiFillAlways);
    const AcGePoint3d right[4] = {{20, 0, 0}, {30, 0, 0}, {30, 10, 0}, {20, 10, 0}};
    g.polygon(4, right);                                             // 1: filled
    draw.subEntityTraits().setFillType(kAcGiFillNever);
    g.circle(AcGePoint3d(50, 5, 0), 5.0, AcGeVector3d::kZAxis);      // 2: circle outline
    g.text(AcGePoint3d(0, 20, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 5.0, 1.0, 0.0, L"AB");  // 3
    g.ray(AcGePoint3d(0, -10, 0), AcGePoint3d(1, -10, 0));           // 4: rightwards from x = 0

    const auto& rec = draw.primitives();
    const struct {
        AcGePoint3d at;
        int expected;
    } cases[] = {
        {{5, 5, 0}, -1},       // inside an outline: nothing
        {{5, 0.2, 0}, 0},      // near the outline's edge
        {{25, 5, 0}, 1},       // inside the filled square
        {{50, 5, 0}, -1},      // centre of an unfilled circle
        {{55.3, 5, 0}, 2},     // near the circle
        {{6.5, 22, 0}, 3},     // inside the text box (width 2 * 0.7 * 5 = 7)
        {{7.6, 22, 0}, -1},    // beyond the text box
        {{100, -10.3, 0}, 4},  // far along the ray
        {{-5, -10, 0}, -1},    // behind the ray's base
    };
    for (const auto& c : cases)
        EXPECT_EQ(gi::pickPrimitive(rec, c.at, 0.5), c.expected) << c.at.x << "," << c.at.y;
}

TEST(PickPrimitive, DistanceBoundNeverExceedsTheDistanceAndGrowsFarAway) {
    gi::RecordingWorldDraw draw;
    auto& g = draw.geometry();
    const AcGePoint3d chain[3] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    g.polyline(3, chain);
    draw.subEntityTraits().setFillType(kAcGiFillAlways);
    const AcGePoint3d square[4] = {{20, 0, 0}, {30, 0, 0}, {30, 10, 0}, {20, 10, 0}};
    g.polygon(4, square);
    draw.subEntityTraits().setFillType(kAcGiFillNever);
    g.circle(AcGePoint3d(50, 5, 0), 5.0, AcGeVector3d::kZAxis);
    g.circularArc(AcGePoint3d(70, 0, 0), 8.0, AcGeVector3d::kZAxis, AcGeVector3d(1, -1, 0), 1.5 * kPi,
                  kAcGiArcSector);
    g.text(AcGePoint3d(0, 20, 0), AcGeVector3d::kZAxis, AcGeVector3d(1, 1, 0), 5.0, 0.8, 0.0, L"%%c20轴");
    g.text(AcGePoint3d(40, 30, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 3.0, 1.0, 0.0, L"%%u");  // shows nothing
    std::vector<gi::RecordedPrimitive> rec = draw.primitives();
    gi::RecordedPrimitive ellipse = rec[2];  // axes of different lengths, turned
    ellipse.xAxis = AcGeVector3d(6, 2, 0);
    ellipse.yAxis = AcGeVector3d(-0.5, 1.5, 3);
    rec.push_back(ellipse);

    for (size_t i = 0; i < rec.size(); ++i) {
        for (double x = -20; x <= 100; x += 2.5) {
            for (double y = -30; y <= 40; y += 2.5) {
                const AcGePoint3d at(x, y, 7);
                const double bound = gi::planDistanceBound(rec[i], at);
                ASSERT_LE(bound, gi::planDistance(rec[i], at) + 1e-12) << i << " at " << x << "," << y;
            }
        }
        // Far from everything the bound is near the distance, so a pick skips the primitive.
        const AcGePoint3d far(40, 500, 0);
        EXPECT_GT(gi::planDistanceBound(rec[i], far), std::min(0.9 * gi::planDistance(rec[i], far), 400.0)) << i;
    }
    gi::RecordedPrimitive empty;
    EXPECT_TRUE(std::isinf(gi::planDistanceBound(empty, AcGePoint3d(0, 0, 0))));
    EXPECT_EQ(gi::planDistanceBound(draw.primitives()[0], AcGePoint3d(5, 0, 0)), 0.0);
}

}  // namespace
