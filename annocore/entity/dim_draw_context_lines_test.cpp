// The drawing context's straight primitives on each target: solids from filled polygons,
// polylines with widths and bulges (proxy graphics draw them thin, segment by segment),
// rectangles, and the preview's fills, chords and markers.
#include <gtest/gtest.h>

#include <cmath>

#include "annocore/entity/dim_draw_context_test_support.h"
#include "db/entities/polyline.h"
#include "db/entities/solid.h"

namespace {

using gi::PrimitiveKind;
using gi::RecordingWorldDraw;

// Returns the corners in stored order, not in order around the outline, so for a quad the expected
// lists name the fourth point before the third.
std::vector<AcGePoint3d> solidCorners(const AcDbSolid& solid) {
    std::vector<AcGePoint3d> corners(4);
    for (Adesk::UInt16 i = 0; i < 4; ++i) solid.getPointAt(i, corners[i]);
    return corners;
}

TEST_F(DimDrawContextTest, FilledPolygonsMakeSolidsOfThreeOrFourCornersOnly) {
    const AcGePoint3d p1(0, 0, 0), p2(4, 0, 0), p3(4, 3, 0), p4(0, 3, 0), p5(-2, 1, 0);
    DimDrawContext context;
    AcDbObjectId blockId;
    context.mode = kDrawBlock;
    // Drawing into a block needs one that was begun successfully, so a failure stops the test
    // here. The block is ended before its contents are listed.
    ASSERT_EQ(context.BeginBlock(blockId, L"", AcGePoint3d::kOrigin), 0);
    context.DrawSolidTriangle(p1, p2, p3);
    context.DrawSolidQuad(p1, p2, p3, p4);
    // Without hatching a three-point polygon still becomes a solid: the flag does not affect
    // entities. Its third point fills the last two corners, unlike the triangle drawn above.
    context.DrawFilledPolygon(pointsOf({p1, p2, p3}), 0);
    context.DrawFilledPolygon(pointsOf({p1, p2, p3, p4, p5}), 1);  // nothing
    context.DrawFilledPolygon(pointsOf({p1, p2}), 1);              // nothing
    context.EndBlock();

    const std::vector<AcDbObjectId> ids = blockContents(blockId);
    // Five calls leave three solids, so the polygons with five and with two points added nothing.
    // The ids are compared in the order of the calls.
    ASSERT_EQ(ids.size(), 3u);
    const std::vector<AcGePoint3d> expected[3] = {
        {p1, p2, p1, p3},  // the triangle repeats its first corner
        {p1, p2, p4, p3},  // corner order 0-1-3-2 makes p1-p2-p3-p4 the outline
        {p1, p2, p3, p3},
    };
    for (size_t i = 0; i < ids.size(); ++i) {
        AcDbSolid* solid = openAs<AcDbSolid>(ids[i]);
        ASSERT_NE(solid, nullptr) << i;
        EXPECT_EQ(solidCorners(*solid), expected[i]) << i;
        // Each solid is closed before the next is opened. The corner check above is an EXPECT, so
        // a mismatch does not skip the close.
        solid->close();
    }

    DimDrawContext loose;
    loose.mode = kDrawEntities;
    // Loose entities obey the same corner limit as the block: five points make nothing, also
    // without hatching.
    loose.DrawFilledPolygon(pointsOf({p1, p2, p3, p4, p5}), 0);
    EXPECT_EQ(loose.entities.length(), 0);
}

TEST_F(DimDrawContextTest, FilledPolygonsOnTheDisplayAreOutlinedAndFilled) {
    const AcGePoint3d p1(0, 0, 0), p2(4, 0, 0), p3(4, 3, 0), p4(0, 3, 0), p5(-2, 1, 0);
    RecordingWorldDraw draw;
    DimDrawContext context;
    context.mode = kDrawDisplay;
    context.worldDraw = &draw;
    context.colorIndex = 3;
    // The display has no corner limit. Five points give five outline edges followed by one filled
    // shell, six primitives in all.
    context.DrawFilledPolygon(pointsOf({p1, p2, p3, p4, p5}), 0);
    // This refers to the recorder's own list and not to a copy. After the clear() below the list
    // is therefore fetched afresh.
    const auto& five = draw.primitives();
    ASSERT_EQ(five.size(), 6u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(five[i].kind, PrimitiveKind::Polyline) << i;
    // Edge 4 starts at the fifth point, and its end index (4 + 1) % 5 is 0.
    EXPECT_EQ(five[4].points[1], p1) << "the last edge runs back to the first point";
    const gi::RecordedPrimitive& shell = five[5];
    EXPECT_EQ(shell.kind, PrimitiveKind::Shell);
    EXPECT_EQ(shell.faceList, (std::vector<Adesk::Int32>{5, 0, 1, 2, 3, 4}));
    // This is the fill type recorded with the shell, while the later check reads the traits after
    // the call. Together they show that filling is switched on for the shell and does not leak
    // into later drawing.
    EXPECT_EQ(shell.traits.fillType, kAcGiFillAlways);
    EXPECT_EQ(shell.faceColors, (std::vector<short>{3}));
    EXPECT_EQ(shell.edgeColors, (std::vector<short>(5, 3)));
    EXPECT_EQ(shell.edgeVisibility, (std::vector<Adesk::UInt8>(5, kAcGiVisible)));
    EXPECT_EQ(draw.traits().fillType, kAcGiFillNever) << "the fill type comes back";

    draw.clear();
    // The triangle arrives as p1, p2, p3, p1. Its fourth edge would run from p1 to p1 and is left
    // out, so three edges and the shell remain.
    context.DrawSolidTriangle(p1, p2, p3);
    ASSERT_EQ(draw.primitives().size(), 4u) << "three edges: the closing edge of length 0 is skipped";
    EXPECT_EQ(draw.primitives()[3].kind, PrimitiveKind::Shell);
}

TEST_F(DimDrawContextTest, PolylinesNeedTwoPoints) {
    RecordingWorldDraw draw;
    // No block is begun for the block mode. The point count is checked before any target is used,
    // so a single point must leave no trace in the recorder, the entity list or the appended ids.
    for (Adesk::Int32 mode : {kDrawDisplay, kDrawEntities, kDrawBlock}) {
        DimDrawContext context;
        context.mode = mode;
        context.worldDraw = &draw;
        context.DrawPolyline(pointsOf({AcGePoint3d(1, 1, 0)}), 0);
        // Asking for a closed polyline does not help a single point: it still has no segment.
        context.DrawPolyline(pointsOf({AcGePoint3d(1, 1, 0)}), 1);
        EXPECT_EQ(context.entities.length(), 0) << mode;
        EXPECT_EQ(context.appendedIds.length(), 0) << mode;
    }
    EXPECT_TRUE(draw.primitives().empty());
}

TEST_F(DimDrawContextTest, PolylineEntitiesAreCopiesWithTheLineWidthWhereTheyHaveNone) {
    AcDbPolyline given;
    given.addVertexAt(0, AcGePoint2d(0, 0), 0.0, 0.0, 0.0);
    // This vertex has its own taper from 2 to 1 and a bulge of 1, and both must survive. Its
    // neighbours have zero widths and are to take the line width.
    given.addVertexAt(1, AcGePoint2d(10, 0), 1.0, 2.0, 1.0);
    given.addVertexAt(2, AcGePoint2d(10, 10), 0.0, 0.0, 0.0);
    given.setClosed(true);

    DimDrawContext context;
    context.mode = kDrawEntities;
    context.lineWidth = 0.4;
    context.DrawPolylineEntity(&given);
    // The points lie at z = 7 and there is one bulge for three points, so this call covers both
    // the dropped elevation and the padding of a short bulge list.
    context.DrawPolylineBulges(pointsOf({AcGePoint3d(0, 0, 7), AcGePoint3d(5, 0, 7), AcGePoint3d(5, 5, 7)}),
                               arrayOf({0.5}), 0);
    std::vector<AcDbEntity*> made = take(context);
    ASSERT_EQ(made.size(), 2u);

    auto* copy = AcDbPolyline::cast(made[0]);
    ASSERT_NE(copy, nullptr);
    // The given polyline lives on this function's stack, so the context must hand out another
    // object and never the given one.
    EXPECT_NE(copy, &given);
    EXPECT_TRUE(copy->isClosed());
    ASSERT_EQ(copy->numVerts(), 3u);
    const double widths[3][2] = {{0.4, 0.4}, {2.0, 1.0}, {0.4, 0.4}};
    for (unsigned i = 0; i < 3; ++i) {
        double start = 0, end = 0;
        copy->getWidthsAt(i, start, end);
        EXPECT_EQ(start, widths[i][0]) << i;
        EXPECT_EQ(end, widths[i][1]) << i;
    }
    // The bulge sits on vertex 1 and must stay there; a copy that shifted it would bend another
    // side.
    double bulge = 0;
    copy->getBulgeAt(1, bulge);
    EXPECT_EQ(bulge, 1.0);

    auto* drawn = AcDbPolyline::cast(made[1]);
    ASSERT_NE(drawn, nullptr);
    EXPECT_FALSE(drawn->isClosed());
    EXPECT_EQ(drawn->elevation(), 0.0);
    const double bulges[3] = {0.5, 0.0, 0.0};  // vertices past the bulge list get 0
    for (unsigned i = 0; i < 3; ++i) {
        drawn->getBulgeAt(i, bulge);
        EXPECT_EQ(bulge, bulges[i]) << i;
    }
}

TEST_F(DimDrawContextTest, ClosedPolylinesOnTheDisplayDrawEverySegmentOnce) {
    RecordingWorldDraw draw;
    DimDrawContext context;
    context.mode = kDrawDisplay;
    context.worldDraw = &draw;
    // No width is set, so the recorder shows the polyline as plain segments, which makes the count
    // below a count of sides.
    context.DrawPolyline(pointsOf({AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0), AcGePoint3d(4, 4, 0),
                                   AcGePoint3d(0, 4, 0)}),
                         1);
    // Three primitives would mean that the closing side is missing, five that it was drawn twice.
    // The copy repeats the first vertex and is also marked closed, so the number of segments
    // requested is what keeps the count at four.
    ASSERT_EQ(draw.primitives().size(), 4u);
    for (const auto& p : draw.primitives()) EXPECT_EQ(p.kind, PrimitiveKind::Polyline);
    EXPECT_EQ(draw.primitives()[3].points[0], AcGePoint3d(0, 4, 0));
    EXPECT_EQ(draw.primitives()[3].points[1], AcGePoint3d(0, 0, 0));
}

TEST_F(DimDrawContextTest, ProxyGraphicsDrawPolylinesThinSegmentBySegment) {
    // A wide square whose last side (back to the start) is a half circle bulging outward.
    AcDbPolyline given;
    given.addVertexAt(0, AcGePoint2d(0, 0), 0.0, 1.0, 1.0);
    given.addVertexAt(1, AcGePoint2d(4, 0), 0.0, 1.0, 1.0);
    given.addVertexAt(2, AcGePoint2d(4, 4), 0.0, 1.0, 1.0);
    // The bulge of the last vertex belongs to the closing segment, from (0, 4) back to (0, 0). The
    // widths of 1 are there to show that proxy graphics ignore them.
    given.addVertexAt(3, AcGePoint2d(0, 4), 1.0, 1.0, 1.0);
    given.setClosed(true);
    given.setElevation(2.0);

    // The recorder reports that it is saving proxy graphics, which sends the polyline down the
    // thin, segment-by-segment path.
    RecordingWorldDraw draw(kAcGiSaveWorldDrawForProxy);
    DimDrawContext context;
    context.mode = kDrawDisplay;
    context.worldDraw = &draw;
    context.DrawPolylineEntity(&given);
    const auto& drawn = draw.primitives();
    ASSERT_EQ(drawn.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(drawn[i].kind, PrimitiveKind::Polyline) << i;
        // The thin segments start from vertices read with the polyline's elevation, so z is 2 and
        // not 0.
        EXPECT_EQ(drawn[i].points[0].z, 2.0) << "at the polyline's elevation";
    }
    const gi::RecordedPrimitive& arc = drawn[3];
    ASSERT_EQ(arc.kind, PrimitiveKind::Arc);
    // The half circle spans the side from (0, 4) to (0, 0), so its centre is the middle of that
    // side, raised to the elevation, and its radius is 2.
    EXPECT_TRUE(arc.origin.isEqualTo(AcGePoint3d(0, 2, 2)));
    EXPECT_NEAR(arc.xAxis.length(), 2.0, 1e-9);
    // The angle is four times the arctangent of the bulge: for a bulge of 1 that is 4 x pi / 4 =
    // pi.
    EXPECT_NEAR(arc.sweep, M_PI, 1e-9);
    // Counter-clockwise from (0, 4) through (-2, 2) to (0, 0): a bulge of 1 turns left.
    const AcGePoint3d middle = arc.origin + arc.xAxis * std::cos(M_PI / 2) + arc.yAxis * std::sin(M_PI / 2);
    EXPECT_TRUE(middle.isEqualTo(AcGePoint3d(-2, 2, 2))) << middle.x << "," << middle.y;

    // The same polyline on the standard display is drawn wide: filled bands.
    RecordingWorldDraw display;
    // Only the target changes between the two calls. The context keeps its settings, so the bands
    // below come from the polyline's own widths.
    context.worldDraw = &display;
    context.DrawPolylineEntity(&given);
    ASSERT_FALSE(display.primitives().empty());
    EXPECT_EQ(display.primitives()[0].kind, PrimitiveKind::Polygon);
}

TEST_F(DimDrawContextTest, RectanglesFillOnlyWithFillOne) {
    // The 2 is the telling case: a plain test for non-zero would fill it, but it has to give an
    // outline.
    struct Case {
        int fill;
        bool solid;
    } cases[] = {{1, true}, {0, false}, {2, false}};
    for (const Case& c : cases) {
        DimDrawContext context;
        context.mode = kDrawEntities;
        // Before turning, the first corner lies at (-2, -1) from the centre. A quarter turn takes
        // it to (1, -2), which is (11, 8) about the centre (10, 10).
        context.DrawRectangle(AcGePoint3d(10, 10, 0), 4.0, 2.0, M_PI / 2, c.fill);
        std::vector<AcDbEntity*> made = take(context);
        ASSERT_EQ(made.size(), 1u) << c.fill;
        // Length along the angle (up), width across it: corners from (11, 8) counter-clockwise.
        const AcGePoint3d corners[4] = {AcGePoint3d(11, 8, 0), AcGePoint3d(11, 12, 0), AcGePoint3d(9, 12, 0),
                                        AcGePoint3d(9, 8, 0)};
        if (c.solid) {
            auto* solid = AcDbSolid::cast(made[0]);
            ASSERT_NE(solid, nullptr) << c.fill;
            const std::vector<AcGePoint3d> got = solidCorners(*solid);
            // The solid stores its corners crosswise, so the last two of the outline change places
            // here; the polyline below is compared in plain outline order.
            const AcGePoint3d order[4] = {corners[0], corners[1], corners[3], corners[2]};
            // The comparison allows a tolerance because the cosine of M_PI / 2 is not exactly 0 in
            // floating point.
            for (int i = 0; i < 4; ++i) EXPECT_TRUE(got[i].isEqualTo(order[i])) << c.fill << " corner " << i;
        } else {
            auto* outline = AcDbPolyline::cast(made[0]);
            ASSERT_NE(outline, nullptr) << c.fill;
            EXPECT_TRUE(outline->isClosed());
            ASSERT_EQ(outline->numVerts(), 4u);
            for (unsigned i = 0; i < 4; ++i) {
                AcGePoint3d vertex;
                outline->getPointAt(i, vertex);
                EXPECT_TRUE(vertex.isEqualTo(corners[i])) << c.fill << " vertex " << i;
            }
        }
    }
}

TEST_F(DimDrawContextTest, PreviewFillsSolidOrHatched) {
    // In the picture this square covers columns 21 to 81 and rows 119 to 179. Row 150 crosses its
    // inside and column 10 lies clear to its left.
    const AcGePoint3dArray square = pointsOf({AcGePoint3d(20, 20, 0), AcGePoint3d(80, 20, 0), AcGePoint3d(80, 80, 0),
                                              AcGePoint3d(20, 80, 0)});
    {
        PreviewPicture picture;
        DimDrawContext context;
        picture.bind(context);
        context.colorIndex = 5;
        context.DrawFilledPolygon(square, 0);
        // Both ends of the range count, so columns 25 to 74 are 50 pixels and an unbroken fill
        // paints them all.
        EXPECT_EQ(picture.paintedInRow(150, 25, 74), 50) << "solid inside";
        // Colour index 5 is blue, which in Windows colour order is 0xFF0000.
        EXPECT_EQ(picture.pixel(50, 150), 0xFF0000u);
        EXPECT_FALSE(picture.painted(10, 150));
    }
    {
        PreviewPicture picture;
        DimDrawContext context;
        picture.bind(context);
        context.colorIndex = 5;
        context.DrawFilledPolygon(square, 1);
        const int painted = picture.paintedInRow(150, 25, 74);
        EXPECT_GT(painted, 0) << "hatch lines cross the inside";
        // Fewer than 50 painted pixels means there are gaps between the hatch lines; with the
        // check above, it rules out both an empty and a solid inside.
        EXPECT_LT(painted, 50);
        EXPECT_EQ(picture.dc.GetBkColor(), 0x000000u) << "the hatch's background is black";
        EXPECT_FALSE(picture.painted(10, 150));
    }
}

TEST_F(DimDrawContextTest, PreviewDrawsABulgeAsSixChords) {
    // A half circle of radius 60 about (100, 20) from (160, 20) to (40, 20), counter-clockwise.
    PreviewPicture picture;
    DimDrawContext context;
    picture.bind(context);
    context.DrawPolylineBulges(pointsOf({AcGePoint3d(160, 20, 0), AcGePoint3d(40, 20, 0)}),
                               arrayOf({1.0}), 0);
    // Turns a point on a circle about (100, 20) into its pixel: x + 1 across and 199 - y down,
    // with the fractions cut off. Angle 0 at radius 60 is (160, 20) and gives pixel (161, 179).
    auto pixelAt = [](double angle, double radius) {
        return std::pair<int, int>(static_cast<int>(100 + radius * std::cos(angle)) + 1,
                                   199 - static_cast<int>(20 + radius * std::sin(angle)));
    };
    // The chords' ends lie on the circle; their middles (at 15 degrees past each end) fall
    // inside it by 60 (1 - cos 15) = 2 pixels, where a true arc would not pass.
    for (int k = 1; k < 6; ++k) {
        // Six chords across half a circle turn 30 degrees each. Ends 1 to 5 are computed points,
        // while 0 and 6 are the two given ones. A neighbouring column is accepted because of
        // rounding.
        auto end = pixelAt(k * M_PI / 6, 60.0);
        EXPECT_TRUE(picture.painted(end.first, end.second) || picture.painted(end.first - 1, end.second) ||
                    picture.painted(end.first + 1, end.second))
            << "chord end " << k;
    }
    // 45 degrees is the middle of the second chord, which runs from 30 to 60 degrees. The chord
    // passes at radius 57.96, pixel (141, 139), and the arc at radius 60, pixel (143, 137), so the
    // two fall in different rows.
    auto chordMiddle = pixelAt(M_PI / 4, 60.0 * std::cos(M_PI / 12));
    auto arcMiddle = pixelAt(M_PI / 4, 60.0);
    EXPECT_GT(picture.paintedInRow(chordMiddle.second, chordMiddle.first - 1, chordMiddle.first + 1), 0);
    EXPECT_EQ(picture.paintedInRow(arcMiddle.second, arcMiddle.first - 1, arcMiddle.first + 1), 0);
    // Row 190 is y = 9, below the chord at y = 20; paint there would mean that the arc was bent to
    // the wrong side.
    EXPECT_FALSE(picture.painted(100, 190)) << "the half circle lies above its chord";
    // The top at y = 80 is the end of the third chord, so it lies on the true circle, in row 119
    // or the one below.
    EXPECT_TRUE(picture.painted(100, 199 - 20 - 60) || picture.painted(100, 199 - 20 - 59)) << "its top";
}

TEST_F(DimDrawContextTest, PreviewMarkersAreSquaresAndOnlyInThePreview) {
    PreviewPicture picture;
    DimDrawContext context;
    picture.bind(context);
    context.DrawPreviewMarker(AcGePoint3d(50, 50, 0));  // pixel (51, 149)
    context.DrawPreviewMarkers(pointsOf({AcGePoint3d(100, 50, 0), AcGePoint3d(150, 50, 0)}));
    EXPECT_EQ(picture.pixel(51, 149), 0x0000FFu) << "red";
    EXPECT_EQ(picture.pixel(101, 149), 0xFF0000u) << "blue";
    EXPECT_EQ(picture.pixel(151, 149), 0xFF0000u);
    // The square reaches from 48 to 54, three pixels either side of 51. A filled region leaves out
    // its far edge, so columns 48 to 53 are painted; the blue markers lie beyond the counted
    // range.
    EXPECT_EQ(picture.paintedInRow(149, 40, 62), 6) << "six pixels wide";
    EXPECT_EQ(picture.paintedInColumn(51, 140, 160), 6);

    RecordingWorldDraw draw;
    // The other targets are fully offered a recorder and their lists, so an empty result shows
    // that the markers were refused because of the mode and not for want of somewhere to draw.
    for (Adesk::Int32 mode : {kDrawDisplay, kDrawEntities, kDrawBlock}) {
        DimDrawContext other;
        other.mode = mode;
        other.worldDraw = &draw;
        other.DrawPreviewMarker(AcGePoint3d(1, 1, 0));
        other.DrawPreviewMarkers(pointsOf({AcGePoint3d(1, 1, 0)}));
        EXPECT_EQ(other.entities.length(), 0);
        EXPECT_EQ(other.appendedIds.length(), 0);
    }
    EXPECT_TRUE(draw.primitives().empty());
}

}  // namespace
