// The bevel gear: the tooth zone's points for the dialog's defaults, and arx_yzcl through
// the loaded module with a picture chooser defined in LISP: both body types as one block
// with the record, dimensioned or turned, the small end's edge seen behind the section,
// refused data, and a closed chooser.
#include "draftcmd/parts/bevel_gear_drawing.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cwctype>

#include "ads/commands/command_processor.h"
#include "ads/input_queue.h"
#include "draftcmd/parts/gear_pair_dialog.h"
#include "draftcmd/parts/part_drawing_fixture.h"

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180;

TEST(BevelToothPoints, OfTheWebbedGearsDefaults) {
    // 38 and 20 teeth, module 7: δ 62.2415°, δa 64.9081°, δf 59.0426°, R 150.2964, b 45.0889.
    const auto z = ComputeBevelToothPoints(150.2964, 45.0889, (180 - 62.2415) * kDegree, (180 - 64.9081) * kDegree,
                                           (180 - 59.0426) * kDegree, 7, 8.4);
    ASSERT_TRUE(z.has_value());
    const std::array<std::pair<PlanePoint, PlanePoint>, 5> expected = {{{z->A, {-70.00, 133.00}},
                                                                        {z->T, {-63.81, 136.26}},
                                                                        {z->Rt, {-77.43, 129.09}},
                                                                        {z->Ts, {-44.66, 95.38}},
                                                                        {z->Rs, {-54.20, 90.36}}}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(expected[i].first.x, expected[i].second.x, 0.01) << "point " << i;
        EXPECT_NEAR(expected[i].first.y, expected[i].second.y, 0.01) << "point " << i;
    }
    // The tip and root cone apexes lie on the axis, beyond the pitch cone's apex.
    EXPECT_NEAR(z->Tc.y, 0, 1e-9);
    EXPECT_NEAR(z->Rc.y, 0, 1e-9);
    EXPECT_GT(z->Tc.x, 0);
    EXPECT_LT(z->Rc.x, 0);
    // Tip lines parallel to the axis never meet it.
    EXPECT_FALSE(ComputeBevelToothPoints(150, 45, 120 * kDegree, 180 * kDegree, 110 * kDegree, 7, 8.4).has_value());
}

struct Line {
    double x1, y1, x2, y2;
};

class BevelGearCommandTest : public PartDrawingTest {
protected:
    void SetUp() override {
        PartDrawingTest::SetUp();
        ClearGearPairDialog();
    }
    static void chooser(const wchar_t* answerText) {
        lispEvaluate(std::wstring(L"(defun ZRV_SelectPicByIndex (title path text n) ") + answerText + L")", nullptr);
    }
    // The block's contents, exploded.
    static void explodeLast() {
        ads_name last;
        acdbEntLast(last);
        acedCommandS(RTSTR, L"_EXPLODE", RTENAME, last, RTSTR, L"", RTNONE);
    }
    static std::vector<Line> lines() {
        std::vector<Line> found;
        resbuf* filter = acutBuildList(RTDXF0, L"LINE", 0);
        ads_name ss;
        const bool any = acedSSGet(L"X", nullptr, nullptr, filter, ss) == RTNORM;
        acutRelRb(filter);
        if (!any) return found;
        int32_t length = 0;
        acedSSLength(ss, &length);
        for (int32_t i = 0; i < length; ++i) {
            ads_name e;
            acedSSName(ss, i, e);
            resbuf* data = acdbEntGet(e);
            Line l{};
            for (const resbuf* rb = data; rb; rb = rb->rbnext) {
                if (rb->restype == 10) l.x1 = rb->resval.rpoint[0], l.y1 = rb->resval.rpoint[1];
                if (rb->restype == 11) l.x2 = rb->resval.rpoint[0], l.y2 = rb->resval.rpoint[1];
            }
            acutRelRb(data);
            found.push_back(l);
        }
        acedSSFree(ss);
        return found;
    }
    static bool hasLine(const std::vector<Line>& all, double x1, double y1, double x2, double y2) {
        for (const Line& l : all) {
            const bool forward = std::fabs(l.x1 - x1) < 0.01 && std::fabs(l.y1 - y1) < 0.01 &&
                                 std::fabs(l.x2 - x2) < 0.01 && std::fabs(l.y2 - y2) < 0.01;
            const bool backward = std::fabs(l.x2 - x1) < 0.01 && std::fabs(l.y2 - y1) < 0.01 &&
                                  std::fabs(l.x1 - x2) < 0.01 && std::fabs(l.y1 - y2) < 0.01;
            if (forward || backward) return true;
        }
        return false;
    }
    // A text variable in capitals (linetype names keep the case of their table record).
    static std::wstring var(const wchar_t* name) {
        resbuf* value = nullptr;
        lispEvaluate(std::wstring(L"(getvar \"") + name + L"\")", &value);
        std::wstring text = value && value->restype == RTSTR ? value->resval.rstring : L"";
        acutRelRb(value);
        for (wchar_t& c : text) c = static_cast<wchar_t>(std::towupper(c));
        return text;
    }
};

