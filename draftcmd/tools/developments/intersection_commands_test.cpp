// The intersecting-cylinder developments: their measures, the parameter rows and their
// refusals, and the four commands through the loaded module with a stand-in for the
// record-text editor.
#include "draftcmd/tools/developments/intersection_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "ads/print.h"
#include "draftcmd/parts/part_drawing_fixture.h"
#include "draftcmd/tools/developments/intersection_geometry.h"
#include "draftlib/number_text.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
using intersection::ParameterCheck;

TEST(IntersectionGeometry, ParameterRowsAndTheirRefusals) {
    const std::vector<std::wstring> five{L"D1 100", L"D2 60", L"a 90", L"E 80", L"N 16", L"extra 7"};
    struct Case {
        std::vector<std::wstring> rows;
        int kind;
        ParameterCheck check;
    } cases[] = {
        {five, 1, ParameterCheck::Ok},
        {{L"D1 100", L"D2 60", L"a 90", L"E 80"}, 1, ParameterCheck::TooFewRows},
        {{L"D1 100", L"D2 60", L"a 90"}, 3, ParameterCheck::TooFewRows},
        {{L"D1 100", L"D2 60", L"a 90", L"N 16.7"}, 3, ParameterCheck::Ok},
        {{L"D1 100", L"D2 60", L"a 90", L"E 80", L"N 18"}, 2, ParameterCheck::CountNotMultipleOfFour},
        {{L"D1 100", L"D2 60", L"a 180", L"E 80", L"N 16"}, 1, ParameterCheck::DegenerateAngle},
        {{L"D1 100", L"D2 60", L"a 0.00001", L"E 80", L"N 16"}, 4, ParameterCheck::DegenerateAngle},
        {{L"D1 100", L"D2 60", L"a 90", L"E 80", L"N 0"}, 1, ParameterCheck::CountZero},
        {{L"D1 100", L"D2 60", L"a 90", L"E 80", L"N 0"}, 4, ParameterCheck::Ok},
        {{L"D1 50", L"D2 60", L"a 90", L"E 80", L"N 16"}, 2, ParameterCheck::BranchTooWide},
        {{L"D1 50", L"D2 60", L"a 90", L"E 80", L"N 16"}, 4, ParameterCheck::Ok},
    };
    for (const Case& c : cases) {
        intersection::Parameters p;
        EXPECT_EQ(intersection::ReadParameters(c.rows, c.kind, p), c.check) << c.rows.back() << " kind " << c.kind;
    }
    intersection::Parameters p;
    ASSERT_EQ(intersection::ReadParameters(five, 1, p), ParameterCheck::Ok);
    EXPECT_EQ(p.D1, 100);
    EXPECT_EQ(p.E, 80);
    EXPECT_EQ(p.N, 16);
    ASSERT_EQ(intersection::ReadParameters({L"D1 100", L"D2 60", L"a 90", L"N 16.7"}, 3, p), ParameterCheck::Ok);
    EXPECT_EQ(p.N, 16) << "kind 3 takes its count from the fourth row, truncated";
}

TEST(IntersectionGeometry, OpeningDepthsAndTheCurveAtRightAngles) {
    EXPECT_NEAR(*intersection::OpeningDepth(50, 20, kPi / 2, 0), 50 - std::sqrt(2100.0), 1e-9);
    EXPECT_NEAR(*intersection::OpeningDepth(50, 20, kPi / 3, 0), (std::sqrt(8800.0) - 100) / -1.5, 1e-9);
    EXPECT_NEAR(*intersection::OpeningDepth(50, 20, kPi / 3, 0), 4.13, 5e-3);
    EXPECT_FALSE(intersection::OpeningDepth(10, 20, kPi / 2, 0)) << "a branch wider than the main cylinder";

    const auto v = intersection::IntersectionCurveVertices(50, 20, kPi / 2, 8);
    ASSERT_EQ(v.size(), 9u);
    EXPECT_NEAR(v.front().x, -20, 1e-9);
    EXPECT_NEAR(v.front().y, 0, 1e-9);
    EXPECT_NEAR(v.back().x, 20, 1e-9);
    EXPECT_NEAR(v.back().y, 0, 1e-9);
    EXPECT_NEAR(v[4].x, 0, 1e-9);
    EXPECT_NEAR(v[4].y, 50 - std::sqrt(2100.0), 1e-9);

    // The branch pattern at right angles: the height is E plus the depth, back to E at half
    // a turn.
    const auto t = intersection::BranchDevelopmentPoints(50, 20, kPi / 2, 8, 80);
    ASSERT_EQ(t.size(), 8u);
    EXPECT_NEAR(t[3].y, 80 + 50 - std::sqrt(2100.0), 1e-9);
    EXPECT_NEAR(t.back().x, 20 * kPi, 1e-9);
    EXPECT_NEAR(t.back().y, 80, 1e-9);
}

