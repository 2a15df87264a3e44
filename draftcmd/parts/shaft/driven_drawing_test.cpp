// Driven part drawings with a stand-in for the outside driver (a LISP function the test
// defines): the values handed over, the reported dimension's text rewritten or the
// dimension erased, the part moved from the view centre to its place and turned, and the
// display switch seen by the driver.
#include "draftcmd/parts/shaft/driven_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ads/sysvars.h"
#include "draftcmd/parts/part_drawing_fixture.h"
#include "lispkit/entity_queries_kit.h"

namespace {

class DrivenDrawingTest : public PartDrawingTest {
protected:
    void SetUp() override {
        PartDrawingTest::SetUp();
        // The driver draws a line of the first value's length from the view centre and a
        // dimension of it, and reports that dimension.
        lispEvaluate(L"(defun qdn_ch_alldim_2008 (dwg len wid / c) (setq seen (list dwg len wid dimdrv_dsp_dim) "
                     L"c (getvar \"VIEWCTR\")) (entmake (list '(0 . \"LINE\") (cons 10 c) "
                     L"(cons 11 (list (+ (car c) len) (cadr c) 0.0)))) "
                     L"(command \"_DIM\" \"hor\" c (list (+ (car c) len) (cadr c) 0.0) "
                     L"(list (car c) (- (cadr c) 5) 0.0) \"\" \"E\") "
                     L"(setq zrv_dimdrv_dim (list (cdr (assoc 5 (entget (entlast)))))) T)",
                     nullptr);
    }
    void TearDown() override {
        lispEvaluate(L"(setq qdn_ch_alldim_2008 nil)", nullptr);
        PartDrawingTest::TearDown();
    }
};

TEST_F(DrivenDrawingTest, TheDriversDimensionGetsItsTextAndThePartGoesToItsPlace) {
    DrivenDrawing part;
    part.place[0] = 100;
    part.place[1] = 50;
    part.angle = 90;
    part.drawing = L"*base\\machine\\spline\\key2.dwg";
    part.values = {L"M20x1.5", L"8"};
    part.texts = {L"20{+0.1,-0.2}", L"8"};
    ads_name mark, result;
    MarkLastEntity(mark);
    ASSERT_EQ(InsertDrivenDrawing(part, mark, result), 1) << transcript();
    EXPECT_TRUE(LispHolds(L"(equal (cadr seen) 20.0 1e-9)")) << "the first number of the value";
    EXPECT_TRUE(LispHolds(L"(null (nth 3 seen))")) << "display on: dimdrv_dsp_dim nil";
    EXPECT_EQ(groupValues(L"DIMENSION", 1), std::vector<std::wstring>{L"\\A;20{\\H0.7x;\\S+0.1^-0.2;}"});
    // The line ran from the view centre along +X: now from the place along +Y.
    EXPECT_TRUE(hasLine(100, 50, 100, 70)) << transcript();
}

TEST_F(DrivenDrawingTest, KeepMinusOneErasesTheDimensionAndAFailedDriverChangesNothing) {
    DrivenDrawing part;
    part.values = {L"20", L"8"};
    part.texts = part.values;
    part.keep = -1;
    part.display = false;
    ads_name mark, result;
    MarkLastEntity(mark);
    ASSERT_EQ(InsertDrivenDrawing(part, mark, result), 1);
    EXPECT_EQ(count(L"DIMENSION"), 0);
    EXPECT_TRUE(LispHolds(L"(= (nth 3 seen) 0)")) << "display off: dimdrv_dsp_dim 0";
    lispEvaluate(L"(setq qdn_ch_alldim_2008 nil)", nullptr);
    EXPECT_EQ(InsertDrivenDrawing(part, mark, result), 0);
    EXPECT_NE(transcript().find(L"尺寸驱动没有成功."), std::wstring::npos);
    EXPECT_EQ(count(L"LINE"), 1);
}

}  // namespace