TEST_F(BevelGearCommandTest, WebbedGearTurnedAboutItsApexCarriesItsRecord) {
    chooser(L"\"mcgear1\"");
    hostSetVarInt(L"OSMODE", 5);
    answer({dialog(L"accept"), InputEntry::makePoint(100, 50), InputEntry::makeEnter(), InputEntry::makeNumber(90)});
    lispEvaluate(L"(arx_yzcl)", nullptr);
    EXPECT_EQ(count(L"INSERT"), 1) << transcript();
    EXPECT_EQ(count(L"LINE") + count(L"ARC") + count(L"HATCH") + count(L"DIMENSION"), 0);
    EXPECT_EQ(groupValues(L"INSERT", 50), std::vector<std::wstring>{L"1.5708"});
    EXPECT_NE(transcript().find(L"输入齿轮的旋转角度:"), std::wstring::npos);
    // Ten structure items and seven gear items follow point, direction and body type.
    const std::vector<std::wstring> record = lastEntityXData(L"qdn_cone_gear");
    ASSERT_EQ(record.size(), 10u + 7u);
    EXPECT_EQ(record.front(), L"d1 65");
    EXPECT_EQ(record.back(), L"径向变位系数 0");
    EXPECT_TRUE(LispHolds(L"(= (getvar \"OSMODE\") 5)"));
    EXPECT_EQ(var(L"CELTYPE"), L"CONTINUOUS") << "the thick lines' linetype stays current";
}

TEST_F(BevelGearCommandTest, WebbedGearSectionAndItsSixteenDimensions) {
    chooser(L"\"mcgear1\"");
    answer({dialog(L"click", L"add_dim"), dialog(L"accept"), InputEntry::makePoint(0, 0), InputEntry::makeEnter()});
    lispEvaluate(L"(arx_yzcl)", nullptr);
    EXPECT_EQ(count(L"INSERT"), 1) << transcript();
    EXPECT_EQ(count(L"DIMENSION"), 16);
    const std::vector<std::wstring> texts = groupValues(L"DIMENSION", 1);
    for (const wchar_t* t : {L"%%c65", L"%%c110", L"%%c266", L"70", L"40", L"15", L"112.45", L"20"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const std::wstring& t) { return t.find(L"%%d") != t.npos; }),
              4);
    EXPECT_EQ(groupValues(L"INSERT", 50), std::vector<std::wstring>{L"0"}) << "a dimensioned gear is not turned";

    // Inside the block: the tooth zone (7 lines), the body's outline (15 lines, 2 arcs),
    // the rim's back edge, the small end's edge, each with its mirror; four chamfer edges
    // through the bore, the axis and one hatch.
    ads_name insert;
    resbuf* inserts = acutBuildList(RTDXF0, L"INSERT", 0);
    ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, inserts, insert), RTNORM);
    acutRelRb(inserts);
    ads_name blockRef;
    acedSSName(insert, 0, blockRef);
    acedSSFree(insert);
    acedCommandS(RTSTR, L"_EXPLODE", RTENAME, blockRef, RTSTR, L"", RTNONE);
    EXPECT_EQ(count(L"ARC"), 4);
    EXPECT_EQ(count(L"HATCH"), 1);
    const std::vector<Line> all = lines();
    EXPECT_EQ(all.size(), 14u + 30u + 2u + 2u + 4u + 1u);
    // The small end's edge ends on the hub (d2/2 = 55): the tip lies inside the hub's front face.
    EXPECT_TRUE(hasLine(all, -44.66, 95.38, -44.66, 55)) << "small end's edge";
    EXPECT_TRUE(hasLine(all, -44.66, -95.38, -44.66, -55)) << "its mirror";
    EXPECT_TRUE(hasLine(all, 2.5, 0, -112.45 - 2.5, 0)) << "the axis";
}

