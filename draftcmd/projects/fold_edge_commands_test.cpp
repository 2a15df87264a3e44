// Fold edges and stiffeners through the loaded module, the outside stiffener command
// stood in for by LISP that writes its project file.
#include <gtest/gtest.h>

#include <string>

#include "draftcmd/parts/part_drawing_fixture.h"

namespace {

class FoldEdges : public PartDrawingTest {
protected:
    static void eval(const std::wstring& expression) { lispEvaluate(expression, nullptr); }
    static void line(double x1, double y1, double x2, double y2) {
        eval(L"(entmake (list '(0 . \"LINE\") (list 10 " + Number(x1) + L" " + Number(y1) + L" 0.0) (list 11 " +
             Number(x2) + L" " + Number(y2) + L" 0.0)))");
    }
    static InputEntry at(double x, double y) { return InputEntry::makePickAt(x, y); }
    // c:CRBJ as the outside dialog leaves it: the keys of the stiffener file written anew.
    void stiffenerDialog(const std::string& keys) {
        const std::string file = (installCopy / "base" / "2017" / "ChaRuBeiJin" / "ChaRuBeiJin.prj").string();
        writeFile(file, "[1#]\r\nAnZhuangDuanXi=10\r\n");
        std::wstring lines;
        for (size_t start = 0, end; (end = keys.find('\n', start)) != std::string::npos; start = end + 1)
            lines += L"(write-line \"" + std::wstring(keys.begin() + start, keys.begin() + end) + L"\" f) ";
        eval(L"(defun c:CRBJ () (setq asked (cons 1 asked)) (setq f (open \"" +
             std::wstring(file.begin(), file.end()) + L"\" \"w\")) (write-line \"[1#]\" f) " + lines +
             L"(close f) (princ))");
    }
};

TEST_F(FoldEdges, FoldAtTheRightSideOfARectangle) {
    line(0, 0, 300, 0);
    line(300, 0, 300, 40);
    line(300, 40, 0, 40);
    line(0, 40, 0, 0);
    answer({InputEntry::makeNumber(50), at(300, 20), InputEntry::makePoint(300, 38), InputEntry::makeEnter(),
            InputEntry::makeCancel()});
    eval(L"(c:CRZB)");
    EXPECT_TRUE(hasLine(0, 0, 340, 0)) << transcript();
    EXPECT_TRUE(hasLine(340, 0, 340, 90));
    EXPECT_TRUE(hasLine(300, 40, 300, 90));
    EXPECT_TRUE(hasLine(340, 90, 300, 90));
    EXPECT_EQ(count(L"LINE"), 6);
    EXPECT_TRUE(LispHolds(L"(equal ZrvZheBianGao 50.0)"));
}

TEST_F(FoldEdges, HeightFromTheFoldFileAndAnEndTouchingNothing) {
    writeFile(installCopy / "base" / "2017" / "ZheBian" / "ZheBian.prj", "[Form1]\r\nZB_L1=25\r\n");
    line(0, 0, 100, 0);
    answer({InputEntry::makeEnter(), at(50, 0), InputEntry::makeCancel()});
    eval(L"(c:CRZB)");
    EXPECT_NE(transcript().find(L"角码的起始距离<25.000000>"), std::wstring::npos) << transcript();
    EXPECT_TRUE(hasLine(0, 0, 100, 0)) << "the end line is back, unchanged";
    EXPECT_EQ(count(L"LINE"), 1);
}

TEST_F(FoldEdges, StiffenerWithItsDimensionAndHoles) {
    stiffenerDialog("AnZhuangDuanXi=10\nBeiJinChang=980\nBeiJinFlag=1\nBeiJinKongJu1=50\nBeiJinKongJu2=300\n");
    answer({InputEntry::makePoint(0, 0), InputEntry::makePoint(1000, 0)});
    eval(L"(c:BJ)");
    EXPECT_TRUE(LispHolds(L"(equal asked '(1))")) << transcript();
    EXPECT_EQ(groupValues(L"DIMENSION", 1), std::vector<std::wstring>{L"980"});
    // Three holes (circles of radius 3) at 60, 500 and 940 from the first point.
    const std::vector<std::wstring> centres = groupValues(L"CIRCLE", 40);
    EXPECT_EQ(centres.size(), 3u) << transcript();
    EXPECT_TRUE(LispHolds(L"(progn (setq xs nil ss (ssget \"X\" '((0 . \"CIRCLE\"))) i 0) "
                          L"(while (< i (sslength ss)) (setq xs (cons (fix (+ 0.5 (cadr (assoc 10 (entget (ssname ss i)))))) xs) i (1+ i))) "
                          L"(and (member 60 xs) (member 500 xs) (member 940 xs)))"));
    // Flag 0: the length is written and nothing inserted.
    stiffenerDialog("BeiJinFlag=0\n");
    answer({InputEntry::makePoint(0, 100), InputEntry::makePoint(0, 600)});
    eval(L"(c:BJ)");
    EXPECT_EQ(count(L"CIRCLE"), 3);
}

TEST_F(FoldEdges, StiffenerTurnedToAVerticalDirection) {
    stiffenerDialog("BeiJinChang=480\nBeiJinKongJu1=40\nBeiJinKongJu2=1000\n");
    answer({InputEntry::makePoint(0, 0), InputEntry::makePoint(0, 500)});
    eval(L"(c:BJ)");
    EXPECT_TRUE(LispHolds(L"(progn (setq ss (ssget \"X\" '((0 . \"CIRCLE\"))) ok T i 0) "
                          L"(while (< i (sslength ss)) (if (> (abs (cadr (assoc 10 (entget (ssname ss i))))) 1e-6) (setq ok nil)) (setq i (1+ i))) "
                          L"(and ok (= (sslength ss) 2)))"))
        << transcript();
    EXPECT_TRUE(LispHolds(L"(progn (setq d (entget (ssname (ssget \"X\" '((0 . \"DIMENSION\"))) 0))) "
                          L"(equal (cdr (assoc 1 d)) \"480\"))"));
}

}  // namespace
