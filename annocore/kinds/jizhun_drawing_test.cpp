// Datum symbol pictures: the mark on the feature and the frame of each shape (filled or in
// outline), the divided circle with its fitted texts, texts that stay level when the
// leader turns, and collapsed legs that draw no stray coordinates.
#include "annocore/kinds/jizhun_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "annocore/entity/dim_draw_context.h"
#include "annocore/entity/dim_entity_test_fixture.h"
#include "annocore/frame/text_extents.h"
#include "annocore/kinds/marker_text_style.h"
#include "gi/recording_world_draw.h"

namespace {

using dimtest::DimEntityTest;
using gi::PrimitiveKind;
using gi::RecordedPrimitive;

constexpr double kTol = 1e-6;
// Two different colours let the helpers tell the symbol's lines and fills from its texts.
constexpr int kLines = 1, kTexts = 3;

// A symbol on the X axis with its leader straight up: foot (0,0), end (0,20).
JiZhunParam Datum(int shape, int arrow = 0) {
    JiZhunParam p;
    p.iShape = shape;
    p.sText = L"A";
    // Height and diameter differ on purpose in effect: a circle of radius 5 comes from dHeight,
    // one of radius 4 from dDiameter.
    p.dHeight = 10;
    p.dDiameter = 8;
    p.dArrowSize = 3;
    p.dTxtHeight = 2.5;
    p.iColor = kLines;
    p.iTxtColor = kTexts;
    p.iArrow = arrow;
    p.dLinThick = 1;
    p.dLinOffset = 0;
    p.sTextStyle = L"standard";
    p.ptBase1.set(0, 20, 0);
    p.ptBase2.set(0, 10, 0);
    return p;
}

// Draws through the entity's own drawing entry, so the choice of drawing by kind is exercised
// along with the datum's geometry.
std::vector<RecordedPrimitive> Draw(const JiZhunParam& p) {
    CZRVDimEntity e;
    e.SetJiZhunParam(p);
    gi::RecordingWorldDraw draw;
    draw.drawDrawable(&e);
    return draw.takePrimitives();
}

// Matches a two-point polyline in the line colour with its ends in either order, so the direction
// in which a line is drawn is free.
bool HasLine(const std::vector<RecordedPrimitive>& ps, AcGePoint3d a, AcGePoint3d b) {
    for (const RecordedPrimitive* r : gi::primitivesOfKind(ps, PrimitiveKind::Polyline)) {
        if (r->points.size() != 2 || r->traits.color != kLines) continue;
        const AcGePoint3d &s = r->points[0], &t = r->points[1];
        if ((s.distanceTo(a) < kTol && t.distanceTo(b) < kTol) || (s.distanceTo(b) < kTol && t.distanceTo(a) < kTol))
            return true;
    }
    return false;
}

// The filled outlines' corners, in drawing order.
std::vector<std::vector<AcGePoint3d>> Fills(const std::vector<RecordedPrimitive>& ps) {
    // Polygons and shells both count as fills, so the tests do not depend on which of the two the
    // pen emits.
    std::vector<std::vector<AcGePoint3d>> out;
    for (const RecordedPrimitive& r : ps)
        if ((r.kind == PrimitiveKind::Polygon || r.kind == PrimitiveKind::Shell) && r.traits.color == kLines)
            out.push_back(r.points);
    return out;
}

bool HasCorner(const std::vector<AcGePoint3d>& corners, AcGePoint3d p) {
    for (const AcGePoint3d& c : corners)
        if (c.distanceTo(p) < kTol) return true;
    return false;
}

// The lines drawn as lines, not the outlines of the fills.
int LineCount(const std::vector<RecordedPrimitive>& ps) {
    // A fill may be recorded with its edges as polylines. A polyline whose first and last points
    // are both corners of the same fill is taken for such an edge and left out. A separate line
    // joining two corners of one fill would be left out as well, so keep that in mind when adding
    // a case.
    int count = 0;
    const auto fills = Fills(ps);
    for (const RecordedPrimitive* r : gi::primitivesOfKind(ps, PrimitiveKind::Polyline)) {
        bool edge = false;
        for (const auto& f : fills) edge = edge || (HasCorner(f, r->points.front()) && HasCorner(f, r->points.back()));
        count += edge ? 0 : 1;
    }
    return count;
}

struct Circle {
    AcGePoint3d centre;
    double radius;
};
std::vector<Circle> Circles(const std::vector<RecordedPrimitive>& ps) {
    std::vector<Circle> out;
    // Partial arcs are passed over. The radius is read from the length of the recorded X axis.
    for (const RecordedPrimitive* r : gi::primitivesOfKind(ps, PrimitiveKind::Arc))
        if (r->isCircle()) out.push_back({r->origin, r->xAxis.length()});
    return out;
}

// Where the context puts a level text centred on a point.
AcGePoint3d CentredTextOrigin(const RecordedPrimitive& t, const AcGePoint3d& centre, double fitWidth = 0.0) {
    // Draws the same string alone, level, through a fresh context and recorder, and returns the
    // origin that results. Expected positions thus follow the font's real extents and need no
    // metrics written into the tests.
    gi::RecordingWorldDraw draw;
    DimDrawContext context;
    context.mode = kDrawDisplay;
    context.worldDraw = &draw;
    context.textStyleId = MarkerTextStyle(L"standard");
    context.textHeight = t.height;
    context.DrawText(0, centre, AcGeVector3d::kXAxis, t.text.c_str(), fitWidth, 65535);
    const std::vector<RecordedPrimitive> ps = draw.takePrimitives();
    const auto texts = gi::primitivesOfKind(ps, PrimitiveKind::Text);
    // If nothing was drawn, a far-off point makes the caller's distance check fail rather than
    // reading an empty vector.
    return texts.empty() ? AcGePoint3d(1e9, 1e9, 0) : texts[0]->origin;
}

class DatumDrawingTest : public DimEntityTest {};

}  // namespace

