// Folded angles, projections, outline chains, temporary vectors and the polyline
// segment under a point.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/angle_folding.h"
#include "draftlib/curve_projections.h"
#include "draftlib/entity_services.h"
#include "draftlib/point_chains.h"
#include "draftlib/resbuf_chain.h"
#include "draftlib/temp_vectors.h"
#include "ed/document.h"
#include "ed/temp_graphics.h"

namespace {

constexpr double kPi = std::numbers::pi;

double rad(double degrees) { return degrees * kPi / 180; }

class PreviewGeometry : public ::testing::Test {
protected:
    void SetUp() override {
        doc = acDocManager->createDocument(L"Preview.dwg");
        SetPreviewThrottled(0);
    }
    void TearDown() override { acDocManager->destroyDocument(doc); }
    std::vector<TempVector>& vectors() { return hostTempGraphics().vectors; }
    AcApDocument* doc = nullptr;
};

}  // namespace

TEST(AngleFolding, FoldsOnceAndSnapsNearlyFullTurns) {
    struct Case {
        double in, out;
    };
    const Case cases[] = {{2 * kPi - 5e-7, 0}, {-0.5, 2 * kPi - 0.5}, {4 * kPi + 1, 2 * kPi + 1}, {1, 1}};
    for (const Case& c : cases) {
        double a = c.in;
        NormalizeAngle(a);
        EXPECT_NEAR(a, c.out, 1e-12) << c.in;
    }
    ads_point o = {0, 0, 0}, east = {1, 0, 0}, farEast = {5, 0, 0}, north = {0, 2, 0};
    EXPECT_EQ(GetSweepAngle(o, east, farEast), 0);
    EXPECT_NEAR(GetSweepAngle(o, north, east), 3 * kPi / 2, 1e-12);
    EXPECT_EQ(GetSweepAngle(o, o, east), 0);
    ads_point below = {1, -1e-7, 0};
    EXPECT_EQ(GetAngle2Pi(o, below), 0);
    EXPECT_TRUE(IsCounterClockwise3P(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(1, 1, 0)));
    EXPECT_FALSE(IsCounterClockwise3P(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(1, -1, 0)));
    EXPECT_TRUE(IsCounterClockwise3PRef(AcGePoint3d(0, 0, 0), AcGePoint3d(0, -1, 0), AcGePoint3d(1, 0, 0)));
    EXPECT_TRUE(IsCounterClockwise3PRef(AcGePoint3d(0, 0, 0), AcGePoint3d(0, -1, 0), AcGePoint3d(1, 1, 0)));
    EXPECT_FALSE(IsCounterClockwise3PRef(AcGePoint3d(0, 0, 0), AcGePoint3d(0, -1, 0), AcGePoint3d(-1, 0, 0)));
}

TEST(AngleFolding, RoundDistances) {
    struct Case {
        double d;
        int mode, expected;
    };
    const Case cases[] = {{14.3, 1, 20}, {13.9, 1, 10}, {9.5, 1, 10}, {10.4, 1, 10}, {14.3, 3, 14}, {25.0, 2, 30}};
    for (const Case& c : cases) {
        ads_point a = {0, 0, 0}, b = {c.d, 0, 0};
        EXPECT_EQ(RoundDistance(a, b, c.mode), c.expected) << c.d << " mode " << c.mode;
    }
}

TEST(AngleFolding, PointsTurnedAndQuadMidpoints) {
    ads_point p = {2, 0, 5}, c = {1, 0, 0};
    RotatePointAbout(p, c, kPi / 2);
    EXPECT_NEAR(p[0], 1, 1e-12);
    EXPECT_NEAR(p[1], 1, 1e-12);
    EXPECT_EQ(p[2], 0);
    ads_point q0 = {0, 0, 1}, q1 = {2, 0, 1}, q2 = {2, 2, 1}, q3 = {0, 2, 1};
    QuadEdgeMidpoints(q0, q1, q2, q3);
    EXPECT_EQ(q0[0], 1);
    EXPECT_EQ(q1[1], 1);
    EXPECT_EQ(q3[0], 0);
    EXPECT_EQ(q3[1], 1);
    EXPECT_EQ(q2[2], 0);
}

