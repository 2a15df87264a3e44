// Transforms of annotations: the points of the kind's block and of its list go through the
// matrix, sizes and text heights stay, texts are drawn upright after a rotation or a
// mirror, a leader's vertices follow, and a kind that is not listed moves its position only.
#include <gtest/gtest.h>

#include <cmath>

#include "annocore/entity/dim_entity_test_fixture.h"
#include "db/entities/text.h"
#include "ge/matrix3d.h"
#include "ge/plane.h"

namespace {

using dimtest::DimEntityTest;
using dimtest::Opened;

// Applies matrices to annotations and checks the outcome in the places that hold it: the property
// list, the parameter block, the position and the drawn texts. ListPoint and ListReal fetch a list
// value by key and fail the test when the key is missing. The balloon and row tests work on
// entities made in a drawing by the fixture, while the last two use an entity on the stack that
// belongs to no database.
AcGePoint3d ListPoint(const CZRVDimEntity* e, const wchar_t* key) {
    PropertyValueRecord r;
    EXPECT_EQ(e->FindProperty(key, r), 1) << key;
    return r.pointValue;
}

// EXPECT is used because a function that returns a value cannot contain ASSERT; after a failure
// the test goes on with the record as it stands.
double ListReal(const CZRVDimEntity* e, const wchar_t* key) {
    PropertyValueRecord r;
    EXPECT_EQ(e->FindProperty(key, r), 1) << key;
    return r.realValue;
}

// Rotated points need the tolerance: the cosine of a quarter turn is not exactly zero in floating
// point.
bool Near(const AcGePoint3d& a, const AcGePoint3d& b) { return a.distanceTo(b) < 1e-9; }

// The texts of the annotation drawn as entities: each reads left to right, unmirrored.
void ExpectUprightTexts(const CZRVDimEntity* e) {
    // The drawn entities are handed over to the caller, so each one is deleted below, text or not.
    AcDbVoidPtrArray drawn;
    e->DrawAsEntities(drawn);
    int texts = 0;
    for (int i = 0; i < drawn.length(); ++i) {
        auto* entity = static_cast<AcDbEntity*>(drawn[i]);
        if (auto* text = AcDbText::cast(entity)) {
            ++texts;
            // The remainder folds full turns away, so a rotation of 0 or 2 pi passes, while an
            // upside-down text at pi fails.
            EXPECT_NEAR(std::remainder(text->rotation(), 2 * M_PI), 0.0, 1e-9);
            EXPECT_FALSE(text->isMirroredInX());
        }
        delete entity;
    }
    // Without a text the loop would have checked nothing, so at least one is demanded.
    EXPECT_GT(texts, 0);
}

// Scaling by 2 about the origin takes ptBase1 from (30, 20) to (60, 40) in list and block alike,
// whereas the diameter 8 and the text height 3.5 must not double.
TEST_F(DimEntityTest, ScalingABalloonMovesItsPointsButKeepsItsSizes) {
    const AcDbObjectId id = Make(dimtest::kBalloonRecord);
    ASSERT_FALSE(id.isNull());
    Opened b(id, AcDb::kForWrite);
    ASSERT_EQ(b->transformBy(AcGeMatrix3d::scaling(2.0, AcGePoint3d(0, 0, 0))), Acad::eOk);
    EXPECT_TRUE(Near(ListPoint(b.get(), L"ptBase1"), {60, 40, 0}));
    EXPECT_TRUE(Near(ListPoint(b.get(), L"ptBase2"), {68, 40, 0}));
    EXPECT_TRUE(Near(ListPoint(b.get(), L"ptBase3"), {30, 20, 0}));
    EXPECT_TRUE(Near(b->DoRevBlock().ptBase1, {60, 40, 0}));
    EXPECT_EQ(ListReal(b.get(), L"dValueD"), 8.0);
    EXPECT_EQ(ListReal(b.get(), L"dTextHeight"), 3.5);
    EXPECT_EQ(b->DoRevBlock().dValueD, 8.0);
    EXPECT_EQ(b->GetRotation(), 0.0);
}

TEST_F(DimEntityTest, RotatedAndMirroredBalloonsKeepTheirTextsUpright) {
    const AcDbObjectId id = Make(dimtest::kBalloonRecord);
    ASSERT_FALSE(id.isNull());
    {
        Opened b(id, AcDb::kForWrite);
        ASSERT_EQ(b->transformBy(AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kZAxis, AcGePoint3d(0, 0, 0))),
                  Acad::eOk);
        // A quarter turn takes (x, y) to (-y, x), so (30, 20) becomes (-20, 30).
        EXPECT_TRUE(Near(ListPoint(b.get(), L"ptBase1"), {-20, 30, 0}));
        EXPECT_TRUE(Near(ListPoint(b.get(), L"ptBase2"), {-20, 34, 0}));
        ExpectUprightTexts(b.get());
    }
    Opened b(id, AcDb::kForWrite);
    AcGeMatrix3d mirror;
    // The plane through the origin with its normal along X flips the sign of x. It acts on the
    // balloon already turned, so (-20, 30) becomes (20, 30).
    mirror.setToMirroring(AcGePlane(AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis));
    ASSERT_EQ(b->transformBy(mirror), Acad::eOk);
    EXPECT_TRUE(Near(ListPoint(b.get(), L"ptBase1"), {20, 30, 0}));
    ExpectUprightTexts(b.get());
}

