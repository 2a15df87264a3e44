// Temporary graphics: vectors drawn and cleared, vector lists through a matrix, redraw
// modes per entity and per selection set.
#include "ed/temp_graphics.h"

#include <gtest/gtest.h>

#include "db/db.h"
#include "db/entities/line.h"
#include "db/entlist/entity_lists.h"
#include "ads/selection/selection_sets.h"
#include "ed/document.h"

namespace {

// Makes the drawing and redraw calls a program would make, then reads the result back through
// hostTempGraphics and the two entity queries. Each test gets a new document, and since the record
// is part of the document, its counts start from zero. Tests that need entities add lines with
// addLine and turn the ids into names, because acedRedraw takes names.
class TempGraphicsTest : public ::testing::Test {
protected:
    void SetUp() override { acDocManager->createDocument(L"temp.dwg"); }
    void TearDown() override { acDocManager->destroyAllDocuments(); }

    // Uses EXPECT because ASSERT can't stand in a function that returns a value. Line and space
    // are closed before returning, so that acedRedraw can open the line itself.
    static AcDbObjectId addLine(double x) {
        AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
        AcDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(acdbOpenObject(space, db->currentSpaceId(), AcDb::kForWrite), Acad::eOk);
        auto* line = new AcDbLine(AcGePoint3d(x, 0, 0), AcGePoint3d(x, 10, 0));
        AcDbObjectId id;
        EXPECT_EQ(space->appendAcDbEntity(id, line), Acad::eOk);
        line->close();
        space->close();
        return id;
    }
    // A failed ASSERT leaves only this helper, not the test that called it.
    static void nameOf(AcDbObjectId id, ads_name& name) { ASSERT_EQ(acdbGetAdsName(name, id), Acad::eOk); }
};

TEST_F(TempGraphicsTest, GrDrawRecordsUntilAFullRedraw) {
    const ads_point a = {0, 0, 0}, b = {10, 5, 0};
    EXPECT_EQ(acedGrDraw(a, b, 1, 0), RTNORM);
    EXPECT_EQ(acedGrDraw(b, a, -1, 1), RTNORM);
    const TempGraphics& g = hostTempGraphics();
    ASSERT_EQ(g.vectors.size(), 2u);
    EXPECT_EQ(g.vectors[0].color, 1);
    EXPECT_FALSE(g.vectors[0].highlighted);
    EXPECT_DOUBLE_EQ(g.vectors[0].to[0], 10);
    EXPECT_EQ(g.vectors[1].color, -1);
    EXPECT_TRUE(g.vectors[1].highlighted);
    // A nil name and a null pointer both mean a full redraw, so the count goes to 1 here and to 2
    // below.
    ads_name none = {0, 0};
    EXPECT_EQ(acedRedraw(none, 0), RTNORM);
    EXPECT_TRUE(hostTempGraphics().vectors.empty());
    EXPECT_EQ(hostTempGraphics().fullRedraws, 1);
    EXPECT_EQ(acedRedraw(nullptr, 0), RTNORM);
    EXPECT_EQ(hostTempGraphics().fullRedraws, 2);
}

TEST_F(TempGraphicsTest, VectorListsTakeColoursAndTheMatrix) {
    const ads_point p0 = {0, 0, 0}, p1 = {1, 0, 0}, p2 = {1, 1, 0};
    resbuf* list = acutBuildList(RTSHORT, 3, RTPOINT, p0, RTPOINT, p1, RTSHORT, -2, RT3DPOINT, p1, RT3DPOINT, p2, 0);
    // Moves by 10,20: the first vector runs from 10,20 to 11,20 and the second from 11,20 to
    // 11,21.
    ads_matrix move = {{1, 0, 0, 10}, {0, 1, 0, 20}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    ASSERT_EQ(acedGrVecs(list, move), RTNORM);
    const auto& v = hostTempGraphics().vectors;
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].color, 3);
    EXPECT_FALSE(v[0].highlighted);
    EXPECT_DOUBLE_EQ(v[0].from[0], 10);
    EXPECT_DOUBLE_EQ(v[0].from[1], 20);
    EXPECT_DOUBLE_EQ(v[0].to[0], 11);
    EXPECT_EQ(v[1].color, 2);
    EXPECT_TRUE(v[1].highlighted);
    EXPECT_DOUBLE_EQ(v[1].to[1], 21);
    acutRelRb(list);