TEST(CurveProjections, FeetAndArcs) {
    ads_point a = {0, 0, 0}, b = {10, 0, 0}, beyond = {15, 3, 0}, above = {4, 3, 0}, foot = {0, 0, 0};
    EXPECT_NEAR(DistanceToLine(above, a, b), 3, 1e-9);
    EXPECT_EQ(FootOfPerpendicular(a, b, beyond, foot), 0);
    EXPECT_NEAR(foot[0], 15, 1e-9);  // written on the extension
    EXPECT_EQ(FootOfPerpendicular(a, b, above, foot), 1);
    EXPECT_NEAR(foot[0], 4, 1e-9);
    EXPECT_EQ(FootOfPerpendicular(a, a, above, foot), 1);
    EXPECT_EQ(foot[0], 0);

    ads_point centre = {0, 0, 0}, start = {std::cos(rad(350)) * 5, std::sin(rad(350)) * 5, 0},
              end = {std::cos(rad(10)) * 5, std::sin(rad(10)) * 5, 0};
    ads_point at5 = {std::cos(rad(5)) * 9, std::sin(rad(5)) * 9, 0}, at180 = {-3, 0, 0}, out;
    ASSERT_EQ(ProjectOntoArc(start, end, centre, at5, out), 1);
    EXPECT_NEAR(std::hypot(out[0], out[1]), 5, 1e-9);
    EXPECT_EQ(ProjectOntoArc(start, end, centre, at180, out), 0);
}

TEST(PointChains, BulgeArcAsChords) {
    ads_point p1 = {0, 0, 0}, p2 = {2, 0, 0};
    resbuf* chain = AppendBulgeArcPoints(nullptr, 1.0, p1, p2);
    ASSERT_EQ(CountResbufs(chain), 20);
    EXPECT_NEAR(chain->resval.rpoint[0], 0, 1e-9);
    resbuf* second = chain->rbnext;
    EXPECT_NEAR(second->resval.rpoint[0], 1 + std::cos(rad(200)), 1e-9);
    EXPECT_NEAR(second->resval.rpoint[1], std::sin(rad(200)), 1e-9);
    EXPECT_NEAR(GetLastResbuf(chain)->resval.rpoint[0], 2, 1e-9);
    EXPECT_NEAR(GetNthResbuf(chain, 18)->resval.rpoint[0], 2, 1e-9);  // the last chord has length 0
    chain = RemoveLastItem(chain);
    EXPECT_EQ(CountResbufs(chain), 19);
    chain = AppendShortItem(chain, 3);
    EXPECT_EQ(GetLastResbuf(chain)->restype, RTSHORT);
    acutRelRb(chain);

    // A negative bulge runs from p2 to p1; for 0.4 the circle has radius 1.45 about
    // (1, -1.05), and every point lies on it.
    chain = AppendBulgeArcPoints(nullptr, -0.4, p1, p2);
    for (resbuf* rb = chain; rb; rb = rb->rbnext)
        EXPECT_NEAR(std::hypot(rb->resval.rpoint[0] - 1, rb->resval.rpoint[1] + 1.05), 1.45, 1e-9);
    EXPECT_NEAR(chain->resval.rpoint[0], 2, 1e-9);
    acutRelRb(chain);
    resbuf* one = AppendPointPair(nullptr, p1, p2);
    one = RemoveLastItem(RemoveLastItem(one));
    EXPECT_EQ(one, nullptr);
}

