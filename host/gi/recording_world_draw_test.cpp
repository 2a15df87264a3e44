// The recording world draw: primitives land in world coordinates with the traits in
// force, nested drawables inherit ByBlock values, viewport drawing follows a false
// worldDraw, and malformed input records nothing.
#include "gi/recording_world_draw.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>
#include <functional>
#include <numbers>
#include <tuple>

#include "db/db_enums.h"
#include "ge/geometry.h"
#include "gi/drawable.h"
#include "gi/recorder.h"
#include "gi/text_metrics.h"
#include "gi/text_style.h"

namespace {

using gi::PrimitiveKind;
using gi::RecordedPrimitive;
constexpr double kPi = std::numbers::pi;

// A drawable whose drawing is given by the test.
class TestDrawable : public AcGiDrawable {
public:
    // The defaults draw nothing and report a complete world draw, so a test that sets no handler
    // gets no viewport draw either.
    std::function<bool(AcGiWorldDraw*)> onWorldDraw = [](AcGiWorldDraw*) { return true; };
    std::function<void(AcGiViewportDraw*)> onViewportDraw = [](AcGiViewportDraw*) {};
    std::function<void(AcGiDrawableTraits*)> onSetAttributes = [](AcGiDrawableTraits*) {};

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override { return onWorldDraw(mode); }
    void subViewportDraw(AcGiViewportDraw* mode) override { onViewportDraw(mode); }
    Adesk::UInt32 subSetAttributes(AcGiDrawableTraits* traits) override {
        onSetAttributes(traits);
        return 0;
    }
};

// Compares within 1e-9, since rotated points carry rounding errors; z defaults to 0 for the plane
// cases.
void expectPoint(const AcGePoint3d& actual, double x, double y, double z = 0.0) {
    EXPECT_NEAR(actual.x, x, 1e-9);
    EXPECT_NEAR(actual.y, y, 1e-9);
    EXPECT_NEAR(actual.z, z, 1e-9);
}

// With no model transform in force the points are taken as the identity's product gives
// them, bit for bit: a -0.0 comes out +0.0, and a point with a coordinate that is not
// finite comes out as the product makes it. Drawn once with none in force and once under
// an identity pushed (which multiplies), as a polyline, a polygon and a polyPolyline.
TEST(RecordingWorldDraw, PointsWithoutATransformAreThoseTheIdentityGives) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Chosen for where a shortcut and a real product could differ: signed zeros, values at both
    // ends of the double range, infinities and NaN. Zero times infinity is NaN, so a product can
    // spread one infinite coordinate into the others.
    const AcGePoint3d pts[] = {AcGePoint3d(-0.0, 0.0, -0.0), AcGePoint3d(1e308, -1e308, 4.9e-324),
                               AcGePoint3d(inf, 1, 2),       AcGePoint3d(3, -inf, 0),
                               AcGePoint3d(nan, 1, 1),       AcGePoint3d(-2.5, 7.25, -0.0)};
    constexpr Adesk::UInt32 n = std::size(pts);
    // The counts must add up to n: 2 + 4 covers the six points.
    const Adesk::UInt32 counts[] = {2, 4};
    const auto record = [&](bool identityPushed) {
        gi::RecordingWorldDraw draw;
        if (identityPushed) draw.geometry().pushModelTransform(AcGeMatrix3d::kIdentity);
        draw.geometry().polyline(n, pts);
        draw.geometry().polygon(n, pts);
        draw.geometry().polyPolyline(2, counts, pts);
        return draw.takePrimitives();
    };
    const std::vector<RecordedPrimitive> plain = record(false), multiplied = record(true);
    // One polyline, one polygon and two polylines from the polyPolyline.
    ASSERT_EQ(plain.size(), 4u);
    ASSERT_EQ(multiplied.size(), plain.size());
    // Compares representations, because == holds -0.0 and +0.0 equal and would miss the difference
    // this test is about.
    const auto bits = [](double d) { return std::bit_cast<uint64_t>(d); };
    for (size_t i = 0; i < plain.size(); ++i) {
        ASSERT_EQ(plain[i].points.size(), multiplied[i].points.size()) << i;
        for (size_t k = 0; k < plain[i].points.size(); ++k) {
            const AcGePoint3d& a = plain[i].points[k];
            const AcGePoint3d& b = multiplied[i].points[k];
            for (auto [u, v] : {std::pair{a.x, b.x}, {a.y, b.y}, {a.z, b.z}}) {
                // A NaN equals nothing, itself included, and its bits may vary, so here it is
                // enough that both sides are NaN.
                if (std::isnan(v))
                    EXPECT_TRUE(std::isnan(u)) << i << " " << k;
                else
                    EXPECT_EQ(bits(u), bits(v)) << i << " " << k << ": " << u << " " << v;
            }
        }
    }
    // The loop would also pass if both ways kept -0.0, so the sign is pinned down here once.
    EXPECT_EQ(bits(plain[0].points[0].x), bits(0.0));  // -0.0 came out +0.0
}

