// The line checks through the loaded module: lines joined into one polyline, entities
// that meet turned red, circles tallied by radius.
#include "draftcmd/projects/line_checks.h"

#include <gtest/gtest.h>

#include "draftcmd/parts/part_drawing_fixture.h"

namespace {

// Tests the tally directly and the three commands through LISP calls. The fixture class draws
// lines with entmake and counts red entities with ssget. The answers to a command's prompts are
// queued before it is called, so each answer must stand ahead of its lispEvaluate.
TEST(CircleTally, RadiiInOrderOfFirstAppearance) {
    std::vector<CString> tally;
    for (double r : {5.0, 5.0, 7.0}) curtainwall::TallyRadius(tally, r);
    ASSERT_EQ(tally.size(), 2u);
    EXPECT_EQ(tally[0], CString(L"5.000000 2"));
    EXPECT_EQ(tally[1], CString(L"7.000000 1"));
}

class LineChecks : public PartDrawingTest {
protected:
    static void line(double x1, double y1, double x2, double y2) {
        lispEvaluate(L"(entmake (list '(0 . \"LINE\") (list 10 " + Number(x1) + L" " + Number(y1) + L" 0.0) (list 11 " +
                         Number(x2) + L" " + Number(y2) + L" 0.0)))",
                     nullptr);
    }
    static long red() {
        resbuf* value = nullptr;
        // The filter finds entities whose own colour is 1, not those that take red from their
        // layer. ssget gives nil when nothing fits, which the expression turns into 0.
        lispEvaluate(L"(if (setq ss (ssget \"X\" '((62 . 1)))) (sslength ss) 0)", &value);
        // The number can come back as a short or a long, and both are accepted.
        const long n = value && value->restype == RTSHORT ? value->resval.rint : value && value->restype == RTLONG ? value->resval.rlong : 0;
        acutRelRb(value);
        return n;
    }
};

TEST_F(LineChecks, ARectangleOfTouchingLinesTurnsRedAndAStrayLineDoesNot) {
    // Each side shares a corner with two others, so all four are marked; the diagonal from
    // (500,500) touches none.
    line(0, 0, 100, 0);
    line(100, 0, 100, 50);
    line(100, 50, 0, 50);
    line(0, 50, 0, 0);
    line(500, 500, 600, 600);
    answer({InputEntry::makeText(L"ALL"), InputEntry::makeEnter()});
    lispEvaluate(L"(c:JCCD)", nullptr);
    EXPECT_EQ(red(), 4) << transcript();
}

TEST_F(LineChecks, LinesJoinIntoOnePolylineAndCirclesAreTallied) {
    line(0, 0, 100, 0);
    line(100, 0, 100, 50);
    answer({InputEntry::makeText(L"ALL"), InputEntry::makeEnter()});
    lispEvaluate(L"(c:LTPL)", nullptr);
    EXPECT_EQ(count(L"LINE"), 0) << transcript();
    // Either polyline type is accepted.
    EXPECT_EQ(count(L"LWPOLYLINE") + count(L"POLYLINE"), 1);

    // Cancelling leads to the same message as a selection without lines.
    answer({InputEntry::makeCancel()});
    lispEvaluate(L"(c:LTPL)", nullptr);
    EXPECT_NE(transcript().find(L"选择的图形有问题，请重新选择"), std::wstring::npos);

    for (double r : {5.0, 5.0, 7.0})
        lispEvaluate(L"(entmake (list '(0 . \"CIRCLE\") '(10 0.0 0.0 0.0) (cons 40 " + Number(r) + L")))", nullptr);
    // ALL also picks the polyline made above, which the CIRCLE filter of SLJS leaves out.
    answer({InputEntry::makeText(L"ALL"), InputEntry::makeEnter()});
    lispEvaluate(L"(c:SLJS)", nullptr);
    EXPECT_NE(transcript().find(L"\n5.000000 2"), std::wstring::npos) << transcript();
    EXPECT_NE(transcript().find(L"\n7.000000 1"), std::wstring::npos);
}

}  // namespace
