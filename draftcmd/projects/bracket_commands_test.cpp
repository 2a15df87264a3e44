// Corner brackets through the loaded module, the outside bracket command stood in for by
// LISP that records what it was handed.
#include <gtest/gtest.h>

#include <string>

#include "draftcmd/parts/part_drawing_fixture.h"

namespace {

// Exercises the bracket commands end to end: each test draws its edge with entmake, queues picks
// and points with answer(), and only then calls the command, which takes its input from that
// queue. Results are read back from a LISP variable, from the project files in the installed copy,
// or by counting entities in the drawing. Settings a test depends on must be written to the
// project file before the command runs.
class Brackets : public PartDrawingTest {
protected:
    static void eval(const std::wstring& expression) { lispEvaluate(expression, nullptr); }
    std::filesystem::path project(const char* folder, const char* file) const {
        return installCopy / "base" / "2017" / folder / file;
    }
};

TEST_F(Brackets, StraightEdgePreparesTheOutsideCommand) {
    eval(L"(defun c:CRJM () (setq handed JM001_INSTALL_DATA) (princ))");
    eval(L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 100.0 0.0 0.0)))");
    answer({InputEntry::makePickAt(90, 0), InputEntry::makePoint(50, 20)});
    eval(L"(c:JM)");
    // The pick at x = 90 is nearer (100, 0), so that end is the base and fills the first three
    // points; the other end fills the last three.
    EXPECT_TRUE(LispHolds(L"(equal handed '((100.0 0.0 0.0) (100.0 0.0 0.0) (100.0 0.0 0.0) (0.0 0.0 0.0) "
                          L"(0.0 0.0 0.0) (0.0 0.0 0.0)))"))
        << transcript();
    const std::string written = readFile(project("JiaoMa", "JiaoMa.prj"));
    // The line runs at 0 degrees with (50, 20) on its left: picked from the end that gives dAngle2
    // = 180, and dAngle4 = 0 + 90.
    for (const char* key : {"dDis=100.000000", "dAngle2=180.000000", "dAngle4=90.000000", "JiaoMaFlag=1"})
        EXPECT_NE(written.find(key), std::string::npos) << key << "\n" << written;
}

TEST_F(Brackets, CurvedEdgeGetsItsBracketsAlongTheArc) {
    eval(L"(defun c:CRJM () (princ))");
    writeFile(project("QuXianJiaoMa", "QuXianJiaoMa.prj"),
              "[1#]\r\nJiaoMaDiaoYong=1\r\nE1_A0=50\r\nE1_A0L0=150\r\nE1_L0=200\r\n");
    // A half circle of radius 1000/pi: length 1000.
    eval(L"(entmake '((0 . \"ARC\") (10 0.0 0.0 0.0) (40 . 318.309886183791) (50 . 0.0) (51 . 3.14159265358979)))");
    answer({InputEntry::makePickAt(1000 / 3.14159265358979 - 1, 5), InputEntry::makeEnter()});
    // With w = 50, a = 150 and s = 200, floor((1000 - 150 - 25) / 200) = 4, so brackets stand at
    // 50, 150, 350, 550, 750 and 950.
    eval(L"(c:JM)");
    // Six brackets of one polyline each, two dimensions.
    EXPECT_EQ(count(L"LWPOLYLINE"), 6) << transcript();
    EXPECT_EQ(groupValues(L"DIMENSION", 1), (std::vector<std::wstring>{L"50", L"@100"}));
    EXPECT_NE(readFile(project("JiaoMa", "JiaoMa.prj")).find("JiaoMaFlag=2"), std::string::npos);
}

TEST_F(Brackets, HolesAlongALineFromTheHoleFile) {
    writeFile(project("JiaoMaKong", "JiaoMaKong.prj"), "[1#]\r\nJiaoMaJianJu=40\r\nJunBu=0\r\n");
    eval(L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 200.0 0.0 0.0)))");
    answer({InputEntry::makePickAt(5, 0), InputEntry::makePoint(50, 20)});
    eval(L"(CRJMK_arx_Lsp)");
    std::vector<std::wstring> xs;
    resbuf* value = nullptr;
    lispEvaluate(L"(progn (setq ss (ssget \"X\" '((0 . \"CIRCLE\"))) i 0 out nil) "
                 L"(while (and ss (< i (sslength ss))) (setq out (cons (rtos (cadr (assoc 10 (entget (ssname ss i)))) 2 0) out) i (1+ i))) out)",
                 &value);
    // A LISP list comes back as a chain with markers around its items, so only the string nodes
    // are taken.
    for (const resbuf* rb = value; rb; rb = rb->rbnext)
        if (rb->restype == RTSTR) xs.emplace_back(rb->resval.rstring);
    acutRelRb(value);
    // The sort compares text, not numbers, which is why "100" stands before "20" in the expected
    // list.
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<std::wstring>{L"100", L"140", L"180", L"20", L"60"})) << transcript();
    // Ret1 0: nothing.
    writeFile(project("JiaoMaKong", "JiaoMaKong.prj"), "[1#]\r\nRet1=0\r\n");
    // The five circles of the first run are still in the drawing, so an unchanged count shows that
    // this run added none.
    eval(L"(CRJMK_arx_Lsp)");
    EXPECT_EQ(count(L"CIRCLE"), 5);
}

}  // namespace