// The traits are changed between the two primitives, which shows that each keeps the values it was
// drawn with.
TEST(RecordingWorldDraw, PolylineIsRecordedInWorldCoordinatesWithTheTraitsInForce) {
    gi::RecordingWorldDraw draw;
    AcGiSubEntityTraits& traits = draw.subEntityTraits();
    traits.setColor(1);
    traits.setLineWeight(AcDb::kLnWt050);
    traits.setFillType(kAcGiFillAlways);
    traits.setSelectionMarker(9);

    // Rotate a quarter turn about the origin, then move by (10, 0): (1, 0) ends at (10, 1).
    draw.geometry().pushModelTransform(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0)));
    // The transform pushed last acts on the points first. In the other order (1, 0) would move to
    // (11, 0) and then turn to (0, 11).
    draw.geometry().pushModelTransform(AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis));
    const AcGePoint3d pts[2] = {AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)};
    // The explicit marker 42 has to win over the 9 set in the traits; the polygon below passes
    // none and gets the 9.
    draw.geometry().polyline(2, pts, nullptr, 42);
    draw.geometry().popModelTransform();
    draw.geometry().popModelTransform();
    traits.setColor(3);
    draw.geometry().polygon(2, pts);

    ASSERT_EQ(draw.primitives().size(), 2u);
    const RecordedPrimitive& line = draw.primitives()[0];
    EXPECT_EQ(line.kind, PrimitiveKind::Polyline);
    expectPoint(line.points[0], 10, 0);
    expectPoint(line.points[1], 10, 1);
    EXPECT_EQ(line.traits.color, 1);
    EXPECT_EQ(line.traits.lineWeight, 50);
    EXPECT_EQ(line.traits.fillType, kAcGiFillAlways);
    EXPECT_EQ(line.marker, 42);
    const RecordedPrimitive& polygon = draw.primitives()[1];
    EXPECT_EQ(polygon.kind, PrimitiveKind::Polygon);
    // With both transforms popped the point comes out where it was given.
    expectPoint(polygon.points[1], 1, 0);
    EXPECT_EQ(polygon.traits.color, 3);
    EXPECT_EQ(polygon.marker, 9);
}

TEST(RecordingWorldDraw, ModelTransformQueriesAndUnbalancedPop) {
    gi::RecordingWorldDraw draw;
    // If this pop damaged the stack, the scaling pushed next would give wrong matrices below.
    draw.geometry().popModelTransform();  // nothing to pop: stays identity
    draw.geometry().pushModelTransform(AcGeMatrix3d::scaling(2.0));
    AcGeMatrix3d toWorld, toModel;
    draw.geometry().getModelToWorldTransform(toWorld);
    draw.geometry().getWorldToModelTransform(toModel);
    // The two matrices are checked against each other: (1, 2, 3) doubles to (2, 4, 6), and the
    // inverse brings it back.
    expectPoint(toWorld * AcGePoint3d(1, 2, 3), 2, 4, 6);
    expectPoint(toModel * AcGePoint3d(2, 4, 6), 1, 2, 3);
}

