// BOUNDARY: the faces of crossing lines and arcs, islands, and the command's options and
// polylines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ads/commands/boundary_face_walk.h"
#include "ads/commands/boundary_faces.h"
#include "ads/commands/command_drawing.h"
#include "ads/commands/command_test_fixture.h"
#include "ads/selection/selection_sets.h"

namespace {

using planegeom::BoundaryLoop;
using planegeom::BoundarySegment;
using planegeom::boundaryAround;

constexpr double kPi = std::numbers::pi;

double area(const std::vector<AcGePoint2d>& loop) {
    double a = 0;
    for (size_t i = 0; i < loop.size(); ++i)
        a += loop[i].x * loop[(i + 1) % loop.size()].y - loop[(i + 1) % loop.size()].x * loop[i].y;
    return a / 2;
}

// The loop's vertices with its arcs walked in small steps: the centre of each bulge is
// found from the chord (at (1 - b^2) / 4b chord lengths to the left of its middle).
std::vector<AcGePoint2d> flattened(const BoundaryLoop& loop) {
    std::vector<AcGePoint2d> points;
    for (size_t i = 0; i < loop.size(); ++i) {
        const AcGePoint2d p = loop[i].point, q = loop[(i + 1) % loop.size()].point;
        const double b = loop[i].bulge;
        points.push_back(p);
        if (b == 0) continue;
        const AcGeVector2d chord = q - p;
        const AcGeVector2d left(-chord.y, chord.x);
        const AcGePoint2d center = p + chord / 2 + left * ((1 - b * b) / (4 * b));
        const double start = std::atan2(p.y - center.y, p.x - center.x), sweep = 4 * std::atan(b);
        const double radius = center.distanceTo(p);
        for (int k = 1; k < 2000; ++k) {
            const double angle = start + sweep * k / 2000;
            points.push_back({center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)});
        }
    }
    return points;
}

double area(const BoundaryLoop& loop) { return area(flattened(loop)); }

std::vector<AcGePoint2d> corners(const BoundaryLoop& loop) {
    std::vector<AcGePoint2d> points;
    for (const auto& v : loop) points.push_back(v.point);
    return points;
}

std::vector<double> bulges(const BoundaryLoop& loop) {
    std::vector<double> values;
    for (const auto& v : loop) values.push_back(v.bulge);
    std::sort(values.begin(), values.end());
    return values;
}

std::vector<BoundarySegment> circle(double x, double y, double r) {
    const auto halves = planegeom::circleHalves({x, y}, r);
    return {halves[0], halves[1]};
}

std::vector<BoundarySegment> rectangle(double x0, double y0, double x1, double y1) {
    return {{{x0, y0}, {x1, y0}}, {{x1, y0}, {x1, y1}}, {{x1, y1}, {x0, y1}}, {{x0, y1}, {x0, y0}}};
}

