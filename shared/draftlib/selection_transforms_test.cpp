// Transforms of selections and blocks, and block break points.
#include "draftlib/selection_transforms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ads/selection/selection_sets.h"
#include "db/db.h"
#include "db/entities/entities.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/entity_makers.h"
#include "draftlib/matrix4.h"
#include "draftlib/resbuf_chain.h"
#include "ed/document.h"

namespace {

class SelectionTransforms : public ::testing::Test {
protected:
    void SetUp() override { doc = acDocManager->createDocument(L"Transforms.dwg"); }
    void TearDown() override { acDocManager->destroyDocument(doc); }
    void make(resbuf* list) {
        ASSERT_EQ(acdbEntMake(list), RTNORM);
        acutRelRb(list);
    }
    // A block "SQ" of a 10 x 10 square of lines around its origin (origin at `base`),
    // inserted at `at`.
    void squareBlock(const double base[3], const double at[3], ads_name reference) {
        make(acutBuildList(RTDXF0, L"BLOCK", 2, L"SQ", 10, base, 70, 0, 0));
        const double c[4][3] = {{base[0] - 5, -5, 0}, {base[0] + 5, -5, 0}, {base[0] + 5, 5, 0}, {base[0] - 5, 5, 0}};
        for (int i = 0; i < 4; ++i) make(acutBuildList(RTDXF0, L"LINE", 10, c[i], 11, c[(i + 1) % 4], 0));
        make(acutBuildList(RTDXF0, L"ENDBLK", 0));
        make(acutBuildList(RTDXF0, L"INSERT", 2, L"SQ", 10, at, 0));
        acdbEntLast(reference);
    }
    AcApDocument* doc = nullptr;
};

void expectPoint(const AcGePoint3d& p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

}  // namespace

TEST_F(SelectionTransforms, BreakPointsAreTheOutermostCrossings) {
    const double base[3] = {0, 0, 0}, at[3] = {80, 0, 0};
    ads_name reference;
    squareBlock(base, at, reference);
    const double s[3] = {0, 0, 0}, e[3] = {100, 0, 0};
    make(acutBuildList(RTDXF0, L"LINE", 10, s, 11, e, 0));
    ads_name line;
    acdbEntLast(line);
    AcGePoint3d p1, p2;
    ASSERT_EQ(GetBlockBreakPoints(line, reference, p1, p2), 1);
    expectPoint(p1, 75, 0);
    expectPoint(p2, 85, 0);

    const double c[3] = {80, 0, 0};
    make(acutBuildList(RTDXF0, L"CIRCLE", 10, c, 40, 5.0 * std::sqrt(2.0) - 1, 0));
    ads_name circle;
    acdbEntLast(circle);
    EXPECT_EQ(GetBlockBreakPoints(circle, reference, p1, p2), 1);

    // A curve of another kind gives no break points, not two points at the origin.
    const double cen[3] = {80, 0, 0}, major[3] = {20, 0, 0}, n[3] = {0, 0, 1};
    make(acutBuildList(RTDXF0, L"ELLIPSE", 10, cen, 11, major, 210, n, 40, 0.1, 41, 0.0, 42, 6.283185307179586, 0));
    ads_name ellipse;
    acdbEntLast(ellipse);
    p1.set(7, 7, 7);
    EXPECT_EQ(GetBlockBreakPoints(ellipse, reference, p1, p2), 0);
    expectPoint(p1, 7, 7);
    // A line that misses the block.
    const double far1[3] = {0, 50, 0}, far2[3] = {10, 50, 0};
    make(acutBuildList(RTDXF0, L"LINE", 10, far1, 11, far2, 0));
    ads_name miss;
    acdbEntLast(miss);
    EXPECT_EQ(GetBlockBreakPoints(miss, reference, p1, p2), 0);
}

TEST_F(SelectionTransforms, ExplodedBlocksKeepTheirPlaceWhateverTheOrigin) {
    const double base[3] = {10, 0, 0}, at[3] = {100, 0, 0};
    ads_name reference;
    squareBlock(base, at, reference);
    AcDbObjectId id;
    acdbGetObjectId(id, reference);
    AcDbVoidPtrArray pieces;
    ads_matrix identity;
    SetIdentityMatrix(identity);
    ASSERT_EQ(AddExplodedBlockToArray(pieces, id, identity, 0, 1), 1);
    ASSERT_EQ(pieces.length(), 4);
    auto* first = static_cast<AcDbLine*>(pieces[0]);
    expectPoint(first->startPoint(), 95, -5);  // the reference shows the square about (100, 0)
    for (void* p : pieces) delete static_cast<AcDbEntity*>(p);

    AcDbObjectIdArray made;
    ASSERT_EQ(ExplodeBlockIntoModelSpace(reference, made, 0), 1);
    EXPECT_EQ(made.length(), 4);
    ads_name copy;
    ASSERT_EQ(CopyEntityToModelSpace(reference, copy), 1);
    resbuf* data = acdbEntGet(copy);
    CString type;
    GetResbufString(data, 0, type);
    acutRelRb(data);
    EXPECT_EQ(type, L"INSERT");
}

TEST_F(SelectionTransforms, TransformSelectionsInPlaceAndAsCopies) {
    MakeLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), 1);
    ads_name line, set;
    acdbEntLast(line);
    acedSSAdd(line, nullptr, set);
    ads_matrix move;
    SetIdentityMatrix(move);
    move[0][3] = 5;
    ASSERT_EQ(TransformSelection(set, move), 1);
    resbuf* data = acdbEntGet(line);
    AcGePoint3d start;
    GetResbufPoint(data, 10, start);
    acutRelRb(data);
    expectPoint(start, 5, 0);

    ads_matrix stretch;
    SetIdentityMatrix(stretch);
    stretch[0][0] = 2;
    AcDbVoidPtrArray copies;
    ASSERT_EQ(TransformSelectionToArray(set, stretch, copies), 1);
    ASSERT_EQ(copies.length(), 1);
    expectPoint(static_cast<AcDbLine*>(copies[0])->endPoint(), 30, 0);
    delete static_cast<AcDbEntity*>(copies[0]);
    acedSSFree(set);

    ads_name empty;
    acedSSAdd(nullptr, nullptr, empty);
    EXPECT_EQ(TransformSelection(empty, move), 0);
    acedSSFree(empty);
}