// The row starts at (100, 0) with its far corner at (158, 7). List, block and position must all
// take the same shift of (5, 5).
TEST_F(DimEntityTest, MovingARowMovesItsCorners) {
    const AcDbObjectId id = Make(dimtest::kRowRecord);
    ASSERT_FALSE(id.isNull());
    Opened r(id, AcDb::kForWrite);
    ASSERT_EQ(r->transformBy(AcGeMatrix3d::translation(AcGeVector3d(5, 5, 0))), Acad::eOk);
    EXPECT_EQ(r->GetPosition(), AcGePoint3d(105, 5, 0));
    EXPECT_EQ(ListPoint(r.get(), L"ptBase0"), AcGePoint3d(105, 5, 0));
    EXPECT_EQ(ListPoint(r.get(), L"ptBase2"), AcGePoint3d(163, 12, 0));
    EXPECT_EQ(r->TableRowBlock().ptBase3, AcGePoint3d(105, 12, 0));
}

TEST(AnnotationTransform, ALeaderTakesEveryVertexIntoItsList) {
    YinXianParam p;
    p.ptBase0.set(0, 0, 0);
    p.ptBase1.set(10, 10, 0);
    p.ptBase2.set(20, 10, 0);
    p.ptBase3.set(5, 5, 0);
    p.ptFaceStart.set(-1, 0, 0);
    // Five extra vertices (1, 2) to (5, 10), with iAddPoints set to match the array.
    for (int i = 1; i <= 5; ++i) p.ptAddPoints.append(AcGePoint3d(i, 2 * i, 0));
    p.iAddPoints = 5;
    CZRVDimEntity e;
    e.SetYinXianParam(p);
    ASSERT_EQ(e.transformBy(AcGeMatrix3d::translation(AcGeVector3d(100, 0, 0))), Acad::eOk);
    std::vector<AcGePoint3d> vertices;
    PropertyValueRecord r;
    // The vertices share one key, so a search by key cannot give them all; the whole list is
    // walked and they are collected in list order.
    for (int ok = e.GetFirstProperty(r); ok; ok = e.GetNextProperty(r))
        if (r.key == L"ptAddPoints") vertices.push_back(r.pointValue);
    // ASSERT, because the loop below indexes the vector up to element 4.
    ASSERT_EQ(vertices.size(), 5u);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(vertices[i - 1], AcGePoint3d(100 + i, 2 * i, 0));
    EXPECT_EQ(ListPoint(&e, L"ptBase2"), AcGePoint3d(120, 10, 0));
    EXPECT_EQ(ListPoint(&e, L"ptFaceStart"), AcGePoint3d(99, 0, 0));
    EXPECT_EQ(e.GetPosition(), AcGePoint3d(100, 0, 0));
}

// For a kind without a known set of points the list is left alone: ptBase0 stays at (1, 1) though
// the position moves by (3, 4).
TEST(AnnotationTransform, AnUnlistedKindMovesOnlyItsPosition) {
    CZRVDimEntity e;
    e.AppendProperty(PropertyValueRecord::Text(L"EntityName", L""));
    e.AppendProperty(PropertyValueRecord::Point(L"ptBase0", AcGePoint3d(1, 1, 0)));
    ASSERT_EQ(e.transformBy(AcGeMatrix3d::translation(AcGeVector3d(3, 4, 0))), Acad::eOk);
    EXPECT_EQ(e.GetPosition(), AcGePoint3d(3, 4, 0));
    EXPECT_EQ(ListPoint(&e, L"ptBase0"), AcGePoint3d(1, 1, 0));
}

}  // namespace
