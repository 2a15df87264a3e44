// zrv_CreateDoRev through LISP with the module loaded (the bare name it hands back, the
// balloon's points and item groups, the refused calls) and the item groups of item texts.
// Points are written with reals: the LISP stand-in passes a list of integers as a list.
#include <gtest/gtest.h>

#include <filesystem>

#include "annocore/commands/balloon_placement.h"
#include "annocore/entity/dim_entity_test_fixture.h"
#include "db/entlist/entity_lists.h"
#include "lisp/lisp_engine.h"

namespace {

TEST(BalloonItems, GroupsFromItemTexts) {
    struct Case {
        const wchar_t* text;
        const wchar_t* groups;
    } cases[] = {
        {L"序号=1|代号=a|名称=b", L"{1|0|||[代号]=a@@[名称]=b|}"},
        {L"序号=1|序号=2", L"{1|0||||}{2|0||||}"},
        {L"代号=a|序号=3|名称=b", L"{3|0|||[代号]=a@@[名称]=b|}"},
        {L"", L"{|0||||}"},
        {L"=x|序号=5|junk", L"{5|0||||}"},
    };
    for (const Case& c : cases) EXPECT_EQ(std::wstring(BalloonItemsFromText(c.text)), c.groups) << c.text;
}

class BalloonPlacementTest : public dimtest::DimEntityTest {
protected:
    // The balloon named by the call's value, or null when LISP got nil.
    static AcDbObjectId Create(const std::wstring& call) {
        resbuf* value = nullptr;
        EXPECT_EQ(lispEvaluate(call, &value), RTNORM);
        AcDbObjectId id;
        if (value && value->restype == RTENAME) acdbGetObjectId(id, value->resval.rlname);
        else EXPECT_TRUE(value == nullptr || value->restype == RTNIL) << "a bare name or nil";
        acutRelRb(value);
        return id;
    }
    static DoRevParam Block(AcDbObjectId id) {
        return ParamOf(id, &CZRVDimEntity::GetDoRevParam);
    }
};

TEST_F(BalloonPlacementTest, MakesABalloonAndHandsBackItsName) {
    Eval(L"(setq zidur_scale 1.0)");
    DoRevParam p = Block(Create(L"(zrv_CreateDoRev '(50.0 0.0) '(20.0 10.0) \"序号=4|名称=轴\")"));
    EXPECT_EQ(p.ptBase0, AcGePoint3d(50, 0, 0));
    EXPECT_EQ(p.ptBase1, AcGePoint3d(20, 10, 0));
    EXPECT_EQ(p.ptBase2, AcGePoint3d(16.5, 10, 0)) << "half the balloon's 7 to the left";
    EXPECT_EQ(p.ptBase3, AcGePoint3d(35, 5, 0));
    EXPECT_EQ(std::wstring(p.sDoRevDetail), L"{4|0|||[名称]=轴|}");
    EXPECT_EQ(std::wstring(p.sClassName), L"<标准>");

    // Three points (z dropped), no text: the side point decides the side.
    p = Block(Create(L"(zrv_CreateDoRev '(50.0 0.0 3.0) '(20.0 10.0 3.0) '(90.0 0.0 0.0))"));
    EXPECT_EQ(p.ptBase2, AcGePoint3d(23.5, 10, 0));
    EXPECT_EQ(std::wstring(p.sDoRevDetail), L"{|0||||}");

    // Lists of integers are points too, and the text after three of them is still read.
    p = Block(Create(L"(zrv_CreateDoRev '(50 0 3) '(20 10 3) '(90 0 0) \"序号=2\")"));
    EXPECT_EQ(p.ptBase0, AcGePoint3d(50, 0, 0));
    EXPECT_EQ(p.ptBase2, AcGePoint3d(23.5, 10, 0));
    EXPECT_EQ(std::wstring(p.sDoRevDetail), L"{2|0||||}");
}

TEST_F(BalloonPlacementTest, SettingsAndTheDrawingScale) {
    writeFile(userData() / "ZRVKavel.ini",
              "[DimDoRev]\r\nValue_D=10\r\nTxtheight=5\r\niDoRevStyle=2\r\nsDoRevDetail={9|0|||}\r\n");
    Eval(L"(setq zidur_scale -2.0)");
    const DoRevParam p = Block(Create(L"(zrv_CreateDoRev '(0.0 0.0) '(20.0 10.0) \"序号=1\")"));
    EXPECT_EQ(p.dDrawingScale, 2) << "the scale's magnitude";
    EXPECT_EQ(p.dValueD, 20);
    EXPECT_EQ(p.dTextHeight, 10);
    EXPECT_EQ(p.iDoRevStyle, 2);
    EXPECT_EQ(std::wstring(p.sDoRevDetail), L"{1|0||||}") << "the settings' items are replaced";
    EXPECT_EQ(p.ptBase2, AcGePoint3d(30, 10, 0));
}

// The section is not read again for each balloon while the file stays as it is, but a
// change between two balloons (here of the same length, within the same second) and a
// file taken away are seen by the next one.
TEST_F(BalloonPlacementTest, EachBalloonSeesTheSettingsAsTheyAreThen) {
    Eval(L"(setq zidur_scale 1.0)");
    const auto valueD = [&](const char* settings) {
        if (settings) writeFile(userData() / "ZRVKavel.ini", settings);
        else std::filesystem::remove(userData() / "ZRVKavel.ini");
        return Block(Create(L"(zrv_CreateDoRev '(0.0 0.0) '(20.0 10.0) \"序号=1\")")).dValueD;
    };
    EXPECT_EQ(valueD("[DimDoRev]\r\nValue_D=8\r\n"), 8);
    EXPECT_EQ(valueD(nullptr), 7) << "the start value without a file";
    EXPECT_EQ(valueD("[DimDoRev]\r\nValue_D=8\r\n"), 8);
    EXPECT_EQ(valueD("[DimDoRev]\r\nValue_D=9\r\n"), 9);
    EXPECT_EQ(valueD(nullptr), 7);
}

TEST_F(BalloonPlacementTest, RefusedCallsMakeNothing) {
    Eval(L"(setq zidur_scale 1.0)");
    for (const wchar_t* call : {L"(zrv_CreateDoRev)", L"(zrv_CreateDoRev '(0.0 0.0) '(1.0 1.0))",
                                L"(zrv_CreateDoRev '(0.0 0.0) \"序号=1\")",
                                L"(zrv_CreateDoRev '(0.0 0.0) '(1.0 1.0) 5)",
                                L"(zrv_CreateDoRev '(0 0) '(1) \"序号=1\")",
                                L"(zrv_CreateDoRev '(0 0) '(1 1 1 1) \"序号=1\")"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(call)));
        EXPECT_TRUE(Create(call).isNull());
    }
    ads_name first;
    EXPECT_NE(acdbEntNext(nullptr, first), RTNORM) << "nothing made";
}

}  // namespace