TEST_F(DatumDrawingTest, EachShapeDrawsItsMarkAndFrame) {
    struct Case {
        const char* what;
        // An arrow of 0 means a filled mark, 1 an outlined one.
        int shape, arrow;
        std::vector<std::vector<AcGePoint3d>> lines;  // besides the leader's upper leg
        std::vector<std::vector<AcGePoint3d>> fills;  // corners of each filled outline
        std::vector<Circle> circles;
        AcGePoint3d textCentre;
        // The exact total, both legs included, which catches stray lines that the list above would
        // miss. Shape 5 has 2 legs and 4 sides of the square, so 6; in outline the triangle adds
        // 3, so 9.
        int lineCount;
    } cases[] = {
        // The triangle's base lies across the foot; the square stands on the leader end.
        {"shape 5, filled triangle and square", 5, 0,
         {{{0, 3, 0}, {0, 10, 0}}, {{-5, 20, 0}, {5, 20, 0}}, {{-5, 20, 0}, {-5, 30, 0}},
          {{5, 20, 0}, {5, 30, 0}}, {{-5, 30, 0}, {5, 30, 0}}},
         {{{0, 3, 0}, {-1.5, 0, 0}, {1.5, 0, 0}}}, {}, {0, 25, 0}, 6},
        {"shape 5 in outline", 5, 1,
         {{{0, 3, 0}, {-1.5, 0, 0}}, {{0, 3, 0}, {1.5, 0, 0}}, {{-1.5, 0, 0}, {1.5, 0, 0}}},
         {}, {}, {0, 25, 0}, 9},
        // The bar's near edge runs through the foot when its offset is 0.
        {"shape 1, bar and circle of the height", 1, 0, {{{0, 0, 0}, {0, 10, 0}}},
         {{{-5, 0, 0}, {5, 0, 0}, {5, 1, 0}, {-5, 1, 0}}}, {{{0, 25, 0}, 5}}, {0, 25, 0}, 2},
        {"shape 2, arrowhead and circle of the height", 2, 0, {{{0, 0, 0}, {0, 10, 0}}},
         {{{0, 0, 0}, {-0.5, 3, 0}, {0.5, 3, 0}}}, {{{0, 25, 0}, 5}}, {0, 25, 0}, 2},
        // No frame: a cross line at the end, the letter half a diameter beyond it.
        {"shape 3, cross line", 3, 0, {{{-5, 20, 0}, {5, 20, 0}}}, {{{0, 0, 0}, {-0.5, 3, 0}, {0.5, 3, 0}}}, {},
         {0, 24, 0}, 3},
        {"shape 0, arrowhead in outline and circle of the diameter", 0, 1,
         {{{0, 0, 0}, {-0.5, 3, 0}}, {{0, 0, 0}, {0.5, 3, 0}}}, {}, {{{0, 24, 0}, 4}}, {0, 24, 0}, 4},
        {"shape 7 draws as shape 0", 7, 0, {}, {{{0, 0, 0}, {-0.5, 3, 0}, {0.5, 3, 0}}}, {{{0, 24, 0}, 4}},
         {0, 24, 0}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<RecordedPrimitive> ps = Draw(Datum(c.shape, c.arrow));
        // The leg from the bend to the leader end is the same for each case. The lower leg varies,
        // as its start depends on the mark: (0,3) for the triangle, the foot for the others.
        EXPECT_TRUE(HasLine(ps, {0, 10, 0}, {0, 20, 0}));
        for (const auto& l : c.lines) EXPECT_TRUE(HasLine(ps, l[0], l[1])) << l[0].x << "," << l[0].y;
        EXPECT_EQ(LineCount(ps), c.lineCount);
        const auto fills = Fills(ps);
        // Asserted, not just expected, because the loop below indexes both lists by the same
        // position.
        ASSERT_EQ(fills.size(), c.fills.size());
        for (size_t i = 0; i < fills.size(); ++i)
            for (const AcGePoint3d& corner : c.fills[i]) EXPECT_TRUE(HasCorner(fills[i], corner));
        const auto circles = Circles(ps);
        ASSERT_EQ(circles.size(), c.circles.size());
        for (size_t i = 0; i < circles.size(); ++i) {
            EXPECT_LT(circles[i].centre.distanceTo(c.circles[i].centre), kTol);
            EXPECT_NEAR(circles[i].radius, c.circles[i].radius, kTol);
        }
        const auto texts = gi::primitivesOfKind(ps, PrimitiveKind::Text);
        // Datum leaves sSubText empty, and none of these cases is the divided circle, so the
        // letter is the only text.
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->text, L"A");
        EXPECT_EQ(texts[0]->traits.color, kTexts);
        EXPECT_LT(texts[0]->origin.distanceTo(CentredTextOrigin(*texts[0], c.textCentre)), 1e-6);
    }
}

