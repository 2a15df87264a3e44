// The drawing context's curves: circles and discs, arcs by angles and through three
// points, wide curves as polylines, the proxy rule, the preview's six chords and GDI
// ellipse, and the four-arc ellipse.
#include <gtest/gtest.h>

#include <cmath>

#include "annocore/entity/dim_draw_context_test_support.h"
#include "db/entities/arc.h"
#include "db/entities/circle.h"
#include "db/entities/polyline.h"

namespace {

using gi::PrimitiveKind;
using gi::RecordingWorldDraw;

// Checks the drawing context's curves by sending them to each target and reading back what
// arrived: entities taken from the context or opened from a block, primitives from a recording
// world draw, and pixels from a preview picture. Polylines are flattened into plain vertex records
// so that position, bulge and widths can be compared together. Block tests must call BeginBlock
// before drawing and EndBlock before reading the contents, and must close what they open. Expected
// numbers are worked out by hand from small shapes, such as a radius of 2 or a 2 by 1 ellipse.
struct Vertex {
    double x, y, bulge, startWidth, endWidth;
};

// The vertex starts zeroed, so a getter that wrote nothing would leave 0 in the comparison and not
// a stray value.
std::vector<Vertex> verticesOf(const AcDbPolyline& polyline) {
    std::vector<Vertex> vertices;
    for (unsigned i = 0; i < polyline.numVerts(); ++i) {
        AcGePoint2d p;
        Vertex v{};
        polyline.getPointAt(i, p);
        polyline.getBulgeAt(i, v.bulge);
        polyline.getWidthsAt(i, v.startWidth, v.endWidth);
        v.x = p.x;
        v.y = p.y;
        vertices.push_back(v);
    }
    return vertices;
}

// The ASSERT lines leave this helper alone and not the calling test, which goes on to its next
// check. Positions and bulges get a tolerance because they are computed; widths are compared
// exactly because they are passed through.
void expectVertices(const AcDbEntity* entity, bool closed, const std::vector<Vertex>& expected, const char* what) {
    auto* polyline = AcDbPolyline::cast(entity);
    ASSERT_NE(polyline, nullptr) << what;
    EXPECT_EQ(polyline->isClosed(), closed) << what;
    EXPECT_EQ(polyline->elevation(), 0.0) << what;
    const std::vector<Vertex> got = verticesOf(*polyline);
    ASSERT_EQ(got.size(), expected.size()) << what;
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, expected[i].x, 1e-9) << what << " vertex " << i;
        EXPECT_NEAR(got[i].y, expected[i].y, 1e-9) << what << " vertex " << i;
        EXPECT_NEAR(got[i].bulge, expected[i].bulge, 1e-9) << what << " vertex " << i;
        EXPECT_EQ(got[i].startWidth, expected[i].startWidth) << what << " vertex " << i;
        EXPECT_EQ(got[i].endWidth, expected[i].endWidth) << what << " vertex " << i;
    }
}

// The centre (5, 6) and radius 2 put the wide ring's vertices at x 3 and x 7. The three blocks use
// separate contexts, so no line width or normal carries over from one to the next.
TEST_F(DimDrawContextTest, CirclesOnTheEntityTargets) {
    const AcGePoint3d c(5, 6, 0);
    {
        // Wide: a closed ring of two half circles, whatever the fill flag.
        DimDrawContext context;
        context.mode = kDrawEntities;
        context.lineWidth = 0.5;
        context.DrawCircle(c, 2.0, 1);
        context.DrawCircle(c, 2.0, 0);
        std::vector<AcDbEntity*> made = take(context);
        // Two calls with different fill flags must give two equal rings, so the loop below
        // compares both with the same vertices.
        ASSERT_EQ(made.size(), 2u);
        for (AcDbEntity* entity : made)
            expectVertices(entity, true, {{3, 6, 1, 0.5, 0.5}, {7, 6, 1, 0.5, 0.5}}, "wide circle");
    }
    {
        // Thin: a circle on the context's normal; the fill flag matters only in a block.
        DimDrawContext context;
        context.mode = kDrawEntities;
        // A normal pointing down shows that the circle takes the context's normal and not a fixed
        // Z axis.
        context.normal = AcGeVector3d(0, 0, -1);
        context.DrawCircle(c, 2.0, 1);
        std::vector<AcDbEntity*> made = take(context);
        ASSERT_EQ(made.size(), 1u);
        auto* circle = AcDbCircle::cast(made[0]);
        ASSERT_NE(circle, nullptr);
        EXPECT_EQ(circle->center(), c);
        EXPECT_EQ(circle->radius(), 2.0);
        EXPECT_EQ(circle->normal(), AcGeVector3d(0, 0, -1));
    }
    {
        DimDrawContext context;
        context.mode = kDrawBlock;
        AcDbObjectId blockId;
        ASSERT_EQ(context.BeginBlock(blockId, L"", AcGePoint3d::kOrigin), 0);
        context.DrawCircle(c, 2.0, 1);  // a disc: a ring of width r about r / 2
        context.DrawCircle(c, 2.0, 0);
        context.EndBlock();
        const std::vector<AcDbObjectId> ids = blockContents(blockId);
        ASSERT_EQ(ids.size(), 2u);
        AcDbEntity* disc = openAs<AcDbEntity>(ids[0]);
        // Half the radius is 1, so the vertices sit at x 4 and 6; a width of 2 about that ring
        // fills everything from the centre out to radius 2.
        expectVertices(disc, true, {{4, 6, 1, 2, 2}, {6, 6, 1, 2, 2}}, "disc");
        disc->close();
        AcDbCircle* outline = openAs<AcDbCircle>(ids[1]);
        ASSERT_NE(outline, nullptr);
        EXPECT_EQ(outline->radius(), 2.0);
        outline->close();
    }
}

