// Entity-data records read from, written to and made as entities of a fresh document.
#include "draftlib/entity_data_io.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "db/entlist/entity_lists.h"
#include "draftlib/resbuf_chain.h"
#include "ed/document.h"
#include "ge/ads_conversions.h"
#include "gi/text_metrics.h"

namespace {

constexpr double kPi = std::numbers::pi;

class EntityDataIo : public ::testing::Test {
protected:
    void SetUp() override { doc = acDocManager->createDocument(L"Records.dwg"); }
    void TearDown() override { acDocManager->destroyDocument(doc); }

    // Makes an entity from a list (released here) and names it.
    void make(resbuf* list, ads_name made) {
        ASSERT_EQ(acdbEntMake(list), RTNORM);
        acutRelRb(list);
        acdbEntLast(made);
    }
    bool has(const ads_name entity, int code) {
        resbuf* data = acdbEntGet(entity);
        bool found = FindResbuf(data, code) != nullptr;
        acutRelRb(data);
        return found;
    }
    int shortOf(const ads_name entity, int code) {
        resbuf* data = acdbEntGet(entity);
        int value = -999;
        GetResbufShort(data, code, value);
        acutRelRb(data);
        return value;
    }
    double realOf(const ads_name entity, int code) {
        resbuf* data = acdbEntGet(entity);
        double value = -999;
        GetResbufReal(data, code, value);
        acutRelRb(data);
        return value;
    }
    AcGePoint3d pointOf(const ads_name entity, int code) {
        resbuf* data = acdbEntGet(entity);
        AcGePoint3d p;
        GetResbufPoint(data, code, p);
        acutRelRb(data);
        return p;
    }

    AcApDocument* doc = nullptr;
};

void expectPoint(const AcGePoint3d& p, double x, double y, double z = 0) {
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
    EXPECT_NEAR(p.z, z, 1e-9);
}

const double kOrigin[3] = {0, 0, 0};
const double kTen[3] = {10, 0, 0};

}  // namespace

TEST_F(EntityDataIo, LinesKeepTheirDefaultsOutOfTheList) {
    ads_name line;
    make(acutBuildList(RTDXF0, L"LINE", 10, kOrigin, 11, kTen, 0), line);
    CGeoEntity_DataLine record;
    record.linetype = L"DASHED";
    ASSERT_EQ(ReadLineData(line, record), RTNORM);
    EXPECT_EQ(record.linetype, L"ByLayer");
    EXPECT_EQ(record.color, 256);
    EXPECT_FALSE(record.handle.IsEmpty());
    expectPoint(record.end, 10, 0);

    record.end.set(20, 5, 0);
    ASSERT_EQ(WriteLineData(line, record), RTNORM);
    EXPECT_FALSE(has(line, 6));
    EXPECT_FALSE(has(line, 62));
    expectPoint(pointOf(line, 11), 20, 5);
    record.color = 1;
    ASSERT_EQ(WriteLineData(line, record), RTNORM);
    EXPECT_EQ(shortOf(line, 62), 1);
}

TEST_F(EntityDataIo, AWriterLeavesAnEntityOfAnotherKindAlone) {
    ads_name circle;
    make(acutBuildList(RTDXF0, L"CIRCLE", 10, kOrigin, 40, 5.0, 0), circle);
    CGeoEntity_DataLine line;
    EXPECT_EQ(WriteLineData(circle, line), RTNONE);
    EXPECT_EQ(ReadLineData(circle, line), RTNONE);
    EXPECT_DOUBLE_EQ(realOf(circle, 40), 5.0);
    CGeoEntity_DataCircle record;
    ASSERT_EQ(ReadCircleData(circle, record), RTNORM);
    EXPECT_DOUBLE_EQ(record.radius, 5.0);
    record.radius = 7;
    record.thickness = 2;
    ASSERT_EQ(WriteCircleData(circle, record), RTNORM);
    EXPECT_DOUBLE_EQ(realOf(circle, 40), 7.0);
    EXPECT_DOUBLE_EQ(realOf(circle, 39), 2.0);
}