TEST_F(PreviewGeometry, VectorsAreThrottledAndShownInColour) {
    ads_point a = {0, 0, 0}, b = {1, 1, 0};
    vectors().clear();
    SetPreviewThrottled(1);
    GrDrawVector(1, a, b);
    EXPECT_TRUE(vectors().empty());
    SetPreviewThrottled(0);
    GrDrawVector(256, a, b);
    ASSERT_EQ(vectors().size(), 1u);
    EXPECT_EQ(vectors()[0].color, 7);
    EXPECT_FALSE(vectors()[0].highlighted);
    GrDrawCross(b, 10, 2);
    ASSERT_EQ(vectors().size(), 3u);
    EXPECT_NEAR(vectors()[1].from[0], -2, 1e-12);
    EXPECT_NEAR(vectors()[2].to[1], -2, 1e-12);
}

TEST_F(PreviewGeometry, AngleRubberBand) {
    ads_point cursor = {0, 10, 0}, centre = {0, 0, 0};
    vectors().push_back(TempVector{});
    DrawAngleRubberBand(cursor, centre, 18);
    ASSERT_GE(vectors().size(), 3u) << "the full redraw cleared what was drawn before";
    EXPECT_NEAR(vectors()[0].from[1], 10, 1e-12);
    EXPECT_NEAR(vectors()[0].to[1], 0, 1e-12);
    size_t reference = 0;
    for (size_t k = 0; k < vectors().size(); ++k) {
        EXPECT_EQ(vectors()[k].color, 3) << k;
        if (std::fabs(vectors()[k].from[0]) < 1e-12 && std::fabs(vectors()[k].to[0] - 10) < 1e-12 &&
            std::fabs(vectors()[k].to[1]) < 1e-12)
            reference = k;
    }
    EXPECT_GT(reference, 0u) << "the reference line from the centre to the right";
}

TEST_F(PreviewGeometry, DigitsAndArcs) {
    ads_point base = {0, 0, 0};
    vectors().clear();
    GrDrawDigits(L"A=45`", base, 6, 0, 1);
    // A: 5 segments, =: 2, 4: 3, 5: 8, `: 4.
    ASSERT_EQ(vectors().size(), 22u);
    // The degree mark starts after four glyphs of one height each.
    EXPECT_NEAR(vectors()[18].from[0], 24, 1e-6);
    vectors().clear();
    GrDrawDigits(L"1", base, 6, 0.75 * kPi, 1);
    // Turned by 1.75 pi: the foot stroke (0,0)-(2 units,0) points down to the right.
    EXPECT_NEAR(vectors()[0].to[0], 2 * std::cos(1.75 * kPi), 1e-5);
    EXPECT_NEAR(vectors()[0].to[1], 2 * std::sin(1.75 * kPi), 1e-5);
    vectors().clear();
    GrDrawDigits(nullptr, base, 6, 0, 1);
    EXPECT_TRUE(vectors().empty());

    DrawTempArc(0, base, 10, rad(350), rad(12));
    ASSERT_EQ(vectors().size(), 5u);
    const TempVector& last = vectors().back();
    double chord = std::hypot(last.to[0] - last.from[0], last.to[1] - last.from[1]);
    EXPECT_NEAR(chord, 2 * 10 * std::sin(rad(1)), 1e-9);
    EXPECT_EQ(last.color, 7);
}

