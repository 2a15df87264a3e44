// Entities made in one call, and queries about them, in a fresh document.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ads/sysvars.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/entity_makers.h"
#include "draftlib/entity_queries.h"
#include "draftlib/resbuf_chain.h"
#include "ed/document.h"

namespace {

constexpr double kPi = std::numbers::pi;

class EntityMakers : public ::testing::Test {
protected:
    void SetUp() override { doc = acDocManager->createDocument(L"Makers.dwg"); }
    void TearDown() override { acDocManager->destroyDocument(doc); }

    // The last entity's data list (the caller releases it).
    resbuf* last(ads_name name) {
        acdbEntLast(name);
        return acdbEntGet(name);
    }
    AcApDocument* doc = nullptr;
};

void expectPoint(const AcGePoint3d& p, double x, double y, double z = 0) {
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
    EXPECT_NEAR(p.z, z, 1e-9);
}

}  // namespace

TEST_F(EntityMakers, LinesArcsAndSolidsWithTheirQueries) {
    ASSERT_EQ(MakeLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 5, 0), 3), RTNORM);
    ads_name line;
    resbuf* data = last(line);
    int colour = 0;
    GetResbufShort(data, 62, colour);
    EXPECT_EQ(colour, 3);
    acutRelRb(data);
    CString type, handle;
    GetEntityTypeName(type, line);
    EXPECT_EQ(type, L"LINE");
    GetEntityHandle(handle, line);
    EXPECT_FALSE(handle.IsEmpty());
    EXPECT_NE(handle, L"0");
    AcGePoint3d low, high;
    ASSERT_EQ(GetEntityExtents(line, low, high), RTNORM);
    expectPoint(low, 0, 0);
    expectPoint(high, 10, 5);
    ads_name nothing = {0, 0};
    GetEntityHandle(handle, nothing);
    EXPECT_EQ(handle, L"0");
    GetEntityTypeName(type, nothing);
    EXPECT_EQ(type, L"");
    EXPECT_EQ(GetEntityExtents(nothing, low, high), RTNONE);

    // The arc through three points runs counter-clockwise through the middle one.
    ASSERT_EQ(MakeArc3P(AcGePoint3d(2, 0, 0), AcGePoint3d(1, 1, 0), AcGePoint3d(0, 0, 0), 1), RTNORM);
    ads_name arc;
    data = last(arc);
    double radius = 0, start = 0, end = 0;
    GetResbufReal(data, 40, radius);
    GetResbufReal(data, 50, start);
    GetResbufReal(data, 51, end);
    acutRelRb(data);
    EXPECT_NEAR(radius, 1, 1e-9);
    EXPECT_NEAR(start, 0, 1e-9);
    EXPECT_NEAR(end, kPi, 1e-9);
    EXPECT_EQ(MakeArc3P(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0), AcGePoint3d(2, 2, 0), 1), RTERROR);

    ASSERT_EQ(MakeTriangleSolid(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0), AcGePoint3d(0, 3, 0), 2), RTNORM);
    ads_name solid;
    data = last(solid);
    AcGePoint3d c3, c4;
    GetResbufPoint(data, 12, c3);
    GetResbufPoint(data, 13, c4);
    acutRelRb(data);
    EXPECT_EQ(c3, c4);

    SetEntityHidden(solid, 5);
    data = acdbEntGet(solid);
    int invisible = 0;
    GetResbufShort(data, 60, invisible);
    EXPECT_EQ(invisible, 1);
    acutRelRb(data);
    SetEntityHidden(solid, 0);
    data = acdbEntGet(solid);
    invisible = 0;
    GetResbufShort(data, 60, invisible);
    EXPECT_EQ(invisible, 0);
    acutRelRb(data);
}

TEST_F(EntityMakers, TextsNeverReadUpsideDown) {
    struct Case {
        AcGeVector3d direction;
        double rotation;
    };
    const Case cases[] = {
        {{1, 0, 0}, 2 * kPi}, {{-1, 0, 0}, 2 * kPi}, {{0, -1, 0}, kPi / 2}, {{0, 1, 0}, kPi / 2}, {{-1, -1, 0}, kPi / 4},
    };
    for (const Case& c : cases) EXPECT_NEAR(TextRotationFromDirection(c.direction), c.rotation, 1e-12);
    double tilted = TextRotationFromDirection(AcGeVector3d(0.005, -1, 0));
    EXPECT_GT(tilted, kPi / 2);
    EXPECT_LT(tilted, kPi / 2 + 0.01);

    ASSERT_EQ(MakeTextEntity(L"齿轮", AcGePoint3d(5, 5, 0), 3.5, AcGeVector3d(-1, 0, 0), L"", 7), RTNORM);
    ads_name text;
    resbuf* data = last(text);
    CString style;
    int h = -1, v = -1;
    GetResbufString(data, 7, style);
    GetResbufShort(data, 72, h);
    GetResbufShort(data, 73, v);
    acutRelRb(data);
    EXPECT_EQ(style, L"Standard");
    EXPECT_EQ(h, 4);
    EXPECT_EQ(v, 0);
}