std::vector<BoundarySegment> joined(std::vector<BoundarySegment> a, const std::vector<BoundarySegment>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A frame grid: three columns of overhanging lines crossed by three beams.
std::vector<BoundarySegment> grid() {
    return {{{0, -50}, {0, 1250}},      {{1200, -50}, {1200, 1250}}, {{2400, 0}, {2400, 1200}},
            {{-50, 0}, {2450, 0}},      {{0, 600}, {2400, 600}},     {{2400, 1200}, {0, 1200}}};
}

TEST(BoundaryFaces, SmallestCellAroundThePoint) {
    struct Case {
        AcGePoint2d inside;
        double x0, y0, x1, y1;
    } cases[] = {{{600, 300}, 0, 0, 1200, 600}, {{1800, 900}, 1200, 600, 2400, 1200}, {{100, 1100}, 0, 600, 1200, 1200}};
    for (const Case& c : cases) {
        const auto region = boundaryAround(grid(), c.inside);
        ASSERT_TRUE(region) << c.inside.x;
        const std::vector<AcGePoint2d> loop = corners(region->outer);
        ASSERT_EQ(loop.size(), 4u) << "corners only";
        EXPECT_NEAR(area(loop), (c.x1 - c.x0) * (c.y1 - c.y0), 1e-6) << "counter-clockwise";
        EXPECT_TRUE(region->islands.empty());
        for (const AcGePoint2d& p : loop) {
            EXPECT_TRUE(std::fabs(p.x - c.x0) < 1e-6 || std::fabs(p.x - c.x1) < 1e-6);
            EXPECT_TRUE(std::fabs(p.y - c.y0) < 1e-6 || std::fabs(p.y - c.y1) < 1e-6);
        }
    }
    // Outside every face, and an open chain: nothing.
    EXPECT_FALSE(boundaryAround(grid(), {3000, 300}));
    EXPECT_FALSE(boundaryAround({{{0, 0}, {100, 0}}, {{100, 0}, {100, 100}}, {{100, 100}, {0, 100}}}, {50, 50}));
}

TEST(BoundaryFaces, LShapeAndAT) {
    // An L of six lines whose long sides are split by a T-junction line inside the frame.
    const std::vector<BoundarySegment> l = {{{0, 0}, {200, 0}},     {{200, 0}, {200, 100}}, {{200, 100}, {100, 100}},
                                            {{100, 100}, {100, 200}}, {{100, 200}, {0, 200}}, {{0, 200}, {0, 0}}};
    auto region = boundaryAround(l, {50, 50});
    ASSERT_TRUE(region);
    EXPECT_EQ(region->outer.size(), 6u);
    EXPECT_NEAR(area(corners(region->outer)), 30000, 1e-6);
    std::vector<BoundarySegment> split = l;
    split.push_back({{100, 0}, {100, 100}});
    region = boundaryAround(split, {150, 50});
    ASSERT_TRUE(region);
    EXPECT_NEAR(area(corners(region->outer)), 10000, 1e-6);
}

TEST(BoundaryFaces, ArcsAndCirclesSplitWhereTheyMeet) {
    const double r = 100;
    // A quarter circle with overhanging radii.
    const std::vector<BoundarySegment> pie = {
        {{0, 0}, {120, 0}}, {{0, 0}, {0, 120}}, {{r, 0}, {0, r}, std::tan(kPi / 8)}};
    // A circle cut by a chord line at half the radius (sweep 120 degrees above it).
    const std::vector<BoundarySegment> cut = joined(circle(0, 0, r), {{{-150, r / 2}, {150, r / 2}}});
    // A circle touching all four sides of a square, and a closed slot of two lines and two
    // half circle bulges crossed by a line through its middle.
    const std::vector<BoundarySegment> inscribed = joined(circle(50, 50, 50), rectangle(0, 0, 100, 100));
    const std::vector<BoundarySegment> slot = {{{0, 0}, {100, 0}},
                                               {{100, 0}, {100, 40}, 1.0},
                                               {{100, 40}, {0, 40}},
                                               {{0, 40}, {0, 0}, 1.0},
                                               {{50, -10}, {50, 50}}};
    struct Case {
        const char* what;
        std::vector<BoundarySegment> segments;
        AcGePoint2d inside;
        size_t vertices;
        std::vector<double> bulges;  // sorted
        double area;
    } cases[] = {
        {"quarter pie", pie, {30, 30}, 3, {0, 0, std::tan(kPi / 8)}, kPi * r * r / 4},
        {"circle alone", circle(0, 0, r), {10, -20}, 2, {1, 1}, kPi * r * r},
        {"above the chord", cut, {0, 0.75 * r}, 2, {0, std::tan(kPi / 6)},
         r * r / 2 * (2 * kPi / 3 - std::sin(2 * kPi / 3))},
        {"below the chord: one arc of 240 degrees", cut, {0, -r / 2}, 2, {0, std::tan(kPi / 3)},
         kPi * r * r - r * r / 2 * (2 * kPi / 3 - std::sin(2 * kPi / 3))},
        {"corner beside a touching circle", inscribed, {3, 3}, 3, {-std::tan(kPi / 8), 0, 0},
         (10000 - kPi * 2500) / 4},
        {"inside the touching circle", inscribed, {50, 50}, 2, {1, 1}, kPi * 2500},
        {"half of a slot", slot, {75, 20}, 4, {0, 0, 0, 1}, 50 * 40 + kPi * 400 / 2},
    };
    for (const Case& c : cases) {
        const auto region = boundaryAround(c.segments, c.inside);
        ASSERT_TRUE(region) << c.what;
        EXPECT_EQ(region->outer.size(), c.vertices) << c.what;
        const std::vector<double> found = bulges(region->outer);
        ASSERT_EQ(found.size(), c.bulges.size()) << c.what;
        for (size_t i = 0; i < found.size(); ++i) EXPECT_NEAR(found[i], c.bulges[i], 1e-9) << c.what;
        EXPECT_NEAR(area(region->outer), c.area, c.area * 1e-5) << c.what << ": counter-clockwise";
        EXPECT_TRUE(region->islands.empty()) << c.what;
    }
    // An open arc closes nothing.
    EXPECT_FALSE(boundaryAround({{{r, 0}, {-r, 0}, 1.0}, {{-r, 0}, {0, -r}, std::tan(kPi / 8)}}, {0, 10}));
}

TEST(BoundaryFaces, Islands) {
    const std::vector<BoundarySegment> frame = rectangle(0, 0, 200, 100);
    // A circle island: the outer loop and the circle, clockwise.
    auto region = boundaryAround(joined(frame, circle(100, 50, 20)), {20, 20});
    ASSERT_TRUE(region);
    EXPECT_EQ(region->outer.size(), 4u);
    ASSERT_EQ(region->islands.size(), 1u);
    EXPECT_EQ(bulges(region->islands[0]), (std::vector<double>{-1, -1})) << "two clockwise half circles";
    EXPECT_NEAR(area(region->islands[0]), -kPi * 400, 1e-3);
    EXPECT_NEAR(region->islands[0][0].point.distanceTo({100, 50}), 20, 1e-9);
    // Picked inside the island: the circle alone.
    region = boundaryAround(joined(frame, circle(100, 50, 20)), {100, 50});
    ASSERT_TRUE(region);
    EXPECT_EQ(bulges(region->outer), (std::vector<double>{1, 1}));
    EXPECT_TRUE(region->islands.empty());

    // A square island with a circle inside it, a second island beside it, a circle that
    // touches the frame's top from inside (part of the outer loop, not an island) and a
    // circle outside the frame: two islands.
    std::vector<BoundarySegment> segments = joined(frame, rectangle(20, 20, 80, 80));
    segments = joined(segments, circle(50, 50, 10));
    segments = joined(segments, rectangle(120, 40, 140, 60));
    segments = joined(segments, circle(170, 75, 25));
    segments = joined(segments, circle(300, 50, 10));
    region = boundaryAround(segments, {100, 10});
    ASSERT_TRUE(region);
    ASSERT_EQ(region->islands.size(), 2u);
    double islandArea = 0;
    for (const BoundaryLoop& island : region->islands) islandArea += area(island);
    EXPECT_NEAR(islandArea, -(3600 + 400), 1e-6);
    EXPECT_NEAR(area(region->outer), 20000 - kPi * 625, 1e-2) << "the outer loop runs round the touching circle";
    // Between the square island and its circle: the square with the circle as its island.
    region = boundaryAround(segments, {25, 25});
    ASSERT_TRUE(region);
    EXPECT_NEAR(area(region->outer), 3600, 1e-6);
    ASSERT_EQ(region->islands.size(), 1u);
    EXPECT_NEAR(area(region->islands[0]), -kPi * 100, 1e-3);
}

// Bands of circles cut by chords: the walk round the band comes along a part of an arc to
// where a chord cuts it, and the arc's way back there is told from the pieces leaving the
// point although its curvature, worked out from another part of the circle, differs in its
// last bits. The walk closes round each band, and the region is the band.
TEST(BoundaryFaces, BandsOfCirclesCutByChords) {
    int bands = 0;
    for (const double radius : {37.3, 101.7, 0.913})
        for (const AcGePoint2d centre : {AcGePoint2d(12.7, -4.1), AcGePoint2d(-301.9, 77.3)}) {
            std::vector<BoundarySegment> segments = circle(centre.x, centre.y, radius);
            const double cuts[] = {-0.71, -0.23, 0.18, 0.64};
            for (double cut : cuts)
                segments.push_back({{centre.x - 2 * radius, centre.y + cut * radius},
                                    {centre.x + 2 * radius, centre.y + cut * radius}});
            // The band between two neighbouring chords, and the caps above and below.
            std::vector<double> edges = {-1.0};
            edges.insert(edges.end(), std::begin(cuts), std::end(cuts));
            edges.push_back(1.0);
            for (size_t k = 0; k + 1 < edges.size(); ++k) {
                const double low = edges[k], high = edges[k + 1];
                const AcGePoint2d inside(centre.x + 0.1 * radius, centre.y + (low + high) / 2 * radius);
                // The area of the circle between the heights low and high (in radii).
                auto below = [&](double h) { return radius * radius * (h * std::sqrt(1 - h * h) + std::asin(h)); };
                const double expected = below(high) - below(low);
                std::vector<planegeom::Box> boxes;
                for (const BoundarySegment& piece : segments) boxes.push_back(planegeom::pieceBox(piece, 1e-6));
                const planegeom::FaceOutline outline =
                    planegeom::outlineOfFaceAround(segments, boxes, planegeom::BoxIndex(boxes), inside, 1e-6);
                EXPECT_EQ(outline.kind, planegeom::FaceOutline::Kind::Closed) << radius << " band " << k;
                const auto region = boundaryAround(segments, inside);
                ASSERT_TRUE(region) << radius << " band " << k;
                EXPECT_NEAR(area(region->outer), expected, expected * 1e-6) << radius << " band " << k;
                ++bands;
            }
        }
    EXPECT_EQ(bands, 30);
}

// The region is looked for near the point first: a region far larger than the pieces
// around the point, with many islands, a long line crossing the region's neighbours, and
// cells of a dense grid beside it come out as among all pieces.
TEST(BoundaryFaces, NearPiecesAndFarOnesAlike) {
    // A frame of 1000 x 1000 holding a 20 x 20 array of small squares, beside a grid of
    // 200 x 200 crossing lines, one unit apart, to its right.
    std::vector<BoundarySegment> segments = rectangle(0, 0, 1000, 1000);
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 20; ++j)
            segments = joined(segments, rectangle(40 + 48.0 * i, 40 + 48.0 * j, 50 + 48.0 * i, 50 + 48.0 * j));
    for (int k = 0; k < 200; ++k) {
        segments.push_back({{1100, 100.0 + k}, {1299, 100.0 + k}});
        segments.push_back({{1100.0 + k, 100}, {1100.0 + k, 299}});
    }
    // Between the squares: the frame with every square as an island.
    auto region = boundaryAround(segments, {45, 55});
    ASSERT_TRUE(region);
    EXPECT_NEAR(area(corners(region->outer)), 1e6, 1e-6);
    EXPECT_EQ(region->islands.size(), 400u);
    // Inside a square, and in a cell of the grid.
    region = boundaryAround(segments, {45 + 48 * 7, 45 + 48 * 11});
    ASSERT_TRUE(region);
    EXPECT_NEAR(area(corners(region->outer)), 100, 1e-9);
    region = boundaryAround(segments, {1200.5, 200.5});
    ASSERT_TRUE(region);
    EXPECT_NEAR(area(corners(region->outer)), 1, 1e-9);
    for (const auto& v : region->outer) {
        EXPECT_TRUE(v.point.x == 1200 || v.point.x == 1201) << v.point.x;
        EXPECT_TRUE(v.point.y == 200 || v.point.y == 201) << v.point.y;
    }
    // Outside everything: nothing, after the window has grown over all.
    EXPECT_FALSE(boundaryAround(segments, {1050, 500}));
}