TEST_F(PreviewGeometry, PolylineSegmentUnderAPoint) {
    const double v0[3] = {0, 0, 0}, v1[3] = {10, 0, 0}, v2[3] = {10, 10, 0}, v3[3] = {20, 10, 0};
    resbuf* list = acutBuildList(RTDXF0, L"LWPOLYLINE", 100, L"AcDbEntity", 100, L"AcDbPolyline", 90, 4, 70, 0, 10,
                                 v0, 42, 0.0, 10, v1, 42, 1.0, 10, v2, 42, 0.5, 10, v3, 42, 0.0, 0);
    ASSERT_EQ(acdbEntMake(list), RTNORM);
    acutRelRb(list);
    ads_name pline;
    acdbEntLast(pline);
    const double identity[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
    double angle = -1, radius = -1;
    CString kind;
    ads_point centre;
    ads_point onLine = {4, 0, 0};
    ASSERT_EQ(FindPolylineSegmentAt(pline, onLine, angle, kind, centre, radius, identity), 1);
    EXPECT_EQ(kind, L"line");
    EXPECT_NEAR(angle, 0, 1e-12);
    // The half circle from (10,0) to (10,10), counter-clockwise: it bulges to the east.
    ads_point onHalf = {15, 5, 0};
    ASSERT_EQ(FindPolylineSegmentAt(pline, onHalf, angle, kind, centre, radius, identity), 1);
    EXPECT_EQ(kind, L"ARC");
    EXPECT_NEAR(radius, 5, 1e-9);
    EXPECT_NEAR(centre[0], 10, 1e-9);
    EXPECT_NEAR(centre[1], 5, 1e-9);
    EXPECT_NEAR(angle, kPi / 2, 1e-9);
    ads_point offHalf = {5, 5, 0};
    EXPECT_EQ(FindPolylineSegmentAt(pline, offHalf, angle, kind, centre, radius, identity), 0);
    // The arc of bulge 0.5 from (10,10) to (20,10) lies below its chord.
    double r = 10.0 / std::sqrt(2 * (1 - std::cos(4 * std::atan(0.5))));
    double cy = 10 + std::sqrt(r * r - 25);
    ads_point onArc = {15, cy - r, 0};
    ASSERT_EQ(FindPolylineSegmentAt(pline, onArc, angle, kind, centre, radius, identity), 1);
    EXPECT_NEAR(radius, r, 1e-9);
    EXPECT_NEAR(centre[1], cy, 1e-9);
    // A frame moves the point's coordinates: the same point seen from a frame shifted by 100.
    const double shifted[3][4] = {{1, 0, 0, 100}, {0, 1, 0, 0}, {0, 0, 1, 0}};
    ads_point shiftedPoint = {-96, 0, 0};
    EXPECT_EQ(FindPolylineSegmentAt(pline, shiftedPoint, angle, kind, centre, radius, shifted), 1);
    const double p[3] = {0, 0, 0};
    list = acutBuildList(RTDXF0, L"LINE", 10, p, 11, v1, 0);
    acdbEntMake(list);
    acutRelRb(list);
    ads_name line;
    acdbEntLast(line);
    EXPECT_EQ(FindPolylineSegmentAt(line, onLine, angle, kind, centre, radius, identity), 0);
}

TEST_F(PreviewGeometry, BlockPositionsAndStyles) {
    const double base[3] = {0, 0, 0};
    resbuf* block = acutBuildList(RTDXF0, L"BLOCK", 2, L"B", 10, base, 70, 0, 0);
    acdbEntMake(block);
    acutRelRb(block);
    resbuf* end = acutBuildList(RTDXF0, L"ENDBLK", 0);
    acdbEntMake(end);
    acutRelRb(end);
    resbuf* insert = acutBuildList(RTDXF0, L"INSERT", 2, L"B", 10, base, 0);
    ASSERT_EQ(acdbEntMake(insert), RTNORM);
    acutRelRb(insert);
    ads_name reference;
    acdbEntLast(reference);
    SetBlockPosition(reference, AcGePoint3d(7, 8, 0));
    resbuf* data = acdbEntGet(reference);
    AcGePoint3d at;
    GetResbufPoint(data, 10, at);
    acutRelRb(data);
    EXPECT_EQ(at, AcGePoint3d(7, 8, 0));

    AcDbDatabase* db = doc->database();
    AcDbTextStyleTable* styles = nullptr;
    ASSERT_EQ(db->getTextStyleTable(styles, AcDb::kForRead), Acad::eOk);
    AcDbObjectId standard;
    ASSERT_EQ(styles->getAt(L"Standard", standard), Acad::eOk);
    styles->close();
    AcGiTextStyle style;
    EXPECT_EQ(LoadGiTextStyle(style, standard, 3.5), Acad::eOk);
    EXPECT_DOUBLE_EQ(style.textSize(), 3.5);
    EXPECT_NE(LoadGiTextStyle(style, AcDbObjectId(), 3.5), Acad::eOk);
    RedrawEntityById(AcDbObjectId());
}
