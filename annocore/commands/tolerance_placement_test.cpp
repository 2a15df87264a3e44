// zrv_CreateXingWeiGongCha and DragXWGC through LISP with the module loaded: the settings
// section "XingWeiGongCha" (sizes at the drawing scale, rows numbered from 1, texts holding
// "|" refused), the frame point from the second or third argument, the refused calls; the
// face picked under the point (or a level one where there is none), the frame dragged from
// it, and the statuses of an unanswered face prompt and an abandoned drag.
#include <gtest/gtest.h>

#include "ads/input_queue.h"
#include "annocore/entity/dim_entity_test_fixture.h"
#include "annocore/entity/placement_jig.h"
#include "db/entlist/entity_lists.h"
#include "ed/virtual_view.h"
#include "lisp/lisp_engine.h"

namespace {

class TolerancePlacementTest : public dimtest::DimEntityTest {
protected:
    void Settings(const std::string& section) {
        writeFile(userData() / "ZRVKavel.ini", "[XingWeiGongCha]\r\n" + section);
    }
    // The frame made by the call, or null when LISP got nil.
    static AcDbObjectId Create(const std::wstring& call) {
        resbuf* value = nullptr;
        EXPECT_EQ(lispEvaluate(call, &value), RTNORM);
        AcDbObjectId id;
        const resbuf* item = value && value->restype == RTLB ? value->rbnext : nullptr;
        if (item && item->restype == RTENAME) acdbGetObjectId(id, item->resval.rlname);
        acutRelRb(value);
        return id;
    }
    static XingWeiGongChaParam Block(AcDbObjectId id) {
        return ParamOf(id, &CZRVDimEntity::GetXingWeiGongChaParam);
    }
};

TEST_F(TolerancePlacementTest, SettingsFillTheRowsAndTheSizesFollowTheScale) {
    Eval(L"(setq zidur_scale 2.0)");
    Settings("");
    XingWeiGongChaParam p = Block(Create(L"(zrv_CreateXingWeiGongCha '(0.0 0.0) '(0.0 10.0))"));
    EXPECT_EQ(p.dHeight, 10);
    EXPECT_EQ(p.dTxtHeight, 5);
    EXPECT_EQ(p.dArrowSize, 5);
    EXPECT_EQ(p.dMarkDia, 10);
    EXPECT_EQ(p.iRow, 0);
    EXPECT_EQ(p.dDrawingScale, 2);

    Settings("Height=4\r\nROW=2\r\nXingWei1=3\r\nValue1=0.02\r\nBase1_0=A\r\nBase1_2=C\r\nBaseFH2_1=1\r\n"
             "Value2=0.0|5\r\nBase2_0=B|\r\nTextTop=2X\r\n");
    p = Block(Create(L"(zrv_CreateXingWeiGongCha '(0.0 0.0) '(0.0 10.0))"));
    EXPECT_EQ(p.dHeight, 8);
    EXPECT_EQ(p.dMarkDia, 10) << "the start value, not the height read";
    EXPECT_EQ(p.iRow, 2);
    EXPECT_EQ(p.iXingWei0, 3) << "row 1 of the file is row 0";
    EXPECT_EQ(p.sValue0, L"0.02");
    EXPECT_EQ(p.sBase00, L"A");
    EXPECT_EQ(p.sBase02, L"C");
    EXPECT_EQ(p.iBaseFH11, 1);
    EXPECT_EQ(p.sValue1, L"") << "a text with the cell separator is refused";
    EXPECT_EQ(p.sBase10, L"");
    EXPECT_EQ(p.sTextTop, L"2X");
}

TEST_F(TolerancePlacementTest, TheFrameGoesToTheLastPointAndTheFaceLiesAcrossTheFirstTwo) {
    Settings("Height=5\r\n");
    XingWeiGongChaParam p = Block(Create(L"(zrv_CreateXingWeiGongCha '(0.0 0.0) '(0.0 10.0) '(40.0 30.0))"));
    EXPECT_EQ(p.iFaceType, 0);
    EXPECT_TRUE(p.ptFaceStart.isEqualTo({10, 0, 0}));
    EXPECT_TRUE(p.ptFaceEnd.isEqualTo({-10, 0, 0}));
    EXPECT_TRUE(p.ptBase0.isEqualTo({0, 0, 0}));
    EXPECT_TRUE(p.ptBase1.isEqualTo({0, 30, 0}));
    EXPECT_TRUE(p.ptBase2.isEqualTo({40, 30, 0}));

    p = Block(Create(L"(zrv_CreateXingWeiGongCha '(0 0) '(30 20))"));
    EXPECT_TRUE(p.ptBase2.isEqualTo({30, 20, 0})) << "integer lists are points too";

    p = Block(Create(L"(zrv_CreateXingWeiGongCha '(0.0 0.0))"));
    EXPECT_NEAR(p.ptBase2.distanceTo({0, 0, 0}), 5, 1e-9) << "one point: the frame one row height off at 45 degrees";
}

TEST_F(TolerancePlacementTest, RefusedCallsMakeNothing) {
    Settings("");
    EXPECT_TRUE(Create(L"(zrv_CreateXingWeiGongCha)").isNull());
    EXPECT_TRUE(Create(L"(zrv_CreateXingWeiGongCha \"a\" '(0.0 10.0))").isNull());
    EXPECT_EQ(EntityCount(), 0);
}

}  // namespace