TEST_F(EntityDataIo, ArcsMadeAndReadBack) {
    CGeoEntity_DataArc arc;
    arc.center.set(1, 2, 0);
    arc.radius = 3;
    arc.startAngle = 0.5;
    arc.endAngle = 2.0;
    arc.layer = L"中心线";
    arc.color = 4;
    ads_name made;
    ASSERT_EQ(MakeArcFromData(made, arc), RTNORM);
    CGeoEntity_DataArc read;
    ASSERT_EQ(ReadArcData(made, read), RTNORM);
    expectPoint(read.center, 1, 2);
    EXPECT_DOUBLE_EQ(read.startAngle, 0.5);
    EXPECT_DOUBLE_EQ(read.endAngle, 2.0);
    EXPECT_EQ(read.layer, L"中心线");
    EXPECT_EQ(read.color, 4);
}

TEST_F(EntityDataIo, SolidsRoundTripAndTrianglesRepeatTheFirstCorner) {
    CGeoEntity_DataSolid triangle;
    triangle.corners.append(AcGePoint3d(0, 0, 0));
    triangle.corners.append(AcGePoint3d(4, 0, 0));
    triangle.corners.append(AcGePoint3d(0, 3, 0));
    ads_name solid;
    ASSERT_EQ(MakeSolidFromData(solid, triangle), RTNORM);
    expectPoint(pointOf(solid, 13), 0, 3);  // the third corner in outline order
    expectPoint(pointOf(solid, 12), 0, 0);  // the first stands in for the fourth

    ads_name quad;
    const double c[4][3] = {{0, 0, 0}, {5, 0, 0}, {0, 5, 0}, {5, 5, 0}};
    make(acutBuildList(RTDXF0, L"SOLID", 10, c[0], 11, c[1], 12, c[2], 13, c[3], 0), quad);
    CGeoEntity_DataSolid record;
    ASSERT_EQ(ReadSolidData(quad, record), RTNORM);
    ASSERT_EQ(record.corners.length(), 4);
    expectPoint(record.corners[2], 5, 5);  // outline order: 10, 11, 13, 12
    ASSERT_EQ(WriteSolidData(quad, record), RTNORM);
    for (int g = 0; g < 4; ++g) expectPoint(pointOf(quad, 10 + g), c[g][0], c[g][1]);
}

TEST_F(EntityDataIo, PolylinesWrittenWithElevationAndPaddedWidths) {
    CGeoEntity_DataPolyline record;
    record.vertices.append(AcGePoint3d(0, 0, 0));
    record.vertices.append(AcGePoint3d(10, 0, 0.5));
    record.widths.append(AcGePoint3d(1, 2, 0));
    record.widths.append(AcGePoint3d(0, 0, 0));
    record.vertexCount = 2;
    ads_name pline;
    ASSERT_EQ(MakePolylineFromData(pline, record), RTNORM);
    EXPECT_FALSE(has(pline, 38));

    CGeoEntity_DataPolyline read;
    ASSERT_EQ(ReadPolylineData(pline, read), RTNORM);
    ASSERT_EQ(read.vertexCount, 2);
    EXPECT_DOUBLE_EQ(read.vertices[1].z, 0.5);
    EXPECT_DOUBLE_EQ(read.widths[0].y, 2.0);

    // Three vertices, one width entry: the others take the constant width.
    read.vertices.append(AcGePoint3d(10, 10, 0));
    read.widths.setLogicalLength(1);
    read.constantWidth = 0.7;
    read.elevation = 5;
    read.color = 2;
    ASSERT_EQ(WritePolylineData(pline, read), RTNORM);
    EXPECT_EQ(read.widths.length(), 3);  // the record's own array is padded
    EXPECT_DOUBLE_EQ(realOf(pline, 38), 5.0);
    EXPECT_EQ(shortOf(pline, 62), 2);
    CGeoEntity_DataPolyline again;
    ASSERT_EQ(ReadPolylineData(pline, again), RTNORM);
    ASSERT_EQ(again.vertexCount, 3);
    EXPECT_DOUBLE_EQ(again.widths[0].x, 1.0);
    EXPECT_DOUBLE_EQ(again.widths[1].x, 0.7);
    EXPECT_DOUBLE_EQ(again.widths[2].y, 0.7);
    EXPECT_DOUBLE_EQ(again.vertices[1].z, 0.5);
    EXPECT_DOUBLE_EQ(again.elevation, 5.0);
    expectPoint(AcGePoint3d(again.vertices[2].x, again.vertices[2].y, 0), 10, 10);
}

