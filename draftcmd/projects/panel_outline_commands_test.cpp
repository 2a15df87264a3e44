// Panel outlines, the edge-chain file and the cut type through the loaded module.
#include <gtest/gtest.h>

#include <string>

#include "draftcmd/parts/part_drawing_fixture.h"

namespace {

// The outline commands run through LISP on lines made with entmake, and their results are read
// from the drawing or from the edge-chain file. Answers are queued before a command starts, in the
// order of its prompts, including the Enter that ends its loop. Polylines are compared as sorted
// corner texts, so the order in which they were made does not matter.
class PanelOutlines : public PartDrawingTest {
protected:
    static void eval(const std::wstring& expression) { lispEvaluate(expression, nullptr); }
    static void line(double x1, double y1, double x2, double y2) {
        eval(L"(entmake (list '(0 . \"LINE\") (list 10 " + Number(x1) + L" " + Number(y1) + L" 0.0) (list 11 " +
             Number(x2) + L" " + Number(y2) + L" 0.0)))");
    }
    // The corners of every closed polyline: "x0,y0 x1,y1 ..." per polyline, sorted.
    static std::vector<std::wstring> polylineCorners() {
        std::vector<std::wstring> found;
        resbuf* value = nullptr;
        // The test on ss covers a drawing without polylines, where ssget returns nil and the loop
        // must not start.
        lispEvaluate(L"(progn (setq ss (ssget \"X\" '((0 . \"LWPOLYLINE\"))) i 0 out nil) "
                     L"(while (and ss (< i (sslength ss))) (setq e (entget (ssname ss i)) i (1+ i) s \"\") "
                     L"(foreach g e (if (= (car g) 10) (setq s (strcat s (rtos (cadr g) 2 2) \",\" (rtos (caddr g) 2 2) \" \")))) "
                     L"(setq out (cons s out))) out)",
                     &value);
        // A LISP list arrives with list markers around its items, so only the string nodes are
        // taken.
        for (const resbuf* rb = value; rb; rb = rb->rbnext)
            if (rb->restype == RTSTR) found.emplace_back(rb->resval.rstring);
        acutRelRb(value);
        std::sort(found.begin(), found.end());
        return found;
    }
    std::filesystem::path chainFile() const {
        return installCopy / "base" / "2017" / "DanBanJieMian" / "Dlg" / "shuju" / "test.prj";
    }
};

TEST_F(PanelOutlines, CellOutlineAndItsOutlineInsetByHalfTheJoint) {
    // A frame cell of 1200 x 600 whose lines overhang, beside a second cell.
    line(-100, 0, 2500, 0);
    line(-100, 600, 2500, 600);
    line(0, -100, 0, 700);
    line(1200, -100, 1200, 700);
    line(2400, -100, 2400, 700);
    // The answers are the inside point, the selection and its Enter, the joint width, and an Enter
    // at the next point prompt to leave the loop.
    answer({InputEntry::makePoint(300, 200), InputEntry::makeText(L"ALL"), InputEntry::makeEnter(),
            InputEntry::makeNumber(20), InputEntry::makeEnter()});
    eval(L"(c:MQDB)");
    // Half of the joint of 20 is 10, so the cell from (0,0) to (1200,600) gets an inner outline
    // from (10,10) to (1190,590).
    EXPECT_EQ(polylineCorners(),
              (std::vector<std::wstring>{L"1190,590 10,590 10,10 1190,10 ", L"1200,0 1200,600 0,600 0,0 "}))
        << transcript();
    EXPECT_EQ(count(L"LINE"), 5) << "the construction lines are gone";
    EXPECT_TRUE(LispHolds(L"(equal ZrvCurtainWallJiaoFeng 20.0)"));
    // The next panel offers the joint answered; Enter keeps it.
    answer({InputEntry::makePoint(1800, 300), InputEntry::makeText(L"ALL"), InputEntry::makeEnter(),
            InputEntry::makeEnter(), InputEntry::makeEnter()});
    // The point (1800,300) lies in the second cell. The width 20 comes from the LISP variable left
    // by the first run.
    eval(L"(c:MQDB)");
    EXPECT_NE(transcript().find(L"胶缝宽度<20.000000>"), std::wstring::npos);
    // Two outlines per run, the cell and its inset, make four.
    EXPECT_EQ(polylineCorners().size(), 4u);
}

TEST_F(PanelOutlines, JointFromTheMaterialListAndNoBoundary) {
    writeFile(installCopy / "base" / "2017" / "SCLB" / "SCLB.prj", "[Form1]\r\nLB_JFHD=40\r\n");
    // A single line encloses nothing, so the boundary command fails. The command then leaves its
    // loop by itself, and no closing Enter is queued.
    line(0, 0, 100, 0);
    answer({InputEntry::makePoint(50, 50), InputEntry::makeText(L"ALL"), InputEntry::makeEnter(),
            InputEntry::makeEnter()});
    eval(L"(c:MQDB)");
    const std::wstring said = transcript();
    EXPECT_NE(said.find(L"胶缝宽度<40.000000>"), std::wstring::npos) << said;
    EXPECT_NE(said.find(L"Error:没有找到边界, 请重新选择区域内的点."), std::wstring::npos) << said;
    EXPECT_EQ(count(L"LWPOLYLINE"), 0);
}

TEST_F(PanelOutlines, EdgeChainAppendedAsTheNextSection) {
    // Section 4 has a header but no edges and still counts, so the next number is 5.
    writeFile(chainFile(), "[3]\r\n1 0 10\r\n[4]\r\n");
    line(100, 0, 100, 50);
    line(0, 0, 100, 0);
    line(0, 50, 0, 0);
    // The circle is selected along with the lines but has no end point, so it must not appear in
    // the chain.
    eval(L"(entmake '((0 . \"CIRCLE\") (10 500.0 0.0 0.0) (40 . 5.0)))");
    // ALL selects the newest line first: the walk starts at its free start (0,50).
    answer({InputEntry::makeText(L"ALL"), InputEntry::makeEnter()});
    eval(L"(c:SJCC)");
    // From (0,50) the walk goes down 50 at 270 degrees, right 100 at 0 degrees, and up 50 at 90
    // degrees.
    EXPECT_EQ(readFile(chainFile()), "[3]\r\n1 0 10\r\n[4]\r\n[5]\r\n1 270 50\r\n2 0 100\r\n3 90 50\r\n")
        << transcript();
    // A closed loop adds a header without edges.
    line(0, 50, 100, 50);
    // The added line joins the two free ends, which leaves no start for the walk.
    answer({InputEntry::makeText(L"ALL"), InputEntry::makeEnter()});
    eval(L"(c:SJCC)");
    // The header with its line break is five characters long, so this compares exactly the end of
    // the file.
    EXPECT_EQ(readFile(chainFile()).substr(readFile(chainFile()).size() - 5), "[6]\r\n");
}

TEST_F(PanelOutlines, CutTypeOfAProjectFile) {
    const std::filesystem::path project = installCopy / "base" / "2017" / "p.prj";
    writeFile(project, "[1#]\r\nQieKouLeiXing=V\r\n");
    const std::wstring file = project.wstring();
    EXPECT_EQ(LispText(L"(GTDA_LSP \"" + file + L"\" \"1#\")"), L"V");
    EXPECT_TRUE(LispHolds(L"(= (GTDA_LSP \"" + file + L"x\" \"1#\") \"\")")) << "a missing file";
    EXPECT_FALSE(LispHolds(L"(GTDA_LSP \"" + file + L"\")"));
    // A number in place of the file name is refused in the same way as a missing section argument.
    EXPECT_FALSE(LispHolds(L"(GTDA_LSP 1 \"1#\")"));
}

}  // namespace