    // Without a matrix the points stay; an odd point or a foreign item draws nothing.
    resbuf* plain = acutBuildList(RTPOINT, p1, RTPOINT, p2, 0);
    ASSERT_EQ(acedGrVecs(plain, nullptr), RTNORM);
    EXPECT_DOUBLE_EQ(hostTempGraphics().vectors.back().to[1], 1);
    acutRelRb(plain);
    resbuf* odd = acutBuildList(RTPOINT, p0, RTPOINT, p1, RTPOINT, p2, 0);
    resbuf* foreign = acutBuildList(RTPOINT, p0, RTSTR, L"x", RTPOINT, p1, 0);
    EXPECT_EQ(acedGrVecs(odd, nullptr), RTERROR);
    EXPECT_EQ(acedGrVecs(foreign, nullptr), RTERROR);
    // Two from the list with the matrix and one from the plain list; the complete first pair of
    // the odd list was not kept.
    EXPECT_EQ(hostTempGraphics().vectors.size(), 3u);
    acutRelRb(odd);
    acutRelRb(foreign);
}

TEST_F(TempGraphicsTest, RedrawModesChangeWhatTheScreenShows) {
    AcDbObjectId id = addLine(0);
    ads_name ent;
    nameOf(id, ent);
    struct Step {
        int mode;
        int status;
        bool undrawn;
        bool highlighted;
    } steps[] = {
        {2, RTNORM, true, false},   // undraw
        {3, RTNORM, true, true},    // highlight
        {1, RTNORM, false, true},   // redraw
        {4, RTNORM, false, false},  // unhighlight
        {2, RTNORM, true, false},
        {0, RTNORM, false, false},  // mode 0 on an entity redraws it
        {5, RTERROR, false, false},
        {-1, RTERROR, false, false},
    };
    // The steps build on each other: a row expects the state left by the rows before it, so their
    // order matters.
    for (const Step& s : steps) {
        EXPECT_EQ(acedRedraw(ent, s.mode), s.status) << "mode " << s.mode;
        EXPECT_EQ(hostEntityUndrawn(id), s.undrawn) << "mode " << s.mode;
        EXPECT_EQ(hostEntityHighlighted(id), s.highlighted) << "mode " << s.mode;
    }
    // Eight steps, of which modes 5 and -1 are refused before anything is recorded.
    EXPECT_EQ(hostTempGraphics().redraws.size(), 6u);
}

TEST_F(TempGraphicsTest, AFullRedrawShowsUndrawnEntitiesButKeepsHighlights) {
    AcDbObjectId a = addLine(0), b = addLine(5);
    ads_name na, nb;
    nameOf(a, na);
    nameOf(b, nb);
    acedRedraw(na, 2);
    acedRedraw(nb, 3);
    // Empties undrawn but leaves highlighted alone, so b would need mode 4 to lose its highlight.
    acedRedraw(nullptr, 0);
    EXPECT_FALSE(hostEntityUndrawn(a));
    EXPECT_TRUE(hostEntityHighlighted(b));
}

TEST_F(TempGraphicsTest, RedrawOfASelectionSetReachesEveryMember) {
    AcDbObjectId a = addLine(0), b = addLine(5);
    ads_name set, name;
    ASSERT_EQ(acdbGetAdsName(name, a), Acad::eOk);
    ASSERT_EQ(acedSSAdd(name, nullptr, set), RTNORM);
    ASSERT_EQ(acdbGetAdsName(name, b), Acad::eOk);
    // The set is passed both as input and as result, so b joins a in it.
    ASSERT_EQ(acedSSAdd(name, set, set), RTNORM);
    EXPECT_EQ(acedRedraw(set, 3), RTNORM);
    EXPECT_TRUE(hostEntityHighlighted(a));
    EXPECT_TRUE(hostEntityHighlighted(b));
    acedSSFree(set);
    // Once freed, the name stands for neither an entity nor a set, so the call fails.
    EXPECT_EQ(acedRedraw(set, 3), RTERROR);
}

}  // namespace