// A point in no closed face is answered without splitting the drawing: one outside the
// box of all pieces, one in a bay cut into a large grid (inside that box, but a ray from
// it runs out without meeting a piece), and one in that bay ringed by pieces that close
// no loop. A cell of the grid is still found from the pieces near it alone.
TEST(BoundaryFaces, PointsInNoFaceAnsweredAtOnce) {
    // 1000 x 1000 crossing lines one unit apart, the lower right quarter cut away.
    constexpr int n = 1000;
    std::vector<BoundarySegment> segments;
    for (int k = 0; k < n; ++k) {
        const double reach = k < n / 2 ? n / 2 - 1 : n - 1;  // rows of the lower half stop at the bay
        segments.push_back({{0, double(k)}, {reach, double(k)}});
        segments.push_back({{double(k), k < n / 2 ? 0.0 : n / 2.0}, {double(k), n - 1.0}});
    }
    struct Case {
        const char* where;
        AcGePoint2d point;
        bool region;
        size_t mostPiecesSplit;
    };
    const Case cases[] = {
        {"outside the grid", {-10, 500.5}, false, 0},
        {"in the bay", {750.5, 250.5}, false, 0},
        {"in the bay just under the grid", {600.5, 499.5}, false, 0},
        {"in a cell", {250.5, 750.5}, true, 100},
    };
    // The bay again, ringed by an L of two lines that stands apart from the grid: every
    // ray from a point in the bay meets a piece, yet the pieces close no loop round it.
    // Small windows are split before the outline is walked, never the whole grid.
    std::vector<BoundarySegment> ringed = segments;
    ringed.push_back({{495, -5}, {1005, -5}});
    ringed.push_back({{1005, -5}, {1005, 495}});
    const Case ringedCases[] = {
        {"in the bay ringed by pieces that close no loop", {750.5, 250.5}, false, 1000},
        {"in the bay, with the grid nearer than the L", {600.5, 450.5}, false, 1000},
        {"in a cell beside the ringed bay", {498.5, 250.5}, true, 100},
    };
    for (const auto& [drawing, table] : {std::pair(&segments, std::vector<Case>(std::begin(cases), std::end(cases))),
                                         std::pair(&ringed, std::vector<Case>(std::begin(ringedCases), std::end(ringedCases)))})
        for (const Case& c : table) {
            planegeom::BoundarySearchWork work;
            const auto region = boundaryAround(*drawing, c.point, 1e-6, &work);
            EXPECT_EQ(region.has_value(), c.region) << c.where;
            EXPECT_LE(work.piecesSplit, c.mostPiecesSplit) << c.where;
            if (region) {
                EXPECT_NEAR(area(corners(region->outer)), 1, 1e-9) << c.where;
            }
        }
}

