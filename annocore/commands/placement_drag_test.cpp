// DragYXBZ, DragYXBZNoTxt and DragXHBZ through LISP with the module loaded: the answers
// come from the input queue (start point, cursor moves, the position), and the statuses
// of a placed, cancelled and unstarted drag; balloons line up with the balloons already
// in model space.
#include <gtest/gtest.h>

#include "ads/input_queue.h"
#include "annocore/entity/dim_entity_test_fixture.h"
#include "annocore/entity/placement_jig.h"
#include "db/entlist/entity_lists.h"
#include "lisp/lisp_engine.h"

namespace {

class PlacementDragTest : public dimtest::DimEntityTest {
protected:
    void SetUp() override {
        DimEntityTest::SetUp();
        ResetPlacementSamplerState();
        Eval(L"(setq zidur_scale 1.0)");
    }
    static CZRVDimEntity* Last() {
        ads_name name;
        AcDbObjectId id;
        CZRVDimEntity* e = nullptr;
        if (acdbEntLast(name) == RTNORM && acdbGetObjectId(id, name) == Acad::eOk)
            acdbOpenObject(e, id, AcDb::kForRead);
        return e;
    }
};

TEST_F(PlacementDragTest, LeaderDraggedIntoPlaceHasOneVertexHalfway) {
    writeFile(userData() / "ZRVKavel.ini", "[YinXian]\r\nDim1=M10\r\n");
    Answers({InputEntry::makePoint(0, 0), InputEntry::makeCursorMove(4, 8), InputEntry::makeCursorMove(30, 2),
             InputEntry::makePoint(20, 20)});
    EXPECT_EQ(Status(L"(DragYXBZ)"), 5100);
    CZRVDimEntity* leader = Last();
    ASSERT_NE(leader, nullptr);
    YinXianParam p;
    leader->GetYinXianParam(p);
    leader->close();
    EXPECT_EQ(std::wstring(p.sDim1), L"M10");
    EXPECT_EQ(p.ptBase1, AcGePoint3d(20, 20, 0));
    EXPECT_EQ(p.ptBase2, AcGePoint3d(29, 20, 0));
    ASSERT_EQ(p.ptAddPoints.length(), 1) << "one vertex after any number of samples";
    EXPECT_EQ(p.ptAddPoints[0], AcGePoint3d(10, 10, 0));

    Answers({InputEntry::makePoint(0, 0), InputEntry::makePoint(-20, 20)});
    EXPECT_EQ(Status(L"(DragYXBZNoTxt)"), 5100);
    leader = Last();
    ASSERT_NE(leader, nullptr);
    leader->GetYinXianParam(p);
    leader->close();
    EXPECT_TRUE(p.sDim1.IsEmpty() && p.sDim2.IsEmpty()) << "whatever Dim1 holds";
    EXPECT_EQ(p.ptBase2, AcGePoint3d(-29, 20, 0));
}

TEST_F(PlacementDragTest, FirstPointOfADragIsTakenWhereverTheLastDragStopped) {
    writeFile(userData() / "ZRVKavel.ini", "[YinXian]\r\nDim1=M10\r\n");
    Answers({InputEntry::makePoint(0, 0), InputEntry::makePoint(20, 20)});
    ASSERT_EQ(Status(L"(DragYXBZ)"), 5100);
    // The second leader ends where the first did: its only sample must still lay it out.
    Answers({InputEntry::makePoint(4, 6), InputEntry::makePoint(20, 20)});
    ASSERT_EQ(Status(L"(DragYXBZ)"), 5100);
    CZRVDimEntity* leader = Last();
    ASSERT_NE(leader, nullptr);
    YinXianParam p;
    leader->GetYinXianParam(p);
    leader->close();
    EXPECT_EQ(p.ptBase0, AcGePoint3d(4, 6, 0));
    EXPECT_EQ(p.ptBase1, AcGePoint3d(20, 20, 0));
    ASSERT_EQ(p.ptAddPoints.length(), 1);
    EXPECT_EQ(p.ptAddPoints[0], AcGePoint3d(12, 13, 0));

    // A cancelled drag stores no point: the next drag's sample at its cursor still counts.
    Answers({InputEntry::makePoint(0, 0), InputEntry::makeCursorMove(30, 30)});
    ASSERT_EQ(Status(L"(DragYXBZ)"), -5002);
    Answers({InputEntry::makePoint(0, 0), InputEntry::makeCursorMove(30, 30), InputEntry::makePoint(30, 30)});
    ASSERT_EQ(Status(L"(DragYXBZ)"), 5100);
    leader = Last();
    ASSERT_NE(leader, nullptr);
    leader->GetYinXianParam(p);
    leader->close();
    EXPECT_EQ(p.ptBase1, AcGePoint3d(30, 30, 0));
}

TEST_F(PlacementDragTest, StatusesOfUnstartedAndCancelledDrags) {
    writeFile(userData() / "ZRVKavel.ini", "[YinXian]\r\nDim1=M10\r\n");
    struct Case {
        const char* what;
        const wchar_t* call;
        std::vector<InputEntry> answers;
        int status;
    } cases[] = {
        {"no start point", L"(DragYXBZ)", {InputEntry::makeEnter()}, 5000},
        {"cancelled drag", L"(DragYXBZ)", {InputEntry::makePoint(0, 0), InputEntry::makeCursorMove(5, 5)}, -5002},
        {"Enter at the drag", L"(DragXHBZ)", {InputEntry::makePoint(0, 0), InputEntry::makeEnter()}, -5002},
        {"no leader start", L"(DragXHBZ)", {InputEntry::makeCancel()}, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        currentInputQueue().clear();
        for (const InputEntry& e : c.answers) currentInputQueue().push(e);
        EXPECT_EQ(Status(c.call), c.status);
        EXPECT_EQ(EntityCount(), 0) << "nothing made";
    }
}

TEST_F(PlacementDragTest, JigWithoutPromptsMakesNothing) {
    YinXianParam p;
    p.sDim1 = L"A";
    CZRVDimEntityJig jig(p);
    jig.Run();
    EXPECT_EQ(jig.iResult, -5002);
    EXPECT_TRUE(jig.idEntity.isNull());
    EXPECT_EQ(EntityCount(), 0);
}

TEST_F(PlacementDragTest, BalloonsLineUpWithTheBalloonsOfModelSpace) {
    Answers({InputEntry::makePoint(0, 0), InputEntry::makePoint(30, 20)});
    ASSERT_EQ(Status(L"(DragXHBZ)"), 5100);
    // The alignment follows the cursor; a typed point does not move it, so the cursor is
    // brought there first, as the user's mouse would be.
    Answers({InputEntry::makePoint(0, -20), InputEntry::makeCursorMove(32, 22), InputEntry::makePoint(32, 22)});
    ASSERT_EQ(Status(L"(DragXHBZ)"), 5100);
    CZRVDimEntity* balloon = Last();
    ASSERT_NE(balloon, nullptr);
    DoRevParam p;
    balloon->GetDoRevParam(p);
    balloon->close();
    EXPECT_EQ(p.ptBase0, AcGePoint3d(0, -20, 0));
    EXPECT_EQ(p.ptBase1, AcGePoint3d(32, 20, 0)) << "the row of the first balloon";

    // Near the second balloon's column only: x taken from it.
    Answers({InputEntry::makePoint(0, -20), InputEntry::makeCursorMove(35, 60), InputEntry::makePoint(35, 60)});
    ASSERT_EQ(Status(L"(DragXHBZ)"), 5100);
    balloon = Last();
    ASSERT_NE(balloon, nullptr);
    balloon->GetDoRevParam(p);
    balloon->close();
    EXPECT_EQ(p.ptBase1, AcGePoint3d(32, 60, 0));
}

}  // namespace
