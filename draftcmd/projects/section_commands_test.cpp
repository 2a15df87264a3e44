// The three-view section commands through the loaded module, the outside panel parameter
// dialog stood in for by LISP that writes its file.
#include <gtest/gtest.h>

#include <string>

#include "draftcmd/parts/part_drawing_fixture.h"

namespace {

class SectionCommands : public PartDrawingTest {
protected:
    static void eval(const std::wstring& expression) { lispEvaluate(expression, nullptr); }
    static void line(double x1, double y1, double x2, double y2) {
        eval(L"(entmake (list '(0 . \"LINE\") (list 10 " + Number(x1) + L" " + Number(y1) + L" 0.0) (list 11 " +
             Number(x2) + L" " + Number(y2) + L" 0.0)))");
    }
    void parameterDialog(const std::string& keys) {
        const std::string file = (installCopy / "base" / "2017" / "DanBanCanShu" / "DanBanCanShu.prj").string();
        writeFile(file, "");
        std::wstring lines;
        for (size_t start = 0, end; (end = keys.find('\n', start)) != std::string::npos; start = end + 1)
            lines += L"(write-line \"" + std::wstring(keys.begin() + start, keys.begin() + end) + L"\" f) ";
        eval(L"(defun c:DBCS () (setq f (open \"" + std::wstring(file.begin(), file.end()) +
             L"\" \"w\")) (write-line \"[1#]\" f) " + lines + L"(close f) (princ))");
    }
    void sectionLines() {
        // An L drawn at (1000, 1000): right 600, then up 400.
        line(1000, 1000, 1600, 1000);
        line(1600, 1000, 1600, 1400);
        writeFile(installCopy / "base" / "2017" / "DanBanJieMian" / "Dlg" / "shuju" / "keep", "");
    }
};

TEST_F(SectionCommands, FsThreeViewsPlacedAndScaled) {
    parameterDialog("ZhuangTai=1\nLvBanHouDu=2\nZheBianChangDu=25\nE1_A0=100\nE1_L0=200\n");
    sectionLines();
    answer({InputEntry::makeText(L"ALL"), InputEntry::makeEnter(),  // the section pick
            InputEntry::makePoint(0, 0), InputEntry::makePoint(0, 2000), InputEntry::makePoint(2000, 0)});
    eval(L"(jmsstfs2_lsp)");
    const std::wstring said = transcript();
    // Dimensions: 600 and 400 of the section, "H" of each view.
    EXPECT_EQ(groupValues(L"DIMENSION", 1), (std::vector<std::wstring>{L"400", L"600", L"H", L"H"})) << said;
    EXPECT_GT(count(L"LWPOLYLINE"), 0) << "corner brackets";
    EXPECT_TRUE(LispHolds(L"(= (getvar \"LTSCALE\") 5)"));
    // Total length 1000: every line's linetype scale 10.
    EXPECT_TRUE(LispHolds(L"(progn (setq ss (ssget \"X\" '((0 . \"LINE\"))) n 0 i 0) "
                          L"(while (< i (sslength ss)) (if (equal (cdr (assoc 48 (entget (ssname ss i)))) 10.0 1e-9) (setq n (1+ n))) (setq i (1+ i))) "
                          L"(> n 10))"))
        << said;
}

TEST_F(SectionCommands, StatusZeroStopsBeforeThePick) {
    parameterDialog("ZhuangTai=0\n");
    sectionLines();
    eval(L"(jmsstcs2_lsp)");
    EXPECT_EQ(transcript().find(L"选择单板截面"), std::wstring::npos) << transcript();
    EXPECT_EQ(count(L"LINE"), 2);
}

TEST_F(SectionCommands, CsViewsAlignedByTheirMarkers) {
    parameterDialog("ZhuangTai=1\nLvBanHouDu=2\nZheBianChangDu=25\n");
    sectionLines();
    answer({InputEntry::makeText(L"ALL"), InputEntry::makeEnter(), InputEntry::makePoint(100, 200),
            InputEntry::makePoint(3000, 5000), InputEntry::makePoint(-3000, -5000)});
    eval(L"(jmsstcs2_lsp)");
    EXPECT_EQ(count(L"CIRCLE"), 0) << "no marker is left" << transcript();
    EXPECT_EQ(groupValues(L"DIMENSION", 1), (std::vector<std::wstring>{L"400", L"600", L"W", L"W"}));
    // The side view's origin at the section's height 200: its W dimension 30 below its
    // lowest line, which starts at the origin's height or below.
    EXPECT_TRUE(LispHolds(L"(progn (setq ss (ssget \"X\" '((0 . \"DIMENSION\") (1 . \"W\"))) xs nil i 0) "
                          L"(while (< i (sslength ss)) (setq xs (cons (car (cdr (assoc 13 (entget (ssname ss i))))) xs) i (1+ i))) "
                          L"(equal (abs (- (car xs) (cadr xs))) 500.0 1e-6))"))
        << "the top view's origin 500 right of the side view's";
}

TEST_F(SectionCommands, AreaTableFormsAskForTheRegionsAfterTheViews) {
    // jmsstfs1_lsp takes the section before it looks at the dialog's outcome.
    parameterDialog("ZhuangTai=0\n");
    sectionLines();
    answer({InputEntry::makeText(L"ALL"), InputEntry::makeEnter()});
    eval(L"(jmsstfs1_lsp)");
    EXPECT_NE(transcript().find(L"选择单板截面"), std::wstring::npos) << transcript();
    EXPECT_TRUE(std::filesystem::exists(installCopy / "base" / "2017" / "DanBanJieMian" / "Dlg" / "shuju" / "test1.prj"));
    EXPECT_EQ(count(L"LINE"), 2) << "nothing drawn";
    // jmsstcs1_lsp draws what jmsstcs2_lsp draws, then the area table asks for regions.
    parameterDialog("ZhuangTai=1\nLvBanHouDu=2\nZheBianChangDu=25\n");
    answer({InputEntry::makeText(L"ALL"), InputEntry::makeEnter(), InputEntry::makePoint(100, 200),
            InputEntry::makePoint(3000, 5000), InputEntry::makePoint(-3000, -5000), InputEntry::makeEnter()});
    eval(L"(jmsstcs1_lsp)");
    EXPECT_NE(transcript().find(L"选择需要提图的区域，回车结束"), std::wstring::npos) << transcript();
    EXPECT_EQ(groupValues(L"DIMENSION", 1), (std::vector<std::wstring>{L"400", L"600", L"W", L"W"}));
    EXPECT_TRUE(LispHolds(L"(= (getvar \"LTSCALE\") 5)"));
}

}  // namespace