class IntersectionCommandTest : public PartDrawingTest {
protected:
    // The record editor is answered by the LISP stand-in below; the gear-table module,
    // whose own editor would hide it, is left out.
    void PrepareInstall() override { std::filesystem::remove(support() / "cogsheet24.arx"); }
    // The editor answers the header and these rows, and keeps what it was asked.
    static void editorAnswers(const std::wstring& rows) {
        lispEvaluate(L"(defun qdn_kvdata1 (c f s) (setq asked (list c f s)) (list \"参数 数值\" " + rows + L"))",
                     nullptr);
    }
    static bool alerted(const wchar_t* message) {
        return transcript().find(alertTranscriptLine(message)) != std::wstring::npos;
    }
};

TEST_F(IntersectionCommandTest, BranchDevelopmentIsMirroredOverTheWholeCircumference) {
    editorAnswers(L"\"D1 100\" \"D2 60\" \"a 90\" \"E 80\" \"N 16\"");
    answer({InputEntry::makePoint(0, 0)});
    lispEvaluate(L"(C:ZKT1)", nullptr);
    EXPECT_TRUE(LispHolds(L"(equal asked '(\"展开图数据\" \"extdwg1.dat\" \"welcom\"))")) << transcript();
    // The edge, 8 outline and 8 generator lines, their mirror images, and the base line.
    EXPECT_EQ(count(L"LINE"), 2 * 17 + 1) << transcript();
    EXPECT_EQ(count(L"DIMENSION"), 8 + 2);
    const auto texts = groupValues(L"DIMENSION", 1);
    EXPECT_NE(std::find(texts.begin(), texts.end(), L"16x11.781(=188.5)"), texts.end()) << transcript();
    // Mirrored about the vertical through the half-circumference point: the edge at P
    // comes back at one circumference, the base line runs under both halves.
    EXPECT_TRUE(hasLine(0, 0, 0, 80));
    EXPECT_TRUE(hasLine(60 * kPi, 0, 60 * kPi, 80)) << transcript();
    EXPECT_TRUE(hasLine(0, 0, 60 * kPi, 0));
}

TEST_F(IntersectionCommandTest, OpeningDevelopmentWithTheMainCylinderOutline) {
    editorAnswers(L"\"D1 100\" \"D2 40\" \"a 90\" \"E 30\" \"N 8\"");
    answer({InputEntry::makePoint(0, 0), InputEntry::makeNumber(200)});
    lispEvaluate(L"(C:ZKT2)", nullptr);
    EXPECT_TRUE(LispHolds(L"(equal (cadr asked) \"extdwg2.dat\")"));
    // 8 numbers, one per step.
    EXPECT_EQ(count(L"TEXT"), 8) << transcript();
    // The middle of the opening: s = a acos((a - d) / a) with d = 50 - sqrt(2100).
    const double s = 50 * std::acos(std::sqrt(2100.0) / 50);
    const auto texts = groupValues(L"DIMENSION", 1);
    const std::wstring middle = FixedPointText(s, 2);
    EXPECT_NE(std::find(texts.begin(), texts.end(), middle), texts.end()) << middle;
    EXPECT_NE(std::find(texts.begin(), texts.end(), L"8x5(=40)"), texts.end());
    // The main cylinder's outline, 200 long and one circumference high, E before P.
    EXPECT_TRUE(hasLine(-30, -50 * kPi, 170, -50 * kPi)) << transcript();
    EXPECT_TRUE(hasLine(-30, 50 * kPi, -30, -50 * kPi));
}