// One context draws both arcs, with the line width changed between the calls, so the width has to
// be read at the time of each call.
TEST_F(DimDrawContextTest, ArcsOnTheEntityTargets) {
    DimDrawContext context;
    context.mode = kDrawEntities;
    context.lineWidth = 0.5;
    context.DrawArc(AcGePoint3d(1, 1, 0), 2.0, 0.0, M_PI);
    context.lineWidth = 0.0;
    // The start angle is larger than the end angle. The entity must keep both as given, without
    // swapping them or adding a full turn.
    context.DrawArc(AcGePoint3d(1, 1, 0), 2.0, 3 * M_PI / 2, M_PI / 2);
    std::vector<AcDbEntity*> made = take(context);
    ASSERT_EQ(made.size(), 2u);
    // From (cx + 2, cy) to (cx - 2, cy), bulge tan(pi / 4) = 1 on the first vertex.
    expectVertices(made[0], false, {{3, 1, 1, 0.5, 0.5}, {-1, 1, 0, 0.5, 0.5}}, "wide arc");
    auto* arc = AcDbArc::cast(made[1]);
    ASSERT_NE(arc, nullptr);
    EXPECT_NEAR(arc->startAngle(), 3 * M_PI / 2, 1e-12);
    EXPECT_NEAR(arc->endAngle(), M_PI / 2, 1e-12);
    EXPECT_EQ(arc->radius(), 2.0);
}

// The same half circle is given in both directions and must come out the same: centre (1, 0),
// radius 1, from angle 0 to pi. Both entity targets run through the same expectations.
TEST_F(DimDrawContextTest, ThreePointArcsRunCounterClockwiseWhicheverWayThePointsGo) {
    const AcGePoint3d left(0, 0, 0), top(1, 1, 0), right(2, 0, 0);
    for (Adesk::Int32 mode : {kDrawEntities, kDrawBlock}) {
        DimDrawContext context;
        context.mode = mode;
        AcDbObjectId blockId;
        if (mode == kDrawBlock) {
            ASSERT_EQ(context.BeginBlock(blockId, L"", AcGePoint3d::kOrigin), 0);
        }
        context.DrawArc3P(right, top, left);
        // Left, top, right runs clockwise, so the ends have to be swapped for the stored arc to
        // pass through the top.
        context.DrawArc3P(left, top, right);
        context.DrawArc3P(left, AcGePoint3d(1, 0, 0), right);  // collinear: nothing
        context.DrawArc3P(left, left, right);                  // coinciding: nothing
        context.lineWidth = 0.25;
        context.DrawArc3P(left, top, right);
        context.EndBlock();

        std::vector<AcDbEntity*> made;
        std::vector<AcDbObjectId> ids;
        if (mode == kDrawEntities) {
            made = take(context);
        } else {
            ids = blockContents(blockId);
            for (AcDbObjectId id : ids) made.push_back(openAs<AcDbEntity>(id));
        }
        // Five calls leave three entities, which is how the collinear and coinciding calls are
        // shown to draw nothing.
        ASSERT_EQ(made.size(), 3u) << mode;
        for (int i = 0; i < 2; ++i) {
            auto* arc = AcDbArc::cast(made[i]);
            ASSERT_NE(arc, nullptr) << mode << " arc " << i;
            EXPECT_TRUE(arc->center().isEqualTo(AcGePoint3d(1, 0, 0))) << mode << " arc " << i;
            EXPECT_NEAR(arc->radius(), 1.0, 1e-12);
            EXPECT_NEAR(arc->startAngle(), 0.0, 1e-12);
            EXPECT_NEAR(arc->endAngle(), M_PI, 1e-12);
            EXPECT_EQ(arc->normal(), AcGeVector3d::kZAxis);
        }
        // The call began at the left point, yet the polyline begins at the right one, (2, 0). Its
        // bulge is positive, which means counter-clockwise.
        expectVertices(made[2], false, {{2, 0, 1, 0.25, 0.25}, {0, 0, 0, 0.25, 0.25}}, "wide three-point arc");
        // Entities opened from the block must be closed again; those taken from the context were
        // not opened by id.
        if (mode == kDrawBlock)
            for (AcDbEntity* entity : made) entity->close();
    }
}