// Each arc is stored as a centre, two axes and a sweep, so radius, start and turning direction are
// all read from the axes. The translation by (5, 5) shifts the centres and leaves the axis lengths
// alone.
TEST(RecordingWorldDraw, CirclesAndArcsKeepTheirFrames) {
    gi::RecordingWorldDraw draw;
    auto& g = draw.geometry();
    g.pushModelTransform(AcGeMatrix3d::translation(AcGeVector3d(5, 5, 0)));
    g.circle(AcGePoint3d(0, 0, 0), 2.0, AcGeVector3d::kZAxis);
    // The three points lie on the unit circle about the origin, so the centre lands at (5, 5) with
    // radius 1.
    g.circle(AcGePoint3d(1, 0, 0), AcGePoint3d(0, 1, 0), AcGePoint3d(-1, 0, 0));
    // Start (1,0) through (0,1) to (-1,0): the upper half, counter-clockwise.
    g.circularArc(AcGePoint3d(1, 0, 0), AcGePoint3d(0, 1, 0), AcGePoint3d(-1, 0, 0));
    // Start (1,0) through (0,-1) to (-1,0): the lower half, clockwise seen from +Z.
    g.circularArc(AcGePoint3d(1, 0, 0), AcGePoint3d(0, -1, 0), AcGePoint3d(-1, 0, 0), kAcGiArcChord);
    // A quarter turn clockwise from (0, 3).
    g.circularArc(AcGePoint3d(0, 0, 0), 3.0, AcGeVector3d::kZAxis, AcGeVector3d(0, 1, 0), -kPi / 2);
    g.popModelTransform();

    const auto& rec = draw.primitives();
    ASSERT_EQ(rec.size(), 5u);
    for (const RecordedPrimitive& p : rec)
        EXPECT_EQ(p.kind, PrimitiveKind::Arc);

    EXPECT_TRUE(rec[0].isCircle());
    expectPoint(rec[0].origin, 5, 5);
    // The axes are not unit vectors: their length is the radius.
    EXPECT_NEAR(rec[0].xAxis.length(), 2.0, 1e-12);
    EXPECT_NEAR(rec[0].yAxis.length(), 2.0, 1e-12);

    EXPECT_TRUE(rec[1].isCircle());
    expectPoint(rec[1].origin, 5, 5);
    EXPECT_NEAR(rec[1].xAxis.length(), 1.0, 1e-12);

    // The point at parameter t, from 0 to the sweep: the x axis leads to the start point and the y
    // axis to the point a quarter turn on.
    auto pointAt = [](const RecordedPrimitive& p, double t) {
        return p.origin + p.xAxis * std::cos(t) + p.yAxis * std::sin(t);
    };
    EXPECT_NEAR(rec[2].sweep, kPi, 1e-12);
    expectPoint(pointAt(rec[2], 0), 6, 5);
    expectPoint(pointAt(rec[2], kPi / 2), 5, 6);
    expectPoint(pointAt(rec[2], kPi), 4, 5);

    // Clockwise, yet the sweep is positive; the y axis points down instead.
    EXPECT_NEAR(rec[3].sweep, kPi, 1e-12);
    EXPECT_EQ(rec[3].arcType, kAcGiArcChord);
    // Halfway along, the arc passes through its middle point (0, -1), moved to (5, 4). This tells
    // the lower half from the upper one, whose sweep is the same.
    expectPoint(pointAt(rec[3], kPi / 2), 5, 4);

    // The sweep of minus a quarter turn is stored as a positive one with the y axis reversed: from
    // (0, 3) to (3, 0), which the translation takes to (5, 8) and (8, 5).
    EXPECT_NEAR(rec[4].sweep, kPi / 2, 1e-12);
    expectPoint(pointAt(rec[4], 0), 5, 8);
    expectPoint(pointAt(rec[4], kPi / 2), 8, 5);
}

// The inputs that must leave no trace come first, so that one check of an empty record covers them
// all; the collinear arc, which does record, follows it.
TEST(RecordingWorldDraw, DegenerateInputRecordsNothingOrALine) {
    gi::RecordingWorldDraw draw;
    auto& g = draw.geometry();
    const AcGePoint3d a(0, 0, 0), b(1, 1, 0), c(2, 2, 0);
    g.circle(a, b, c);                                    // collinear: no circle
    g.polyline(0, nullptr);                               // no points
    g.xline(a, a);                                        // no direction
    const Adesk::Int32 badFaces[] = {3, 0, 1, 7};         // vertex 7 does not exist
    const AcGePoint3d tri[3] = {a, b, AcGePoint3d(1, 0, 0)};
    g.shell(3, tri, 4, badFaces);
    // The face announces four indices and three follow, so reading it in full would run past the
    // array.
    const Adesk::Int32 shortFaces[] = {4, 0, 1, 2};       // the list ends early
    g.shell(3, tri, 4, shortFaces);
    ASSERT_TRUE(draw.primitives().empty());

    g.circularArc(a, b, c);  // collinear arc: the straight segment
    ASSERT_EQ(draw.primitives().size(), 1u);
    EXPECT_EQ(draw.primitives()[0].kind, PrimitiveKind::Polyline);
    // The second point is already the end point (2, 2), so the middle point (1, 1) is not part of
    // the segment.
    expectPoint(draw.primitives()[0].points[1], 2, 2);
}