TEST_F(TolerancePlacementTest, DraggedFramesStartOnTheFaceUnderThePoint) {
    Eval(L"(setq zidur_scale 1.0)");
    ResetPlacementSamplerState();
    hostSetView(50, 0, 200);
    Settings("Height=5\r\nROW=1\r\n");
    Make(L"'((0 . \"LINE\") (10 0.0 0.0 0.0) (11 100.0 0.0 0.0))");
    Make(L"'((0 . \"CIRCLE\") (10 0.0 80.0 0.0) (40 . 10.0))");
    const AcDbObjectId circle = LastEntityId();
    using E = InputEntry;
    ASSERT_EQ(Status(L"(DragXWGC)", {E::makePoint(50, 0.5), E::makeCursorMove(70, 40), E::makePoint(80, 30)}), 5100);
    XingWeiGongChaParam p = Block(LastEntityId());
    EXPECT_EQ(p.iFaceType, 0);
    EXPECT_TRUE(p.ptFaceStart.isEqualTo({0, 0, 0}));
    EXPECT_TRUE(p.ptFaceEnd.isEqualTo({100, 0, 0}));
    EXPECT_TRUE(p.ptBase0.isEqualTo({50, 0, 0})) << "snapped onto the face";
    EXPECT_TRUE(p.ptBase2.isEqualTo({80, 30, 0})) << "the frame at the picked position";
    EXPECT_TRUE(p.ptBase1.isEqualTo({50, 30, 0})) << "the leader leaves the face square to it";
    CZRVDimEntity* frame = nullptr;
    ASSERT_EQ(acdbOpenObject(frame, LastEntityId(), AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(frame->GetPosition().isEqualTo({50, 0, 0}));
    frame->close();

    // On a circle the face is its arc; the leader leaves it along the radius.
    ASSERT_EQ(Status(L"(DragXWGC)", {E::makePoint(10.2, 80), E::makePoint(40, 80)}), 5100);
    p = Block(LastEntityId());
    EXPECT_EQ(p.iFaceType, 1);
    EXPECT_TRUE(p.ptFaceCenter.isEqualTo({0, 80, 0}));
    EXPECT_TRUE(p.ptBase0.isEqualTo({10, 80, 0}));
    EXPECT_NE(LastEntityId(), circle);

    // Nothing under the point: a level face at it.
    ASSERT_EQ(Status(L"(DragXWGC)", {E::makePoint(60, -60), E::makePoint(90, -40)}), 5100);
    p = Block(LastEntityId());
    EXPECT_EQ(p.iFaceType, 0);
    EXPECT_TRUE(p.ptFaceStart.isEqualTo({60, -60, 0}));
    EXPECT_TRUE(p.ptFaceEnd.isEqualTo({70, -60, 0}));

    // Without a leader no face is asked for: the frame goes where it is dropped.
    Settings("Height=5\r\nROW=1\r\nYinXian=0\r\n");
    ASSERT_EQ(Status(L"(DragXWGC)", {E::makePoint(30, 40)}), 5100);
    p = Block(LastEntityId());
    EXPECT_TRUE(p.ptBase0.isEqualTo({30, 40, 0}) && p.ptBase2.isEqualTo({30, 40, 0}));
    ASSERT_EQ(acdbOpenObject(frame, LastEntityId(), AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(frame->GetPosition().isEqualTo({30, 40, 0}));
    frame->close();
}

TEST_F(TolerancePlacementTest, AnUnansweredFaceOrAnAbandonedDragMakesNothing) {
    Eval(L"(setq zidur_scale 1.0)");
    Settings("ROW=1\r\n");
    const int before = EntityCount();
    using E = InputEntry;
    EXPECT_EQ(Status(L"(DragXWGC)", {E::makeEnter()}), 5000);
    EXPECT_EQ(Status(L"(DragXWGC)", {E::makeCancel()}), 5000);
    EXPECT_EQ(Status(L"(DragXWGC)", {E::makePoint(0, 0), E::makeEnter()}), -5002);
    EXPECT_EQ(Status(L"(DragXWGC)", {E::makePoint(0, 0), E::makeCancel()}), -5002);
    EXPECT_EQ(EntityCount(), before);
}