TEST_F(EntityMakers, AlignedTextsByCode) {
    struct Case {
        int code;
        int horizontal, vertical;
    };
    const Case cases[] = {{0, 4, 0}, {1, 0, 2}, {5, 2, 1}, {6, 1, 3}, {8, 2, 3}, {9, 4, 0}};
    for (const Case& c : cases) {
        ASSERT_EQ(MakeAlignedText(L"A", c.code, AcGePoint3d(1, 2, 0), 2.5, AcGeVector3d(1, 0, 0), L"", 1), RTNORM);
        ads_name text;
        resbuf* data = last(text);
        int h = -1, v = -1;
        GetResbufShort(data, 72, h);
        GetResbufShort(data, 73, v);
        AcGePoint3d second;
        GetResbufPoint(data, 11, second);
        acutRelRb(data);
        EXPECT_EQ(h, c.horizontal) << c.code;
        EXPECT_EQ(v, c.vertical) << c.code;
        expectPoint(second, 1, 2);
    }
    // Code 4: a left-baseline text placed by its first point.
    ASSERT_EQ(MakeAlignedText(L"A", 4, AcGePoint3d(1, 2, 0), 2.5, AcGeVector3d(1, 0, 0), L"", 1), RTNORM);
    ads_name text;
    resbuf* data = last(text);
    int h = -1;
    GetResbufShort(data, 72, h);
    AcGePoint3d first;
    GetResbufPoint(data, 10, first);
    acutRelRb(data);
    EXPECT_EQ(h, 0);
    expectPoint(first, 1, 2);
    EXPECT_DOUBLE_EQ(GetTextStyleWidth(L"NoSuchStyle"), 1.0);
    EXPECT_DOUBLE_EQ(GetTextStyleWidth(L"Standard"), 1.0);
}

TEST_F(EntityMakers, InsertMatrixAndBlockHandles) {
    const double base[3] = {0, 0, 0};
    resbuf* block = acutBuildList(RTDXF0, L"BLOCK", 2, L"PART", 10, base, 70, 0, 0);
    ASSERT_EQ(acdbEntMake(block), RTNORM);
    acutRelRb(block);
    MakeLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), 1);
    MakeCircle(AcGePoint3d(0, 0, 0), 2, 1);
    resbuf* end = acutBuildList(RTDXF0, L"ENDBLK", 0);
    ASSERT_EQ(acdbEntMake(end), RTNORM);
    acutRelRb(end);
    ads_name first;
    CStringArray handles;
    ASSERT_EQ(GetBlockEntityHandles(L"part", first, handles), RTNORM);
    EXPECT_EQ(handles.GetSize(), 2);
    CString type;
    GetEntityTypeName(type, first);
    EXPECT_EQ(type, L"LINE");
    EXPECT_EQ(GetBlockEntityHandles(L"missing", first, handles), RTERROR);
    EXPECT_EQ(handles.GetSize(), 0);

    const double at[3] = {10, 20, 0};
    resbuf* insert = acutBuildList(RTDXF0, L"INSERT", 2, L"PART", 10, at, 41, 2.0, 42, 3.0, 43, 1.0, 50, kPi / 2, 0);
    ASSERT_EQ(acdbEntMake(insert), RTNORM);
    acutRelRb(insert);
    ads_name reference;
    acdbEntLast(reference);
    AcGeMatrix3d m;
    ASSERT_EQ(GetInsertMatrix(reference, m), RTNORM);
    AcGePoint3d p(1, 1, 0);
    p.transformBy(m);
    expectPoint(p, 10 - 3, 20 + 2);
    ads_name line;
    acdbEntLast(line);
    MakeLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), 1);
    acdbEntLast(line);
    EXPECT_EQ(GetInsertMatrix(line, m), RTERROR);
}

TEST_F(EntityMakers, OrthoModeSnapsToTheNearerAxis) {
    struct Case {
        double x, y;
        double ex, ey;
    };
    hostSetVarInt(L"ORTHOMODE", 1);
    const Case cases[] = {{3, 1, 3, 0}, {1, 3, 0, 3}, {2, 2, 0, 2}};
    for (const Case& c : cases) {
        AcGePoint3d p(c.x, c.y, 0);
        ApplyOrthoMode(AcGePoint3d(0, 0, 0), p);
        expectPoint(p, c.ex, c.ey);
    }
    hostSetVarInt(L"ORTHOMODE", 0);
    AcGePoint3d p(3, 1, 0);
    ApplyOrthoMode(AcGePoint3d(0, 0, 0), p);
    expectPoint(p, 3, 1);
}