TEST_F(DatumDrawingTest, TheDividedCircleFitsItsTextsInTheAvailableWidth) {
    // Radius 5 and 1.3 times 2.5, which is 3.25, squared to 10.5625. In the last check the radius,
    // 3, is below 3.25, so the radius itself is returned.
    EXPECT_NEAR(JiZhunSplitTextWidth(10, 2.5), 1.9 * std::sqrt(25 - 10.5625), 1e-12);
    EXPECT_NEAR(JiZhunSplitTextWidth(10, 2.5), 7.2194, 1e-4);
    EXPECT_DOUBLE_EQ(JiZhunSplitTextWidth(6, 2.5), 3);

    // The leader runs along +X: frame and mark turn, the divider and the texts stay level.
    JiZhunParam p = Datum(4);
    // The same diameter and text height as in the first check, so the available width here is
    // 7.2194. The row of W's is there to exceed it and the single B to stay below it.
    p.dDiameter = 10;
    p.sText = L"WWWWWWWW";
    p.sSubText = L"B";
    p.ptBase1.set(20, 0, 0);
    p.ptBase2.set(10, 0, 0);
    const std::vector<RecordedPrimitive> ps = Draw(p);
    const auto circles = Circles(ps);
    ASSERT_EQ(circles.size(), 1u);
    // The leader ends at x = 20 and the radius is 5, so the centre is at 25 and the divider runs
    // from 20 to 30.
    EXPECT_LT(circles[0].centre.distanceTo({25, 0, 0}), kTol);
    EXPECT_TRUE(HasLine(ps, {20, 0, 0}, {30, 0, 0})) << "the divider, level";
    const auto texts = gi::primitivesOfKind(ps, PrimitiveKind::Text);
    ASSERT_EQ(texts.size(), 2u);
    const double w = JiZhunSplitTextWidth(10, 2.5);
    for (const RecordedPrimitive* t : texts) {
        SCOPED_TRACE(std::string(t->text.begin(), t->text.end()));
        EXPECT_NEAR(t->xAxis.normal().y, 0, kTol) << "level";
        const double natural = GetTextExtentsW(t->text.c_str(), MarkerTextStyle(L"standard"), 2.5).x;
        // Splits at the same point as the drawing code: a text exactly as wide as the space goes
        // through fitting, with a factor of 1.
        if (natural >= w) {
            EXPECT_NEAR(natural * t->widthFactor, w, 1e-6) << "squeezed to the width";
        } else {
            EXPECT_DOUBLE_EQ(t->widthFactor, 1.0) << "natural width";
        }
    }
    // The letter below the divider, the second text above it.
    EXPECT_LT(texts[0]->origin.distanceTo(CentredTextOrigin(*texts[0], {25, -2, 0}, w)), 1e-6);
    EXPECT_LT(texts[1]->origin.distanceTo(CentredTextOrigin(*texts[1], {25, 2, 0})), 1e-6);

    // Empty texts are skipped; the divider is still drawn.
    p.sText.Empty();
    p.sSubText.Empty();
    const std::vector<RecordedPrimitive> bare = Draw(p);
    EXPECT_TRUE(gi::primitivesOfKind(bare, PrimitiveKind::Text).empty());
    EXPECT_TRUE(HasLine(bare, {20, 0, 0}, {30, 0, 0}));
}

TEST_F(DatumDrawingTest, CollapsedLegsDrawFiniteGeometry) {
    // Each mark and each frame is reached: bar, triangle and arrowhead, then both circles, cross
    // line and square. Shape 2 is not needed, as it shares its arrowhead with shape 0 and its
    // circle with shape 1.
    for (int shape : {0, 1, 3, 4, 5}) {
        SCOPED_TRACE(shape);
        JiZhunParam p = Datum(shape);
        // All three points coincide, so neither leg has a direction. Dividing by a zero length
        // would give NaN, which would spread to every point built from the leader's directions.
        p.ptBase1 = p.ptBase2 = p.ptBase0;
        const std::vector<RecordedPrimitive> ps = Draw(p);
        // Without this the loop below would pass on a drawing that produced nothing.
        EXPECT_FALSE(ps.empty());
        for (const RecordedPrimitive& r : ps) {
            for (const AcGePoint3d& q : r.points) EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
            // Circles and texts are placed by their origin, so checking the point lists alone
            // would not cover them.
            EXPECT_TRUE(std::isfinite(r.origin.x) && std::isfinite(r.origin.y));
        }
    }
}