TEST_F(IntersectionCommandTest, IntersectionLineIsOnePolylineTurnedByTheUsersAngle) {
    editorAnswers(L"\"D1 100\" \"D2 40\" \"a 90\" \"N 8\"");
    answer({InputEntry::makePoint(10, 0), InputEntry::makeNumber(90)});
    lispEvaluate(L"(c:ZrvXGX)", nullptr);
    EXPECT_TRUE(LispHolds(L"(equal asked '(\"相贯线数据\" \"extdwg3.dat\" \"welcom\"))"));
    ASSERT_EQ(count(L"LWPOLYLINE"), 1) << transcript();
    EXPECT_NE(transcript().find(L"输入图形旋转角度："), std::wstring::npos);
    // Turned a quarter about P (10,0): the ends lie at (10, -20) and (10, 20).
    ads_name ss, pline;
    resbuf* filter = acutBuildList(RTDXF0, L"LWPOLYLINE", 0);
    ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, filter, ss), RTNORM);
    acutRelRb(filter);
    acedSSName(ss, 0, pline);
    acedSSFree(ss);
    std::vector<std::pair<double, double>> vertices;
    resbuf* data = acdbEntGet(pline);
    for (const resbuf* rb = data; rb; rb = rb->rbnext)
        if (rb->restype == 10) vertices.emplace_back(rb->resval.rpoint[0], rb->resval.rpoint[1]);
    acutRelRb(data);
    ASSERT_EQ(vertices.size(), 5u);
    EXPECT_NEAR(vertices.front().first, 10, 1e-6);
    EXPECT_NEAR(vertices.front().second, -20, 1e-6);
    EXPECT_NEAR(vertices.back().first, 10, 1e-6);
    EXPECT_NEAR(vertices.back().second, 20, 1e-6);
}

TEST_F(IntersectionCommandTest, BranchViewWithFlangeTrimsItsGenerators) {
    editorAnswers(L"\"D1 100\" \"D2 40\" \"a 60\" \"E 50\" \"N 16\"");
    answer({InputEntry::makePoint(0, 0), InputEntry::makeNumber(80), InputEntry::makeEnter()});
    lispEvaluate(L"(C:yztyt)", nullptr);
    EXPECT_TRUE(LispHolds(L"(equal (cadr asked) \"extdwg1.dat\")"));
    // The near end trimmed to half an ellipse, the far end and the flange whole.
    EXPECT_EQ(count(L"ELLIPSE"), 3) << transcript();
    EXPECT_EQ(groupValues(L"ELLIPSE", 41), (std::vector<std::wstring>{L"0", L"0", L"4.71239"}))
        << "the near end keeps the half from the bottom through P's side to the top";
    // Both generators now end where they cross the flange (30 from Q), not at the far end.
    const double Qx = -(20 / std::tan(kPi / 3) + 50) * 0.5;
    EXPECT_TRUE(hasLine(0, 20, Qx + 30, 20)) << transcript();
    EXPECT_TRUE(hasLine(0, -20, Qx + 30, -20));
}

TEST_F(IntersectionCommandTest, RefusedParametersDrawNothingAndAskNoPosition) {
    struct Case {
        const wchar_t* command;
        std::wstring rows;
        const wchar_t* alert;
    } cases[] = {
        {L"C:ZKT1", L"\"D1 100\" \"D2 60\" \"a 90\" \"E 80\" \"N 18\"", L"等分数应是4的倍数."},
        {L"C:ZKT2", L"\"D1 100\" \"D2 60\" \"a 180\" \"E 80\" \"N 16\"", L"角度不能是0度或180度."},
        {L"C:xgyz", L"\"D1 100\" \"D2 60\" \"a 90\"", L"您输入的参数不够."},
        {L"C:yztyt", L"\"D1 100\" \"D2 60\" \"a 90\" 7 \"N 16\"", nullptr},
    };
    for (const Case& c : cases) {
        editorAnswers(c.rows);
        lispEvaluate(std::wstring(L"(") + c.command + L")", nullptr);
        if (c.alert) {
            EXPECT_TRUE(alerted(c.alert)) << c.command;
        }
        EXPECT_EQ(transcript().find(L"点取图形位置"), std::wstring::npos) << c.command;
    }
    EXPECT_NE(transcript().find(L"\n您输入的参数不够."), std::wstring::npos);
    lispEvaluate(L"(defun qdn_kvdata1 (c f s) nil)", nullptr);
    lispEvaluate(L"(C:ZKT1)", nullptr);
    EXPECT_EQ(transcript().find(L"点取图形位置"), std::wstring::npos) << "a cancelled editor";
    EXPECT_EQ(count(L"LINE"), 0);
}

}  // namespace
