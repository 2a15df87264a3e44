// Hanging balloons: the ends a leader may start at, the nearest segment of a balloon's
// drawing, and zrv_CloseDoRev_RB re-hanging a balloon on a main balloon.
#include "annocore/commands/balloon_hanging.h"

#include <gtest/gtest.h>

#include "annocore/entity/dim_entity_test_fixture.h"
#include "db/entlist/entity_lists.h"
#include "lisp/lisp_engine.h"

namespace {

using dimtest::Opened;

TEST(BalloonHanging, LeaderStartsAtTheNearerEnd) {
    AcGeFixedLine straight;
    straight.InitLine({0, 0, 0}, {10, 0, 0});
    AcGeFixedLine quarter;  // an arc from 0 to 90 degrees: its circle's left and right
    quarter.InitArc({0, 0, 0}, {5, 0, 0}, {0, 5, 0});
    struct Case {
        const char* what;
        const AcGeFixedLine& segment;
        AcGePoint3d point, start;
    } cases[] = {
        {"straight, near the end", straight, {8, 3, 0}, {10, 0, 0}},
        {"straight, equally near: the start", straight, {5, 3, 0}, {0, 0, 0}},
        {"arc, near its right", quarter, {1, 6, 0}, {5, 0, 0}},
        {"arc, near its left although it does not reach there", quarter, {-1, 6, 0}, {-5, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(NearestSegmentEnd(c.segment, c.point), c.start) << c.what;
}

class BalloonHangingTest : public dimtest::DimEntityTest {
protected:
    static AcDbObjectId Balloon(const std::wstring& call) {
        Eval(call);
        ads_name name;
        AcDbObjectId id;
        if (acdbEntLast(name) == RTNORM) acdbGetObjectId(id, name);
        return id;
    }
    static std::wstring Name(AcDbObjectId id) {
        return L"(handent \"" + Handle(id) + L"\")";
    }
    static std::wstring Handle(AcDbObjectId id) {
        wchar_t text[32];
        id.handle().getIntoAsciiBuffer(text);
        return text;
    }
};

TEST_F(BalloonHangingTest, BalloonRehungOnTheNearestSegmentOfTheMainBalloon) {
    Eval(L"(setq zidur_scale 1.0)");
    const AcDbObjectId main = Balloon(L"(zrv_CreateDoRev '(0.0 0.0) '(30.0 20.0) \"序号=1\")");
    const AcDbObjectId hung = Balloon(L"(zrv_CreateDoRev '(100.0 0.0) '(80.0 10.0) \"序号=2\")");
    ASSERT_FALSE(main.isNull() || hung.isNull());

    ads_name mainName;
    acdbGetAdsName(mainName, main);
    AcGeFixedLine segment;
    AcDbObjectId found;
    const AcGePoint3d pick(33, 20, 0);  // on the shelf of the style-1 balloon, from 30 to 37
    ASSERT_EQ(FindNearestEntitySegment(mainName, segment, pick, found), RTNORM);
    EXPECT_EQ(found, main);
    EXPECT_NEAR(segment.DistanceTo(pick), 0.0, 1e-9) << "the shelf";
    const AcGePoint3d start = NearestSegmentEnd(segment, pick);
    EXPECT_EQ(start, AcGePoint3d(30, 20, 0));

    // A 3D point, as the parts-list module passes it.
    EXPECT_EQ(Eval(L"(car (zrv_CloseDoRev_RB " + Name(main) + L" '(33.0 20.0 7.0) " + Name(hung) + L"))"), L"value");
    Opened b(hung);
    ASSERT_TRUE(b);
    DoRevParam p;
    b->GetDoRevParam(p);
    EXPECT_EQ(p.ptBase0, start);
    EXPECT_EQ(p.ptBase1, start - AcGeVector3d(p.dValuen, 0, 0)) << "it stays on its side, the left";
    EXPECT_EQ(p.ptBase2, p.ptBase1 - AcGeVector3d(p.dValueD / 2, 0, 0));
    EXPECT_EQ(p.iDoRevStyle, 6);
    EXPECT_EQ(p.iArrow, 0);
}

TEST_F(BalloonHangingTest, RefusedArgumentsAndEntitiesThatAreNotAnnotations) {
    Eval(L"(setq zidur_scale 1.0)");
    const AcDbObjectId balloon = Balloon(L"(zrv_CreateDoRev '(0.0 0.0) '(30.0 20.0) \"序号=1\")");
    Eval(L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 5.0 5.0 0.0)))");
    ads_name line;
    acdbEntLast(line);
    AcGeFixedLine segment;
    AcDbObjectId found;
    EXPECT_EQ(FindNearestEntitySegment(line, segment, AcGePoint3d(1, 1, 0), found), RTNONE);
    EXPECT_TRUE(found.isNull());

    auto status = [](const std::wstring& call) {
        resbuf* value = nullptr;
        lispEvaluate(call, &value);
        int s = 0;
        for (const resbuf* rb = value; rb; rb = rb->rbnext)
            if (rb->restype == RTSHORT) {
                s = rb->resval.rint;
                break;
            }
        acutRelRb(value);
        return s;
    };
    const std::wstring name = Name(balloon);
    EXPECT_EQ(status(L"(zrv_CloseDoRev_RB " + name + L" \"a\" " + name + L")"), 5000);
    EXPECT_EQ(status(L"(zrv_CloseDoRev_RB (entlast) '(1.0 1.0) " + name + L")"), 5100) << "a line: nothing changes";
    EXPECT_EQ(status(L"(zrv_CloseDoRev_RB (entlast) '(1 1) " + name + L")"), 5100) << "a point of integers";
    EXPECT_EQ(status(L"(zrv_CloseDoRev_RB (entlast) '(1) " + name + L")"), 5000) << "one number is no point";
    Opened b(balloon);
    DoRevParam p;
    b->GetDoRevParam(p);
    EXPECT_EQ(p.iDoRevStyle, 1);
}

}  // namespace
