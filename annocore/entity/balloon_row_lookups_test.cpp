// Balloon and row lookups: frame scope, entry numbers, row order and table columns,
// rows at a point and the cells of a row.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "annocore/entity/annotation_index.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/frame/block_walk.h"
#include "annocore/frame/library_test_fixture.h"
#include "db/entities/text.h"
#include "db/undo/undo_controller.h"

namespace {

class LookupTest : public AnnoLibraryTest {
protected:
    void SetUp() override {
        CZRVDimEntity::gpDesc = nullptr;
        AnnoLibraryTest::SetUp();
    }
    void TearDown() override {
        AnnoLibraryTest::TearDown();
        CZRVDimEntity::gpDesc = nullptr;
    }
    static AcDbObjectId addBalloon(const wchar_t* className, const wchar_t* detail, AcGePoint3d at,
                                   const ACHAR* space = L"*Model_Space") {
        auto* e = new CZRVDimEntity();
        DoRevParam p;
        p.sClassName = className;
        p.sDoRevDetail = detail;
        p.iDoRevStyle = 1;
        p.ptBase0 = at;
        p.ptBase1 = at + AcGeVector3d(10, 10, 0);
        e->SetDoRevParam(p);
        return add(e, space);
    }
    static AcDbObjectId addRow(const wchar_t* className, int number, int show, AcGePoint3d at, double width = 40) {
        auto* e = new CZRVDimEntity();
        TableRowParam p;
        p.sClassName = className;
        p.iDoRev = number;
        p.iShow = show;
        p.dRowHeight = 8;
        p.dDrawingScale = 1;
        CString columns;
        columns.Format(L"{[序号]|%d|%.4f|1|1}{[名称]|NULL|0|0|1}{备注||0|0|1}", number, width);
        p.sColumnDetail = columns;
        e->SetTableRowParam(p);
        e->SetTableRowPoints(at);
        return add(e);
    }
};

TEST_F(LookupTest, NumbersAreFoundInTheFrameThatHoldsThePoint) {
    addFrame(AcGePoint3d(0, 0, 0));
    addFrame(AcGePoint3d(300, 0, 0));
    const AcDbObjectId inSecond = addBalloon(L"A", L"{3|0}{5|0}{03|0}{3.7|x}{|3}{x3|0}", AcGePoint3d(350, 100, 0));
    addBalloon(L"A", L"{3|0}", AcGePoint3d(50, 50, 0));
    addBalloon(L"B", L"{3|0}", AcGePoint3d(360, 100, 0));

    AcDbObjectIdArray ids;
    CUIntArray indices;
    EXPECT_EQ(FindDoRevByNumber(AcGePoint3d(400, 10, 0), 3, L"a", ids, indices), 3);
    for (int i = 0; i < ids.length(); ++i) EXPECT_EQ(ids[i], inSecond);
    EXPECT_EQ(indices[0], 0u);
    EXPECT_EQ(indices[1], 2u);
    EXPECT_EQ(indices[2], 3u);
    EXPECT_EQ(FindDoRevByNumber(AcGePoint3d(400, 10, 0), 4, L"A", ids, indices), 0);
    EXPECT_EQ(FindDoRevByNumber(AcGePoint3d(1000, 1000, 0), 3, L"A", ids, indices), 0) << "no frame holds the point";
    EXPECT_EQ(FindDoRevByNumber(AcGePoint3d(300, 0, 0), 5, L"A", ids, indices), 1) << "the frame's edge is inside";
}

TEST_F(LookupTest, OneFrameSearchesAllOfModelSpace) {
    addFrame(AcGePoint3d(0, 0, 0));
    addBalloon(L"A", L"{7|0}", AcGePoint3d(5000, 0, 0));
    const AcDbObjectId first = addRow(L"A", 7, 0, AcGePoint3d(100, 0, 0));
    const AcDbObjectId second = addRow(L"a", 7, 0, AcGePoint3d(900, 0, 0));
    AcDbObjectIdArray ids;
    CUIntArray indices;
    EXPECT_EQ(FindDoRevByNumber(AcGePoint3d(0, 0, 0), 7, L"A", ids, indices), 1);
    EXPECT_EQ(FindTableRowByNumber(AcGePoint3d(0, 0, 0), L"A", 7), second) << "the last one in model space";
    EXPECT_NE(first, second);
    EXPECT_TRUE(FindTableRowByNumber(AcGePoint3d(0, 0, 0), L"A", 8).isNull());
}

TEST_F(LookupTest, WholeDrawingSelectionsTakeAnnotationsOnly) {
    add(new AcDbText(AcGePoint3d(0, 0, 0), L"_ZRV_REG_DOREV", AcDbObjectId::kNull, 2.5, 0.0));
    const AcDbObjectId balloon = addBalloon(L"A", L"{1|0}", AcGePoint3d(0, 0, 0));
    const AcDbObjectId onPaper = addBalloon(L"A", L"{1|0}", AcGePoint3d(0, 0, 0), L"*Paper_Space");
    const AcDbObjectIdArray balloons = CollectDoRevIds();
    ASSERT_EQ(balloons.length(), 2);
    EXPECT_TRUE((balloons[0] == balloon && balloons[1] == onPaper) || (balloons[0] == onPaper && balloons[1] == balloon));
    AcGePoint3dArray points;
    EXPECT_EQ(CollectDoRevBasePoints(points), 1) << "model space only";
    AcDbObjectIdArray ids;
    CUIntArray indices;
    EXPECT_EQ(FindDoRevByNumber(AcGePoint3d(), 1, L"A", ids, indices), 1);
    EXPECT_EQ(points[0], AcGePoint3d(10, 10, 0));
}

// The balloon heads come from the index: they follow a balloon moved, one erased and one
// added after the first question, and a balloon open for write when asked is passed over
// as a walk passes over it, then counted once closed.
TEST_F(LookupTest, BalloonHeadsFollowTheDrawing) {
    const AcDbObjectId moved = addBalloon(L"A", L"{1|0}", AcGePoint3d(0, 0, 0));
    const AcDbObjectId erased = addBalloon(L"A", L"{2|0}", AcGePoint3d(100, 0, 0));
    addRow(L"A", 1, 0, AcGePoint3d(500, 0, 0));
    AcGePoint3dArray points;
    ASSERT_EQ(CollectDoRevBasePoints(points), 2);
    CZRVDimEntity* e = nullptr;
    ASSERT_EQ(acdbOpenObject(e, moved, AcDb::kForWrite), Acad::eOk);
    DoRevParam p;
    e->GetDoRevParam(p);
    p.ptBase1 = AcGePoint3d(7, 8, 0);
    e->SetDoRevParam(p);
    e->close();
    ASSERT_EQ(acdbOpenObject(e, erased, AcDb::kForWrite), Acad::eOk);
    e->erase();
    e->close();
    const AcDbObjectId held = addBalloon(L"A", L"{3|0}", AcGePoint3d(200, 0, 0));
    ASSERT_EQ(acdbOpenObject(e, held, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(CollectDoRevBasePoints(points), 1);
    EXPECT_EQ(points[0], AcGePoint3d(7, 8, 0));
    AcGePoint3dArray near;
    bool any = false;
    ASSERT_TRUE(FindBalloonHeadsNear(AcGePoint3d(210, 10, 0), 1.0, near, any));
    EXPECT_TRUE(near.isEmpty());
    EXPECT_TRUE(any);
    e->close();
    ASSERT_TRUE(FindBalloonHeadsNear(AcGePoint3d(210, 10, 0), 1.0, near, any));
    ASSERT_EQ(near.length(), 1);
    EXPECT_EQ(near[0], AcGePoint3d(210, 10, 0));
    ASSERT_EQ(CollectDoRevBasePoints(points), 2);
    EXPECT_EQ(points[0], AcGePoint3d(7, 8, 0));
    EXPECT_EQ(points[1], AcGePoint3d(210, 10, 0));
}

// The heads near a point, found through the sorted heads, against every head tested in
// turn, over random edits: balloons added (on a coarse grid, so that heads share rows and
// columns and lie exactly at the reach), moved, erased, undone, rows added, a balloon held
// open for write while asked, and reaches of 0 and below.
TEST_F(LookupTest, BalloonHeadsNearAPointAsEveryHeadTestedInTurn) {
    std::mt19937 random(37);
    AcDbUndoController& undo = acdbHostApplicationServices()->workingDatabase()->undoController();
    std::vector<AcDbObjectId> balloons;
    auto grid = [&] { return AcGePoint3d(5.0 * (random() % 8), 5.0 * (random() % 8), 0); };
    for (int step = 0; step < 300; ++step) {
        const int action = static_cast<int>(random() % 6);
        const AcDbObjectId some = balloons.empty() ? AcDbObjectId() : balloons[random() % balloons.size()];
        CZRVDimEntity* held = nullptr;
        undo.beginStep();
        if (action <= 1) {
            balloons.push_back(addBalloon(L"A", L"{1|0}", grid()));
        } else if (action == 2) {
            addRow(L"A", 1, 0, grid());
        } else if (action == 3 && !some.isNull() && acdbOpenObject(held, some, AcDb::kForWrite) == Acad::eOk) {
            DoRevParam p;
            held->GetDoRevParam(p);
            p.ptBase1 = grid();
            held->SetDoRevParam(p);
            // Now and then still open when asked.
            if (random() % 3 != 0) {
                held->close();
                held = nullptr;
            }
        } else if (action == 4 && !some.isNull() && acdbOpenObject(held, some, AcDb::kForWrite) == Acad::eOk) {
            held->erase();
            held->close();
            held = nullptr;
        }
        undo.endStep();
        if (action == 5) undo.undo(1 + static_cast<int>(random() % 2));
        const AcGePoint3d probe = grid();
        if (held) {
            // Asked while a balloon is open for write, then again once it is closed.
            AcGePoint3dArray near;
            bool any = false;
            ASSERT_TRUE(FindBalloonHeadsNear(probe, 5.0, near, any));
            held->close();
        }

        // Every head of model space, as a walk opening each entity reads it.
        AcGePoint3dArray all;
        AcDbObjectId space;
        ASSERT_EQ(GetModelSpaceId(space), Acad::eOk);
        AcDbObjectIdArray ids;
        GetBlockEntityIds(space, ids);
        for (const AcDbObjectId& id : ids) {
            CZRVDimEntity* e = nullptr;
            if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) continue;
            PropertyValueRecord record;
            if (IsAnnotationKind(e, L"_ZRV_REG_DOREV") && e->FindProperty(L"ptBase1", record))
                all.append(record.pointValue);
            e->close();
        }
        const AcGePoint3d at = probe + AcGeVector3d(random() % 2 ? 0.0 : 2.5, 0, 0);
        for (const double reach : {5.0, 2.5, 0.0, -1.0}) {
            AcGePoint3dArray expected;
            for (const AcGePoint3d& q : all)
                if (std::fabs(at.x - q.x) < reach || std::fabs(at.y - q.y) < reach) expected.append(q);
            AcGePoint3dArray near;
            bool any = false;
            ASSERT_TRUE(FindBalloonHeadsNear(at, reach, near, any));
            EXPECT_EQ(near, expected) << "step " << step << " reach " << reach;
            EXPECT_EQ(any, !all.isEmpty()) << "step " << step;
        }
    }
}

TEST_F(LookupTest, RowsOfAClassInTableOrderWithTheirColumns) {
    addRow(L"<标准>", 3, 0, AcGePoint3d(60, 16, 0));
    addRow(L"", 1, 0, AcGePoint3d(60, 0, 0));
    addRow(L"NULL", 2, 0, AcGePoint3d(60.9, 8, 0));
    addRow(L"null", 4, 0, AcGePoint3d(60, 24, 0));
    addRow(L"<标准>", 9, 7, AcGePoint3d(200, 0, 0));
    addRow(L"<标准>", 6, 0, AcGePoint3d(61, 100, 0));  // lower-right x 101: a column of its own

    AcGePoint3dArray bottoms, tops;
    AcDbObjectIdArray ids;
    CollectTableRowsInWindow(L"<标准>", AcGePoint3d(), AcGePoint3d(), bottoms, tops, ids);
    ASSERT_EQ(ids.length(), 5) << "a class stored as null in lower case is another class";
    ASSERT_EQ(bottoms.length(), 3);
    EXPECT_EQ(bottoms[0], AcGePoint3d(100, 0, 0));
    EXPECT_EQ(tops[0], AcGePoint3d(100, 24, 0));
    EXPECT_EQ(bottoms[1], AcGePoint3d(101, 100, 0));
    EXPECT_EQ(bottoms[2], AcGePoint3d(240, 0, 0)) << "iShow 7 sorts after number 6";

    CollectTableRowsInWindow(L"", AcGePoint3d(), AcGePoint3d(), bottoms, tops, ids);
    EXPECT_EQ(ids.length(), 5) << "an empty class argument stands for the standard class";
    CollectTableRowsInWindow(L"NULL", AcGePoint3d(), AcGePoint3d(), bottoms, tops, ids);
    EXPECT_EQ(ids.length(), 5);
    CollectTableRowsInWindow(L"<标准>", AcGePoint3d(0, 0, 0), AcGePoint3d(100, 20, 0), bottoms, tops, ids);
    EXPECT_EQ(ids.length(), 3);
}

TEST_F(LookupTest, RowsAtAPointAndTheCellsOfARow) {
    const AcDbObjectId row = addRow(L"A", 5, 0, AcGePoint3d(0, 0, 0));
    AcDbObjectIdArray ids;
    EXPECT_EQ(FindTableRowsAtPoint(AcGePoint3d(20, 0, 0), ids), 1);
    EXPECT_EQ(FindTableRowsAtPoint(AcGePoint3d(0, 0, 0), ids), 0) << "a corner is no point of the outline";
    EXPECT_EQ(FindTableRowsAtPoint(AcGePoint3d(20, 4, 0), ids), 0);

    CStringArray names, values;
    GetTableRowCells(row, names, values);
    ASSERT_EQ(names.GetSize(), 2) << "a cell with an empty value is left out";
    EXPECT_EQ(names[1], L"[名称]");
    EXPECT_EQ(values[1], L"");
    EXPECT_EQ(values[0], L"5");
}

TEST(LookupWindow, BoundsAreInclusiveAndAnUpsideDownWindowHoldsNothing) {
    EXPECT_EQ(IsPointInWindow(AcGePoint3d(1, 1, 9), AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)), 1);
    EXPECT_EQ(IsPointInWindow(AcGePoint3d(0.5, 0.5, 0), AcGePoint3d(1, 1, 0), AcGePoint3d(0, 0, 0)), 0);
}

}  // namespace