// The order of the calls fixes the indices below: drawn[0] is the chord arc, drawn[1] the
// collinear points, drawn[2] the filled circle and drawn[3] the outline.
TEST_F(DimDrawContextTest, CurvesOnTheDisplay) {
    RecordingWorldDraw draw;
    DimDrawContext context;
    context.mode = kDrawDisplay;
    context.worldDraw = &draw;
    context.colorIndex = 4;
    context.DrawArc(AcGePoint3d(0, 0, 0), 2.0, 3 * M_PI / 2, M_PI / 2, kAcGiArcChord);
    context.DrawArc3P(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(2, 0, 0));  // to the host as given
    context.DrawCircle(AcGePoint3d(5, 5, 0), 1.0, 1);
    context.DrawCircle(AcGePoint3d(5, 5, 0), 1.0, 0);
    const auto& drawn = draw.primitives();
    ASSERT_EQ(drawn.size(), 4u);

    // Through angle 0: from 3 pi / 2, counter-clockwise by pi, closed by its chord.
    EXPECT_EQ(drawn[0].kind, PrimitiveKind::Arc);
    EXPECT_NEAR(drawn[0].sweep, M_PI, 1e-12);
    // The recorded x axis carries the radius, so origin plus axis is the arc's start: radius 2 at
    // angle 3 pi / 2 is (0, -2).
    EXPECT_TRUE((drawn[0].origin + drawn[0].xAxis).isEqualTo(AcGePoint3d(0, -2, 0)));
    EXPECT_EQ(drawn[0].arcType, kAcGiArcChord);
    EXPECT_EQ(drawn[0].traits.color, 4);
    EXPECT_EQ(drawn[1].kind, PrimitiveKind::Polyline) << "the host's own answer to collinear points";
    EXPECT_TRUE(drawn[2].isCircle());
    EXPECT_EQ(drawn[2].traits.fillType, kAcGiFillAlways);
    EXPECT_EQ(drawn[3].traits.fillType, kAcGiFillNever);
    // Read after all the drawing, so these two lines check the restored traits and not those
    // stored with a primitive.
    EXPECT_EQ(draw.traits().fillType, kAcGiFillNever) << "the fill type comes back";
    EXPECT_EQ(draw.traits().color, 256);
}

// Both kinds of regeneration draw the same wide half circle by angles and through three points.
// Arcs turn thin only when saving proxy graphics, while the circle stays wide in both runs.
TEST_F(DimDrawContextTest, ProxyGraphicsKeepArcsThinButCirclesWide) {
    for (AcGiRegenType regen : {kAcGiStandardDisplay, kAcGiSaveWorldDrawForProxy}) {
        RecordingWorldDraw draw(regen);
        DimDrawContext context;
        context.mode = kDrawDisplay;
        context.worldDraw = &draw;
        context.lineWidth = 0.5;
        context.DrawArc(AcGePoint3d(0, 0, 0), 2.0, 0.0, M_PI);
        context.DrawArc3P(AcGePoint3d(2, 0, 0), AcGePoint3d(0, 2, 0), AcGePoint3d(-2, 0, 0));
        // The count is taken before the circle is drawn, because a wide circle may be recorded as
        // more than one primitive and the split cannot be assumed later.
        const size_t arcsEnd = draw.primitives().size();
        context.DrawCircle(AcGePoint3d(0, 0, 0), 2.0, 0);
        const auto& drawn = draw.primitives();
        const bool proxy = regen == kAcGiSaveWorldDrawForProxy;
        ASSERT_EQ(arcsEnd, 2u) << regen;
        // A wide polyline is recorded as filled polygons and a thin arc as an arc, so the kind
        // alone tells which way was taken.
        for (size_t i = 0; i < arcsEnd; ++i)
            EXPECT_EQ(drawn[i].kind, proxy ? PrimitiveKind::Arc : PrimitiveKind::Polygon) << regen << " " << i;
        ASSERT_GT(drawn.size(), arcsEnd);
        for (size_t i = arcsEnd; i < drawn.size(); ++i) EXPECT_EQ(drawn[i].kind, PrimitiveKind::Polygon) << regen;
    }
}

