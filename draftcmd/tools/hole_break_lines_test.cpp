// Hole outlines, break lines and hiding behind a screw hole through the loaded module,
// with a LISP stand-in for the hide-lines module's occlet_lsp that records its request.
#include <gtest/gtest.h>

#include <string>

#include "draftcmd/parts/part_drawing_fixture.h"

namespace {

class HoleBreakTest : public PartDrawingTest {
protected:
    void SetUp() override {
        PartDrawingTest::SetUp();
        // The request: the sizes of both sets and the six flags.
        eval(L"(defun occlet_lsp (b t1 f1 f2 f3 f4 f5 f6) "
             L"(setq hidden (list (sslength b) (sslength t1) f1 f2 f3 f4 f5 f6)) nil)");
    }
    static void eval(const std::wstring& expression) { lispEvaluate(expression, nullptr); }
    static void line(const wchar_t* from, const wchar_t* to) {
        eval(std::wstring(L"(entmake '((0 . \"LINE\") (10 ") + from + L") (11 " + to + L")))");
    }
};

TEST_F(HoleBreakTest, HoleOutlinesEndOnSquareAndSlantedFaces) {
    line(L"0.0 0.0 0.0", L"100.0 0.0 0.0");
    line(L"10.0 -20.0 0.0", L"10.0 20.0 0.0");
    line(L"90.0 -20.0 0.0", L"100.0 20.0 0.0");
    answer({InputEntry::makePickAt(50, 0), InputEntry::makePickAt(10, 15), InputEntry::makePickAt(95, 0),
            InputEntry::makeNumber(10)});
    eval(L"(c:ZrvTKK)");
    EXPECT_TRUE(hasLine(10, 5, 96.25, 5)) << transcript();
    EXPECT_TRUE(hasLine(10, -5, 93.75, -5));
    // A cancelled diameter draws nothing; a pick of another kind is named.
    answer({InputEntry::makePickAt(50, 0), InputEntry::makePickAt(10, 15), InputEntry::makePickAt(95, 0),
            InputEntry::makeCancel()});
    eval(L"(c:ZrvTKK)");
    EXPECT_EQ(count(L"LINE"), 5);
    eval(L"(entmake '((0 . \"CIRCLE\") (10 200.0 0.0 0.0) (40 . 10.0)))");
    answer({InputEntry::makePickAt(210, 0)});
    eval(L"(c:ZrvTKK)");
    EXPECT_NE(transcript().find(L"\n您选择的实体不是直线, 而是CIRCLE."), std::wstring::npos);
}

TEST_F(HoleBreakTest, BreakLinesAndTheHideRequestAcrossWhatTheyCut) {
    line(L"0.0 -50.0 0.0", L"0.0 50.0 0.0");
    answer({InputEntry::makeEnter(), InputEntry::makePoint(-10, 0), InputEntry::makePoint(10, 0)});
    eval(L"(c:ZrvDKX)");
    EXPECT_TRUE(hasLine(-10, -1.5, 10, -1.5)) << transcript();
    EXPECT_TRUE(hasLine(-10, 1.5, 10, 1.5));
    EXPECT_TRUE(LispHolds(L"(equal hidden '(1 1 0 0 0 1 0 0))")) << LispText(L"(vl-princ-to-string hidden)");
    EXPECT_EQ(count(L"LWPOLYLINE"), 0) << "the region's outline is deleted";
    // Across empty space: no break lines.
    answer({InputEntry::makeNumber(4), InputEntry::makePoint(500, 0), InputEntry::makePoint(520, 0)});
    eval(L"(c:ZrvDKX)");
    EXPECT_EQ(count(L"LINE"), 3);
}

TEST_F(HoleBreakTest, ScrewHoleBoundaryIsItsCircleAndMarkedLines) {
    eval(L"(regapp \"zrv_screw_hole_line\")");
    eval(L"(entmake '((0 . \"BLOCK\") (2 . \"HOLE\") (70 . 0) (10 0.0 0.0 0.0)))");
    eval(L"(entmake '((0 . \"CIRCLE\") (10 0.0 0.0 0.0) (40 . 5.0)))");
    eval(L"(entmake '((0 . \"LINE\") (10 -4.0 -3.0 0.0) (11 4.0 -3.0 0.0) "
         L"(-3 (\"zrv_screw_hole_line\" (1070 . 1)))))");
    eval(L"(entmake '((0 . \"LINE\") (10 -8.0 0.0 0.0) (11 8.0 0.0 0.0)))");  // centre line, unmarked
    eval(L"(entmake '((0 . \"ENDBLK\")))");
    eval(L"(entmake '((0 . \"INSERT\") (2 . \"HOLE\") (10 50.0 0.0 0.0)))");
    eval(L"(setq hole (entlast))");
    line(L"30.0 0.0 0.0", L"70.0 0.0 0.0");
    eval(L"(setq targets (ssget \"X\" '((0 . \"LINE\"))))");
    eval(L"(c:ZRVlkzdtx hole targets)");
    EXPECT_TRUE(LispHolds(L"(equal hidden '(2 1 0 0 0 1 0 0))")) << transcript();
    EXPECT_EQ(count(L"CIRCLE"), 0) << "the copy's pieces are gone";
    EXPECT_EQ(count(L"LINE"), 1);
    EXPECT_EQ(count(L"INSERT"), 1);
}

}  // namespace
