// The construction line commands through the loaded module: XLINE runs on with the user
// after the module's answers.
#include <gtest/gtest.h>

#include <string>

#include "draftcmd/parts/part_drawing_fixture.h"

namespace {

class ConstructionLineTest : public PartDrawingTest {
protected:
    static void eval(const std::wstring& expression) { lispEvaluate(expression, nullptr); }
    // Whether an XLINE runs through the point in the direction.
    static bool hasXline(double x, double y, double dx, double dy) {
        return LispHolds(L"(progn (setq ss (ssget \"X\" '((0 . \"XLINE\"))) i 0 found nil) "
                         L"(while (and ss (< i (sslength ss))) (setq e (entget (ssname ss i)) i (1+ i)) "
                         L"(if (and (equal (cdr (assoc 10 e)) (list " + std::to_wstring(x) + L" " + std::to_wstring(y) +
                         L" 0.0) 1e-6) (equal (cdr (assoc 11 e)) (list " + std::to_wstring(dx) + L" " +
                         std::to_wstring(dy) + L" 0.0) 1e-6)) (setq found T))) found)");
    }
};

TEST_F(ConstructionLineTest, AngleVerticalHorizontalAndOffsetLines) {
    answer({InputEntry::makePoint(0, 0), InputEntry::makePoint(0, -5), InputEntry::makePoint(3, 4),
            InputEntry::makePoint(6, 4), InputEntry::makeEnter()});
    eval(L"(c:XAA)");
    EXPECT_TRUE(hasXline(3, 4, 0, -1)) << transcript();
    EXPECT_TRUE(hasXline(6, 4, 0, -1)) << "the user goes on placing lines";
    answer({InputEntry::makePoint(10, 0), InputEntry::makeEnter()});
    eval(L"(c:XV)");
    EXPECT_TRUE(hasXline(10, 0, 0, 1));
    answer({InputEntry::makePoint(0, 7), InputEntry::makeEnter()});
    eval(L"(c:XH)");
    EXPECT_TRUE(hasXline(0, 7, 1, 0));

    eval(L"(entmake '((0 . \"LINE\") (10 0.0 100.0 0.0) (11 50.0 100.0 0.0)))");
    answer({InputEntry::makeNumber(15), InputEntry::makePickAt(20, 100), InputEntry::makePoint(20, 120),
            InputEntry::makeEnter()});
    eval(L"(c:XG)");
    EXPECT_TRUE(hasXline(0, 115, 1, 0)) << transcript();
    EXPECT_EQ(count(L"XLINE"), 5);
}

}  // namespace