class BoundaryCommand : public CommandTest {
protected:
    static double polylineArea(AcDbPolyline* p) {
        std::vector<AcGePoint2d> loop(p->numVerts());
        for (unsigned i = 0; i < p->numVerts(); ++i) p->getPointAt(i, loop[i]);
        return std::fabs(area(loop));
    }
};

TEST_F(BoundaryCommand, PolylineFromTheBoundarySetOnly) {
    ads_name set;
    acedSSAdd(nullptr, nullptr, set);
    for (const AcDbObjectId& id : {addLine(0, 0, 100, 0), addLine(100, 0, 100, 50), addLine(100, 50, 0, 50),
                                   addLine(0, 50, 0, 0)}) {
        ads_name n;
        name(id, n);
        acedSSAdd(n, set, set);
    }
    addLine(50, -10, 50, 60);  // not in the set: it does not split the region
    const ads_point inside = {30, 20, 0};
    EXPECT_EQ(acedCommandS(RTSTR, L"-boundary", RTSTR, L"a", RTSTR, L"b", RTSTR, L"n", RTPICKS, set, RTSTR, L"",
                           RTSTR, L"X", RT3DPOINT, inside, RTSTR, L"", RTNONE),
              RTNORM)
        << transcript();
    acedSSFree(set);
    auto plines = entitiesOf<AcDbPolyline>();
    ASSERT_EQ(plines.size(), 1u);
    inspect<AcDbPolyline>(plines[0], [](AcDbPolyline* p) {
        EXPECT_TRUE(p->isClosed());
        EXPECT_EQ(p->numVerts(), 4u);
        EXPECT_NEAR(polylineArea(p), 5000, 1e-6);
    });
    // Without a set the whole drawing bounds: the extra line halves the region; a point
    // outside fails the command. The parts-list module's answers (Enter at the set, the
    // object type) are taken.
    const ads_point outside = {500, 500, 0};
    EXPECT_EQ(acedCommandS(RTSTR, L"-boundary", RTSTR, L"a", RTSTR, L"b", RTSTR, L"", RTSTR, L"o", RTSTR, L"p", RTSTR,
                           L"X", RT3DPOINT, inside, RT3DPOINT, outside, RTSTR, L"", RTNONE),
              RTERROR);
    plines = entitiesOf<AcDbPolyline>();
    ASSERT_EQ(plines.size(), 2u);
    inspect<AcDbPolyline>(plines[1], [](AcDbPolyline* p) {
        EXPECT_NEAR(polylineArea(p), 2500, 1e-6);
    });
    EXPECT_NE(transcript().find(L"Valid hatch boundary not found."), std::wstring::npos) << transcript();
}

}  // namespace

