// Parts lists of two A3 frames one above the other, through cadhost: both lists stand in
// the same place of their frames, so their rows share a column across the drawing. Found
// by the generated sequences of frames: two numbers swapped in the upper frame restacked
// its column from the lowest row of that column anywhere in the drawing, so that the upper
// list's rows went down onto the lower list's.
#include <gtest/gtest.h>

#include <string>

#include "partlist/layout/frames_side_by_side_test_support.h"

namespace {

using namespace frames_test;

// How many rows stand wholly inside the window, printed as "<name N>".
std::string RowsInside(const char* name, const char* low, const char* high) {
    return std::string("(setq in (ssget \"W\" '(") + low + ") '(" + high + ") '((1 . \"_ZRV_REG_TABLEROW\"))))\n" +
           "(princ (strcat \"\\n<" + name + " \" (itoa (if in (sslength in) 0)) \">\"))\n";
}

TEST(FramesOneAboveAnotherCadhost, NumbersSwappedInTheUpperFrameKeepItsRowsThere) {
    const FramesRun run = RunOnFrames(
        {"A3@0,0", "A3@0,400"},
        "(setq zidur_scale 1.0)\n" + BalloonRow(5, 30, 6, 120, "甲件", "a") + BalloonRow(5, 30, 6, 520, "乙件", "b") +
            "> 200,150\n>> click 260\nZrvVHMXB\n> 200,550\n>> click 260\nZrvVHMXB\n"
            "> 30,520 42,520\n>> click IDOK\n(C:ZrvVHHHXH)\n" +
            RowsInside("upper", "0 400", "420 697") + RowsInside("lower", "0 0", "420 297"));
    if (run.ezdxfMissing) GTEST_SKIP() << "ezdxf is missing";
    ASSERT_EQ(run.failure, "");
    EXPECT_NE(run.output.find("<upper 5>"), std::string::npos) << "the upper list's rows in the upper frame";
    EXPECT_NE(run.output.find("<lower 5>"), std::string::npos) << "the lower list's rows alone in the lower frame";
    const auto upper = RowsNaming(run, "乙件");
    ASSERT_EQ(upper.size(), 5u);
    for (const auto& [number, row] : upper) EXPECT_TRUE(LinkedWithItsBalloon(run, row)) << "row " << number;
}

}  // namespace
