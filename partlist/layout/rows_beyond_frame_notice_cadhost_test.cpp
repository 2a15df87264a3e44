// The notice of rows beyond the frame's edge, through cadhost on one A3 frame: lines
// appended in the editor one by one and the list then generated are told of once, when
// the command ends, naming every row beyond the edge; a list of a class other than the
// standard one laid out from a picked corner, whose last column stands wholly beyond the
// frame, is told of too.
#include <gtest/gtest.h>

#include <string>

#include "partlist/layout/frames_side_by_side_test_support.h"

namespace {

using namespace frames_test;

size_t Occurrences(const std::string& text, const std::string& what) {
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

TEST(RowsBeyondFrameNoticeCadhost, AppendedLinesAreToldOfOnceWhenTheCommandEnds) {
    const FramesRun run = RunOnFrames(
        {"A3@0,0"}, "(setq zidur_scale 1.0)\n" + BalloonRow(30, 30, 3.8, 120, "甲件", "a") +
                        ">> click 260\nZrvVHMXB\n(princ \"\\n<made>\")\n"
                        ">> click 266\n>> click 266\n>> click 266\n>> click 260\nZrvVHMXB\n(princ \"\\n<appended>\")\n");
    if (run.ezdxfMissing) GTEST_SKIP() << "ezdxf is missing";
    ASSERT_EQ(run.failure, "");
    const std::string step = transcriptBetween(run.output, "<made>", "<appended>");
    EXPECT_EQ(Occurrences(step, "的明细表行排在图框外"), 1u) << step;
    EXPECT_NE(step.find("-33的明细表行排在图框外"), std::string::npos) << "the appended rows among them\n" << step;
}

TEST(RowsBeyondFrameNoticeCadhost, AClassListFromAPickedCornerTellsOfItsRowsBeyondTheFrame) {
    const FramesRun run = RunOnFrames(
        {"A3@0,0"},
        "(setq zidur_scale 1.0)\n"
        "(defun put (l n v) (if (= n 0) (cons v (cdr l)) (cons (car l) (put (cdr l) (1- n) v))))\n"
        "(defun to-class (b) (entmod (put (entget b) 9 '(1 . \"甲\"))))\n" +
            BalloonRow(60, 30, 3.8, 120, "零件", "a") +
            "(setq ss (ssget \"X\" '((1 . \"_ZRV_REG_DOREV\"))) i 0)\n"
            "(repeat (sslength ss) (to-class (ssname ss i)) (setq i (1+ i)))\n(princ \"\\n<placed>\")\n"
            ">> select 241 甲\n>> click 260\n> 400,20 15 \"\" \"\" \"\"\nZrvVHMXB\n(princ \"\\n<made>\")\n");
    if (run.ezdxfMissing) GTEST_SKIP() << "ezdxf is missing";
    ASSERT_EQ(run.failure, "");
    const std::string step = transcriptBetween(run.output, "<placed>", "<made>");
    EXPECT_EQ(Occurrences(step, "的明细表行排在图框外"), 1u) << step;
    EXPECT_NE(step.find("-60的明细表行排在图框外"), std::string::npos) << "the last column among them\n" << step;
}

}  // namespace
