// The move, copy and locate tools through the loaded module: running distances and angles
// of copies, constrained moves, and moves that put a point at a typed distance.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "draftcmd/parts/part_drawing_fixture.h"

namespace {

// Drives the move, copy and locate commands through LISP with scripted user input and checks the
// lines that result. A test draws its lines with entmake, queues the answers before it evaluates
// the command, and then compares line coordinates, entity counts or messages in the transcript.
// The answers are used up in the order of the prompts, so a script must follow the prompts of its
// command exactly.
class LocatedMoveTest : public PartDrawingTest {
protected:
    static void eval(const std::wstring& expression) { lispEvaluate(expression, nullptr); }
    static void line(double x1, double y1, double x2, double y2) {
        eval(L"(entmake (list '(0 . \"LINE\") (list 10 " + std::to_wstring(x1) + L" " + std::to_wstring(y1) +
             L" 0.0) (list 11 " + std::to_wstring(x2) + L" " + std::to_wstring(y2) + L" 0.0)))");
    }
    static InputEntry all() { return InputEntry::makeText(L"ALL"); }
    static InputEntry enter() { return InputEntry::makeEnter(); }
    static InputEntry number(double v) { return InputEntry::makeNumber(v); }
    static InputEntry point(double x, double y) { return InputEntry::makePoint(x, y); }
    static bool said(const wchar_t* text) { return transcript().find(text) != std::wstring::npos; }
};

TEST_F(LocatedMoveTest, CopiesAlongADirectionAddUpTheTypedDistances) {
    line(0, 0, 0, 10);
    // Both -5 entries are refused and add nothing. The accepted values 10, 10, Enter for 10 again
    // and 5 add up to 10, 20, 30 and 35.
    answer({all(), enter(), point(0, 0), point(10, 0), number(-5), number(10), number(-5), number(10), enter(),
            number(5), number(0)});
    eval(L"(c:zrvyzxfz)");
    for (double x : {0.0, 10.0, 20.0, 30.0, 35.0}) EXPECT_TRUE(hasLine(x, 0, x, 10)) << x << transcript();
    EXPECT_EQ(count(L"LINE"), 5);
    EXPECT_TRUE(said(L"\n值必须为正且非零。"));
    EXPECT_TRUE(said(L"\n值必须为正。"));
    EXPECT_TRUE(said(L"\n输入两实体间距<10.00>, 敲ESC键退出:"));
}

TEST_F(LocatedMoveTest, CopiesAboutACentreClockwiseRepeatTheLastAngle) {
    line(10, 0, 20, 0);
    answer({all(), enter(), point(0, 0), InputEntry::makeText(L"N"), enter(), number(30), enter(), enter()});
    eval(L"(c:zrvyyzfz)");
    // The original and three copies: 30 gives the first, and the two Enters after it repeat the
    // angle.
    EXPECT_EQ(count(L"LINE"), 4) << transcript();
    for (double degrees : {-30.0, -60.0, -90.0}) {
        const double a = degrees * 3.14159265358979323846 / 180;
        EXPECT_TRUE(hasLine(10 * std::cos(a), 10 * std::sin(a), 20 * std::cos(a), 20 * std::sin(a))) << degrees;
    }
}

TEST_F(LocatedMoveTest, ConstrainedMovesKeepOneCoordinate) {
    line(0, 0, 10, 0);
    // The new Y of 30 is dropped, so the line shifts by 50 in X; in the second run the X of 0 is
    // dropped and it rises by 30.
    answer({all(), enter(), point(0, 0), point(50, 30)});
    eval(L"(c:zrvspyd)");
    EXPECT_TRUE(hasLine(50, 0, 60, 0)) << transcript();
    answer({all(), enter(), point(50, 0), point(0, 30)});
    eval(L"(c:zrvczyd)");
    EXPECT_TRUE(hasLine(50, 30, 60, 30)) << transcript();
}

TEST_F(LocatedMoveTest, LocateInXMovesToTheTypedDistanceAndCancelTakesItBack) {
    line(100, 0, 100, 10);
    line(40, -50, 40, -40);
    // The first line only; P on it, B on the second.
    answer({InputEntry::makePickAt(100, 5), enter(), point(100, 5), point(40, -45), number(25), number(-1)});
    eval(L"(c:zrvxfxdw)");
    EXPECT_TRUE(said(L"\nX方向尺寸=60.00")) << transcript();
    EXPECT_TRUE(hasLine(65, 0, 65, 10)) << transcript();
    EXPECT_EQ(count(L"DIMENSION"), 0) << "the temporary dimension is deleted";
    // Enter shows the size again; a cancel takes the moves of the run back.
    answer({InputEntry::makePickAt(65, 5), enter(), point(65, 5), point(40, -45), enter(), number(10), number(-1)});
    eval(L"(c:zrvxfxdw)");
    EXPECT_TRUE(hasLine(50, 0, 50, 10)) << transcript();
    // From X 50 the line goes to 40 + 30 = 70 and then to 40 + 20 = 60; with no answer left the
    // next prompt counts as cancelled, and the line returns to 50.
    answer({InputEntry::makePickAt(50, 5), enter(), point(50, 5), point(40, -45), number(30), number(20)});
    eval(L"(c:zrvxfxdw)");
    EXPECT_TRUE(hasLine(50, 0, 50, 10)) << transcript();
    EXPECT_EQ(count(L"DIMENSION"), 0);
    EXPECT_TRUE(said(L"\n程序运行条件不足, 程序自动退出."));
}

TEST_F(LocatedMoveTest, LocateAlongTheLineAndInY) {
    line(30, 40, 30, 50);
    // The typed 25 is half of the distance 50, so the line shifts by (-15,-20), half the way to
    // the origin.
    answer({InputEntry::makePickAt(30, 45), enter(), point(30, 40), point(0, 0), number(25), number(-1)});
    eval(L"(c:zrvrxfxdw)");
    EXPECT_TRUE(said(L"\n两点间距离=50.00")) << transcript();
    EXPECT_TRUE(hasLine(15, 20, 15, 30)) << transcript();
    // P lies below the base point and stays below it: 60 - 5 = 55, a rise of 35 that takes the
    // upper end from 30 to 65.
    answer({InputEntry::makePickAt(15, 25), enter(), point(15, 20), point(0, 60), number(5), number(-1)});
    eval(L"(c:zrvyfxdw)");
    EXPECT_TRUE(hasLine(15, 55, 15, 65)) << transcript();
}

}  // namespace