TEST(RecordingWorldDraw, ShellKeepsFacesColoursAndVisibility) {
    gi::RecordingWorldDraw draw;
    const AcGePoint3d v[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    // Two triangles that split the unit square along the diagonal from vertex 0 to vertex 2.
    const Adesk::Int32 faces[] = {3, 0, 1, 2, 3, 0, 2, 3};
    short faceColors[2] = {1, 5};
    short edgeColors[6] = {1, 2, 3, 4, 5, 6};
    // Edge data follows the order of the face list: 0-1, 1-2, 2-0, then 0-2, 2-3, 3-0. The two
    // zeros therefore hide the diagonal, which is listed once for each triangle.
    Adesk::UInt8 visible[6] = {1, 1, 0, 0, 1, 1};
    AcGiFaceData faceData;
    faceData.setColors(faceColors);
    AcGiEdgeData edgeData;
    edgeData.setColors(edgeColors);
    edgeData.setVisibility(visible);
    draw.geometry().shell(4, v, 8, faces, &edgeData, &faceData);

    ASSERT_EQ(draw.primitives().size(), 1u);
    const RecordedPrimitive& s = draw.primitives()[0];
    EXPECT_EQ(s.kind, PrimitiveKind::Shell);
    EXPECT_EQ(s.faceList, std::vector<Adesk::Int32>(faces, faces + 8));
    EXPECT_EQ(s.faceColors, (std::vector<short>{1, 5}));
    // Three edges for each of two faces; the shared diagonal counts twice.
    EXPECT_EQ(s.edgeColors.size(), 6u);
    EXPECT_EQ(s.edgeVisibility, (std::vector<Adesk::UInt8>{1, 1, 0, 0, 1, 1}));
}

// Covers both text overloads: the first takes its size and shape as arguments and is drawn under a
// scaling, the second takes them from a style with no transform in force.
TEST(RecordingWorldDraw, TextFramesFollowDirectionTransformAndStyle) {
    gi::RecordingWorldDraw draw;
    auto& g = draw.geometry();
    g.pushModelTransform(AcGeMatrix3d::scaling(2.0));
    // The text runs up the page, so a mix-up of the direction with the default x axis would show
    // in the frame.
    g.text(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, AcGeVector3d(0, 1, 0), 2.5, 0.7, 0.2, L"%%c20");
    g.popModelTransform();

    AcGiTextStyle style;
    style.setTextSize(3.5);
    style.setXScale(0.8);
    style.setFileName(L"gbenor.shx");
    style.setBigFontFileName(L"gbcbig.shx");
    style.setBackward(true);
    // The string has two characters and the length says 1, so the second must be dropped.
    g.text(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, L"\u9F7F\u8F6E", 1, Adesk::kTrue,
           style);

    ASSERT_EQ(draw.primitives().size(), 2u);
    const RecordedPrimitive& t1 = draw.primitives()[0];
    EXPECT_EQ(t1.kind, PrimitiveKind::Text);
    expectPoint(t1.origin, 2, 2);
    EXPECT_NEAR(t1.xAxis.x, 0.0, 1e-12);
    EXPECT_NEAR(t1.xAxis.y, 2.0, 1e-12);   // the direction, scaled by the transform
    EXPECT_NEAR(t1.yAxis.x, -2.0, 1e-12);  // up is the direction turned left
    EXPECT_EQ(t1.text, L"%%c20");
    EXPECT_FALSE(t1.raw);
    // The height stays as given although the transform doubles everything: the scale is held by
    // the axes, and applying it here too would count it twice.
    EXPECT_DOUBLE_EQ(t1.height, 2.5);
    EXPECT_DOUBLE_EQ(t1.widthFactor, 0.7);
    EXPECT_DOUBLE_EQ(t1.oblique, 0.2);

    const RecordedPrimitive& t2 = draw.primitives()[1];
    EXPECT_EQ(t2.text, L"\u9F7F");  // length 1 keeps one character
    EXPECT_TRUE(t2.raw);
    EXPECT_DOUBLE_EQ(t2.height, 3.5);
    EXPECT_DOUBLE_EQ(t2.widthFactor, 0.8);
    EXPECT_EQ(t2.fontFile, L"gbenor.shx");
    EXPECT_EQ(t2.bigFontFile, L"gbcbig.shx");
    // The reversal is carried by the axis, while the width factor above stays a positive 0.8.
    EXPECT_NEAR(t2.xAxis.x, -1.0, 1e-12);  // backward text runs the other way
}

// The inner drawable leaves a transform pushed and asks for ByBlock values, so one run shows what
// passes inward from the outer drawable and what must not pass back out.
TEST(RecordingWorldDraw, NestedDrawablesTakeByBlockValuesAndRestoreTraitsAndTransforms) {
    TestDrawable inner;
    inner.onSetAttributes = [](AcGiDrawableTraits* t) {
        t->setColor(0);                    // ByBlock
        t->setLineWeight(AcDb::kLnWtByBlock);
    };
    inner.onWorldDraw = [](AcGiWorldDraw* wd) {
        wd->geometry().pushModelTransform(AcGeMatrix3d::translation(AcGeVector3d(100, 0, 0)));  // never popped
        const AcGePoint3d pts[2] = {{0, 0, 0}, {1, 0, 0}};
        wd->geometry().polyline(2, pts);
        return true;
    };
    TestDrawable outer;
    outer.onSetAttributes = [](AcGiDrawableTraits* t) {
        t->setColor(2);
        t->setLineWeight(AcDb::kLnWt035);
    };
    outer.onWorldDraw = [&inner](AcGiWorldDraw* wd) {
        wd->geometry().pushModelTransform(AcGeMatrix3d::translation(AcGeVector3d(0, 10, 0)));
        wd->geometry().draw(&inner);
        // Drawn after the nested drawable on purpose: this line shows whether the inner transform
        // or traits are still in force.
        const AcGePoint3d pts[2] = {{0, 0, 0}, {0, 1, 0}};
        wd->geometry().polyline(2, pts);
        wd->geometry().popModelTransform();
        return true;
    };

    gi::RecordingWorldDraw draw;
    EXPECT_TRUE(draw.drawDrawable(&outer));
    ASSERT_EQ(draw.primitives().size(), 2u);
    const RecordedPrimitive& fromInner = draw.primitives()[0];
    EXPECT_EQ(fromInner.traits.color, 2);
    EXPECT_EQ(fromInner.traits.lineWeight, 35);
    // Both translations apply to the inner line: 100 in x from its own push and 10 in y from the
    // outer one.
    expectPoint(fromInner.points[0], 100, 10);
    const RecordedPrimitive& fromOuter = draw.primitives()[1];
    expectPoint(fromOuter.points[0], 0, 10);  // the inner push did not leak out
    // The outer drawable set colour 2, so this would be 2 if the traits were not put back.
    EXPECT_EQ(draw.traits().color, 256);      // traits restored after the top-level draw
}

// Without the limit this drawable would recurse until the stack overflowed.
TEST(RecordingWorldDraw, SelfDrawingDrawableStopsAtTheNestingLimit) {
    TestDrawable loop;
    int calls = 0;
    loop.onWorldDraw = [&](AcGiWorldDraw* wd) {
        ++calls;
        wd->geometry().draw(&loop);
        return true;
    };
    gi::RecordingWorldDraw draw;
    draw.drawDrawable(&loop);
    // The top-level call is counted too. The draw that hits the limit returns before worldDraw, so
    // it adds nothing.
    EXPECT_EQ(calls, gi::Recorder::kMaxNesting);
}

TEST(RecordingWorldDraw, FalseWorldDrawAsksForViewportDrawWithTheSameRegenType) {
    TestDrawable d;
    AcGiRegenType seenInWorld = eAcGiRegenTypeInvalid, seenInViewport = eAcGiRegenTypeInvalid;
    d.onWorldDraw = [&](AcGiWorldDraw* wd) {
        seenInWorld = wd->regenType();
        // True for a display and false for a proxy save, so the same drawable takes either path
        // depending on the regen type.
        return wd->regenType() != kAcGiSaveWorldDrawForProxy;
    };
    d.onViewportDraw = [&](AcGiViewportDraw* vd) {
        seenInViewport = vd->regenType();
        // Sets the colour through the viewport draw's traits, which are the recorder's own, so the
        // circle drawn next must carry it.
        vd->subEntityTraits().setColor(4);
        vd->geometry().circle(AcGePoint3d(0, 0, 0), 1.0, AcGeVector3d::kZAxis);
    };

    gi::RecordingWorldDraw display;
    EXPECT_TRUE(display.drawDrawable(&d));
    EXPECT_TRUE(display.primitives().empty());
    // Still the starting value, so the viewport handler was not called.
    EXPECT_EQ(seenInViewport, eAcGiRegenTypeInvalid);

    gi::RecordingWorldDraw proxy(kAcGiSaveWorldDrawForProxy);
    EXPECT_FALSE(proxy.drawDrawable(&d));
    EXPECT_EQ(seenInWorld, kAcGiSaveWorldDrawForProxy);
    EXPECT_EQ(seenInViewport, kAcGiSaveWorldDrawForProxy);
    // The world draw recorded nothing, so this one primitive is the circle from the viewport draw,
    // in the same record.
    ASSERT_EQ(proxy.primitives().size(), 1u);
    EXPECT_EQ(proxy.primitives()[0].traits.color, 4);
}

TEST(RecordingWorldDraw, WithoutViewportDrawsOnlyWorldDrawsRunNestedOnesIncluded) {
    // An outer drawable whose world draw draws an inner one and asks for its viewport draw.
    int innerWorld = 0, innerViewport = 0, outerViewport = 0;
    TestDrawable inner;
    // The comma expression counts the call and then returns false, which asks for a viewport draw.
    inner.onWorldDraw = [&](AcGiWorldDraw*) { return ++innerWorld, false; };
    inner.onViewportDraw = [&](AcGiViewportDraw*) { ++innerViewport; };
    TestDrawable outer;
    outer.onWorldDraw = [&](AcGiWorldDraw* wd) {
        const AcGePoint3d line[2] = {AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)};
        wd->geometry().polyline(2, line);
        wd->geometry().draw(&inner);
        return false;
    };
    outer.onViewportDraw = [&](AcGiViewportDraw*) { ++outerViewport; };

    gi::RecordingWorldDraw draw;
    EXPECT_FALSE(draw.drawDrawable(&outer));
    // The counters run on through the test and are never reset, so each later check is the
    // previous one plus the calls just made.
    EXPECT_EQ(std::make_tuple(innerWorld, innerViewport, outerViewport), std::make_tuple(1, 1, 1)) << "on by default";

    draw.setViewportDraws(false);
    EXPECT_FALSE(draw.drawDrawable(&outer)) << "what the world draw returned";
    // Only the world count rises, from 1 to 2: the setting reaches the nested drawable as well as
    // the outer one.
    EXPECT_EQ(std::make_tuple(innerWorld, innerViewport, outerViewport), std::make_tuple(2, 1, 1));
    // One polyline from each of the two outer draws; the inner drawable records nothing.
    EXPECT_EQ(draw.primitives().size(), 2u) << "the world draws' primitives are recorded as before";

    draw.setViewportDraws(true);
    draw.drawDrawable(&outer);
    // Switched on again, all three counters go up by one.
    EXPECT_EQ(std::make_tuple(innerWorld, innerViewport, outerViewport), std::make_tuple(3, 2, 2));
}

