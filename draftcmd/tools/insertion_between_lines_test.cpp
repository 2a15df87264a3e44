// Insertion between lines: the measures of the three variants, and the calls of the
// outside data dialog and insertion function (LISP stand-ins) through the loaded module.
#include "draftcmd/tools/insertion_between_lines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "draftcmd/parts/part_drawing_fixture.h"

namespace {

TEST(InsertionPlacement, CornerOfTwoLinesEitherOrder) {
    Placement p;
    ASSERT_TRUE(CornerPlacement({{0, 0}, {100, 0}}, {{0, 0}, {0, 50}}, p));
    EXPECT_EQ(p.values, L"90.000000 100.000000 50.000000");
    EXPECT_NEAR(p.degrees, 0, 1e-9);
    ASSERT_TRUE(CornerPlacement({{0, 50}, {0, 0}}, {{100, 0}, {0, 0}}, p));
    EXPECT_EQ(p.values, L"90.000000 100.000000 50.000000") << "the arm with the other counter-clockwise comes first";
    EXPECT_FALSE(CornerPlacement({{0, 0}, {100, 0}}, {{0, 5}, {100, 5}}, p));
}

TEST(InsertionPlacement, EndFaceOfAHorizontalShaft) {
    Placement p;
    ASSERT_EQ(EndFacePlacement({{0, 10}, {100, 10}}, {{0, -10}, {100, -10}}, {{100, -20}, {100, 20}}, p), 0);
    EXPECT_NEAR(p.at.x, 100, 1e-9);
    EXPECT_NEAR(p.at.y, 0, 1e-9);
    // r is half the shaft's diameter; the seventh field the whole of it.
    EXPECT_NE(p.values.find(L" 10.000000 20.000000"), std::wstring::npos) << p.values;
    EXPECT_EQ(EndFacePlacement({{0, 10}, {100, 10}}, {{0, -10}, {100, -10}}, {{0, 0}, {100, 0}}, p), 1);
}

TEST(InsertionPlacement, BetweenParallelAxisLinesAtThePick) {
    Placement p;
    AxisPlacement({{0, 10}, {100, 10}}, {{0, -10}, {100, -10}}, {50, 10}, {50, -10}, {30, 3}, p);
    EXPECT_NEAR(p.at.x, 30, 1e-9);
    EXPECT_NEAR(p.at.y, 0, 1e-9);
    EXPECT_NE(p.values.find(L"20.000000"), std::wstring::npos) << p.values;
}

class InsertionCommandTest : public PartDrawingTest {
protected:
    void SetUp() override {
        PartDrawingTest::SetUp();
        eval(L"(setq kv_base_label \"base\")");
        eval(L"(defun QDN_KVDATA (c d s f) (setq asked (list c d s f)) \"M10\")");
        // The insertion draws a line on the suite's hidden layer and one on layer 0.
        eval(L"(defun qdn_ch_alldim2 (f p k at r) (setq inserted (list f p k at r)) "
             L"(entmake (list '(0 . \"LINE\") '(8 . \"qdn_base\") (list 10 0.0 0.0 0.0) (list 11 1.0 1.0 0.0))) "
             L"(entmake (list '(0 . \"LINE\") '(8 . \"0\") (list 10 5.0 5.0 0.0) (list 11 6.0 6.0 0.0))) T)");
        std::ofstream(installCopy / "part.dat") << "data\n";
    }
    static void eval(const std::wstring& expression) { lispEvaluate(expression, nullptr); }
    static void line(const wchar_t* from, const wchar_t* to, const wchar_t* layer) {
        eval(std::wstring(L"(entmake '((0 . \"LINE\") (8 . \"") + layer + L"\") (10 " + from + L") (11 " + to + L")))");
    }
};

TEST_F(InsertionCommandTest, EndFaceInsertionCleansUpAfterTheDrawing) {
    eval(L"(command \"_.-LAYER\" \"N\" \"SHAFT\" \"\")");
    line(L"0.0 10.0 0.0", L"100.0 10.0 0.0", L"SHAFT");
    line(L"0.0 -10.0 0.0", L"100.0 -10.0 0.0", L"SHAFT");
    line(L"100.0 -20.0 0.0", L"100.0 20.0 0.0", L"SHAFT");
    answer({InputEntry::makePickAt(50, 10), InputEntry::makePickAt(50, -10), InputEntry::makePickAt(100, 15)});
    EXPECT_TRUE(LispHolds(L"(ins_dwg_three_line \"\\\\part\" \"M10\")")) << transcript();
    EXPECT_TRUE(LispHolds(L"(equal kv_base_label \"base M10\")"));
    EXPECT_TRUE(LispHolds(L"(= (car asked) \"图形数据\")"));
    EXPECT_TRUE(LispHolds(L"(= (nth 3 asked) \"0 1\")"));
    EXPECT_TRUE(LispHolds(L"(= (caddr inserted) \"kvdimdrv.dat\")"));
    EXPECT_TRUE(LispHolds(L"(= (substr (car inserted) 1 1) \"*\")"));
    EXPECT_TRUE(LispHolds(L"(= (substr (cadr inserted) 1 5) \"M10  \")"));
    // The picked lines and the hidden-layer line are gone; the drawn line is on SHAFT.
    EXPECT_EQ(count(L"LINE"), 1) << transcript();
    EXPECT_TRUE(LispHolds(L"(ssget \"X\" '((0 . \"LINE\") (8 . \"SHAFT\")))"));
}

TEST_F(InsertionCommandTest, RefusalsReturnNil) {
    EXPECT_FALSE(LispHolds(L"(ins_dwg_two_line 1 \"x\")"));
    EXPECT_NE(transcript().find(L"文件名错误."), std::wstring::npos);
    EXPECT_FALSE(LispHolds(L"(ins_dwg_two_line \"\\\\part\" 2)"));
    EXPECT_NE(transcript().find(L"没有输入数据."), std::wstring::npos);
    eval(L"(entmake '((0 . \"CIRCLE\") (10 0.0 0.0 0.0) (40 . 5.0)))");
    answer({InputEntry::makePickAt(5, 0)});
    EXPECT_FALSE(LispHolds(L"(ins_dwg_two_line \"\\\\part\" \"x\")"));
    EXPECT_NE(transcript().find(L"\n您选择的不是直线。"), std::wstring::npos);
    line(L"0.0 20.0 0.0", L"100.0 20.0 0.0", L"0");
    line(L"0.0 30.0 0.0", L"100.0 30.0 0.0", L"0");
    answer({InputEntry::makePickAt(50, 20), InputEntry::makePickAt(50, 30)});
    EXPECT_FALSE(LispHolds(L"(ins_dwg_two_line \"\\\\part\" \"x\")"));
    EXPECT_NE(transcript().find(L"\n两条直线不能是平行线."), std::wstring::npos);
}

}  // namespace
