// The section pick, the panel parameters and the projected views through the loaded
// module.
#include "draftcmd/projects/section_pick.h"

#include <gtest/gtest.h>

#include <string>

#include "draftcmd/parts/part_drawing_fixture.h"
#include "draftcmd/projects/section_views.h"
#include "win/file_system.h"

namespace {

// Runs the real command against a copy of the installation, so the tests can write its files and
// then read them back through the section functions.
class PanelSections : public PartDrawingTest {
protected:
    static void eval(const std::wstring& expression) { lispEvaluate(expression, nullptr); }
    // Creates the line with entmake, which asks no prompts and so uses up none of the queued
    // answers.
    static void line(double x1, double y1, double x2, double y2) {
        eval(L"(entmake (list '(0 . \"LINE\") (list 10 " + Number(x1) + L" " + Number(y1) + L" 0.0) (list 11 " +
             Number(x2) + L" " + Number(y2) + L" 0.0)))");
    }
    std::filesystem::path sectionFile() const {
        return installCopy / "base" / "2017" / "DanBanJieMian" / "Dlg" / "shuju" / "test1.prj";
    }
    // The section functions append backslash paths to the root, hence the Windows form here, while
    // sectionFile() gives the native path for direct file access.
    std::wstring root() const { return winPathFromNative(installCopy.string()); }
};

TEST_F(PanelSections, PickedLinesRecordedInChainOrder) {
    // The old content shows that the pick replaces the file instead of adding to it.
    writeFile(sectionFile(), "old\r\n");
    line(0, 0, 100, 0);
    line(100, 20, 100, 0);
    // ALL selects everything in the drawing and the empty answer ends the selection; both must be
    // queued before the command runs.
    answer({InputEntry::makeText(L"ALL"), InputEntry::makeEnter()});
    eval(L"(c:jmsstfs)");
    // ALL selects the newest line first: its start (100,20) is the free end.
    EXPECT_EQ(readFile(sectionFile()), "0 20.000000 270.000000\r\n1 100.000000 180.000000\r\n") << transcript();
    // The second step is the first line walked backwards, from (100,0) to (0,0), which gives
    // length 100 at 180 degrees.
    const std::vector<section::Step> steps = section::ReadSectionFile(root());
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_DOUBLE_EQ(steps[1].length, 100);
    // A circle among the lines: refused, the file stays.
    eval(L"(entmake '((0 . \"CIRCLE\") (10 0.0 0.0 0.0) (40 . 1.0)))");
    // ALL now takes in the circle as well, and one entity that is not a line is enough to refuse
    // the whole selection.
    answer({InputEntry::makeText(L"ALL"), InputEntry::makeEnter()});
    eval(L"(c:jmsstfs)");
    EXPECT_NE(transcript().find(L"所选图形中有不是直线部分请重新选择:"), std::wstring::npos);
    EXPECT_EQ(section::ReadSectionFile(root()).size(), 2u);
}

TEST_F(PanelSections, PanelParametersAsTheDialogLeftThem) {
    // Must come before the first writeFile, while the parameters file does not exist yet.
    EXPECT_EQ(section::ReadPanelParameters(root()).state, 0) << "no file: the commands stop";
    const std::filesystem::path file = installCopy / "base" / "2017" / "DanBanCanShu" / "DanBanCanShu.prj";
    // The direction is given as raw bytes because the file is not Unicode text; the unit after 2.5
    // checks that trailing letters are ignored.
    writeFile(file, "[1#]\r\nZheBianFangXiang=\xc4\xda\r\nLvBanHouDu=2.5mm\r\nZheBianChangDu=25\r\nZhuangTai=1\r\n");
    section::PanelParameters p = section::ReadPanelParameters(root());
    EXPECT_EQ(p.direction, 1);
    EXPECT_DOUBLE_EQ(p.thickness, 2.5);
    EXPECT_DOUBLE_EQ(p.foldLength, 25);
    EXPECT_EQ(p.state, 1);
    // Text that is no number must end up as state 0, the value that stops the commands.
    writeFile(file, "[1#]\r\nZheBianFangXiang=\xcd\xe2\r\nZhuangTai=abc\r\n");
    p = section::ReadPanelParameters(root());
    EXPECT_EQ(p.direction, 2) << "anything but the word for inward is outward";
    EXPECT_EQ(p.state, 0);
}

TEST_F(PanelSections, TopViewEndsWithItsDashedLineAndSideViewWithItsEdge) {
    // An L going up 50 and then right 100. Its two segments share the corner (0,50), so the top
    // view has two distinct x positions, 0 and 100.
    const std::vector<section::Segment> l = {{{0, 0}, {0, 50}}, {{0, 50}, {100, 50}}};
    section::DrawSectionTopViewH(l, 500);
    // Corner lines at x 0 and 100, the two end edges, the dimension, the dashed lines.
    EXPECT_EQ(count(L"LINE"), 6) << transcript();
    EXPECT_EQ(groupValues(L"DIMENSION", 1), std::vector<std::wstring>{L"H"});
    // entlast returns the newest entity, so this checks drawing order as well as position: the
    // last dashed line spans the section's width at 497, 3 short of the length 500.
    EXPECT_TRUE(LispHolds(L"(progn (setq e (entget (entlast))) "
                          L"(and (equal (cdr (assoc 10 e)) '(0.0 497.0 0.0) 1e-9) "
                          L"(equal (cdr (assoc 11 e)) '(100.0 497.0 0.0) 1e-9) (= (strcase (cdr (assoc 6 e))) \"DASHED\")))"))
        << LispText(L"(strcat (rtos (cadr (assoc 10 (entget (entlast)))) 2 3) \",\" (rtos (caddr (assoc 10 (entget (entlast)))) 2 3) \" \" (rtos (cadr (assoc 11 (entget (entlast)))) 2 3) \",\" (rtos (caddr (assoc 11 (entget (entlast)))) 2 3) \" \" (cdr (assoc 0 (entget (entlast)))))")
        << LispText(L"(cdr (assoc 6 (entget (entlast))))");
    // Clears the top view so that the side view is drawn into an empty drawing.
    eval(L"(command \"_erase\" (ssget \"X\") \"\")");
    section::DrawSectionSideViewH(l, 500);
    // The last line is the edge at the far end, x 500, running from the section's top at 50 down
    // to 0. Swapped ends would fail the check.
    EXPECT_TRUE(LispHolds(L"(progn (setq e (entget (entlast))) "
                          L"(and (equal (cdr (assoc 10 e)) '(500.0 50.0 0.0) 1e-9) "
                          L"(equal (cdr (assoc 11 e)) '(500.0 0.0 0.0) 1e-9)))"))
        << LispText(L"(vl-princ-to-string (entget (entlast)))");
}

}  // namespace
