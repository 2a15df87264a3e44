// DragHJBZ and zrv_CreateHanJie through LISP with the module loaded: the start values and
// the settings section "HanJie" at the drawing scale, the junction above a picked face or
// 20 units above empty space, the reference line's direction from the cursor, the one
// bend halfway, and the statuses and refused calls.
#include <gtest/gtest.h>

#include "ads/input_queue.h"
#include "annocore/entity/dim_entity_test_fixture.h"
#include "annocore/entity/placement_jig.h"
#include "db/entlist/entity_lists.h"
#include "lisp/lisp_engine.h"

namespace {

using H = HanJieParam;

// Each test runs the functions as LISP expressions and compares the block read back from the made
// entity. Settings, queued answers and zidur_scale have to be in place before the call, because
// the functions take them while they run. Create and Status decode the two kinds of returned list,
// an entity name or a status number, and release it.
class WeldPlacementTest : public dimtest::DimEntityTest {
protected:
    void SetUp() override {
        DimEntityTest::SetUp();
        ResetPlacementSamplerState();
    }
    // The section heading is supplied here, so callers pass only key lines; an empty string leaves
    // the start values to show.
    void Settings(const std::string& section) { writeFile(userData() / "ZRVKavel.ini", "[HanJie]\r\n" + section); }
    static void Answers(std::initializer_list<InputEntry> entries) {
        // Clears what an earlier drag left unread, which would otherwise answer the next prompt.
        currentInputQueue().clear();
        for (const InputEntry& e : entries) currentInputQueue().push(e);
    }
    static resbuf* Call(const std::wstring& call) {
        resbuf* value = nullptr;
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value. The caller releases the list.
        EXPECT_EQ(lispEvaluate(call, &value), RTNORM);
        return value;
    }
    // The weld made by zrv_CreateHanJie, or null when LISP got nil.
    static AcDbObjectId Create(const std::wstring& call) {
        resbuf* value = Call(call);
        AcDbObjectId id;
        const resbuf* item = value && value->restype == RTLB ? value->rbnext : nullptr;
        // The name is turned into an id before the release below, as the item belongs to the list.
        // The id stays null when there is no name.
        if (item && item->restype == RTENAME) acdbGetObjectId(id, item->resval.rlname);
        acutRelRb(value);
        return id;
    }
    static int Status(const std::wstring& call) {
        resbuf* value = Call(call);
        // Stays 0 when the answer is not a list starting with a short, which matches none of the
        // statuses expected below.
        int status = 0;
        if (value && value->restype == RTLB && value->rbnext && value->rbnext->restype == RTSHORT)
            status = value->rbnext->resval.rint;
        acutRelRb(value);
        return status;
    }
    static H Block(AcDbObjectId id) {
        return ParamOf(id, &CZRVDimEntity::GetHanJieParam);
    }
};

TEST_F(WeldPlacementTest, StartValuesAndSettingsAtTheDrawingScale) {
    Eval(L"(setq zidur_scale 2.0)");
    Settings("");
    H p = Block(Create(L"(zrv_CreateHanJie '(0 0) '(20 20))"));
    // Lengths are doubled, 5 to 10 here and 0.5 to 1 for dDistJ, while choices such as iShape0
    // keep their 1.
    EXPECT_EQ(p.dHeight, 10);
    EXPECT_EQ(p.iShape0, 1);
    EXPECT_EQ(p.iMiddle, 1);
    EXPECT_EQ(p.dArrowSize, 6);
    EXPECT_EQ(p.dTxtHeight, 6);
    EXPECT_EQ(p.dDistHz, 7);
    EXPECT_EQ(p.dDistHw, 6);
    EXPECT_EQ(p.dTextX1, 2);
    EXPECT_EQ(p.dDistJ, 1);
    EXPECT_EQ(p.sTextStyle, L"Standard");
    EXPECT_EQ(p.iFaceType, -1);
    EXPECT_EQ(p.dDrawingScale, 2);

    Settings("Height=4\r\nTxtHeight=5\r\nTextY=3\r\nShape1=7\r\nMarkG0=30\r\niMarkD1=1\r\nMarkD1=\r\nMarkIM=#2#\r\n"
             "TextStyle=GB\r\n");
    p = Block(Create(L"(zrv_CreateHanJie '(0 0) '(20 20))"));
    EXPECT_EQ(p.dHeight, 8);
    EXPECT_EQ(p.dTxtHeight, 10);
    // Worked out from the read values it would be 10 + 6 / 2 = 13.
    EXPECT_EQ(p.dDistHz, 7) << "from the start values, not the read ones";
    EXPECT_EQ(p.dDistHw, 6);
    EXPECT_EQ(p.iShape1, 7);
    EXPECT_EQ(p.sMarkG0, L"30");
    EXPECT_EQ(p.iMarkD1, 1) << "the option keys keep their type letter";
    EXPECT_EQ(p.sMarkD1, L"");
    EXPECT_EQ(p.sMarkIM, L"#2#");
    EXPECT_EQ(p.sTextStyle, L"GB");
}

TEST_F(WeldPlacementTest, CreatedFromPointsWithOneBendHalfway) {
    Eval(L"(setq zidur_scale 1.0)");
    Settings("");
    H p = Block(Create(L"(zrv_CreateHanJie '(0 -60) '(20 -40))"));
    EXPECT_EQ(p.ptBase0, AcGePoint3d(0, -60, 0));
    EXPECT_EQ(p.ptBase1, AcGePoint3d(20, -40, 0));
    EXPECT_EQ(p.ptBase2, AcGePoint3d(30, -40, 0)) << "level without a direction point";
    // Halfway between tip and knee: (0 + 20) / 2 = 10 and (-60 - 40) / 2 = -50.
    EXPECT_EQ(p.ptBase3, AcGePoint3d(10, -50, 0));
    ASSERT_EQ(p.ptAddPoints.length(), 1);
    EXPECT_EQ(p.ptAddPoints[0], AcGePoint3d(10, -50, 0));

    // Reals here and integers above: both must pass as 2D points.
    p = Block(Create(L"(zrv_CreateHanJie '(0.0 0.0) '(20.0 20.0) '(20.0 60.0))"));
    EXPECT_EQ(p.ptBase2, AcGePoint3d(20, 60, 0));

    // Counted before the refused calls, to show that none of them leaves an entity behind.
    const int before = EntityCount();
    EXPECT_TRUE(Create(L"(zrv_CreateHanJie '(0.0 0.0 0.0) '(20.0 20.0))").isNull()) << "3D points are refused";
    EXPECT_TRUE(Create(L"(zrv_CreateHanJie '(0 0) \"x\")").isNull());
    EXPECT_TRUE(Create(L"(zrv_CreateHanJie)").isNull());
    EXPECT_EQ(EntityCount(), before);
}

TEST_F(WeldPlacementTest, DraggedFromAFaceOrFromEmptySpace) {
    Eval(L"(setq zidur_scale 2.0)");
    Settings("Height=4\r\n");
    Make(L"'((0 . \"LINE\") (10 -50.0 0.0 0.0) (11 50.0 0.0 0.0))");
    // The face point, then the cursor right of the tip: the line runs along +X.
    Answers({InputEntry::makePoint(0, 0), InputEntry::makeCursorMove(5, 30), InputEntry::makePoint(30, 24)});
    // The junction starts at (0,24), three heights of 4 * 2 = 8 above the tip, and the last point
    // moves it to (30,24). The line's end is then 30 + 2 * 8 = 46.
    ASSERT_EQ(Status(L"(DragHJBZ)"), 5100);
    H p = Block(LastEntityId());
    EXPECT_EQ(p.iFaceType, 0);
    EXPECT_EQ(p.ptFaceStart, AcGePoint3d(-50, 0, 0));
    EXPECT_EQ(p.ptBase0, AcGePoint3d(0, 0, 0));
    EXPECT_EQ(p.ptBase1, AcGePoint3d(30, 24, 0));
    EXPECT_EQ(p.ptBase2, AcGePoint3d(46, 24, 0)) << "two heights along +X";
    ASSERT_EQ(p.ptAddPoints.length(), 1);
    EXPECT_EQ(p.ptAddPoints[0], AcGePoint3d(15, 12, 0));

    // Empty space: the cursor within a height of the tip and below it sends the line down.
    Answers({InputEntry::makePoint(200, 200), InputEntry::makePoint(203, 150)});
    ASSERT_EQ(Status(L"(DragHJBZ)"), 5100);
    p = Block(LastEntityId());
    EXPECT_EQ(p.iFaceType, -1);
    // The cursor is 3 from the tip in x, less than the height of 8, and lies below it, so the end
    // is 150 - 2 * 8 = 134.
    EXPECT_EQ(p.ptBase2, AcGePoint3d(203, 134, 0));

    const int before = EntityCount();
    // The face point is accepted and the cancel reaches the drag. In the next call Enter answers
    // the face prompt itself, so no drag begins.
    Answers({InputEntry::makePoint(0, 0), InputEntry::makeCancel()});
    EXPECT_EQ(Status(L"(DragHJBZ)"), -5002);
    Answers({InputEntry::makeEnter()});
    EXPECT_EQ(Status(L"(DragHJBZ)"), 5000);
    EXPECT_EQ(EntityCount(), before);
}

}  // namespace