namespace {

class BoundaryCurves : public CommandTest {
protected:
    void add(AcDbEntity* entity) {
        entity->setDatabaseDefaults(db);
        ASSERT_FALSE(appendToCurrentSpace(db, entity).isNull());
        entity->close();
    }
    // The polyline's bulges, in any order.
    static void expectBulges(AcDbPolyline* p, const std::vector<double>& expected) {
        std::vector<double> values(p->numVerts());
        for (unsigned i = 0; i < p->numVerts(); ++i) p->getBulgeAt(i, values[i]);
        std::sort(values.begin(), values.end());
        ASSERT_EQ(values.size(), expected.size());
        for (size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(values[i], expected[i], 1e-9);
    }
};

// Drawings side by side, picked in one run on the whole space: a sector of two lines and a
// 60 degree arc, the same sector with its arc seen from below (normal down, angles
// mirrored), a circle, and a closed polyline frame with a circle island.
TEST_F(BoundaryCurves, ArcsCirclesAndIslandsBecomePolylines) {
    const double r = 100, toRad = std::numbers::pi / 180;
    addLine(0, 0, r * std::cos(30 * toRad), r * std::sin(30 * toRad));
    addLine(0, 0, 0, r);
    add(new AcDbArc(AcGePoint3d(0, 0, 0), r, 30 * toRad, 90 * toRad));
    addLine(0, 500, r * std::cos(30 * toRad), 500 + r * std::sin(30 * toRad));
    addLine(0, 500, 0, 500 + r);
    add(new AcDbArc(AcGePoint3d(0, 500, 0), -AcGeVector3d::kZAxis, r, 90 * toRad, 150 * toRad));
    add(new AcDbCircle(AcGePoint3d(1000, 0, 0), AcGeVector3d::kZAxis, 50));
    auto* frame = new AcDbPolyline();
    const AcGePoint2d corners[] = {{2000, 0}, {2300, 0}, {2300, 200}, {2000, 200}};
    for (unsigned i = 0; i < 4; ++i) frame->addVertexAt(i, corners[i]);
    frame->setClosed(true);
    add(frame);
    add(new AcDbCircle(AcGePoint3d(2150, 100, 0), AcGeVector3d::kZAxis, 40));

    const ads_point inSector = {25, 43, 0}, inMirrored = {25, 543, 0}, inCircle = {1010, 10, 0},
                    inFrame = {2020, 20, 0};
    EXPECT_EQ(acedCommandS(RTSTR, L"-boundary", RTSTR, L"a", RTSTR, L"b", RTSTR, L"", RTSTR, L"X", RT3DPOINT,
                           inSector, RT3DPOINT, inMirrored, RT3DPOINT, inCircle, RT3DPOINT, inFrame, RTSTR, L"",
                           RTNONE),
              RTNORM)
        << transcript();
    std::vector<AcDbObjectId> made = entitiesOf<AcDbPolyline>();
    made.erase(made.begin());  // the frame drawn above
    ASSERT_EQ(made.size(), 5u) << transcript();
    for (int sector = 0; sector < 2; ++sector)
        inspect<AcDbPolyline>(made[sector], [&](AcDbPolyline* p) {
            EXPECT_TRUE(p->isClosed());
            expectBulges(p, {0, 0, std::tan(60 * toRad / 4)});  // a wrong turn would bulge inwards
        });
    inspect<AcDbPolyline>(made[2], [](AcDbPolyline* p) {
        EXPECT_TRUE(p->isClosed());
        expectBulges(p, {1, 1});
        AcGePoint2d a, b;
        p->getPointAt(0, a);
        p->getPointAt(1, b);
        EXPECT_NEAR(a.distanceTo(b), 100, 1e-9) << "opposite points of the circle";
    });
    // The island comes first, the outer loop last: the last entity is the outline.
    inspect<AcDbPolyline>(made[3], [](AcDbPolyline* p) { expectBulges(p, {-1, -1}); });
    inspect<AcDbPolyline>(made[4], [](AcDbPolyline* p) {
        EXPECT_EQ(p->numVerts(), 4u);
        EXPECT_FALSE(p->hasBulges());
    });
    ads_name last;
    ASSERT_EQ(acdbEntLast(last), RTNORM);
    AcDbObjectId lastId;
    acdbGetObjectId(lastId, last);
    EXPECT_EQ(lastId, made[4]);
    EXPECT_NE(transcript().find(L"2 loops extracted."), std::wstring::npos) << transcript();
}

}  // namespace