TEST_F(EntityDataIo, TextJustificationAsAlignmentCodes) {
    struct Case {
        int horizontal, vertical;
        int code;
        int writtenH, writtenV;
    };
    const Case cases[] = {{1, 2, 0, 4, 0}, {1, 3, 6, 1, 3}, {0, 2, 1, 0, 2}, {2, 1, 5, 2, 1}};
    const double at[3] = {3, 4, 0};
    for (const Case& c : cases) {
        ads_name text;
        make(acutBuildList(RTDXF0, L"TEXT", 1, L"TXT", 40, 2.5, 10, at, 11, at, 72, c.horizontal, 73, c.vertical, 0),
             text);
        CGeoEntity_DataText record;
        ASSERT_EQ(ReadTextData(text, record), RTNORM);
        EXPECT_EQ(static_cast<int>(record.alignCode), c.code) << c.horizontal << "/" << c.vertical;
        expectPoint(record.alignPoint, 3, 4);
        ASSERT_EQ(WriteTextData(text, record), RTNORM);
        EXPECT_EQ(shortOf(text, 72), c.writtenH);
        EXPECT_EQ(shortOf(text, 73), c.writtenV);
        expectPoint(pointOf(text, 11), 3, 4);
    }
    ads_name left;
    make(acutBuildList(RTDXF0, L"TEXT", 1, L"TXT", 40, 2.5, 10, at, 0), left);
    CGeoEntity_DataText record;
    ASSERT_EQ(ReadTextData(left, record), RTNORM);
    EXPECT_EQ(record.alignCode, 4);
    expectPoint(record.alignPoint, 3, 4);
    ads_name line;
    make(acutBuildList(RTDXF0, L"LINE", 10, kOrigin, 11, kTen, 0), line);
    EXPECT_EQ(ReadTextData(line, record), RTERROR);
    EXPECT_EQ(WriteTextData(line, record), RTERROR);
}

TEST_F(EntityDataIo, TextWidthsThroughTheWidthFactor) {
    const double at[3] = {0, 0, 0};
    ads_name text;
    make(acutBuildList(RTDXF0, L"TEXT", 1, L"ABCDEFGH", 40, 2.0, 41, 0.8, 50, 0.3, 10, at, 0), text);
    double natural = gi::textWidth(L"ABCDEFGH", 2.0, 1.0);
    CGeoEntity_DataText record;
    ASSERT_EQ(ReadTextData(text, record), RTNORM);
    EXPECT_NEAR(record.width, 0.8 * natural, 1e-9);
    EXPECT_NEAR(realOf(text, 41), 0.8, 1e-12);  // the entity ends as it was
    EXPECT_NEAR(realOf(text, 50), 0.3, 1e-12);

    record.width = 0.5 * natural;
    ASSERT_EQ(WriteTextData(text, record), RTNORM);
    EXPECT_NEAR(realOf(text, 41), 0.5, 1e-9);
    EXPECT_NEAR(realOf(text, 50), 0.3, 1e-12);
    record.width = 0;
    ASSERT_EQ(WriteTextData(text, record), RTNORM);
    EXPECT_NEAR(realOf(text, 41), 1.0, 1e-12);
}

TEST_F(EntityDataIo, RightBottomTextsAreMadeAsRightMiddleHalfAHeightHigher) {
    CGeoEntity_DataText record;
    record.text = L"序号";
    record.height = 4;
    record.rotation = kPi / 2;
    record.alignCode = 5;
    record.alignPoint.set(10, 10, 0);
    record.layer = L"文字";
    ads_name made;
    ASSERT_EQ(MakeTextFromData(made, record), RTNORM);
    EXPECT_EQ(record.alignCode, 2);
    expectPoint(record.alignPoint, 8, 10);  // upward is -X for a text turned by 90 degrees
    EXPECT_EQ(shortOf(made, 72), 2);
    EXPECT_EQ(shortOf(made, 73), 2);
    expectPoint(pointOf(made, 11), 8, 10);
    CGeoEntity_DataText read;
    ASSERT_EQ(ReadTextData(made, read), RTNORM);
    EXPECT_EQ(read.layer, L"文字");
    EXPECT_EQ(read.text, L"序号");
}