TEST_F(DimDrawContextTest, PreviewArcsAreSixChordsAndCirclesOneEllipse) {
    // A half circle of radius 60 about (100, 20): chords of 30 degrees, whose middles fall
    // 60 (1 - cos 15) = 2 pixels inside the circle, where a true arc would not pass.
    PreviewPicture picture;
    DimDrawContext context;
    picture.bind(context);
    context.DrawArc(AcGePoint3d(100, 20, 0), 60.0, 0.0, M_PI);
    // Maps a point at an angle and distance from the arc's centre to a pixel: rows count down from
    // 199 and columns are shifted by one. The centre (100, 20) lands on column 101, row 179.
    auto pixelAt = [](double angle, double radius) {
        return std::pair<int, int>(static_cast<int>(100 + radius * std::cos(angle)) + 1,
                                   199 - static_cast<int>(20 + radius * std::sin(angle)));
    };
    // These are the middle angles of the chords from 30 to 60, 90 to 120 and 120 to 150 degrees,
    // where chord and circle lie furthest apart.
    for (double degrees : {45.0, 105.0, 135.0}) {
        // The middle of a 30 degree chord is 60 cos 15 = 57.96 from the centre. The three-pixel
        // window allows for rounding but stays clear of the true arc.
        auto chordMiddle = pixelAt(degrees * M_PI / 180, 60.0 * std::cos(M_PI / 12));
        auto arcMiddle = pixelAt(degrees * M_PI / 180, 60.0);
        EXPECT_GT(picture.paintedInRow(chordMiddle.second, chordMiddle.first - 1, chordMiddle.first + 1), 0) << degrees;
        EXPECT_EQ(picture.paintedInRow(arcMiddle.second, arcMiddle.first - 1, arcMiddle.first + 1), 0) << degrees;
    }
    // Row 190 is y 9, below the centre's y of 20, where an arc swept the wrong way round would
    // leave paint.
    EXPECT_FALSE(picture.painted(100, 190)) << "nothing below the start and end angles";

    // A filled circle paints its inside; an outline only its ring.
    PreviewPicture discs;
    DimDrawContext circles;
    discs.bind(circles);
    circles.colorIndex = 1;
    circles.DrawCircle(AcGePoint3d(50, 50, 0), 20.0, 1);
    circles.DrawCircle(AcGePoint3d(150, 50, 0), 20.0, 0);
    // The centre (50, 50) falls on pixel (51, 149). COLORREF keeps red in its lowest byte, so
    // 0x0000FF is pure red, the colour of index 1.
    EXPECT_EQ(discs.pixel(51, 149), 0x0000FFu);
    EXPECT_FALSE(discs.painted(151, 149));
    // The left edge is at x 150 - 20 = 130, so ten columns around it must hold some of the ring.
    EXPECT_GT(discs.paintedInRow(149, 125, 135), 0) << "the outline's left side";
    // Row 120 is y 79, which is 29 above the centre and so outside a radius of 20.
    EXPECT_FALSE(discs.painted(51, 120)) << "the disc stops at its radius";
}