TEST_F(SelectionTransforms, SelectionsAsAnonymousBlocksAnd2dPolylines) {
    MakeLine(AcGePoint3d(10, 10, 0), AcGePoint3d(20, 10, 0), 1);
    ads_name line, set;
    acdbEntLast(line);
    acedSSAdd(line, nullptr, set);
    AcDbObjectId referenceId = InsertSelectionAsAnonymousBlock(set, AcGePoint3d(10, 10, 0));
    ASSERT_FALSE(referenceId.isNull());
    AcDbBlockReference* reference = nullptr;
    ASSERT_EQ(acdbOpenObject(reference, referenceId, AcDb::kForRead), Acad::eOk);
    expectPoint(reference->position(), 10, 10);
    reference->close();
    resbuf* data = acdbEntGet(line);
    AcGePoint3d start;
    GetResbufPoint(data, 10, start);
    acutRelRb(data);
    expectPoint(start, 10, 10);  // the set is back where it was
    acedSSFree(set);

    std::unique_ptr<AcDb2dPolyline> pline(MakeTwoPoint2dPolyline(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), 0.5, 0));
    AcDbObjectId plineId;
    AcDbBlockTableRecord* space = nullptr;
    AcDbBlockTable* table = nullptr;
    doc->database()->getBlockTable(table, AcDb::kForRead);
    table->getAt(L"*Model_Space", space, AcDb::kForWrite);
    table->close();
    ASSERT_EQ(space->appendAcDbEntity(plineId, pline.get()), Acad::eOk);
    pline.release()->close();
    space->close();
    AcDbVoidPtrArray copies;
    ads_matrix identity;
    SetIdentityMatrix(identity);
    ASSERT_EQ(AddTransformed2dPolylineToArray(copies, plineId, identity), 1);
    ASSERT_EQ(copies.length(), 1);
    auto* light = AcDbPolyline::cast(static_cast<AcDbEntity*>(copies[0]));
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->numVerts(), 2u);
    delete light;
}