TEST(AcGiTextStyle, ExtentsComeFromTheTextMetricsModel) {
    AcGiTextStyle style;
    style.setTextSize(5.0);
    style.setXScale(0.7);
    // Each width is text size times x scale, 3.5 here, times the sum of the character advances.
    // Read as codes, "%%c12" is one symbol and two digits, so three advances; raw, it is five
    // plain characters. A length of -1 takes the whole string, and 2 takes "AB" out of "ABCD".
    const struct {
        const wchar_t* text;
        int len;
        bool raw;
        double width;
    } cases[] = {
        {L"\u6A21\u6570m", -1, false, 5.0 * 0.7 * (2 * gi::kWideAdvance + gi::kNarrowAdvance)},
        {L"%%c12", -1, false, 5.0 * 0.7 * 3 * gi::kNarrowAdvance},
        {L"%%c12", -1, true, 5.0 * 0.7 * 5 * gi::kNarrowAdvance},
        {L"ABCD", 2, false, 5.0 * 0.7 * 2 * gi::kNarrowAdvance},
    };
    for (const auto& c : cases) {
        const AcGePoint2d e = style.extents(c.text, Adesk::kFalse, c.len, c.raw);
        EXPECT_DOUBLE_EQ(e.x, c.width) << "text: " << c.text;
        // The height is the text size alone; the x scale of 0.7 does not touch it.
        EXPECT_DOUBLE_EQ(e.y, 5.0) << "text: " << c.text;
    }
    // An empty string has no height, even though the style has a text size of 5.
    EXPECT_DOUBLE_EQ(style.extents(L"", Adesk::kFalse, -1, Adesk::kFalse).y, 0.0);
}

}  // namespace