TEST_F(DimDrawContextTest, EllipseArcPoints) {
    struct Case {
        double a, b, angle;
        AcGePoint3d expected[8];
    } cases[] = {
        {2, 1, 0,
         {AcGePoint3d(1.618034, 0.618034, 0), AcGePoint3d(0, 1, 0), AcGePoint3d(-1.618034, 0.618034, 0),
          AcGePoint3d(-2, 0, 0), AcGePoint3d(-1.618034, -0.618034, 0), AcGePoint3d(0, -1, 0),
          AcGePoint3d(1.618034, -0.618034, 0), AcGePoint3d(2, 0, 0)}},
        // The same shape turned by 90 degrees.
        {1, 2, 0,
         {AcGePoint3d(-0.618034, 1.618034, 0), AcGePoint3d(-1, 0, 0), AcGePoint3d(-0.618034, -1.618034, 0),
          AcGePoint3d(0, -2, 0), AcGePoint3d(0.618034, -1.618034, 0), AcGePoint3d(1, 0, 0),
          AcGePoint3d(0.618034, 1.618034, 0), AcGePoint3d(0, 2, 0)}},
        {2, 1, M_PI / 2,
         {AcGePoint3d(-0.618034, 1.618034, 0), AcGePoint3d(-1, 0, 0), AcGePoint3d(-0.618034, -1.618034, 0),
          AcGePoint3d(0, -2, 0), AcGePoint3d(0.618034, -1.618034, 0), AcGePoint3d(1, 0, 0),
          AcGePoint3d(0.618034, 1.618034, 0), AcGePoint3d(0, 2, 0)}},
        // Equal half-axes: the circle through the axis ends, the junctions halfway.
        {2, 2, 0,
         {AcGePoint3d(M_SQRT2, M_SQRT2, 0), AcGePoint3d(0, 2, 0), AcGePoint3d(-M_SQRT2, M_SQRT2, 0),
          AcGePoint3d(-2, 0, 0), AcGePoint3d(-M_SQRT2, -M_SQRT2, 0), AcGePoint3d(0, -2, 0),
          AcGePoint3d(M_SQRT2, -M_SQRT2, 0), AcGePoint3d(2, 0, 0)}},
    };
    // Half-axes equal but for rounding give the same circle.
    AcGePoint3d nearly[8];
    // The two half-axes differ as doubles, but by far less than the relative 1e-9 below which the
    // shape counts as a circle.
    DimDrawContext::GetEllipseArcPoints(AcGePoint3d(0, 0, 0), 2.0, 2.0 * (1 - 1e-15), 0.0, nearly);
    EXPECT_NEAR(nearly[0].x, M_SQRT2, 1e-9);
    EXPECT_NEAR(nearly[0].y, M_SQRT2, 1e-9);
    for (const Case& c : cases) {
        // The second centre tells a turn about the ellipse's own centre from one about the origin,
        // and its z of 3 checks that the points drop to z 0.
        for (const AcGePoint3d centre : {AcGePoint3d(0, 0, 0), AcGePoint3d(10, -5, 3)}) {
            AcGePoint3d points[8];
            DimDrawContext::GetEllipseArcPoints(centre, c.a, c.b, c.angle, points);
            const AcGeVector3d shift(centre.x, centre.y, 0);  // z is always 0
            for (int i = 0; i < 8; ++i) {
                const AcGePoint3d want = c.expected[i] + shift;
                // The tolerance matches the six decimals written in the table. Labels count from
                // P1, so index 0 is reported as P1.
                EXPECT_NEAR(points[i].x, want.x, 1e-6) << c.a << "x" << c.b << " P" << i + 1;
                EXPECT_NEAR(points[i].y, want.y, 1e-6) << c.a << "x" << c.b << " P" << i + 1;
                EXPECT_EQ(points[i].z, 0.0);
            }
        }
    }
}

// Reads the arcs back as entities and compares their ends with the computed junctions, which ties
// DrawEllipse to GetEllipseArcPoints.
TEST_F(DimDrawContextTest, EllipsesAreFourArcsMeetingAtTheJunctions) {
    DimDrawContext context;
    context.mode = kDrawEntities;
    context.DrawEllipse(AcGePoint3d(0, 0, 0), 2.0, 1.0, 0.0);
    std::vector<AcDbEntity*> made = take(context);
    ASSERT_EQ(made.size(), 4u);
    AcGePoint3d p[8];
    DimDrawContext::GetEllipseArcPoints(AcGePoint3d(0, 0, 0), 2.0, 1.0, 0.0, p);
    const int from[4] = {0, 2, 4, 6};
    // The flat arcs over the short axis have the large radius and those at the long ends the small
    // one, taking turns from the top.
    const double radii[4] = {3.618034, 0.690983, 3.618034, 0.690983};
    for (int i = 0; i < 4; ++i) {
        auto* arc = AcDbArc::cast(made[i]);
        ASSERT_NE(arc, nullptr) << i;
        AcGePoint3d start, end;
        arc->getStartPoint(start);
        arc->getEndPoint(end);
        EXPECT_TRUE(start.isEqualTo(p[from[i]], AcGeTol(1e-9, 1e-9))) << i;
        // The modulo takes the last arc from p[6] back to p[0], so the check covers the closing
        // joint as well.
        EXPECT_TRUE(end.isEqualTo(p[(from[i] + 2) % 8], AcGeTol(1e-9, 1e-9))) << i;
        EXPECT_NEAR(arc->radius(), radii[i], 1e-6) << i;
    }
}

}  // namespace
