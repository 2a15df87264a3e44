// The callouts' LISP functions with the module loaded: what they take from the settings
// file and their arguments, what LISP gets back, and the statuses of a placed, cancelled
// and refused placement; the answers of the drags come from the input queue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/input_queue.h"
#include "annocore/entity/dim_entity_test_fixture.h"
#include "annocore/entity/placement_jig.h"
#include "db/entlist/entity_lists.h"
#include "lisp/lisp_engine.h"

namespace {

class CalloutPlacementTest : public dimtest::DimEntityTest {
protected:
    void SetUp() override {
        DimEntityTest::SetUp();
        ResetPlacementSamplerState();
        Eval(L"(setq zidur_scale 2.0)");
    }
    void Settings(const std::string& text) const { writeFile(userData() / "ZRVKavel.ini", text); }
    static void Answers(std::initializer_list<InputEntry> entries) {
        currentInputQueue().clear();
        for (const InputEntry& e : entries) currentInputQueue().push(e);
    }
    // What LISP gets: "(status)" for a status list, "name", "(name)" or "nil".
    static std::string Result(const std::wstring& call) {
        resbuf* value = nullptr;
        EXPECT_EQ(lispEvaluate(call, &value), RTNORM);
        std::string result = "nil";
        if (value && value->restype == RTENAME) result = "name";
        if (value && value->restype == RTLB && value->rbnext) {
            if (value->rbnext->restype == RTSHORT) result = "(" + std::to_string(value->rbnext->resval.rint) + ")";
            if (value->rbnext->restype == RTENAME) result = "(name)";
        }
        acutRelRb(value);
        return result;
    }
    // The last entity of the drawing as an annotation open for read (closed by the caller).
    static CZRVDimEntity* Last() {
        ads_name name;
        AcDbObjectId id;
        CZRVDimEntity* e = nullptr;
        if (acdbEntLast(name) == RTNORM && acdbGetObjectId(id, name) == Acad::eOk)
            acdbOpenObject(e, id, AcDb::kForRead);
        return e;
    }
    template <class Param>
    static Param LastBlock(void (CZRVDimEntity::*get)(Param&) const) {
        Param p;
        if (CZRVDimEntity* e = Last()) {
            (e->*get)(p);
            e->close();
        }
        return p;
    }
};

TEST_F(CalloutPlacementTest, DetailLabelTextsComeFromTheSettingsOrTheArguments) {
    Settings("[FangDaTu]\r\nArrowSize=0.5\r\n");
    EXPECT_EQ(Result(L"(DragFDBZ)"), "(5000)") << "no text in the settings";
    const int before = EntityCount();

    Settings("[FangDaTu]\r\nDim2=2:1\r\nArrowSize=0.5\r\nTextStyle=\r\n");
    Answers({InputEntry::makeCursorMove(5, 5), InputEntry::makePoint(30, 40)});
    EXPECT_EQ(Result(L"(DragFDBZ)"), "(5100)");
    FangDaParam p = LastBlock(&CZRVDimEntity::GetFangDaParam);
    EXPECT_TRUE(p.sText.IsEmpty());
    EXPECT_EQ(std::wstring(p.sScale), L"2:1");
    EXPECT_EQ(p.dLineWidth, 1.0) << "0.5 at scale 2";
    EXPECT_EQ(p.dTxtHeight, 7.0);
    EXPECT_EQ(std::wstring(p.sTextStyle), L"standard");
    EXPECT_EQ(p.ptBase0, AcGePoint3d(30, 40, 0));
    EXPECT_EQ(p.ptBase1, AcGePoint3d(40, 40, 0)) << "a dragged label is horizontal";
    Answers({InputEntry::makeEnter()});
    EXPECT_EQ(Result(L"(DragFDBZ)"), "(-5002)");
    EXPECT_EQ(EntityCount(), before + 1);

    struct Case {
        const wchar_t* call;
        const char* result;
        const wchar_t* name;
        const wchar_t* scale;
    } cases[] = {
        {L"(zrv_CreateFangDa '(0 0) '(0 10) \"A\" \"5:1\")", "name", L"A", L"5:1"},
        {L"(zrv_CreateFangDa '(0 0) '(0 10) \"A\")", "name", L"A", L""},
        {L"(zrv_CreateFangDa '(0 0) '(0 10) 3 \"5:1\")", "nil", nullptr, nullptr},  // a lone scale is no text
        {L"(zrv_CreateFangDa '(0 0) '(0 10))", "nil", nullptr, nullptr},
        {L"(zrv_CreateFangDa '(0 0) \"A\")", "nil", nullptr, nullptr},
        {L"(zrv_CreateFangDa)", "nil", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << &c - cases);
        const int count = EntityCount();
        EXPECT_EQ(Result(c.call), c.result);
        EXPECT_EQ(EntityCount(), count + (c.name ? 1 : 0));
        if (!c.name) continue;
        p = LastBlock(&CZRVDimEntity::GetFangDaParam);
        EXPECT_EQ(std::wstring(p.sText), c.name);
        EXPECT_EQ(std::wstring(p.sScale), c.scale);
        EXPECT_EQ(p.ptBase1, AcGePoint3d(0, 10, 0));
    }
    Result(L"(zrv_CreateFangDa '(5 5) '(5 5) \"B\")");
    EXPECT_EQ(LastBlock(&CZRVDimEntity::GetFangDaParam).ptBase1, AcGePoint3d(15, 5, 0)) << "no direction: +X";
}

TEST_F(CalloutPlacementTest, ViewArrowPicksItsTipThenDragsItsTail) {
    Settings("[XiangShiTu]\r\nArrowSize=3\r\n");
    EXPECT_EQ(Result(L"(DragXSTBZ)"), "(5000)") << "no letter in the settings";

    Settings("[XiangShiTu]\r\nDim1=B\r\nArrowSize=3\r\nArrowLenght=10\r\n");
    const int before = EntityCount();
    Answers({InputEntry::makeEnter()});
    EXPECT_EQ(Result(L"(DragXSTBZ)"), "(5100)") << "no tip: nothing made, yet 5100";
    Answers({InputEntry::makePoint(0, 0), InputEntry::makeEnter()});
    EXPECT_EQ(Result(L"(DragXSTBZ)"), "(-5002)");
    EXPECT_EQ(EntityCount(), before);

    Answers({InputEntry::makePoint(10, 10), InputEntry::makePoint(10.5, 40)});
    EXPECT_EQ(Result(L"(DragXSTBZ)"), "(5100)");
    XiangShiTuParam p = LastBlock(&CZRVDimEntity::GetXiangShiTuParam);
    EXPECT_EQ(std::wstring(p.sText), L"B");
    EXPECT_EQ(p.dArrowSize, 6.0) << "3 at scale 2";
    EXPECT_TRUE(p.ptBase1.isEqualTo({10, 30, 0})) << "snapped vertical, 20 long";

    EXPECT_EQ(Result(L"(zrv_CreateXiangShiTu '(0 0) '(-30 0) \"C\")"), "(name)");
    p = LastBlock(&CZRVDimEntity::GetXiangShiTuParam);
    EXPECT_EQ(std::wstring(p.sText), L"C");
    EXPECT_TRUE(p.ptBase1.isEqualTo({-20, 0, 0}));
    EXPECT_EQ(Result(L"(zrv_CreateXiangShiTu '(0 0) '(30 0))"), "(name)") << "a letter is not needed";
    EXPECT_EQ(Result(L"(zrv_CreateXiangShiTu '(0 0 0) '(30 0 0) \"C\")"), "nil") << "3D points are refused";
    EXPECT_EQ(Result(L"(zrv_CreateXiangShiTu '(0 0))"), "nil");
}

TEST_F(CalloutPlacementTest, ChamferOnAnEdgeOfTwoPoints) {
    Settings("[DaoJiao]\r\nType=1\r\n");
    EXPECT_EQ(Result(L"(DragDJBZ '(0 0) '(2 2))"), "(5000)") << "neither angle nor length";
    EXPECT_EQ(Result(L"(zrv_CreateDaoJiao '(0 0) '(2 2))"), "nil");

    Settings("[DaoJiao]\r\nType=1\r\nDimAngle=45\r\nDimLength=2\r\nTextColor=5\r\n");
    const int before = EntityCount();
    for (const wchar_t* call : {L"(DragDJBZ)", L"(DragDJBZ '(0 0 0) '(2 2))", L"(DragDJBZ '(0 0))",
                                L"(DragDJBZ '(0 0) \"A\")"})
        EXPECT_EQ(Result(call), "(5000)") << call;
    EXPECT_EQ(EntityCount(), before);

    Answers({InputEntry::makeCursorMove(3, 9), InputEntry::makePoint(10, 5)});
    EXPECT_EQ(Result(L"(DragDJBZ '(0 0) '(2 2) '(7 7))"), "(5100)");
    DaoJiaoParam p = LastBlock(&CZRVDimEntity::GetDaoJiaoParam);
    EXPECT_EQ(p.ptBase0, AcGePoint3d(1, 1, 0)) << "the leader starts at the edge's middle";
    EXPECT_EQ(p.ptFaceEnd, AcGePoint3d(2, 2, 0));
    EXPECT_EQ(p.iTxtColor, 5);
    EXPECT_EQ(p.dTxtHeight, 7.0);
    EXPECT_NEAR(p.ptBase1.y, 5.0, 1e-9) << "the label on the shelf through the pick";

    EXPECT_EQ(Result(L"(zrv_CreateDaoJiao '(0 0) '(2 2))"), "(name)");
    p = LastBlock(&CZRVDimEntity::GetDaoJiaoParam);
    EXPECT_EQ(p.ptBase0, AcGePoint3d(0, 0, 0)) << "the leader starts at the first point";
    EXPECT_NEAR(p.ptBase1.y, 2.0, 1e-9) << "the label towards P2 + (10, 0)";
    EXPECT_GT(p.ptBase1.x, 2.0);
    EXPECT_EQ(Result(L"(zrv_CreateDaoJiao '(0 0) '(2 2) \"x\")"), "(name)") << "a third argument not a point";
    EXPECT_EQ(Result(L"(zrv_CreateDaoJiao '(0 0))"), "nil");
}

TEST_F(CalloutPlacementTest, TaperSwitchesAndTheSlopeFormWithoutASecondText) {
    Settings("[ZhuiDu]\r\nType=1\r\nDim2=30\r\n");
    EXPECT_EQ(Result(L"(DragZDBZ '(0 0))"), "(5000)") << "the slope drops Dim2: no text left";
    EXPECT_EQ(Result(L"(zrv_CreateZhuiDu '(0 0) '(10 10))"), "nil");

    Settings("[ZhuiDu]\r\nType=7\r\nDim1=1:10\r\nDim2=30\r\nAngleType=7\r\nLineType=0\r\nA1=3\r\n");
    EXPECT_EQ(Result(L"(zrv_CreateZhuiDu '(0 0) '(10 10))"), "(name)");
    ZhuiDuParam p = LastBlock(&CZRVDimEntity::GetZhuiDuParam);
    EXPECT_EQ(p.iType, 1);
    EXPECT_TRUE(p.sDim2.IsEmpty());
    EXPECT_EQ(p.iDimAngle, 0);
    EXPECT_EQ(p.iDimLine, 0);
    EXPECT_EQ(p.iDimLineArrow, 1) << "a missing switch is on";
    EXPECT_EQ(p.iFaceType, -1);
    EXPECT_EQ(p.dArrowSize, 6.0) << "A1 at the stored scale 2";
    EXPECT_EQ(Result(L"(zrv_CreateZhuiDu '(0 0 0) '(10 10 0))"), "nil");

    Settings("[ZhuiDu]\r\nDim1=1:10\r\nAngleType=0\r\n");
    EXPECT_EQ(Result(L"(DragZDBZ)"), "(5000)");
    EXPECT_EQ(Result(L"(DragZDBZ \"A\")"), "(5000)");
    Answers({InputEntry::makeCursorMove(3, 9), InputEntry::makePoint(-10, 10)});
    EXPECT_EQ(Result(L"(DragZDBZ '(0 0))"), "(5100)");
    p = LastBlock(&CZRVDimEntity::GetZhuiDuParam);
    EXPECT_EQ(p.iType, 0);
    EXPECT_EQ(p.iDimAngle, 0);
    EXPECT_EQ(p.ptBase1, AcGePoint3d(-10, 10, 0));
    EXPECT_EQ(p.ptBase3, AcGePoint3d(-5, 5, 0));
    EXPECT_LT(p.ptBase2.x, -10.0);
}

TEST_F(CalloutPlacementTest, ThreadCalloutsDraggedOrMadeFromFivePoints) {
    Settings("[LuoWen]\r\nDim=M8\r\nSize=8\r\nL3=2\r\n");
    const int before = EntityCount();
    for (const wchar_t* call : {L"(DragLwBZ)", L"(DragLwBZ '(0 0) '(1 1))", L"(DragLwBZ 0)",
                                L"(DragLwBZ 0 '(0 0 0) '(1 1))", L"(DragLwBZ 0 '(0 0))", L"(DragLwBZ 0 '(0 0) 5)",
                                L"(DragLwBZ -1 1 '(0 0) '(0 0) '(0 0) '(0 0))", L"(DragLwBZ -1 '(0 0))"})
        EXPECT_EQ(Result(call), "(5000)") << call;
    EXPECT_EQ(EntityCount(), before) << "nothing made by a wrong call";

    EXPECT_EQ(Result(L"(DragLwBZ -1 2 '(5 0) '(5 9) '(5 9) '(0 0) '(10 0))"), "(5000)");
    EXPECT_EQ(EntityCount(), before + 1) << "five points make the callout, the status stays 5000";
    LuoWenParam p = LastBlock(&CZRVDimEntity::GetLuoWenParam);
    EXPECT_EQ(p.iArrayType, 2);
    EXPECT_EQ(p.ptBase4, AcGePoint3d(10, 0, 0));
    EXPECT_EQ(std::wstring(p.sDim), L"M8");
    EXPECT_EQ(p.dLW_Size, 8.0) << "the size is not scaled";
    EXPECT_EQ(p.dLength3, 4.0);

    Answers({InputEntry::makePoint(20, 20)});
    EXPECT_EQ(Result(L"(DragLwBZ 1 '(0 0) '(3 4))"), "(5100)");
    p = LastBlock(&CZRVDimEntity::GetLuoWenParam);
    EXPECT_EQ(p.iFaceType, 1);
    EXPECT_EQ(p.ptBase3, AcGePoint3d(-5, 0, 0));
    EXPECT_EQ(p.ptBase4, AcGePoint3d(5, 0, 0));
    EXPECT_EQ(p.ptBase1, AcGePoint3d(20, 20, 0)) << "a hole of type 0 gets a leader";

    Answers({InputEntry::makeEnter()});
    EXPECT_EQ(Result(L"(DragLwBZ 0 '(0 0) '(10 0))"), "(-5002)");
    Answers({InputEntry::makePoint(5, 12)});
    EXPECT_EQ(Result(L"(DragLwBZ 0 '(0 0) '(10 0))"), "(5100)");
    p = LastBlock(&CZRVDimEntity::GetLuoWenParam);
    EXPECT_EQ(p.ptBase0, AcGePoint3d(5, 0, 0));
    EXPECT_EQ(p.iFaceType, -1);
    EXPECT_EQ(p.ptBase2, AcGePoint3d(5, 12, 0));
}

TEST_F(CalloutPlacementTest, ThreadExtentPickLeavesNothingInTheDrawing) {
    Settings("[LuoWen]\r\nDim=M8\r\n");
    const int before = EntityCount();
    Answers({InputEntry::makePoint(0, 0), InputEntry::makePoint(10, 0)});
    resbuf* value = nullptr;
    ASSERT_EQ(lispEvaluate(L"(DragLwBZ_PREV)", &value), RTNORM);
    ASSERT_TRUE(value && value->restype == RTLB && value->rbnext->restype == RTREAL);
    EXPECT_EQ(value->rbnext->resval.rreal, 10.0) << "axis-aligned: no drag";
    acutRelRb(value);

    Answers({InputEntry::makePoint(0, 0), InputEntry::makePoint(3, 4), InputEntry::makeCursorMove(1.5, 2),
             InputEntry::makePoint(9, 2)});
    value = nullptr;
    ASSERT_EQ(lispEvaluate(L"(DragLwBZ_PREV)", &value), RTNORM);
    ASSERT_TRUE(value && value->restype == RTLB && value->rbnext->restype == RTREAL);
    EXPECT_EQ(value->rbnext->resval.rreal, 4.0) << "left through the side: the Y extent";
    acutRelRb(value);
    EXPECT_EQ(EntityCount(), before);

    Answers({InputEntry::makePoint(1, 1), InputEntry::makePoint(1, 1)});
    EXPECT_EQ(Result(L"(DragLwBZ_PREV)"), "nil") << "two equal points";
    Answers({InputEntry::makeEnter()});
    EXPECT_EQ(Result(L"(DragLwBZ_PREV)"), "nil");
}

}  // namespace