TEST_F(BevelGearCommandTest, AShortHubLetsTheSmallEndsEdgeReachTheAxis) {
    chooser(L"\"mcgear1\"");
    // l4 (item 6 of the structure list) to 60.
    answer({dialog(L"pick", L"list_box1", L"5"), dialog(L"enter", L"va1", L"60"), dialog(L"accept"),
            InputEntry::makePoint(0, 0), InputEntry::makeEnter(), InputEntry::makeNumber(0)});
    lispEvaluate(L"(arx_yzcl)", nullptr);
    ASSERT_EQ(count(L"INSERT"), 1) << transcript();
    explodeLast();
    const std::vector<Line> all = lines();
    EXPECT_TRUE(hasLine(all, -44.66, 95.38, -44.66, 0)) << transcript();
    EXPECT_TRUE(hasLine(all, -44.66, -95.38, -44.66, 0));
}

TEST_F(BevelGearCommandTest, SolidGearChosenInCapitalsWithItsFourteenDimensions) {
    chooser(L"\"MCGEAR2\"");
    answer({dialog(L"click", L"add_dim"), dialog(L"accept"), InputEntry::makePoint(0, 0), InputEntry::makeEnter()});
    lispEvaluate(L"(arx_yzcl)", nullptr);
    EXPECT_EQ(count(L"INSERT"), 1) << transcript();
    EXPECT_EQ(count(L"DIMENSION"), 14);
    const std::vector<std::wstring> texts = groupValues(L"DIMENSION", 1);
    for (const wchar_t* t : {L"%%c45", L"%%c80", L"%%c140", L"50", L"6", L"149.65"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
    EXPECT_EQ(var(L"CELTYPE"), L"CONTINUOUS") << "dimensions are drawn continuous";
}

TEST_F(BevelGearCommandTest, SolidGearWithoutDimensionsLeavesTheCentreLinetype) {
    chooser(L"\"mcgear2\"");
    answer({dialog(L"accept"), InputEntry::makePoint(0, 0), InputEntry::makeEnter(), InputEntry::makeNumber(0)});
    lispEvaluate(L"(arx_yzcl)", nullptr);
    EXPECT_EQ(count(L"INSERT"), 1) << transcript();
    EXPECT_EQ(var(L"CELTYPE"), L"CENTER");
    explodeLast();
    // The small end's edge over its full diameter, and the bore's chamfer edges.
    const std::vector<Line> all = lines();
    const auto z = ComputeBevelToothPoints(150.2964, 45.0889, (180 - 27.7585) * kDegree, (180 - 30.4251) * kDegree,
                                           (180 - 24.5596) * kDegree, 7, 8.4);
    ASSERT_TRUE(z.has_value());
    EXPECT_TRUE(hasLine(all, z->Ts.x, z->Ts.y, z->Ts.x, -z->Ts.y));
    EXPECT_TRUE(hasLine(all, -149.65, 22.5 + 2, -149.65, -22.5 - 2));
}

TEST_F(BevelGearCommandTest, RefusedDataAndAClosedChooserDrawNothing) {
    chooser(L"\"mcgear1\"");
    // A rim thickness l5 of 0.
    answer({dialog(L"pick", L"list_box1", L"6"), dialog(L"enter", L"va1", L"0"), dialog(L"accept"),
            InputEntry::makePoint(0, 0)});
    lispEvaluate(L"(arx_yzcl)", nullptr);
    EXPECT_NE(transcript().find(L"数据错误."), std::wstring::npos) << transcript();
    EXPECT_EQ(count(L"INSERT") + count(L"LINE"), 0);

    hostSetVarInt(L"OSMODE", 7);
    chooser(L"nil");
    lispEvaluate(L"(arx_yzcl)", nullptr);
    EXPECT_EQ(count(L"INSERT") + count(L"LINE"), 0);
    EXPECT_TRUE(LispHolds(L"(= (getvar \"OSMODE\") 7)"));
}

}  // namespace
