// The fold-edge band of a picked section: its lines without a host, and TJZB_lsp through
// the loaded module with the outside parameter dialog stood in for by LISP.
#include "draftcmd/projects/fold_band.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "draftcmd/parts/part_drawing_fixture.h"

namespace {

using section::BandStyle;

// Checks the band at two levels: FoldBandLines by coordinates, with Has comparing direction and
// style as well as position, and TJZB_lsp by the entities it leaves in the drawing. The command
// test needs its files, the LISP c:DBCS, the three lines and the queued answers in place before
// the command is evaluated.
bool Has(const std::vector<section::BandLine>& lines, section::Point a, section::Point b, BandStyle style) {
    for (const auto& l : lines)
        if (l.style == style && std::fabs(l.line.start.x - a.x) < 1e-9 && std::fabs(l.line.start.y - a.y) < 1e-9 &&
            std::fabs(l.line.end.x - b.x) < 1e-9 && std::fabs(l.line.end.y - b.y) < 1e-9)
            return true;
    return false;
}

TEST(FoldBand, UInwardGetsItsBandOutside) {
    // Down 20, right 100, up 20: J = 270, inward: the band on the right of each segment.
    const auto lines = section::FoldBandLines({{20, 270}, {100, 0}, {20, 90}}, {0, 20}, 3, 20, true);
    ASSERT_TRUE(lines);
    // Two lines for the first step, three for each of the two later steps and three to close the
    // band.
    ASSERT_EQ(lines->size(), 11u);
    EXPECT_TRUE(Has(*lines, {0, 20}, {0, 0}, BandStyle::First));
    EXPECT_TRUE(Has(*lines, {0, 20}, {-20, 20}, BandStyle::Visible)) << "the start end line";
    EXPECT_TRUE(Has(*lines, {-20, -20}, {-20, 20}, BandStyle::Visible)) << "fold piece to the mitred corner";
    // The hidden lines x = -3 and y = -3 meet at (-3,-3); pieces run from the new corner back to
    // the earlier one.
    EXPECT_TRUE(Has(*lines, {-3, -3}, {-3, 20}, BandStyle::Hidden));
    EXPECT_TRUE(Has(*lines, {120, -20}, {-20, -20}, BandStyle::Visible));
    EXPECT_TRUE(Has(*lines, {100, 20}, {120, 20}, BandStyle::Visible)) << "the end line";
    // Outward puts it inside; one step or steps in line give no side.
    const auto outward = section::FoldBandLines({{20, 270}, {100, 0}, {20, 90}}, {0, 20}, 3, 20, false);
    // The difference is still 270, but the turn is now +kPi / 2, and the left of a downward step
    // is towards positive x.
    EXPECT_TRUE(Has(*outward, {0, 20}, {20, 20}, BandStyle::Visible)) << "the start end line inside";
    EXPECT_FALSE(section::FoldBandLines({{20, 270}}, {0, 0}, 3, 20, true));
    EXPECT_FALSE(section::FoldBandLines({{20, 0}, {20, 0}}, {0, 0}, 3, 20, true));
}

class FoldBandCommand : public PartDrawingTest {
protected:
    static void eval(const std::wstring& expression) { lispEvaluate(expression, nullptr); }
};

TEST_F(FoldBandCommand, PickedSectionRedrawnWithItsBand) {
    const std::string file = (installCopy / "base" / "2017" / "DanBanCanShu" / "DanBanCanShu.prj").string();
    // The file starts empty, so thickness 3 and fold length 20 can arrive only through c:DBCS,
    // which shows that it runs before the parameters are read.
    writeFile(file, "");
    writeFile(installCopy / "base" / "2017" / "DanBanJieMian" / "Dlg" / "shuju" / "keep", "");
    eval(L"(defun c:DBCS () (setq f (open \"" + std::wstring(file.begin(), file.end()) +
         L"\" \"w\")) (write-line \"[1#]\" f) (write-line \"ZheBianFangXiang=内\" f) "
         L"(write-line \"LvBanHouDu=3\" f) (write-line \"ZheBianChangDu=20\" f) (close f) (princ))");
    // The same U as in the test above, drawn end to end from (0,20), so the same corners are
    // expected.
    eval(L"(entmake '((0 . \"LINE\") (10 0.0 20.0 0.0) (11 0.0 0.0 0.0)))");
    eval(L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 100.0 0.0 0.0)))");
    eval(L"(entmake '((0 . \"LINE\") (10 100.0 0.0 0.0) (11 100.0 20.0 0.0)))");
    answer({InputEntry::makeText(L"ALL"), InputEntry::makeEnter()});
    eval(L"(TJZB_lsp)");
    // Eleven also shows that the three picked lines were erased; with them left there would be
    // fourteen.
    EXPECT_EQ(count(L"LINE"), 11) << transcript();
    // Either direction is accepted, as only the position of the line matters here.
    EXPECT_TRUE(hasLine(120, -20, -20, -20) || hasLine(-20, -20, 120, -20)) << transcript();
    EXPECT_EQ(groupValues(L"LINE", 48).front(), L"1.4") << "total 140 / 100";
    EXPECT_TRUE(LispHolds(L"(= (getvar \"LTSCALE\") 5)"));
}

}  // namespace
